/*
 * Draws a link's colours and decides what counts as a click. A left press sets leftHeld_, and the
 * next left release uses it up, emitting clicked() if it falls inside the label.
 */
#include "ui/link_label.h"

#include <QMouseEvent>

namespace zidolom {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setTextColour(Qt::blue);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    setTextColour(Qt::red);
    if (event->button() == Qt::LeftButton) leftHeld_ = true;
}

// The second press of a double-click: red while held, and no click of its own.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent*) {
    // leftHeld_ stays false here, so the release that follows only restores the blue.
    setTextColour(Qt::red);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    setTextColour(Qt::blue);
    const bool click = leftHeld_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared even when the release falls outside; another button's release leaves the left press
    // pending.
    if (event->button() == Qt::LeftButton) leftHeld_ = false;
    if (click) emit clicked();
}

void LinkLabel::setTextColour(const QColor& colour) {
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, colour);
    setPalette(shades);
}

}  // namespace zidolom
