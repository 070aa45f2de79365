#pragma once

#include <QString>
#include <QTest>
#include <utility>

#include "platform/desktop_ports.h"
#include "ui/main_window.h"

namespace zidolom {

// The ports a test window owns; a base of its own so they are made before
// the window and outlive it.
struct OwnDesktopPorts {
    explicit OwnDesktopPorts(const QString& cueFolder) : ports(cueFolder) {}
    DesktopPorts ports;
};

// The game window as a window test uses it: with ports of its own, and shown
// and waited for until it is on screen (and, when asked, active). Cue files
// are looked for where none lie unless a folder is given.
class TestWindow : private OwnDesktopPorts, public MainWindow {
  public:
    explicit TestWindow(PlayMode mode = {},
                        const QString& cueFolder = QStringLiteral("/nonexistent"))
        : OwnDesktopPorts(cueFolder), MainWindow(ports, std::move(mode)) {}

    // Whether the window came on screen in time.
    bool showExposed() {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

}  // namespace zidolom
