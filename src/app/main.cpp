#include <QApplication>
#include <QDir>
#include <QScreen>

#include "app/command_acts.h"
#include "app/command_line.h"
#include "app/desktop_ports.h"
#include "app/told_mistake.h"
#include "app/window_game.h"
#include "platform/close_signals.h"
#include "platform/display_setup.h"
#include "sound/quiet_sound_libraries.h"
#include "ui/qt_texts_croatian.h"
#include "ui/version.h"

namespace {

// Qt reads none of the game's own arguments: an option's value such as a
// file named -reverse is the game's, not Qt's.
int qtArgc = 1;

int playInWindow(char* program, zidolom::PlayMode mode) {
    zidolom::preferX11WhereAvailable();
    // Whole-number scaling keeps the pixel-art sprites crisp on high-DPI screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    zidolom::prepareDisplayConnection();
    char* qtArgv[] = {program, nullptr};
    QApplication app(qtArgc, qtArgv);
    zidolom::speakCroatianInQtTexts(app);
    zidolom::DesktopPorts ports(QCoreApplication::applicationDirPath());
    const auto shown = zidolom::gameWindow(zidolom::desktopGamePorts(ports), std::move(mode),
                                           zidolom::endProgramAtOnce);
    zidolom::MainWindow& window = *shown;
    window.adjustSize();
    // Centred on the screen when first shown.
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.frameGeometry().center() + window.pos());
    window.show();
    zidolom::closeOnSignals(window, [&window] { window.close(); });
    return app.exec();
}

// A film is made without a display, wherever the game runs (over ssh, in CI):
// the window is painted off any screen.
int exportFilm(char* program, zidolom::ExportRequest request) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char* qtArgv[] = {program, nullptr};
    QApplication app(qtArgc, qtArgv);
    // The boxes a film shows speak as the window's do.
    zidolom::speakCroatianInQtTexts(app);
    return zidolom::exportReplay(std::move(request));
}

// Whether the window system a window is shown on can be reached: Qt's own
// platform where one is asked for, else X11 or Wayland. Without it Qt would
// end the program at once with a message of its own.
bool displayAtHand() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    // A Wayland client without a display named takes the compositor's first.
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
         QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).exists(QStringLiteral("wayland-0")));
    if (platform.isEmpty()) return x11 || wayland;
    if (platform.startsWith(QStringLiteral("xcb"))) return x11;
    if (platform.startsWith(QStringLiteral("wayland"))) return wayland;
    return true;
}

int withoutDisplay() {
    return zidolom::mistake(
        "a window needs a display, and none is at hand (DISPLAY or WAYLAND_DISPLAY); "
        "--replay with --export makes a film without one");
}

// What the command line asks, done as far as it goes before any window: Qt
// names the program and its folders after an application of its own, which
// ends before the window's begins.
std::variant<zidolom::PlayMode, zidolom::ExportRequest, int> askedOf(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zidolom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZIDOLOM_VERSION));
    const auto read = zidolom::readCommandLine(argc, argv);
    if (const auto* wrong = std::get_if<zidolom::CommandLineMistake>(&read)) {
        return zidolom::toldMistake(*wrong);
    }
    const auto& asked = std::get<zidolom::CommandLine>(read);
    // A game is played in the window: told before it is kept.
    using Asked = zidolom::CommandLine::Asked;
    if ((asked.asked == Asked::KeptPlay || asked.asked == Asked::UnkeptPlay) && !displayAtHand()) {
        return withoutDisplay();
    }
    return zidolom::actOn(asked);
}

}  // namespace

int main(int argc, char* argv[]) {
    zidolom::quietSoundLibraries();
    auto asked = askedOf(argc, argv);
    if (const int* status = std::get_if<int>(&asked)) return *status;
    if (auto* film = std::get_if<zidolom::ExportRequest>(&asked)) {
        return exportFilm(argv[0], std::move(*film));
    }
    // What a recording or a replay names is told first, as it is without a window.
    if (!displayAtHand()) return withoutDisplay();
    return playInWindow(argv[0], std::move(std::get<zidolom::PlayMode>(asked)));
}
