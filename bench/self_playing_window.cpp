// The game window, played by a BallFollower at one level for a given time, so
// a script can measure its CPU use and memory from outside with a ball in
// flight. Prints what happened when the time is up. With --record FILE the
// game is recorded as zidolom --record records it, to weigh what that costs.
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "ball_follower.h"
#include "menu_item.h"
#include "paint_intervals.h"
#include "platform/display_setup.h"
#include "session/recording_file_sink.h"
#include "ui/game_texts.h"
#include "ui/main_window.h"
#include "ui/playfield_widget.h"
#include "unbeatable_records.h"
#include "window_game.h"

int main(int argc, char* argv[]) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Connected to the display as the game is.
    zidolom::prepareDisplayConnection();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"cues", "Directory of the cue files.", "dir", "."});
    parser.addOption({"level", "0 Lako, 1 Normalno, 2 Teško.", "index", "1"});
    parser.addOption({"seconds", "How long to play.", "seconds", "12"});
    parser.addOption({"record", "Records the game into this file.", "file"});
    parser.process(app);
    const int level = std::clamp(parser.value("level").toInt(), 0, 2);

    presetUnbeatableRecords();
    zidolom::DesktopPorts ports(parser.value("cues"));
    zidolom::PlayMode mode;
    if (parser.isSet("record")) {
        auto file =
            zidolom::RecordingFile::open(parser.value("record").toStdString(), true, std::cerr);
        if (const auto* refusal = std::get_if<std::string>(&file)) {
            std::fprintf(stderr, "self_playing_window: %s\n", refusal->c_str());
            return 1;
        }
        zidolom::RecordedPlay recorded;
        recorded.recording = std::make_unique<zidolom::RecordingFileSink>(
            std::move(std::get<std::unique_ptr<zidolom::RecordingFile>>(file)));
        recorded.heading = "self_playing_window game";
        mode = std::move(recorded);
    }
    const auto shown = zidolom::gameWindow(zidolom::desktopGamePorts(ports), std::move(mode), {});
    zidolom::MainWindow& window = *shown;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "self_playing_window: the window never became active\n");
        return 1;
    }
    menuItem(window, zidolom::texts::levelItem(level).toUtf8().constData())->trigger();
    PaintIntervals painted(*window.centralWidget()->findChild<zidolom::PlayfieldWidget*>());
    BallFollower follower(window);
    QElapsedTimer played;
    played.start();

    QTimer::singleShot(static_cast<int>(parser.value("seconds").toDouble() * 1000), [&] {
        std::printf("seconds=%.3f ball_ticks=%d serves=%d paints=%d\n", played.elapsed() / 1000.0,
                    follower.ballTicks(), follower.serves(), painted.paints());
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
