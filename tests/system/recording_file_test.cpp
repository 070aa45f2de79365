// The recording file on every system, through the system's own implementation.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "recording_fixture.h"
#include "system/file_handle.h"

namespace zidolom {
namespace {

#ifdef _WIN32
const std::string kNoSuchFolder = std::system_category().message(ERROR_PATH_NOT_FOUND);
const char* const kNullDevice = "NUL";
#else
const std::string kNoSuchFolder = "No such file or directory";
const char* const kNullDevice = "/dev/null";
#endif

// A game that is killed keeps every line written before it, and a replay may
// read the file while the game still records into it.
TEST_F(RecordingFileTest, EachLineIsInTheFileOnceWritten) {
    const auto path = folder_ / "game.sim";
    std::ofstream(path) << "an older game\n";
    const auto file = opened(path, true, errors_);
    EXPECT_EQ(contents(path), "");
    file->writeLine("load");
    EXPECT_EQ(contents(path), "load\n");
    file->writeLine(std::string("answer A\0B", 10));
    EXPECT_EQ(contents(path), std::string("load\nanswer A\0B\n", 16));
    EXPECT_EQ(errors_.str(), "");
}

// The name is UTF-8 on every system: Windows is handed it as UTF-16.
TEST_F(RecordingFileTest, ANameBeyondAsciiNamesTheFile) {
    const auto path = folder_ / std::u8string(u8"Igrač Šime ćevap.sim");
    const auto file = opened(path, false, errors_);
    file->writeLine("load");
    EXPECT_EQ(contents(path), "load\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RecordingFileTest, AFileThatCannotBeMadeIsToldOnceAndTheGamePlaysOn) {
    const auto path = folder_ / "no such folder" / "game.sim";
    const auto file = opened(path, false, errors_);
    file->writeLine("load");
    file->writeLine("state");
    EXPECT_FALSE(file->working());
    EXPECT_EQ(countOf(errors_.str(), "zidolom: cannot record to " + utf8(path) + ": " +
                                         kNoSuchFolder + "; the game plays on"),
              1)
        << errors_.str();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RecordingFileTest, AStoppedRecordingSaysWhyOnceAndKeepsWhatItHas) {
    const auto path = folder_ / "game.sim";
    const auto file = opened(path, false, errors_);
    file->writeLine("load");
    file->stop("the typed name holds a line break");
    file->stop("again");
    file->writeLine("state");
    EXPECT_EQ(contents(path), "load\n");
    EXPECT_EQ(errors_.str(), "zidolom: the recording in " + utf8(path) +
                                 " stops here: the typed name holds a line break; the game "
                                 "plays on unrecorded\n");
}

TEST_F(RecordingFileTest, OneGameAtATimeRecordsIntoAFile) {
    const auto path = folder_ / "game.sim";
    auto first = opened(path, false, errors_);
    first->writeLine("load");
    for (const bool overwrite : {false, true}) {
        EXPECT_EQ(refusalOf(path, overwrite), "another game records into " + utf8(path));
    }
    first->writeLine("state");
    EXPECT_EQ(contents(path), "load\nstate\n");
    first.reset();
    EXPECT_EQ(refusalOf(path, false),
              utf8(path) + " already holds something; add --overwrite to record over it");
    EXPECT_EQ(contents(path), "load\nstate\n");
    const auto next = opened(path, true, errors_);
    EXPECT_EQ(contents(path), "");
    EXPECT_EQ(errors_.str(), "");
}

// Recordings thrown away into the null device never keep another game out.
// The games folder tells a run a game still records from one it may remove,
// by the recording's own lock.
TEST_F(RecordingFileTest, AFileAGameRecordsIntoIsLockedAndNeverRemoved) {
    const std::filesystem::path path = folder_ / "run.sim";
    auto recording = opened(path, false, errors_);
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(lockedByAGame(utf8(path)));
    EXPECT_FALSE(removeUnlessLocked(utf8(path)));
    EXPECT_TRUE(std::filesystem::exists(path));
    recording.reset();
    EXPECT_FALSE(lockedByAGame(utf8(path)));
    EXPECT_TRUE(removeUnlessLocked(utf8(path)));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(lockedByAGame(utf8(path)));
    EXPECT_FALSE(removeUnlessLocked(utf8(path)));
}

// A kept run that holds nothing worth keeping goes when its game ends, under
// the game's own lock; nothing is written after it.
TEST_F(RecordingFileTest, ARecordingRemovedGoesAndTakesNoMoreLines) {
    const std::filesystem::path path = folder_ / "run.sim";
    auto recording = opened(path, false, errors_);
    ASSERT_NE(recording, nullptr);
    recording->writeLine("load");
    EXPECT_TRUE(recording->remove());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(recording->working());
    recording->writeLine("state");
    recording.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(opened(kNullDevice, false, errors_)->remove());
    EXPECT_EQ(errors_.str(), "");
}

// What the games folder reads it opens only where a regular file stands.
TEST_F(RecordingFileTest, OnlyARegularFileIsOpenedForReading) {
    const std::filesystem::path file = folder_ / "run.sim";
    std::ofstream(file, std::ios::binary) << "load\nstate\n";
    std::filesystem::create_directory(folder_ / "folder.sim");
    const struct {
        std::filesystem::path path;
        std::optional<NoRegularFile> none;
    } cases[] = {
        {file, std::nullopt},
        {folder_ / "missing.sim", NoRegularFile::Missing},
        {folder_ / "no folder" / "run.sim", NoRegularFile::Missing},
        {folder_ / "folder.sim", NoRegularFile::NotAFile},
    };
    for (const auto& [path, none] : cases) {
        SCOPED_TRACE(utf8(path));
        OpenedForReading opened = openRegularFile(utf8(path));
        if (none) {
            ASSERT_TRUE(std::holds_alternative<NoRegularFile>(opened));
            EXPECT_EQ(std::get<NoRegularFile>(opened), *none);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RegularFile>>(opened));
        RegularFile& read = *std::get<std::unique_ptr<RegularFile>>(opened);
        EXPECT_EQ(read.length(), 11);
        char got[16] = {};
        EXPECT_EQ(read.readAt(5, got, sizeof got), 6u);
        EXPECT_EQ(std::string(got), "state\n");
        EXPECT_EQ(read.readAt(11, got, sizeof got), 0u);
    }
}

TEST_F(RecordingFileTest, TheNullDeviceTakesAnyNumberOfGames) {
    const auto first = opened(kNullDevice, false, errors_);
    const auto second = opened(kNullDevice, false, errors_);
    first->writeLine("load");
    second->writeLine("load");
    EXPECT_TRUE(first->working());
    EXPECT_TRUE(second->working());
    EXPECT_EQ(errors_.str(), "");
}

// A disk that holds room bytes: a write past them stops part-way, as on a full
// disk. With a cut error it refuses cutting what was written.
class FillingDisk : public FileHandle {
  public:
    FillingDisk(std::string& contents, std::size_t room, std::error_code cutError)
        : contents_(contents), room_(room), cutError_(cutError) {}

    Kind kind() const override { return Kind::File; }
    std::int64_t lengthWhenOpened() const override { return 0; }
    bool lockAgainstOtherGames() override { return true; }
    std::error_code waitForSlowReaders() override { return {}; }
    std::error_code writeAll(std::string_view text) override {
        const std::size_t fits = std::min(text.size(), room_ - contents_.size());
        contents_.append(text.substr(0, fits));
        return fits == text.size() ? std::error_code()
                                   : std::make_error_code(std::errc::no_space_on_device);
    }
    // Emptied when opened, whatever cuts later may do.
    std::error_code cutTo(std::int64_t length) override {
        if (cutError_ && !contents_.empty()) return cutError_;
        contents_.resize(static_cast<std::size_t>(length));
        return {};
    }
    bool removeFile() override { return false; }

  private:
    std::string& contents_;
    std::size_t room_;
    std::error_code cutError_;
};

// The fourth line, "key up 39", stops after "key up 3", which would replay as
// another key: it goes whole, unless the disk will not let it go.
TEST(RecordingFileCutBack, AWriteThatStopsPartWayIsCutBackToTheLastWholeLine) {
    const std::string full = std::make_error_code(std::errc::no_space_on_device).message();
    const std::error_code refused = std::make_error_code(std::errc::permission_denied);
    const struct {
        std::error_code cutError;
        std::string left;
        std::string told;
    } cases[] = {
        {{}, "load\ntick paddle 39\nkey down 39\n", full},
        {refused, "load\ntick paddle 39\nkey down 39\nkey up 3",
         full + ", and its last line stays cut: " + refused.message()},
    };
    for (const auto& [cutError, left, told] : cases) {
        std::string disk;
        std::ostringstream errors;
        auto file = std::get<std::unique_ptr<RecordingFile>>(RecordingFile::open(
            std::make_unique<FillingDisk>(disk, 40, cutError), "game.sim", false, errors));
        for (const char* line : {"load", "tick paddle 39", "key down 39", "key up 39", "state"}) {
            file->writeLine(line);
        }
        EXPECT_FALSE(file->working());
        EXPECT_EQ(disk, left);
        EXPECT_EQ(errors.str(), "zidolom: the recording in game.sim stops here: " + told +
                                    "; the game plays on unrecorded\n");
    }
}

// What the cut-back leans on, through the system's own file.
TEST_F(RecordingFileTest, AFileIsCutToItsWholeLines) {
    const auto path = folder_ / "game.sim";
    auto handle = openForWriting(utf8(path));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<FileHandle>>(handle));
    auto& file = *std::get<std::unique_ptr<FileHandle>>(handle);
    EXPECT_EQ(file.kind(), FileHandle::Kind::File);
    EXPECT_FALSE(file.writeAll("load\nkey up 3"));
    EXPECT_FALSE(file.cutTo(5));
    EXPECT_EQ(contents(path), "load\n");
}

}  // namespace
}  // namespace zidolom
