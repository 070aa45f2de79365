// Writes the pictures an export makes of a recording, raw, for the export
// benchmark to time Debian's ffmpeg encoding the very same frames:
//
//   raw_frames RECORDING FRAMES_A_SECOND OUT
//
// writes every frame's picture (the window's, 32-bit BGRA) into OUT, one
// after the other, and prints the pictures' size as WIDTHxHEIGHT.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "replay_frames.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: raw_frames RECORDING FRAMES_A_SECOND OUT\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto opened = zidolom::openScript(argv[1], std::cerr);
    if (!std::holds_alternative<std::unique_ptr<zidolom::ScriptStream>>(opened)) return 2;
    zidolom::ReplayedPlay play;
    play.script = std::move(std::get<std::unique_ptr<zidolom::ScriptStream>>(opened));
    play.name = argv[1];
    zidolom::ReplayFrames frames(std::move(play), [](zidolom::Cue, long long) {});
    const long long frameMs = 1000 / std::atoi(argv[2]);
    std::ofstream out(argv[3], std::ios::binary);
    for (long long ms = 0; frames.playTo(ms), !frames.ended() || frames.playTime() > ms;
         ms += frameMs) {
        const QImage& picture = frames.picture();
        out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    }
    std::cout << frames.size().width() << "x" << frames.size().height() << std::endl;
    return out ? 0 : 1;
}
