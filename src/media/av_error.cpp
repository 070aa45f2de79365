#include "media/av_error.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace zidolom {

std::string errorText(int code) {
    if (code == AVERROR(ENOSPC)) return "the disk is full";
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void throwIfFailed(int code, const std::string& doing) {
    if (code >= 0) return;
    // A full disk is the whole story, whatever was being done.
    if (code == AVERROR(ENOSPC)) throw MediaError(errorText(code));
    throw MediaError(doing + ": " + errorText(code));
}

}  // namespace zidolom
