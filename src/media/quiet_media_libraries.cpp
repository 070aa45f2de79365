/*
 * Silences FFmpeg's logging for the whole process through its global level.
 */
#include "media/quiet_media_libraries.h"

extern "C" {
#include <libavutil/log.h>
}

namespace zidolom {

void quietMediaLibraries() {
    av_log_set_level(AV_LOG_QUIET);
}

}  // namespace zidolom
