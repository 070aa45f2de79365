#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

namespace zidolom {

// Opens the script at path for reading from its start, as a stream that reads
// as it goes, or gives the mistake to tell, naming the path, for the caller
// to put after "zidolom: ": "PATH: is a directory", "PATH: is a socket, not a
// script file" or "PATH: cannot be read: REASON" (a file that does not exist
// or may not be read).
//
// Never waits in silence: where path is a pipe (a FIFO, or /dev/stdin fed by
// a pipe) that brings nothing at once, "zidolom: waiting for a game to be
// written into the pipe PATH" is told on errors, and then openScript waits
// for as long as it takes, for the pipe's first bytes or for its writer to
// come and go (an empty script). The stream then ends where the writer
// closes the pipe. A read error on the way sets the stream's badbit, with
// errno saying why.
std::variant<std::unique_ptr<std::istream>, std::string> openScript(const std::string& path,
                                                                    std::ostream& errors);

}  // namespace zidolom
