#pragma once

#include <memory>
#include <string>
#include <utility>

#include "script/script_lines.h"
#include "session/line_sink.h"
#include "system/recording_file.h"

namespace zidolom {

// A kept run's lines, written into its file. A run in which no ball was
// served holds nothing to replay: its file goes when the game ends, so that
// looking at the records never pushes a real game out of the folder.
class KeptRunSink : public LineSink {
  public:
    explicit KeptRunSink(std::unique_ptr<RecordingFile> file) : file_(std::move(file)) {}

    void writeLine(const std::string& line) override {
        if (script::holdsAServe(line)) served_ = true;
        file_->writeLine(line);
    }
    void stop(const std::string& reason) override { file_->stop(reason); }
    void finished() override {
        if (!served_) file_->remove();
    }

  private:
    std::unique_ptr<RecordingFile> file_;
    bool served_ = false;
};

}  // namespace zidolom
