#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace zidolom {

// How far an export is, on one line of a terminal rewritten in place: the
// share done, the play time done and the time left, a few times a second.
// Where the line goes to no terminal, nothing is written. An export may play
// the game more than once (a GIF chooses its colours first): its plays count
// as one, the play time done going up to the film's span once for each.
class ExportProgress {
  public:
    // span: the film's milliseconds of play, where known before.
    ExportProgress(std::ostream& terminal, bool shown, std::string name,
                   std::optional<long long> span, int plays);

    // The play numbered play (from 0) has done ms of the film's span.
    void at(int play, long long ms);
    // Clears the line, so what comes next starts a clean line.
    void done();

  private:
    std::string line(int play, long long ms) const;

    std::ostream& terminal_;
    bool shown_;
    std::string name_;
    std::optional<long long> span_;
    int plays_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_;
};

// A file's size as a person reads it: "812 kB", "3.2 MB".
std::string sizeText(std::uintmax_t bytes);

}  // namespace zidolom
