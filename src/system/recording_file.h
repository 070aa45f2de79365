#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "system/file_handle.h"

namespace zidolom {

// A recording file, written with whole lines only. Every line reaches the
// file before writeLine returns, so a game that is killed loses at most the
// line being written; a write that fails part-way (a full disk) is cut back
// to the last whole line, so what is left replays up to there. The first
// failure is told once on the error stream; the game plays on unrecorded.
class RecordingFile {
  public:
    using Opened = std::variant<std::unique_ptr<RecordingFile>, std::string>;

    // Opens path for a new game's recording, or gives the mistake that keeps
    // the game from starting: another game records into the file, the file
    // already holds something and overwrite is false, or the path is a pipe
    // that nobody reads or a socket. A file (or pipe) is locked against other
    // games for as long as the RecordingFile lives, and the operating system
    // lets go of the lock if the game dies; a file is emptied only once
    // locked. A path that cannot be opened at all is told on errors at once
    // and gives a RecordingFile that records nothing: the game plays on.
    static Opened open(const std::string& path, bool overwrite, std::ostream& errors);
    // The same, for what opening path for writing gave.
    static Opened open(OpenedForWriting opened, const std::string& path, bool overwrite,
                       std::ostream& errors);

    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // One line, without its line end.
    void writeLine(const std::string& line);
    // Gives the recording up, saying why; later lines go nowhere.
    void stop(const std::string& reason);

    bool working() const { return working_; }

    // Removes the file recorded into, a game that holds nothing worth
    // keeping, under the game's own lock (FileHandle::removeFile); nothing is
    // written after it. Whether it went: a device or pipe never goes.
    bool remove();

  private:
    RecordingFile(std::string path, std::unique_ptr<FileHandle> file, std::ostream& errors);
    // Tells why path cannot be recorded to; the file given records nothing.
    static std::unique_ptr<RecordingFile> unopened(const std::string& path, std::error_code error,
                                                   std::ostream& errors);

    void fail(const std::string& what);

    std::string path_;
    std::ostream& errors_;
    // Kept open, and so locked, until the game ends, even once recording stops.
    std::unique_ptr<FileHandle> file_;
    bool working_;
    // The file's length after its last whole line.
    std::int64_t wholeLength_ = 0;
};

}  // namespace zidolom
