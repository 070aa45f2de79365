#pragma once

#include <QString>

namespace zidolom::sound_test {

constexpr int kSampleRate = 44100;

// Writes a 16-bit mono WAV: a sine tone of the given length, then silence.
// The trailing silence keeps the tone's own end clear of the output's start-up.
bool writeTone(const QString& path, int toneMs, int silenceMs, int hertz);

}  // namespace zidolom::sound_test
