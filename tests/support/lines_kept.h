#pragma once

#include <string>
#include <vector>

#include "session/line_sink.h"

namespace zidolom {

// Keeps every line written and every reason the recording was given up for.
class LinesKept : public LineSink {
  public:
    void writeLine(const std::string& line) override { lines.push_back(line); }
    void stop(const std::string& reason) override { stops.push_back(reason); }

    std::string text() const {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }

    std::vector<std::string> lines;
    std::vector<std::string> stops;
};

// Passes every line on to a sink the caller keeps, for a session that owns its sink.
class PassedOnLines : public LineSink {
  public:
    explicit PassedOnLines(LineSink& to) : to_(to) {}
    void writeLine(const std::string& line) override { to_.writeLine(line); }
    void stop(const std::string& reason) override { to_.stop(reason); }

  private:
    LineSink& to_;
};

}  // namespace zidolom
