#pragma once

#include <string>

#include "session/recording_check.h"

namespace zidolom {

// What the page's listing of kept games says of one, as `zidolom --games`
// says it, as one line of JSON: "played", the play time its replay shows
// ("-" where it does not replay); "level", "score" and "balls" of the state
// it closed on (null where it does not close on one); and "fault", why it
// does not replay, or "" where it does, with the desktop's words for a file
// that is no recording; and "started", when a record game's run began (null
// for a run).
std::string keptFacts(const std::string& name, const std::string& recording);

// The desktop's one-line message for a recording that does not replay, named
// name; "" for one that does.
std::string refusalOf(const std::string& name, const RecordingCheck& check);

}  // namespace zidolom
