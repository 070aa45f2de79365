#pragma once

#include <QObject>
#include <QTimer>

#include "engine/ports.h"

namespace zidolom {

// A game clock on a precise QTimer, ticking on the UI thread.
//
// Rules the game relies on:
// - Until it has a period (a positive number of milliseconds) a started clock
//   arms no timer; the first period it gets starts the ticking.
// - Starting a running clock changes nothing, so its rhythm goes on; starting
//   a standing clock gives the first tick one period later.
// - Setting the period a running clock already has changes nothing; a new
//   period restarts the wait, so it applies from the next tick on.
// - A tick that falls due while the previous tick is still being handled (a
//   message box open inside the handler) is dropped, never delivered later.
// - No tick after a stop or release, also one that has already fallen due.
// - The mode and subordinate value the game gives change nothing: a QTimer
//   has no modes.
class QtClock : public QObject, public Clock {
    Q_OBJECT

  public:
    explicit QtClock(QObject* parent = nullptr);

    void setMode(int32_t) override {}
    void setSubordinateValue(int32_t) override {}
    void setPeriod(int32_t milliseconds) override;
    void setEnabled(int16_t flag) override;
    int16_t running() const override;
    void release() override;

    int32_t period() const { return period_; }

  signals:
    // The value carries nothing; the game only counts the tick as a step.
    void tick(qint32 value);

  private:
    void arm();
    void deliverTick();

    QTimer timer_;
    int32_t period_ = 0;
    bool enabled_ = false;
    bool handlingTick_ = false;
    bool released_ = false;
};

}  // namespace zidolom
