#pragma once

#include <QByteArray>
#include <QIODevice>

namespace zidolom {

// The endless sound the cue output plays: the samples of the cue named last,
// from their start, then silence. Starting a cue is only a pointer swap, so
// the ball tick never waits for the sound system.
class CueStream : public QIODevice {
    Q_OBJECT

  public:
    // Opens itself unbuffered: a read-ahead would queue silence in front of the next cue.
    CueStream();

    // samples must outlive their playing; nullptr or empty samples are silence.
    void play(const QByteArray* samples);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    const QByteArray* samples_ = nullptr;
    qint64 position_ = 0;
};

}  // namespace zidolom
