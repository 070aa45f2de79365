#pragma once

#include <istream>
#include <string>
#include <vector>

#include "script/script_command.h"

namespace zidolom {

// Hands out the command lines of a script: blank and comment lines are
// skipped, a carriage return before the line end and the spaces and tabs
// before the command word are dropped.
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& in) : in_(in) {}

    // The next command line, or false at the end of the script.
    bool next(std::string& text);
    // The number of the line handed out last, counting from 1.
    int lineNumber() const { return number_; }

  private:
    std::istream& in_;
    int number_ = 0;
};

// A command and the line it stands on.
struct ScriptLine {
    int number = 0;
    script::Command command;
};

// Reads a whole script; a line that is no command throws ScriptError
// starting "line N: ".
std::vector<ScriptLine> readScript(std::istream& in);

}  // namespace zidolom
