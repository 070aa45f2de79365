// The calls a film's part file makes beside its target, through each
// system's own twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "recording_fixture.h"
#include "system/part_files.h"

namespace zidolom {
namespace {

using PartFilesTest = RecordingFileTest;

std::unique_ptr<HeldPart> held(const std::filesystem::path& path) {
    auto made = makeHeldPart(utf8(path));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<HeldPart>>(made)) << utf8(path);
    auto* part = std::get_if<std::unique_ptr<HeldPart>>(&made);
    return part != nullptr ? std::move(*part) : nullptr;
}

// A name another export already took is tried again under another; a folder
// that takes no file is said.
TEST_F(PartFilesTest, APartIsMadeOnlyWhereNothingStands) {
    const auto path = folder_ / u8".film čćž.mp4.0badf00d.part";
    const auto part = held(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    const auto again = makeHeldPart(utf8(path));
    ASSERT_TRUE(std::holds_alternative<std::error_code>(again));
    EXPECT_EQ(std::get<std::error_code>(again), std::errc::resource_unavailable_try_again);
    const auto nowhere = makeHeldPart(utf8(folder_ / "missing" / "part"));
    ASSERT_TRUE(std::holds_alternative<std::error_code>(nowhere));
    EXPECT_NE(std::get<std::error_code>(nowhere), std::errc::resource_unavailable_try_again);
}

// A part whose writer lives stays; once its writer is gone it is a left-over.
TEST_F(PartFilesTest, OnlyAPartNobodyHoldsIsRemoved) {
    const auto path = folder_ / ".film.mp4.0badf00d.part";
    auto part = held(path);
    removeUnlessHeld(utf8(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    part.reset();
    removeUnlessHeld(utf8(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PartFilesTest, AFolderListsTheNamesInIt) {
    std::ofstream(folder_ / "film.mp4") << "film";
    std::ofstream(folder_ / u8"žaba.mp4") << "film";
    const auto names = namesInFolder(utf8(folder_));
    for (const char* name : {"film.mp4", reinterpret_cast<const char*>(u8"žaba.mp4")}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_TRUE(namesInFolder(utf8(folder_ / "missing")).empty());
}

// A film already there is kept unless it is to be replaced.
TEST_F(PartFilesTest, RenamingKeepsOrReplacesWhatStandsThere) {
    const auto target = folder_ / "film.mp4";
    const auto part = folder_ / ".film.mp4.0badf00d.part";
    std::ofstream(target) << "old";
    std::ofstream(part) << "new";
    EXPECT_EQ(renameFile(utf8(part), utf8(target), false), std::errc::file_exists);
    EXPECT_EQ(contents(target), "old");
    EXPECT_TRUE(std::filesystem::exists(part));
    EXPECT_FALSE(renameFile(utf8(part), utf8(target), true));
    EXPECT_EQ(contents(target), "new");
    EXPECT_FALSE(std::filesystem::exists(part));
    const auto fresh = folder_ / "fresh.mp4";
    std::ofstream(part) << "newer";
    EXPECT_FALSE(renameFile(utf8(part), utf8(fresh), false));
    EXPECT_EQ(contents(fresh), "newer");
}

// A part never put in place goes, even while its writer holds it.
TEST_F(PartFilesTest, ANameIsRemovedWhileItsPartIsHeld) {
    const auto path = folder_ / ".film.mp4.0badf00d.part";
    auto part = held(path);
    removeName(utf8(path));
    part.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zidolom
