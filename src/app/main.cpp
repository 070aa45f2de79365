#include <QApplication>
#include <QScreen>

#include "platform/display_setup.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    // Whole-number scaling keeps the pixel-art sprites crisp on high-DPI screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    zidolom::prepareDisplayConnection();
    QApplication app(argc, argv);
    zidolom::MainWindow window(QCoreApplication::applicationDirPath());
    window.adjustSize();
    // Centred on the screen when first shown.
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.frameGeometry().center() + window.pos());
    window.show();
    return app.exec();
}
