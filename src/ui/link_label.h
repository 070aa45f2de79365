#pragma once

#include <QLabel>

namespace zidolom {

// A label that behaves as a link: blue and underlined, red while any mouse
// button is held on it, and clicked by a left press and release on it. A
// double-click is one click: its second press opens nothing more.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void setTextColour(const QColor& colour);

    bool leftHeld_ = false;
};

}  // namespace zidolom
