// The recording file where only POSIX systems can set the scene: pipes and
// sockets in the file system, a device that is always full, and a limit on
// how far a process may grow a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "recording_fixture.h"
#include "script/script_reader.h"
#include "unix_socket.h"

namespace zidolom {
namespace {

TEST_F(RecordingFileTest, AFullDiskIsToldOnceAndNothingMoreIsWritten) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
    const auto file = opened("/dev/full", false, errors_);
    ASSERT_TRUE(file->working());
    file->writeLine("load");
    file->writeLine("tick paddle 3");
    EXPECT_FALSE(file->working());
    EXPECT_EQ(countOf(errors_.str(),
                      "zidolom: the recording in /dev/full stops here: No space "
                      "left on device; the game plays on unrecorded"),
              1)
        << errors_.str();
    EXPECT_EQ(countOf(errors_.str(), "\n"), 1);
}

// Records a few lines where no file may grow beyond 40 bytes, as on a full
// disk: the fourth line, "key up 39", stops after "key up 3", which would
// replay as another key. Then tells what the recording told, and ends the
// process, with 0 once the recording stopped.
void recordOntoAFullDisk(const std::filesystem::path& path) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fortyBytes{40, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fortyBytes);
    std::signal(SIGXFSZ, SIG_IGN);
    std::ostringstream errors;
    const auto file = opened(path, false, errors);
    for (const char* line : {"load", "tick paddle 39", "key down 39", "key up 39", "state"}) {
        file->writeLine(line);
    }
    // Standard error is kept in a file too.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::cerr << errors.str();
    std::exit(file->working() ? 1 : 0);
}

TEST_F(RecordingFileTest, AWriteThatStopsPartWayIsCutBackToTheLastWholeLine) {
    const auto path = folder_ / "game.sim";
    // In a process of its own, which alone is held to the small files.
    EXPECT_EXIT(recordOntoAFullDisk(path), ::testing::ExitedWithCode(0),
                "^zidolom: the recording in [^\n]*game.sim stops here: File too large; the game "
                "plays on unrecorded\n$");
    EXPECT_EQ(contents(path), "load\ntick paddle 39\nkey down 39\n");
    std::istringstream replayed(contents(path));
    script::ScriptReader reader(replayed);
    EXPECT_NO_THROW(while (reader.next()){});
}

// Opening either for writing would wait or fail with no clear word.
TEST_F(RecordingFileTest, APipeThatNothingReadsAndASocketAreRefused) {
    const auto pipe = folder_ / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto socketPath = folder_ / "socket";
    const int listening = boundSocket(socketPath.string());
    ASSERT_NE(listening, -1);
    const std::pair<std::filesystem::path, std::string> refused[] = {
        {pipe, pipe.string() + " is a pipe that nothing reads; start its reader first"},
        {socketPath, socketPath.string() + " is a socket, not a file to record into"},
    };
    for (const auto& [path, refusal] : refused) EXPECT_EQ(refusalOf(path, false), refusal);
    close(listening);
}

TEST_F(RecordingFileTest, APipeWithAReaderTakesTheLines) {
    const auto pipe = folder_ / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_NE(reader, -1);
    const auto file = opened(pipe, false, errors_);
    file->writeLine("load");
    file->writeLine("state");
    char got[32] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 11);
    EXPECT_EQ(std::string(got), "load\nstate\n");
    EXPECT_EQ(errors_.str(), "");
    close(reader);
}

// Whether condition holds, found in a process of its own, which an open that
// waits for a pipe's writer would hold up: that process is ended after a few
// seconds, and the test fails.
#define EXPECT_AT_ONCE(condition)           \
    EXPECT_EXIT(                            \
        {                                   \
            alarm(5);                       \
            std::exit((condition) ? 0 : 1); \
        },                                  \
        ::testing::ExitedWithCode(0), "")

bool notAFile(const std::filesystem::path& path) {
    const OpenedForReading opened = openRegularFile(path.string());
    return std::holds_alternative<NoRegularFile>(opened) &&
           std::get<NoRegularFile>(opened) == NoRegularFile::NotAFile;
}

// A pipe, or a link to one, named like a run or a record game is no file of
// the games folder: nothing waits for its writer, nothing removes it.
TEST_F(RecordingFileTest, APipeOrALinkToOneIsNeitherOpenedNorRemoved) {
    const auto pipe = folder_ / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto link = folder_ / "2026-12-16_10-00-00_01.sim";
    std::filesystem::create_symlink(pipe, link);
    for (const auto& path : {pipe, link}) {
        SCOPED_TRACE(path.string());
        EXPECT_AT_ONCE(!lockedByAGame(path.string()));
        EXPECT_AT_ONCE(!removeUnlessLocked(path.string()));
        EXPECT_AT_ONCE(notAFile(path));
        EXPECT_TRUE(std::filesystem::is_symlink(link) && std::filesystem::is_fifo(pipe));
    }
    const auto dangling = folder_ / "2026-12-16_10-00-00_02.sim";
    std::filesystem::create_symlink(folder_ / "gone", dangling);
    EXPECT_EQ(std::get<NoRegularFile>(openRegularFile(dangling.string())), NoRegularFile::Missing);
}

// Removing a run removes its name: a link, never the file it leads to.
TEST_F(RecordingFileTest, RemovingALinkLeavesTheFileItLeadsTo) {
    const auto file = folder_ / "elsewhere.sim";
    std::ofstream(file) << "load\n";
    const auto link = folder_ / "2026-12-16_10-00-00_01.sim";
    std::filesystem::create_symlink(file, link);
    EXPECT_TRUE(removeUnlessLocked(link.string()));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(contents(file), "load\n");
}

// A run's game removes its file only while the name still leads to it.
TEST_F(RecordingFileTest, AGameRemovesOnlyItsOwnFile) {
    const auto path = folder_ / "run.sim";
    const auto other = folder_ / "other.sim";
    auto recording = opened(path, false, errors_);
    std::ofstream(other) << "load\n";
    std::filesystem::rename(other, path);
    EXPECT_FALSE(recording->remove());
    EXPECT_EQ(contents(path), "load\n");
}

}  // namespace
}  // namespace zidolom
