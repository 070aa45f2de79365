#include "ui/playfield_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/brick_cell.h"

namespace zidolom {

namespace {

// The drawing area starts inside the one-pixel border.
constexpr int kBorder = 1;

}  // namespace

PlayfieldWidget::PlayfieldWidget(const Playfield& field, const std::array<QImage, 4>& brickPictures,
                                 const QImage& paddle, QWidget* parent)
    : QWidget(parent),
      field_(&field),
      // The paddle element is opaque, as its stamps are: nothing beneath it shows.
      paddle_(QPixmap::fromImage(paddle.convertToFormat(QImage::Format_RGB32))),
      pacer_([this](const QRegion& area) { update(area); },
             [this] { return screen()->refreshRate(); }) {
    const QSize cell(field.brick(0).width, field.brick(0).height);
    for (size_t i = 0; i < brickPictures.size(); ++i) {
        cellPixmaps_[i] = QPixmap::fromImage(brickCell(brickPictures[i], cell));
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// The paddle element is painted over everything else: while the screen shows
// it where it stands, a change that lies under it changes no pixel, like the
// paddle drawing itself again at its place.
void PlayfieldWidget::areaChanged(const Rect& area) {
    const QRect changed(area.left + kBorder, area.top + kBorder, area.width, area.height);
    if (shownPaddle_ == paddlePlace() && paddleRect().contains(changed)) return;
    pacer_.changed(changed);
}

void PlayfieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Pixel-art sprites stay crisp when a high-DPI screen scales them up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRegion& region = event->region();
    if (!QRect(kBorder, kBorder, field_->width(), field_->height())
             .contains(region.boundingRect())) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    painter.translate(kBorder, kBorder);
    const QRect drawingArea(0, 0, field_->width(), field_->height());
    // Rectangle by rectangle: a frame often holds a few small ones far apart.
    // Then each is clipped to itself, so that a brick painted for one does
    // not cover the stamps of another.
    const bool several = region.rectCount() > 1;
    for (const QRect& changed : region) {
        const QRect area = changed.translated(-kBorder, -kBorder) & drawingArea;
        if (area.isEmpty()) continue;
        if (several) painter.setClipRect(area);
        painter.fillRect(area, Qt::black);
        paintBricks(painter, area);
        paintStamps(painter, area);
    }
    if (several) painter.setClipping(false);
    paintPaddle(painter, drawingArea);
    notePaddleShown(region);
}

// The element shows only inside the drawing area, above everything else.
void PlayfieldWidget::paintPaddle(QPainter& painter, const QRect& drawingArea) const {
    const QRect place(paddlePlace(), paddle_.size());
    const QRect shown = place & drawingArea;
    painter.drawPixmap(shown.topLeft(), paddle_, shown.translated(-place.topLeft()));
}

void PlayfieldWidget::paintBricks(QPainter& painter, const QRect& area) const {
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        const BrickSlot& brick = field_->brick(slot);
        const QRect cell(brick.left, brick.top, brick.width, brick.height);
        if (!brick.visible || !cell.intersects(area)) continue;
        painter.drawPixmap(cell.topLeft(), cellPixmaps_[static_cast<size_t>(brick.picture)]);
    }
}

// The stamp layer is premultiplied ARGB: unstamped pixels are fully transparent.
void PlayfieldWidget::paintStamps(QPainter& painter, const QRect& area) const {
    const QImage stamps(reinterpret_cast<const uchar*>(field_->stamps()), field_->width(),
                        field_->height(), field_->width() * 4, QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(area.topLeft(), stamps, area);
}

QPoint PlayfieldWidget::paddlePlace() const {
    return {field_->picPaddle().left, field_->picPaddle().top};
}

QRect PlayfieldWidget::paddleRect() const {
    return {paddlePlace() + QPoint(kBorder, kBorder), paddle_.size()};
}

// A paint shows the whole paddle when it covers all of it that lies in the
// drawing area, or when the screen showed it there already.
void PlayfieldWidget::notePaddleShown(const QRegion& painted) {
    const QRect visible = paddleRect() & QRect(kBorder, kBorder, field_->width(), field_->height());
    if (shownPaddle_ == paddlePlace() || QRegion(visible).subtracted(painted).isEmpty()) {
        shownPaddle_ = paddlePlace();
    } else {
        shownPaddle_.reset();
    }
}

}  // namespace zidolom
