#include "sound/device_switch.h"

#include <QTest>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>

using zidolom::DeviceSwitch;

namespace {

using namespace std::chrono_literals;

// A sound output whose opening or pausing waits, as for a stalled server,
// until let go. Its calls are noted: o(pen), p(ause), r(esume), c(lose).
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

// Which of its calls wait for the server, and whether it opens at all.
struct Stalls {
    bool open = false;
    bool pause = false;
    bool opens = true;
};

DeviceSwitch::Actions actionsOn(const std::shared_ptr<StallingOutput>& output, Stalls stalls) {
    auto call = [output](char name, bool stalls) {
        output->note(name);
        if (stalls) output->answered.wait();
    };
    return {[call, stalls] {
                call('o', stalls.open);
                return stalls.opens;
            },
            [call, stalls] { call('p', stalls.pause); }, [call] { call('r', false); },
            [call] { call('c', false); }};
}

bool becomes(StallingOutput& output, const std::string& calls) {
    return QTest::qWaitFor([&] { return output.seen() == calls; }, 5000);
}

}  // namespace

class DeviceSwitchTest : public QObject {
    Q_OBJECT

  private slots:
    void aStalledPauseHoldsUpNoCaller() {
        auto output = std::make_shared<StallingOutput>();
        DeviceSwitch device(actionsOn(output, {.pause = true}));
        // Once open, the output is paused until asked to run.
        QVERIFY(becomes(*output, "op"));
        // Asked while the pause waits: the caller goes on, the last wish counts.
        device.setRunning(false);
        device.setRunning(true);
        device.setRunning(false);
        device.setRunning(true);
        QCOMPARE(output->seen(), "op");
        output->serverAnswers.set_value();
        QVERIFY(becomes(*output, "opr"));
        QVERIFY(device.stop(1s));
        QCOMPARE(output->seen(), "oprc");
    }

    void aSwitchStillStalledIsLetGo() {
        auto output = std::make_shared<StallingOutput>();
        auto device = std::make_unique<DeviceSwitch>(actionsOn(output, {.pause = true}));
        QVERIFY(becomes(*output, "op"));
        QVERIFY(!device->stop(50ms));
        device.reset();
        // The let-go thread closes the output once the server answers, and asks nothing more.
        output->serverAnswers.set_value();
        QVERIFY(becomes(*output, "opc"));
        QTest::qWait(100);
        QCOMPARE(output->seen(), "opc");
    }

    void aStalledOpeningHoldsUpNoCallerNorTheEnd() {
        auto output = std::make_shared<StallingOutput>();
        auto device = std::make_unique<DeviceSwitch>(actionsOn(output, {.open = true}));
        QVERIFY(becomes(*output, "o"));
        QCOMPARE(device->stage(), DeviceSwitch::Stage::Opening);
        device->setRunning(true);
        QVERIFY(!device->stop(50ms));
        device.reset();
        // An output that opens after all is closed at once, never run.
        output->serverAnswers.set_value();
        QVERIFY(becomes(*output, "oc"));
        QTest::qWait(100);
        QCOMPARE(output->seen(), "oc");
    }

    void nothingIsCalledForWhatAlreadyHolds() {
        auto output = std::make_shared<StallingOutput>();
        DeviceSwitch device(actionsOn(output, {}));
        QVERIFY(becomes(*output, "op"));
        QCOMPARE(device.stage(), DeviceSwitch::Stage::Open);
        device.setRunning(false);
        device.setRunning(false);
        QVERIFY(device.stop(1s));
        QCOMPARE(output->seen(), "opc");
    }

    void anOutputThatNeverOpenedIsNeitherRunNorClosed() {
        auto output = std::make_shared<StallingOutput>();
        DeviceSwitch device(actionsOn(output, {.opens = false}));
        QTRY_COMPARE(device.stage(), DeviceSwitch::Stage::Failed);
        device.setRunning(true);
        device.setRunning(false);
        QVERIFY(device.stop(1s));
        QCOMPARE(output->seen(), "o");
    }
};

QTEST_GUILESS_MAIN(DeviceSwitchTest)
#include "device_switch_test.moc"
