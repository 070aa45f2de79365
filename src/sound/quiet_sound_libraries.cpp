#include "sound/quiet_sound_libraries.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef ZIDOLOM_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace zidolom {

namespace {

#ifdef ZIDOLOM_HAVE_ALSA
// OpenAL Soft loads the same libasound, so this handler is the one it reports through.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

void quietSoundLibraries() {
    if (qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) return;
    // OpenAL Soft reads its log level when it is first called, not when it is loaded.
    qputenv("ALSOFT_LOGLEVEL", QByteArray("0"));
    // PulseAudio's client library tells of trouble (no memory to share with
    // the server, say) on standard error unless sent to the system log.
    qputenv("PULSE_LOG_SYSLOG", QByteArray("1"));
#ifdef ZIDOLOM_HAVE_ALSA
    snd_lib_error_set_handler(dropAlsaMessage);
#endif
}

}  // namespace zidolom
