#pragma once

#include <QObject>

#include "tick_intervals.h"

// Watches a widget's paints: how many, and the times between them.
class PaintIntervals : public QObject {
    Q_OBJECT

  public:
    explicit PaintIntervals(QObject& widget) { widget.installEventFilter(this); }

    int paints() const { return paints_; }
    const TickIntervals& intervals() const { return intervals_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int paints_ = 0;
    TickIntervals intervals_;
};
