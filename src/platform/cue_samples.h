#pragma once

#include <QByteArray>
#include <string>

namespace zidolom {

// Every cue is played as 16-bit mono samples at this rate.
constexpr int kCueSampleRate = 44100;

// The longest cue the game plays: a cue is a short sound.
constexpr int kMaxCueSeconds = 5;

// The samples of a RIFF WAVE file, converted to 16-bit mono at kCueSampleRate.
// Empty, and nothing big allocated, when the file is missing, is not a plain
// file (a pipe, a folder), is no WAVE, or is bigger, longer, faster, slower or
// wider than a cue can sensibly be.
QByteArray loadCueSamples(const std::string& path);

}  // namespace zidolom
