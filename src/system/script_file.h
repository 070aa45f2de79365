#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

namespace zidolom {

// A script opened for reading from its start: a file, or a pipe whose writer
// may still be at work. One implementation per operating system.
class ScriptFile {
  public:
    // Opens the script at path (UTF-8), or gives the mistake to tell, naming
    // the path, for the caller to put after "zidolom: ": "PATH: is a
    // directory", "PATH: is a socket, not a script file" or "PATH: cannot be
    // read: REASON" (a file that does not exist or may not be read).
    //
    // Never waits in silence: where the system lets a pipe be watched (POSIX)
    // and path is one (a FIFO, or /dev/stdin fed by a pipe) that brings
    // nothing at once, "zidolom: waiting for a game to be written into the
    // pipe PATH" is told on errors, and then open waits for as long as it
    // takes, for the pipe's first bytes or for its writer to come and go.
    static std::variant<std::unique_ptr<ScriptFile>, std::string> open(const std::string& path,
                                                                       std::ostream& errors);

    virtual ~ScriptFile() = default;

    // Reads up to size bytes, waiting for a pipe's writer as long as it
    // takes; 0 at the end of the script, and from the moment stop is called.
    // Throws std::system_error when the file cannot be read.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // From any thread: a read waiting for a pipe gives up, and so does every
    // later one.
    virtual void stop() = 0;
    // Whether a read may wait for a writer (a pipe, a terminal); a file on
    // disk has all its bytes at hand.
    virtual bool mayWait() const = 0;
    // The same open file read again from the byte at offset, with a place
    // of its own in it, whatever has come of its name since it was opened;
    // none for a pipe or a terminal, which give their bytes once.
    virtual std::unique_ptr<ScriptFile> readFrom(std::uint64_t offset) const {
        static_cast<void>(offset);
        return nullptr;
    }
};

}  // namespace zidolom
