/*
 * Lets tests open recordings and check what lands on disk. The fixture gives a test an own
 * temporary folder, and the test opens a path there through one helper when it expects success or
 * another when it expects a refusal. Both convert the path to UTF-8 and make the same call, which
 * yields either a file or a refusal text.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "system/recording_file.h"

namespace zidolom {

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Moving on by one character, not by the length of part, counts overlapping matches too: "aa"
    // is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The path as the game names files: in UTF-8 on every system.
inline std::string utf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

inline std::unique_ptr<RecordingFile> opened(const std::filesystem::path& path, bool overwrite,
                                             std::ostream& errors) {
    auto file = RecordingFile::open(utf8(path), overwrite, errors);
    if (const auto* refusal = std::get_if<std::string>(&file)) {
        // ADD_FAILURE does not end the test, so a caller has to check for null before using the
        // file.
        ADD_FAILURE() << "refused: " << *refusal;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<RecordingFile>>(file));
}

inline std::string refusalOf(const std::filesystem::path& path, bool overwrite) {
    std::ostringstream errors;
    auto file = RecordingFile::open(utf8(path), overwrite, errors);
    EXPECT_EQ(errors.str(), "");
    const auto* refusal = std::get_if<std::string>(&file);
    return refusal != nullptr ? *refusal : "not refused";
}

// A folder of its own for each test's recordings.
class RecordingFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zidolom-recording-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    std::ostringstream errors_;
};

}  // namespace zidolom
