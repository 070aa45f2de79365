#include <QApplication>
#include <QScreen>

#include "command_line.h"
#include "platform/close_signals.h"
#include "platform/desktop_ports.h"
#include "platform/display_setup.h"
#include "platform/quiet_sound_libraries.h"
#include "ui/main_window.h"
#include "ui/qt_texts_croatian.h"
#include "window_game.h"

int main(int argc, char* argv[]) {
    zidolom::quietSoundLibraries();
    std::variant<zidolom::PlayMode, int> mode = zidolom::readCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&mode)) return *status;
    zidolom::preferX11WhereAvailable();
    // Whole-number scaling keeps the pixel-art sprites crisp on high-DPI screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    zidolom::prepareDisplayConnection();
    // Qt reads none of the game's own arguments: an option's value such as a
    // file named -reverse is the game's, not Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    zidolom::speakCroatianInQtTexts(app);
    zidolom::DesktopPorts ports(QCoreApplication::applicationDirPath());
    zidolom::MainWindow window;
    zidolom::playOnDesktop(window, ports, std::move(std::get<zidolom::PlayMode>(mode)));
    window.adjustSize();
    // Centred on the screen when first shown.
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.frameGeometry().center() + window.pos());
    window.show();
    zidolom::closeOnSignals(window, [&window] { window.close(); });
    return app.exec();
}
