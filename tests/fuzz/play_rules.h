#pragma once

#include <string>
#include <vector>

#include "play_snapshot.h"

namespace zidolom {

// What a command was, as far as the rules of play care.
enum class CommandKind { Serve, BallTick, NewGame, StoreEdit, Other };

// Rules every state of a game must keep: ball step sizes in flight, the two
// slots that never show, the score made of the hidden bricks' points, the
// balls left, the ball clock running only with a ball in flight.
std::vector<std::string> brokenStateRules(const PlaySnapshot& now);

// Rules of one command's change: only a serve starts the ball clock, only a
// lost ball, a cleared wall or a new game stops it, balls and score change
// only as play allows.
std::vector<std::string> brokenChangeRules(const PlaySnapshot& before, const PlaySnapshot& after,
                                           CommandKind kind);

}  // namespace zidolom
