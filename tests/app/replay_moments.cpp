// Plays a recording in a game window that is never shown, as an export plays
// it, and tells a test what the window's own painting shows at the moments
// asked, and when each cue was heard:
//
//   replay_moments RECORDING PREFIX MS...
//
// writes the window's picture at each moment into PREFIX-MS.ppm, then plays
// the game to its end and prints a line "cue FILE MS" for every cue heard,
// and "end MS" with the game's play time.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "replay_frames.h"
#include "script/cue_names.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: replay_moments RECORDING PREFIX MS...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto opened = zidolom::openScript(argv[1], std::cerr);
    if (!std::holds_alternative<std::unique_ptr<zidolom::ScriptStream>>(opened)) return 2;
    zidolom::ReplayedPlay play;
    play.script = std::move(std::get<std::unique_ptr<zidolom::ScriptStream>>(opened));
    play.name = argv[1];
    std::string heard;
    zidolom::ReplayFrames frames(std::move(play), [&heard](zidolom::Cue cue, long long ms) {
        heard += std::string("cue ") + zidolom::cueName(cue) + " " + std::to_string(ms) + "\n";
    });
    for (int i = 3; i < argc; ++i) {
        const long long ms = std::atoll(argv[i]);
        frames.playTo(ms);
        const QString path = QString::fromLocal8Bit(argv[2]) + "-" + QString::number(ms) + ".ppm";
        if (!frames.picture().save(path, "PPM")) return 1;
    }
    while (!frames.ended()) frames.playTo(frames.playTime() + 1000);
    std::cout << heard << "end " << frames.playTime() << std::endl;
    return 0;
}
