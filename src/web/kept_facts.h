#pragma once

#include <string>

namespace zidolom {

// What the page's listing of kept games says of one, as `zidolom --games`
// says it, as one line of JSON: "played", the play time its replay shows
// ("-" where it does not replay); "level", "score" and "balls" of the state
// it closed on (null where it does not close on one); and "fault", why it
// does not replay, or "" where it does, with the desktop's words for a file
// that is no recording.
std::string keptFacts(const std::string& name, const std::string& recording);

// Whether a recording's line is a ball's serve: only a serve draws.
bool servesABall(const std::string& line);

}  // namespace zidolom
