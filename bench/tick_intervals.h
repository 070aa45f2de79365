#pragma once

#include <QElapsedTimer>
#include <vector>

// The times between a clock's ticks, in milliseconds, and their spread.
class TickIntervals {
  public:
    TickIntervals() { clock_.start(); }

    // A tick; unless it follows on from the last one (the clock was stopped
    // and started again between them), it only starts a new run.
    void tick(bool followsOn = true);
    int count() const { return static_cast<int>(intervals_.size()); }
    // The interval that this share (0 to 1) of all intervals does not exceed.
    double percentile(double share) const;

  private:
    QElapsedTimer clock_;
    qint64 last_ = -1;
    std::vector<double> intervals_;
};
