#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

#include "engine/playfield.h"
#include "ui/frame_pacer.h"

namespace zidolom {

// picField: a black box with a one-pixel border that paints the engine's
// playfield (bricks, stamps, paddle), repainting only what changed, at most
// once per display frame.
class PlayfieldWidget : public QWidget {
    Q_OBJECT

  public:
    // Made after loading, when the brick cell size is known.
    PlayfieldWidget(const Playfield& field, const std::array<QImage, 4>& brickPictures,
                    const QImage& paddle, QWidget* parent = nullptr);

    // A region of the drawing area changed; it is repainted with the next frame.
    void areaChanged(const Rect& area);
    // The field shown from now on: a replay played again after a jump has
    // a game of its own.
    void showField(const Playfield& field) { field_ = &field; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintBricks(QPainter& painter, const QRect& area) const;
    void paintStamps(QPainter& painter, const QRect& area) const;
    void paintPaddle(QPainter& painter, const QRect& drawingArea) const;
    QPoint paddlePlace() const;
    QRect paddleRect() const;
    void notePaddleShown(const QRegion& painted);

    const Playfield* field_;
    // Each brick picture scaled once to the cell it is shown in.
    std::array<QPixmap, 4> cellPixmaps_;
    QPixmap paddle_;
    FramePacer pacer_;
    // Where the screen shows the whole paddle element, if it does.
    std::optional<QPoint> shownPaddle_;
};

}  // namespace zidolom
