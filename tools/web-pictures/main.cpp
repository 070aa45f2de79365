// web-pictures: writes the pictures the browser's page paints the playfield
// from, as this build's window paints them (the format: src/web/field_pictures.h).
// Usage: web-pictures FILE
#include <QImage>
#include <QSaveFile>
#include <cstdio>

#include "platform/pictures.h"
#include "ui/brick_cell.h"

namespace {

void writeWord(QByteArray& out, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>(value >> shift));
}

void writeImage(QByteArray& out, const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    writeWord(out, static_cast<quint32>(argb.width()));
    writeWord(out, static_cast<quint32>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) writeWord(out, row[x]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web-pictures FILE\n");
        return 2;
    }
    const zidolom::LoadedPictures pictures = zidolom::loadShippedPictures();
    const QSize cell(pictures.engine.blockWidth, pictures.engine.blockHeight);
    QByteArray out("ZPIC");
    const QImage ball(reinterpret_cast<const uchar*>(pictures.engine.ball.pixels.data()),
                      pictures.engine.ball.width, pictures.engine.ball.height,
                      QImage::Format_ARGB32);
    writeImage(out, ball);
    // The paddle is opaque, as the window paints it.
    writeImage(out, pictures.paddle.convertToFormat(QImage::Format_RGB32));
    for (const QImage& look : pictures.bricks) writeImage(out, zidolom::brickCell(look, cell));
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "web-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
