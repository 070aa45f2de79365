#pragma once

#include <cstdio>
#include <ostream>
#include <string>

namespace zidolom {

// Where the lines of a recording go, each as soon as it is written.
class LineSink {
  public:
    virtual ~LineSink() = default;
    // One line, without its line end.
    virtual void writeLine(const std::string& line) = 0;
    // Gives the recording up, saying why; later lines go nowhere.
    virtual void stop(const std::string& reason) = 0;
};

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
