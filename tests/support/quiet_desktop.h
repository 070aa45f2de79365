#pragma once

#include <QByteArray>
#include <QString>

// A window test never touches the user's records and never plays a cue: the
// records go to the test's own folder, and no sound server answers.
inline void useQuietDesktop(const QString& configFolder) {
    qputenv("XDG_CONFIG_HOME", configFolder.toUtf8());
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
}
