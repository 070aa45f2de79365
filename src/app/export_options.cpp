#include "app/export_options.h"

#include "session/play_time.h"

namespace zidolom {

std::optional<std::string> pastTheEnd(const std::optional<PlayMoment>& from,
                                      const std::optional<PlayMoment>& to, long long length,
                                      bool film) {
    const std::string end = " lies past the game's end (" + playClock(length) + ")";
    const long long lastStart = film ? length - 1 : length;
    if (from && from->ms > lastStart) return "--from " + from->typed + end;
    if (to && to->ms > length) return "--to " + to->typed + end;
    return std::nullopt;
}

}  // namespace zidolom
