#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <string>

namespace zidolom {

// The one format every cue is played in: 16-bit mono at 44100 Hz.
QAudioFormat cueFormat();

// The samples of a RIFF WAVE file in the cue format; empty when the file is
// missing, is no WAVE or cannot be decoded.
QByteArray loadCueSamples(const std::string& path);

}  // namespace zidolom
