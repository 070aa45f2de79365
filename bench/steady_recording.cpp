#include "steady_recording.h"

#include <fstream>
#include <iostream>
#include <string>

#include "session/line_sink.h"
#include "support/steady_player.h"

namespace zidolom {

namespace {

// Writes each line of the recording to a file as it comes, as the game does.
class FileLines : public LineSink {
  public:
    explicit FileLines(const std::filesystem::path& path) : out_(path, std::ios::binary) {}
    void writeLine(const std::string& line) override { out_ << line << '\n'; }
    void stop(const std::string& reason) override { std::cerr << reason << '\n'; }

  private:
    std::ofstream out_;
};

}  // namespace

std::filesystem::path steadyRecording(int minutes) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zidolom-check-bench-" + std::to_string(minutes) + ".sim");
    if (!std::filesystem::exists(path)) {
        FileLines lines(path);
        recordSteadyPlay(minutes, lines);
    }
    return path;
}

}  // namespace zidolom
