/*
 * Forwards lines and stop reasons to the recording file it owns; the pointer handed in must hold a
 * file, because both calls go through it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "session/line_sink.h"
#include "system/recording_file.h"

namespace zidolom {

// A recording's lines, written into a recording file.
class RecordingFileSink : public LineSink {
  public:
    explicit RecordingFileSink(std::unique_ptr<RecordingFile> file) : file_(std::move(file)) {}

    void writeLine(const std::string& line) override { file_->writeLine(line); }
    void stop(const std::string& reason) override { file_->stop(reason); }

  private:
    std::unique_ptr<RecordingFile> file_;
};

}  // namespace zidolom
