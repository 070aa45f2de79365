#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "session/line_sink.h"

namespace zidolom {

// A recording file, written with whole lines only. Every line reaches the
// file before writeLine returns, so a game that is killed loses at most the
// line being written; a write that fails part-way (a full disk) is cut back
// to the last whole line, so what is left replays up to there. The first
// failure is told once on the error stream; the game plays on unrecorded.
class RecordingFile : public LineSink {
  public:
    // Opens path for a new game's recording, or gives the mistake that keeps
    // the game from starting: another game records into the file, the file
    // already holds something and overwrite is false, or the path is a pipe
    // that nobody reads or a socket. A file (or pipe) is locked against other
    // games for as long as the RecordingFile lives, and the operating system
    // lets go of the lock if the game dies; a file is emptied only once
    // locked. A path that cannot be opened at all is told on errors at once
    // and gives a RecordingFile that records nothing: the game plays on.
    static std::variant<std::unique_ptr<RecordingFile>, std::string> open(const std::string& path,
                                                                          bool overwrite,
                                                                          std::ostream& errors);

    ~RecordingFile() override;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    void writeLine(const std::string& line) override;
    void stop(const std::string& reason) override;

    bool working() const { return working_; }

  private:
    RecordingFile(std::string path, int descriptor, std::ostream& errors);
    // Tells why path cannot be recorded to; the file given records nothing.
    static std::unique_ptr<RecordingFile> unopened(const std::string& path, int error,
                                                   std::ostream& errors);

    void fail(const std::string& what);

    std::string path_;
    std::ostream& errors_;
    // Kept open, and so locked, until the game ends, even once recording stops.
    int descriptor_;
    bool working_;
    // Only a file can be cut back; a pipe or a device has passed its bytes on.
    bool cuttable_ = false;
    // The file's length after its last whole line.
    std::int64_t wholeLength_ = 0;
};

}  // namespace zidolom
