#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "system/script_stream.h"

namespace zidolom {
namespace {

std::string rest(ScriptStream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ScriptReadAgain : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/zidolom-read-again-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        folder_ = folder;
        game_ = folder_ / "game.sim";
        write(game_, kGame);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::unique_ptr<ScriptStream> opened() {
        return std::move(std::get<std::unique_ptr<ScriptStream>>(openScript(game_, std::cerr)));
    }

    static constexpr const char* kGame = "load\ntick paddle 5\nkey down 37\ntick paddle 9\n";
    std::filesystem::path folder_;
    std::filesystem::path game_;
};

// Whatever becomes of the file's name once it is open, a stream read again
// from any place reads the bytes the file held when it was opened.
TEST_F(ScriptReadAgain, ReadsTheFileOpenedWhateverBecomesOfItsName) {
    const std::function<void(const std::filesystem::path&)> changes[] = {
        [](const std::filesystem::path&) {},
        [this](const std::filesystem::path& other) { std::filesystem::rename(other, game_); },
        [this](const std::filesystem::path&) { std::filesystem::remove(game_); },
    };
    for (const auto& change : changes) {
        write(game_, kGame);
        const std::unique_ptr<ScriptStream> script = opened();
        const std::filesystem::path other = folder_ / "other.sim";
        write(other, "load\nmenu new-game\n");
        change(other);
        for (const std::size_t offset : {0, 5, 20, 44}) {
            const std::unique_ptr<ScriptStream> again = script->readFrom(offset);
            ASSERT_TRUE(again);
            EXPECT_EQ(rest(*again), std::string(kGame).substr(offset)) << offset;
        }
        EXPECT_EQ(rest(*script), kGame);
    }
}

// Each stream read again has a place of its own, told as tellg tells it,
// counted from where it starts; reading one moves no other.
TEST_F(ScriptReadAgain, EachReadHasAPlaceOfItsOwn) {
    const std::unique_ptr<ScriptStream> script = opened();
    const std::unique_ptr<ScriptStream> from5 = script->readFrom(5);
    std::string line;
    std::getline(*script, line);
    EXPECT_EQ(script->tellg(), 5);
    std::getline(*from5, line);
    EXPECT_EQ(line, "tick paddle 5");
    EXPECT_EQ(from5->tellg(), 14);
    std::getline(*script, line);
    EXPECT_EQ(line, "tick paddle 5");
    EXPECT_EQ(script->tellg(), 19);
}

// A pipe gives its bytes once: it cannot be read again.
TEST_F(ScriptReadAgain, APipeIsNotReadAgain) {
    const std::filesystem::path fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream writer;
    std::thread writing([&] {
        writer.open(fifo);
        writer << "load\n" << std::flush;
        writer.close();
    });
    auto opened = openScript(fifo, std::cerr);
    writing.join();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScriptStream>>(opened));
    EXPECT_EQ(std::get<std::unique_ptr<ScriptStream>>(opened)->readFrom(0), nullptr);
}

}  // namespace
}  // namespace zidolom
