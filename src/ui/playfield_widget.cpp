#include "ui/playfield_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace zidolom {

namespace {

// The drawing area starts inside the one-pixel border.
constexpr int kBorder = 1;

}  // namespace

PlayfieldWidget::PlayfieldWidget(const Playfield& field, const std::array<QImage, 4>& brickPictures,
                                 const QImage& paddle, QWidget* parent)
    : QWidget(parent), field_(field), paddle_(QPixmap::fromImage(paddle)) {
    const QSize cell(field.brick(0).width, field.brick(0).height);
    for (size_t i = 0; i < brickPictures.size(); ++i) {
        cellPixmaps_[i] = QPixmap::fromImage(
            brickPictures[i].scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PlayfieldWidget::areaChanged(const Rect& area) {
    update(area.left + kBorder, area.top + kBorder, area.width, area.height);
}

void PlayfieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Pixel-art sprites stay crisp when a high-DPI screen scales them up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect drawingArea(kBorder, kBorder, field_.width(), field_.height());
    painter.setClipRect(drawingArea);
    painter.translate(kBorder, kBorder);
    const QRect area =
        event->rect().translated(-kBorder, -kBorder) & QRect(0, 0, field_.width(), field_.height());
    painter.fillRect(area, Qt::black);
    paintBricks(painter, area);
    paintStamps(painter, area);
    const Element& paddle = field_.picPaddle();
    painter.drawPixmap(paddle.left, paddle.top, paddle_);
}

void PlayfieldWidget::paintBricks(QPainter& painter, const QRect& area) const {
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        const BrickSlot& brick = field_.brick(slot);
        const QRect cell(brick.left, brick.top, brick.width, brick.height);
        if (!brick.visible || !cell.intersects(area)) continue;
        painter.drawPixmap(cell.topLeft(), cellPixmaps_[static_cast<size_t>(brick.picture)]);
    }
}

// The stamp layer is premultiplied ARGB: unstamped pixels are fully transparent.
void PlayfieldWidget::paintStamps(QPainter& painter, const QRect& area) const {
    const QImage stamps(reinterpret_cast<const uchar*>(field_.stamps()), field_.width(),
                        field_.height(), field_.width() * 4, QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(area.topLeft(), stamps, area);
}

}  // namespace zidolom
