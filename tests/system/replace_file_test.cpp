// A file put in another's place, as the settings store writes, through each
// system's own twin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "recording_fixture.h"
#include "system/replace_file.h"

namespace zidolom {
namespace {

using ReplaceFileTest = RecordingFileTest;

// The settings file's new copy takes the old one's place, whatever its name.
TEST_F(ReplaceFileTest, ReplacingPutsTheNewFileInTheOldOnesPlace) {
    for (const std::filesystem::path name : {u8"records.ini", u8"rekordi čćž.ini"}) {
        const auto old = folder_ / name;
        const auto next = folder_ / (name.u8string() + u8".next");
        std::ofstream(old) << "old";
        std::ofstream(next) << "new";
        EXPECT_TRUE(replaceFile(utf8(next), utf8(old))) << utf8(name);
        EXPECT_EQ(contents(old), "new");
        EXPECT_FALSE(std::filesystem::exists(next));
    }
}

TEST_F(ReplaceFileTest, ReplacingWithAFileThatIsNotThereFailsAndKeepsTheOld) {
    const auto old = folder_ / "records.ini";
    std::ofstream(old) << "old";
    EXPECT_FALSE(replaceFile(utf8(folder_ / "gone.next"), utf8(old)));
    EXPECT_EQ(contents(old), "old");
}

}  // namespace
}  // namespace zidolom
