#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "script/state_json.h"
#include "session/game_session.h"
#include "session/recording_check.h"
#include "session/solid_pictures.h"
#include "support/fake_window.h"
#include "system/script_stream.h"

namespace zidolom {
namespace {

std::filesystem::path recording(const std::string& name) {
    return std::filesystem::path(ZIDOLOM_RECORDINGS) / (name + ".sim");
}

// A replay of the file at path as the game window plays it: opened once,
// checked through that open file, and read again from it for every jump.
struct FileViewer {
    explicit FileViewer(const std::filesystem::path& path) {
        ReplayedPlay mode;
        mode.script =
            std::move(std::get<std::unique_ptr<ScriptStream>>(openScript(path, std::cerr)));
        const RecordingCheck check = checkRecording(*mode.script->readFrom(0), solidPictures());
        length = check.playTime;
        mode.snapshots = check.snapshots;
        session.emplace(window.stage(), window.player(), std::move(mode));
        session->load(solidPictures());
    }

    std::string at(long long ms) {
        EXPECT_TRUE(session->playTo(ms, false)) << ms;
        return session->stateSoFar();
    }

    FakeWindow window;
    long long length = 0;
    std::optional<GameSession> session;
};

// The file replaced by another game, or deleted, while its replay is open:
// jumps back and forward still play the game opened, from the snapshots and
// from the start alike.
TEST(ReplayFile, JumpsReadTheFileOpenedWhateverBecomesOfItsName) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zidolom-replay-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto game = folder / "game.sim";
    const auto other = folder / "other.sim";
    const std::function<void()> changes[] = {
        [&] { std::filesystem::rename(other, game); },
        [&] { std::filesystem::remove(game); },
    };
    for (const auto& change : changes) {
        std::filesystem::copy_file(recording("record_and_refused_save"), game,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(recording("short_rally"), other,
                                   std::filesystem::copy_options::overwrite_existing);
        FileViewer untouched(recording("record_and_refused_save"));
        FileViewer viewer(game);
        const long long length = viewer.length;
        viewer.at(length * 3 / 4);
        change();
        for (const long long ms : {length / 2, 10LL, length / 3, length - 100, length / 5}) {
            EXPECT_EQ(viewer.at(ms), untouched.at(ms)) << ms;
        }
        EXPECT_FALSE(viewer.session->replayEnded());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zidolom
