#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "system/script_stream.h"
#include "unix_socket.h"

namespace zidolom {
namespace {

using Opened = std::variant<std::unique_ptr<ScriptStream>, std::string>;

// Everything left to read in an opened script, or its mistake.
std::string readAll(Opened& opened) {
    if (const auto* mistake = std::get_if<std::string>(&opened)) return "mistake: " + *mistake;
    std::ostringstream text;
    text << std::get<std::unique_ptr<ScriptStream>>(opened)->rdbuf();
    return text.str();
}

// The error stream of a script opened on another thread: its first told line
// is handed over once flushed.
class ToldOnce : public std::stringbuf {
  public:
    std::future<std::string> told() { return told_.get_future(); }

  protected:
    int sync() override {
        if (!handed_) told_.set_value(str());
        handed_ = true;
        return 0;
    }

  private:
    std::promise<std::string> told_;
    bool handed_ = false;
};

class ScriptFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zidolom-script-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string pathOf(const std::string& name) const { return folder_ / name; }

    // A pipe with a writer at work: both ends open at once, so opening does not wait.
    int pipeWithWriter(const std::string& name) {
        const std::string path = pathOf(name);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return ::open(path.c_str(), O_RDWR);
    }

    std::filesystem::path folder_;
};

TEST_F(ScriptFileTest, ReadsAFileFromItsStart) {
    const std::string path = pathOf("game.sim");
    std::ofstream(path) << "load\nstate\n";
    std::ostringstream errors;
    Opened opened = openScript(path, errors);
    EXPECT_EQ(readAll(opened), "load\nstate\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ScriptFileTest, RefusesWhatHoldsNoScript) {
    std::filesystem::create_directory(folder_ / "folder");
    const int listening = boundSocket(pathOf("socket"));
    ASSERT_NE(listening, -1);
    const std::pair<const char*, const char*> cases[] = {
        {"missing.sim", ": cannot be read: No such file or directory"},
        {"folder", ": is a directory"},
        {"socket", ": is a socket, not a script file"},
    };
    for (const auto& [name, mistake] : cases) {
        std::ostringstream errors;
        Opened opened = openScript(pathOf(name), errors);
        EXPECT_EQ(readAll(opened), "mistake: " + pathOf(name) + mistake);
        EXPECT_EQ(errors.str(), "");
    }
    close(listening);
}

// A writer at work: read at once, without a word, to the writer's end.
TEST_F(ScriptFileTest, ReadsAPipeThatBringsAScript) {
    const int writer = pipeWithWriter("written pipe");
    ASSERT_NE(writer, -1);
    ASSERT_EQ(write(writer, "load\nstate\n", 11), 11);
    std::ostringstream errors;
    Opened opened = openScript(pathOf("written pipe"), errors);
    close(writer);
    EXPECT_EQ(readAll(opened), "load\nstate\n");
    EXPECT_EQ(errors.str(), "");
}

// No writer yet: the wait is told, and the script comes once one writes.
TEST_F(ScriptFileTest, TellsItWaitsForAPipesWriter) {
    const std::string path = pathOf("waiting pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    ToldOnce buffer;
    std::ostream errors(&buffer);
    std::future<std::string> told = buffer.told();
    Opened opened;
    std::thread opening([&] { opened = openScript(path, errors); });
    const bool waited = told.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The opening waits as the pipe's reader, so this opens at once.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    const bool wrote = write(writer, "load\n", 5) == 5;
    close(writer);
    opening.join();
    ASSERT_TRUE(waited);
    EXPECT_EQ(told.get(), "zidolom: waiting for a game to be written into the pipe " + path + "\n");
    EXPECT_TRUE(wrote);
    EXPECT_EQ(readAll(opened), "load\n");
}

// A read waiting for a pipe's slow writer gives up when stopped from another
// thread, and the stream ends there, keeping what came before.
TEST_F(ScriptFileTest, StoppingEndsAReadThatWaitsForAPipe) {
    const int writer = pipeWithWriter("slow pipe");
    ASSERT_NE(writer, -1);
    ASSERT_EQ(write(writer, "load\n", 5), 5);
    std::ostringstream errors;
    Opened opened = openScript(pathOf("slow pipe"), errors);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScriptStream>>(opened));
    ScriptStream& script = *std::get<std::unique_ptr<ScriptStream>>(opened);
    std::future<std::string> reading = std::async(std::launch::async, [&script] {
        std::ostringstream text;
        text << script.rdbuf();
        return text.str();
    });
    // The writer stays: the read still waits after a while.
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    script.stop();
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reading.get(), "load\n");
    EXPECT_FALSE(script.bad());
    close(writer);
}

}  // namespace
}  // namespace zidolom
