#include "session/recording_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace zidolom {

RecordingFile::RecordingFile(std::string path, std::ostream& errors)
    : path_(std::move(path)), errors_(errors) {
    file_ = std::fopen(path_.c_str(), "w");
    if (file_ == nullptr) {
        errors_ << "zidolom: cannot record to " << path_ << ": " << std::strerror(errno)
                << "; the game plays on unrecorded" << std::endl;
    }
}

RecordingFile::~RecordingFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void RecordingFile::writeLine(const std::string& line) {
    if (file_ == nullptr) return;
    errno = 0;
    const std::string text = line + '\n';
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        fail(errno != 0 ? std::strerror(errno) : "the file cannot be written");
    }
}

void RecordingFile::stop(const std::string& reason) {
    if (file_ != nullptr) fail(reason);
}

void RecordingFile::fail(const std::string& what) {
    errors_ << "zidolom: the recording in " << path_ << " stops here: " << what
            << "; the game plays on unrecorded" << std::endl;
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace zidolom
