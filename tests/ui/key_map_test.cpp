/*
 * Checks how Qt key events turn into the virtual-key codes that the game hears. A table sends each
 * key through as a press and as a release, and further cases cover modifiers, auto-repeat, and the
 * keys and events that must yield nothing. The result is an optional: an empty one means that the
 * game gets no key at all.
 */
#include <QTest>

#include "ui/key_map.h"

using zidolom::toGameKey;

class KeyMapTest : public QObject {
    Q_OBJECT

  private slots:
    void mapsKeysToVirtualKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("left arrow") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("right arrow") << int(Qt::Key_Right) << false << 39;
        // Qt gives the keypad digits the same key value as the main row, so only the keypad flag
        // tells them apart: Key_4 becomes 96 + 4 = 100 with it and 52, the character code of "4",
        // without it.
        QTest::newRow("keypad 4") << int(Qt::Key_4) << true << 100;
        QTest::newRow("keypad 6") << int(Qt::Key_6) << true << 102;
        // With NumLock off the keypad keys arrive as arrows.
        QTest::newRow("keypad left") << int(Qt::Key_Left) << true << 37;
        QTest::newRow("keypad right") << int(Qt::Key_Right) << true << 39;
        QTest::newRow("return") << int(Qt::Key_Return) << false << 13;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 13;
        // Keys the game ignores keep their own codes in a recording.
        QTest::newRow("digit 4 is no steering") << int(Qt::Key_4) << false << 52;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
        QTest::newRow("letter i") << int(Qt::Key_I) << false << 73;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        QTest::newRow("F5") << int(Qt::Key_F5) << false << 116;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << 27;
        QTest::newRow("alt") << int(Qt::Key_Alt) << false << 18;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("tab") << int(Qt::Key_Tab) << false << 9;
        QTest::newRow("shift") << int(Qt::Key_Shift) << false << 16;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << false << 17;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 107;
    }

    void mapsKeysToVirtualKeyCodes() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // The code must be the same for press and release, with only down differing; otherwise a
        // release would not match the press it ends.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const std::optional<zidolom::script::Key> mapped =
                toGameKey(type, key, modifiers, false);
            // QVERIFY returns from the test on failure, so the lines below never read an empty
            // optional.
            QVERIFY(mapped.has_value());
            QCOMPARE(mapped->code, code);
            QCOMPARE(mapped->down, type == QEvent::KeyPress);
        }
    }

    void shiftAndControlDoNotMatter() {
        // The arrow keeps its code 37 while both modifiers are held, as without them.
        const auto mapped = toGameKey(QEvent::KeyPress, Qt::Key_Left,
                                      Qt::ShiftModifier | Qt::ControlModifier, false);
        QVERIFY(mapped.has_value());
        QCOMPARE(mapped->code, 37);
    }

    // A held key on X11 arrives as release/press pairs marked auto-repeat: the
    // release must never reach the game, the press sets the direction again.
    void autoRepeatReleaseIsDropped() {
        QVERIFY(!toGameKey(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, true).has_value());
        const auto press = toGameKey(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, true);
        QVERIFY(press.has_value());
        QVERIFY(press->down);
    }

    // Never "key down 0": a key without a virtual-key code is not heard at all.
    void keysWithoutACodeAreNoKeys() {
        for (const int key :
             {int(Qt::Key_VolumeUp), int(Qt::Key_unknown), int(Qt::Key_Dead_Acute)}) {
            QVERIFY(!toGameKey(QEvent::KeyPress, key, Qt::NoModifier, false).has_value());
        }
    }

    void otherEventsAreNoKeys() {
        // The key itself is one that maps, so an empty result can only come from the event type.
        QVERIFY(!toGameKey(QEvent::MouseButtonPress, Qt::Key_Left, Qt::NoModifier, false));
    }
};

// The mapping needs no window or event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(KeyMapTest)
#include "key_map_test.moc"
