#include "platform/display_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace zidolom {

// The game repaints a few small rectangles every frame. On X11, pictures
// handed over in shared memory make each such paint wait for the X server to
// be done with the last one; pictures sent as plain requests do not, and the
// rectangles are small. Other window systems do not read the setting.
void prepareDisplayConnection() {
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

void preferX11WhereAvailable() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

}  // namespace zidolom
