#include "platform/device_switch.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace zidolom {

struct DeviceSwitch::Shared {
    Action pause;
    Action resume;
    std::mutex mutex;
    std::condition_variable changed;
    bool wanted = true;
    // An opened output already runs, so with wanted still false the first wait passes at once and
    // pauses it.
    bool applied = true;
    bool stopping = false;
    bool finished = false;

    // The thread's whole life: apply what is asked, until asked to stop.
    void serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || wanted != applied; });
            if (stopping) break;
            const bool running = wanted;
            lock.unlock();
            running ? resume() : pause();
            lock.lock();
            applied = running;
        }
        finished = true;
        changed.notify_all();
    }
};

DeviceSwitch::DeviceSwitch(Action pause, Action resume) : shared_(std::make_shared<Shared>()) {
    shared_->pause = std::move(pause);
    shared_->resume = std::move(resume);
    std::thread([shared = shared_] { shared->serve(); }).detach();
}

DeviceSwitch::~DeviceSwitch() {
    stop(std::chrono::milliseconds(0));
}

void DeviceSwitch::setRunning(bool running) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->wanted = running;
    }
    shared_->changed.notify_all();
}

bool DeviceSwitch::stop(std::chrono::milliseconds grace) {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->changed.notify_all();
    return shared_->changed.wait_for(lock, grace, [this] { return shared_->finished; });
}

}  // namespace zidolom
