// desktop_playfield: replays a recording to its end in the desktop's game
// window, never shown, and writes the window's playfield as a binary PPM and its two
// labels, one a line, for the page's tests to compare the browser's with.
// Usage: desktop_playfield RECORDING PPM
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <cstdio>
#include <sstream>

#include "support/test_window.h"
#include "support/text_script.h"
#include "ui/playfield_widget.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: desktop_playfield RECORDING PPM\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "desktop_playfield: cannot read %s\n", argv[1]);
        return 2;
    }
    std::ostringstream answers;
    zidolom::ReplayedPlay replay = zidolom::replayOf(file.readAll().toStdString(), answers);
    // Far past any game's end: the window opens on the recording's last moment.
    replay.from = 1LL << 50;
    zidolom::TestWindow window(std::move(replay));
    auto* field = window.centralWidget()->findChild<zidolom::PlayfieldWidget*>();
    const QImage picture = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PPM")) {
        std::fprintf(stderr, "desktop_playfield: cannot write %s\n", argv[2]);
        return 1;
    }
    // The score label, then the balls label, as the window made them.
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        std::printf("%s\n", label->text().toUtf8().constData());
    }
    return 0;
}
