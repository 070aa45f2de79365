// The game window on whatever platform the environment names: once it is
// shown, a close request reaches it as a close box's would. The window's own
// close must end the process with status 0; coming back here is a failure.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/desktop_ports.h"
#include "ui/main_window.h"
#include "window_game.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zidolom::DesktopPorts ports(QCoreApplication::applicationDirPath());
    const auto shown = zidolom::gameWindow(zidolom::desktopGamePorts(ports), zidolom::LivePlay{},
                                           zidolom::endProgramAtOnce);
    zidolom::MainWindow& window = *shown;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) {
        std::fprintf(stderr, "the game window was never shown\n");
        return 3;
    }
    std::printf("shown on %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    QTimer::singleShot(500, &window, [&window] { window.windowHandle()->close(); });
    app.exec();
    std::fprintf(stderr, "the game went on after its close\n");
    return 4;
}
