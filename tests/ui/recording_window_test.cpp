#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "session/recording_file_sink.h"
#include "support/simulated.h"
#include "support/test_window.h"
#include "support/text_script.h"
#include "ui/main_window.h"
#include "ui/version.h"

using zidolom::MainWindow;
using zidolom::simulated;
using zidolom::TestWindow;

namespace {

// A replay's caption without its place, which moves on as it plays.
QString withoutPlace(QString caption) {
    // Matches " 0:07" as well as " 0:07 / 1:15". The caption comes in by value because remove()
    // changes the string it is called on.
    static const QRegularExpression place(QStringLiteral(" \\d+:\\d\\d( / \\d+:\\d\\d)?"));
    return caption.remove(place);
}

// The caption of the About box that the game menu's "Autor" opens.
QString aboutBoxTitle(MainWindow& window) {
    QString title;
    // Queued before the item is triggered, because the box blocks that call until it is closed. If
    // no box opens, the title stays empty and the caller's comparison fails.
    QTimer::singleShot(0, &window, [&title] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        title = box->windowTitle();
        box->close();
    });
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&Autor")) action->trigger();
    }
    return title;
}

// A file that cannot be opened gives an empty list, which the caller's check on the number of
// lines catches.
std::vector<std::string> linesOf(const QString& path) {
    std::ifstream in(path.toStdString());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The game window recording a game and replaying one, headless.
class RecordingWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // The settings get a subfolder of their own, apart from the recording, which lies directly
        // in folder_.
        qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toUtf8());
    }

    // The recording ends when the close request comes, before the closing show.
    void recordsUntilTheCloseRequest() {
        const QString path = folder_.filePath(QStringLiteral("game.sim"));
        zidolom::RecordedPlay mode;
        std::ostringstream errors;
        mode.recording = std::make_unique<zidolom::RecordingFileSink>(
            std::get<std::unique_ptr<zidolom::RecordingFile>>(
                zidolom::RecordingFile::open(path.toStdString(), true, errors)));
        mode.heading = "a window test";
        TestWindow window(std::move(mode));
        QVERIFY(window.showExposed());
        QTest::keyPress(&window, Qt::Key_Right);
        QTest::qWait(100);
        QTest::keyRelease(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::qWait(300);
        window.programEnd = [] {};
        window.close();

        const std::vector<std::string> lines = linesOf(path);
        QVERIFY(lines.size() > 6);
        QCOMPARE(lines[0], std::string("# a window test"));
        QCOMPARE(lines[1], std::string("load"));
        QCOMPARE(lines[lines.size() - 2], std::string("state"));
        QVERIFY(std::find(lines.begin(), lines.end(), "key down 39") != lines.end());
        std::string script;
        for (const std::string& line : lines) script += line + "\n";
        QCOMPARE(simulated(script), lines.back().substr(2) + "\n");
        QCOMPARE(errors.str(), std::string());
    }

    void replaysOnTheClocksIgnoringKeysThenSaysItEnded() {
        const std::string script =
            "load\nkey down 39\ntick paddle 5\nkey up 39\nrand 0.7 0.2\nkey down 13\n"
            "tick ball 30\ntick paddle 2\nstate\n";
        std::ostringstream answers;
        TestWindow window(zidolom::replayOf(script, answers));
        QVERIFY(window.showExposed());
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka 0:00"));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Return, Qt::Key_F5, Qt::Key_Down}) {
            QTest::keyClick(&window, key);
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            window.windowTitle(),
            QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka je završila"), 5000);
        QCOMPARE(answers.str(), simulated(script));
        // Once the replay is over the game stands still.
        const int paddle = window.game().state().intPaddleX;
        QTest::keyPress(&window, Qt::Key_Left);
        QTest::qWait(100);
        QCOMPARE(window.game().state().intPaddleX, paddle);
        // The About box carries the caption as it stands.
        QCOMPARE(aboutBoxTitle(window),
                 QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka je završila"));
    }

    // The viewer's pace keys change the caption and never reach the replayed
    // game, which ends on the script's state whatever the pace.
    void paceKeysShowInTheCaptionAndLeaveTheEndAsRecorded() {
        const std::string script =
            "load\nkey down 39\ntick paddle 150\nkey up 39\nrand 0.7 0.2\nkey down 13\n"
            "tick ball 400\ntick paddle 100\ntick ball 400\nstate\n";
        std::ostringstream answers;
        TestWindow window(zidolom::replayOf(script, answers));
        QVERIFY(window.showExposed());
        const QString caption = QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka");
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString shown;
        } steps[] = {
            {Qt::Key_Plus, Qt::NoModifier, caption + QStringLiteral(" 2×")},
            {Qt::Key_Plus, Qt::KeypadModifier, caption + QStringLiteral(" 4×")},
            {Qt::Key_Equal, Qt::NoModifier, caption + QStringLiteral(" 8×")},
            {Qt::Key_Space, Qt::NoModifier, caption + QStringLiteral(" (pauza) 8×")},
            {Qt::Key_Minus, Qt::KeypadModifier, caption + QStringLiteral(" (pauza) 4×")},
            {Qt::Key_Minus, Qt::NoModifier, caption + QStringLiteral(" (pauza) 2×")},
            {Qt::Key_Space, Qt::NoModifier, caption + QStringLiteral(" 2×")},
            {Qt::Key_Minus, Qt::NoModifier, caption},
            {Qt::Key_Minus, Qt::NoModifier, caption + QStringLiteral(" ½×")},
            {Qt::Key_Minus, Qt::NoModifier, caption + QStringLiteral(" ¼×")},
            {Qt::Key_Minus, Qt::NoModifier, caption + QStringLiteral(" ¼×")},
            {Qt::Key_Plus, Qt::NoModifier, caption + QStringLiteral(" ½×")},
        };
        for (const auto& step : steps) {
            QTest::keyClick(&window, step.key, step.modifiers);
            QCOMPARE(withoutPlace(window.windowTitle()), step.shown);
        }
        for (int i = 0; i < 8; ++i) QTest::keyClick(&window, Qt::Key_Plus);
        QCOMPARE(withoutPlace(window.windowTitle()), caption + QStringLiteral(" 16×"));
        // A pause holds the game where it stands.
        QTest::keyClick(&window, Qt::Key_Space);
        const int paddle = window.game().state().intPaddleX;
        QTest::qWait(300);
        QCOMPARE(window.game().state().intPaddleX, paddle);
        QCOMPARE(answers.str(), std::string());
        QTest::keyClick(&window, Qt::Key_End);
        QTRY_COMPARE_WITH_TIMEOUT(
            window.windowTitle(),
            QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka je završila"), 5000);
        QCOMPARE(answers.str(), simulated(script));
        QTest::keyClick(&window, Qt::Key_Plus);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION " – Snimka je završila"));
    }

  private:
    QTemporaryDir folder_;
};

QTEST_MAIN(RecordingWindowTest)
#include "recording_window_test.moc"
