#include "platform/device_switch.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>

using zidolom::DeviceSwitch;

namespace {

using namespace std::chrono_literals;

// A sound output whose pause waits, as for a stalled server, until let go.
struct StallingOutput {
    std::promise<void> serverAnswers;
    std::shared_future<void> answered = serverAnswers.get_future().share();
    std::mutex mutex;
    std::string calls;

    void note(char call) {
        const std::lock_guard lock(mutex);
        calls += call;
    }

    std::string seen() {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

bool becomes(StallingOutput& output, const std::string& calls) {
    return QTest::qWaitFor([&] { return output.seen() == calls; }, 5000);
}

}  // namespace

class DeviceSwitchTest : public QObject {
    Q_OBJECT

  private slots:
    void aStalledPauseHoldsUpNoCaller() {
        auto output = std::make_shared<StallingOutput>();
        DeviceSwitch device(
            [output] {
                output->note('p');
                output->answered.wait();
            },
            [output] { output->note('r'); });

        device.setRunning(false);
        QVERIFY(becomes(*output, "p"));
        // Asked while the pause waits: the caller goes on, the last wish counts.
        device.setRunning(true);
        device.setRunning(false);
        device.setRunning(true);
        QCOMPARE(output->seen(), "p");
        output->serverAnswers.set_value();
        QVERIFY(becomes(*output, "pr"));
        QVERIFY(device.stop(1s));
    }

    void aSwitchStillStalledIsLetGo() {
        auto output = std::make_shared<StallingOutput>();
        auto device = std::make_unique<DeviceSwitch>(
            [output] {
                output->note('p');
                output->answered.wait();
            },
            [output] { output->note('r'); });
        device->setRunning(false);
        QVERIFY(becomes(*output, "p"));
        QVERIFY(!device->stop(50ms));
        device.reset();
        // The let-go thread ends once the server answers, and asks nothing more.
        output->serverAnswers.set_value();
        QTest::qWait(100);
        QCOMPARE(output->seen(), "p");
    }

    void nothingIsCalledForWhatAlreadyHolds() {
        auto output = std::make_shared<StallingOutput>();
        DeviceSwitch device([output] { output->note('p'); }, [output] { output->note('r'); });
        device.setRunning(true);
        device.setRunning(false);
        QVERIFY(becomes(*output, "p"));
        device.setRunning(false);
        QVERIFY(device.stop(1s));
        QCOMPARE(output->seen(), "p");
    }
};

QTEST_GUILESS_MAIN(DeviceSwitchTest)
#include "device_switch_test.moc"
