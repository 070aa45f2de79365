#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "session/line_sink.h"

namespace zidolom {

// A recording file. Every line reaches the file before writeLine returns, so
// a game that is killed loses at most the line being written. The first
// failure is told once on the error stream; the game plays on unrecorded.
class RecordingFile : public LineSink {
  public:
    // Creates the file, or empties the one there; a failure is told at once.
    RecordingFile(std::string path, std::ostream& errors);
    ~RecordingFile() override;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    void writeLine(const std::string& line) override;
    void stop(const std::string& reason) override;

    bool working() const { return file_ != nullptr; }

  private:
    void fail(const std::string& what);

    std::string path_;
    std::ostream& errors_;
    std::FILE* file_ = nullptr;
};

}  // namespace zidolom
