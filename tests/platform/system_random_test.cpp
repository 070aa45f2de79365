/*
 * Checks that SystemRandom's draws lie in [0, 1) and reach every tenth of it, and that generators
 * randomized at different moments give different draws.
 */
#include <QThread>
#include <QtTest>

#include <array>

#include "platform/system_random.h"

using zidolom::SystemRandom;

class SystemRandomTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsStayBelowOneAndSpreadOverTheInterval() {
        SystemRandom random;
        random.Randomize();
        std::array<int, 10> tenths{};
        for (int i = 0; i < 10000; ++i) {
            const float draw = random.Rnd();
            QVERIFY(draw >= 0.0f && draw < 1.0f);
            // A draw of 0.37 counts in tenth 3; the check above keeps the index within 0 to 9.
            ++tenths[static_cast<size_t>(draw * 10.0f)];
        }
        for (int count : tenths) QVERIFY(count > 0);
    }

    // Two runs of the game must not serve the same sequence of angles.
    void randomizeSeedsFromTheClock() {
        SystemRandom earlier;
        earlier.Randomize();
        // Lets the clock move on, so the two seeds can differ.
        QThread::msleep(2);
        SystemRandom later;
        later.Randomize();
        bool differ = false;
        for (int i = 0; i < 4; ++i) differ |= earlier.Rnd() != later.Rnd();
        QVERIFY(differ);
    }
};

QTEST_GUILESS_MAIN(SystemRandomTest)
#include "system_random_test.moc"
