// Plays a recording in a game window that is never shown, as an export plays
// it, and tells a test what the window's own painting shows at the moments
// asked, and when each cue was heard:
//
//   replay_moments RECORDING PREFIX MS...
//
// writes the window's picture at each moment into PREFIX-MS.ppm, each from a
// replay of its own, so that the whole window is painted for it; then plays
// the game to its end and prints a line "cue FILE MS" for every cue heard,
// and "end MS" with the game's play time.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "replay_frames.h"
#include "script/cue_names.h"

namespace {

zidolom::ReplayedPlay replayOf(const char* recording) {
    auto opened = zidolom::openScript(recording, std::cerr);
    if (!std::holds_alternative<std::unique_ptr<zidolom::ScriptStream>>(opened)) std::exit(2);
    zidolom::ReplayedPlay play;
    play.script = std::move(std::get<std::unique_ptr<zidolom::ScriptStream>>(opened));
    play.name = recording;
    return play;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: replay_moments RECORDING PREFIX MS...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 3; i < argc; ++i) {
        const long long ms = std::atoll(argv[i]);
        zidolom::ReplayFrames frames(replayOf(argv[1]), [](zidolom::Cue, long long) {});
        frames.playTo(ms);
        const QString path = QString::fromLocal8Bit(argv[2]) + "-" + QString::number(ms) + ".ppm";
        if (!frames.picture().save(path, "PPM")) return 1;
    }
    std::string heard;
    zidolom::ReplayFrames frames(replayOf(argv[1]), [&heard](zidolom::Cue cue, long long ms) {
        heard +=
            std::string("cue ") + zidolom::script::cueName(cue) + " " + std::to_string(ms) + "\n";
    });
    while (!frames.ended()) frames.playTo(frames.playTime() + 1000);
    std::cout << heard << "end " << frames.playTime() << std::endl;
    return 0;
}
