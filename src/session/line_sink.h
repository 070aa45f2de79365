#pragma once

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
    // The game is over: the recording ends here, its closing lines written
    // unless it was given up before.
    virtual void finished() {}
};

}  // namespace zidolom
