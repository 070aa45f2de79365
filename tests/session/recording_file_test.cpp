/*
 * Drives RecordingFile against real paths and checks two outputs: the bytes on disk and the
 * messages in an error stream. The fixture gives a test its own temporary folder and stream, and
 * the file is read back while the recording is still open, so text left in a buffer would fail the
 * comparison. The failure cases go on writing after the first error, to show that later calls add
 * neither lines nor messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "session/recording_file.h"

namespace zidolom {
namespace {

// Reads in binary so line ends and zero bytes compare exactly. A file that is missing or empty
// gives an empty string.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class RecordingFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random number keeps test runs going on at the same time out of one another's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zidolom-recording-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    std::ostringstream errors_;
};

// A game that is killed keeps every line written before it.
TEST_F(RecordingFileTest, EachLineIsInTheFileOnceWritten) {
    const auto path = folder_ / "game.sim";
    // Leaves old text behind, so the empty contents below show that opening truncates.
    std::ofstream(path) << "an older game\n";
    RecordingFile file(path.string(), errors_);
    EXPECT_EQ(contents(path), "");
    file.writeLine("load");
    EXPECT_EQ(contents(path), "load\n");
    // The length is given because a plain literal would end at the zero byte: 8 characters, the
    // zero and B make 10. Below, 5 for the load line, these 10 and a line end make 16.
    file.writeLine(std::string("answer A\0B", 10));
    EXPECT_EQ(contents(path), std::string("load\nanswer A\0B\n", 16));
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(RecordingFileTest, AFileThatCannotBeMadeIsToldOnceAndTheGamePlaysOn) {
    const auto path = folder_ / "no such folder" / "game.sim";
    RecordingFile file(path.string(), errors_);
    file.writeLine("load");
    file.writeLine("state");
    EXPECT_FALSE(file.working());
    EXPECT_EQ(countOf(errors_.str(), "zidolom: cannot record to " + path.string() +
                                         ": No such file or directory; the game plays on"),
              1)
        << errors_.str();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RecordingFileTest, AFullDiskIsToldOnceAndNothingMoreIsWritten) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
    RecordingFile file("/dev/full", errors_);
    // Opening /dev/full succeeds; only writing to it fails.
    ASSERT_TRUE(file.working());
    file.writeLine("load");
    file.writeLine("tick paddle 3");
    EXPECT_FALSE(file.working());
    EXPECT_EQ(countOf(errors_.str(),
                      "zidolom: the recording in /dev/full stops here: No space "
                      "left on device; the game plays on unrecorded"),
              1)
        << errors_.str();
    // One line end in all means the second write added no message of any wording.
    EXPECT_EQ(countOf(errors_.str(), "\n"), 1);
}

TEST_F(RecordingFileTest, AStoppedRecordingSaysWhyOnceAndKeepsWhatItHas) {
    const auto path = folder_ / "game.sim";
    RecordingFile file(path.string(), errors_);
    file.writeLine("load");
    file.stop("the typed name holds a line break");
    file.stop("again");
    file.writeLine("state");
    EXPECT_EQ(contents(path), "load\n");
    EXPECT_EQ(errors_.str(), "zidolom: the recording in " + path.string() +
                                 " stops here: the typed name holds a line break; the game "
                                 "plays on unrecorded\n");
}

}  // namespace
}  // namespace zidolom
