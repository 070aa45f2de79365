#include "sound/device_switch.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace zidolom {

struct DeviceSwitch::Shared {
    Actions actions;
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Opening;
    bool wanted = false;
    bool applied = true;
    bool stopping = false;
    bool finished = false;

    // The thread's whole life: open, apply what is asked until asked to stop, close.
    void serve() {
        const bool opened = actions.open();
        std::unique_lock lock(mutex);
        stage = opened ? Stage::Open : Stage::Failed;
        while (opened) {
            changed.wait(lock, [this] { return stopping || wanted != applied; });
            if (stopping) break;
            const bool running = wanted;
            lock.unlock();
            running ? actions.resume() : actions.pause();
            lock.lock();
            applied = running;
        }
        if (opened) {
            lock.unlock();
            actions.close();
            lock.lock();
        }
        finished = true;
        changed.notify_all();
    }
};

DeviceSwitch::DeviceSwitch(Actions actions) : shared_(std::make_shared<Shared>()) {
    shared_->actions = std::move(actions);
    try {
        std::thread([shared = shared_] { shared->serve(); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare (a process at its limits): as good as no output.
        shared_->stage = Stage::Failed;
        shared_->finished = true;
    }
}

DeviceSwitch::~DeviceSwitch() {
    stop(std::chrono::milliseconds(0));
}

DeviceSwitch::Stage DeviceSwitch::stage() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->stage;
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
