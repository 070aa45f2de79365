#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "engine/playfield.h"

namespace zidolom {

// picField: a black box with a one-pixel border that paints the engine's
// playfield (bricks, stamps, paddle), repainting only what changed.
class PlayfieldWidget : public QWidget {
    Q_OBJECT

  public:
    // Made after loading, when the brick cell size is known.
    PlayfieldWidget(const Playfield& field, const std::array<QImage, 4>& brickPictures,
                    const QImage& paddle, QWidget* parent = nullptr);

    // A region of the drawing area changed; it is repainted on the next paint.
    void areaChanged(const Rect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintBricks(QPainter& painter, const QRect& area) const;
    void paintStamps(QPainter& painter, const QRect& area) const;

    const Playfield& field_;
    // Each brick picture scaled once to the cell it is shown in.
    std::array<QPixmap, 4> cellPixmaps_;
    QPixmap paddle_;
};

}  // namespace zidolom
