#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script/script_command.h"

namespace zidolom::script {

// A text too long for one line goes as piece lines before the line it ends,
// each piece at most kPieceBytes long and never cut inside a UTF-8 character.
inline constexpr std::size_t kPieceBytes = 60000;

// Cuts the front of the command's text into the pieces that go before its
// line, leaving the command the last part; none for a text that fits.
std::vector<Piece> cutIntoPieces(Command& command);

// Joins the pieces a script reads to the text of the line they start.
class PieceJoiner {
  public:
    // Keeps a piece's text; says whether the command was a piece.
    bool take(const Command& command);
    // Whether pieces wait for the line they start.
    bool holding() const { return !pieces_.empty(); }
    // The command with the pieces kept so far before its text; the rules of a
    // game's script have seen that it takes them.
    Command joined(Command command);

  private:
    std::string pieces_;
};

}  // namespace zidolom::script
