#pragma once

#include <QString>
#include <QVector>

namespace zidolom::sound_test {

// A stretch of sound in the capture, from its first to its last loud sample.
struct Span {
    double startMs = 0;
    double lengthMs = 0;
};

// What the test sound server's sink wrote: raw 16-bit mono samples at 44100 Hz,
// appended live to one file.
class CapturedAudio {
  public:
    explicit CapturedAudio(QString path) : path_(std::move(path)) {}

    // Remembers the end of what has been captured so far.
    void mark();
    // The sounds captured since the mark. Quiet gaps shorter than
    // `bridgeMs` (a zero crossing, a dropout) do not split a sound.
    QVector<Span> spansSinceMark(double bridgeMs = 40) const;

  private:
    QString path_;
    qint64 markBytes_ = 0;
};

}  // namespace zidolom::sound_test
