#include "system/recording_file.h"
#include "system/told_line.h"

#include <utility>

namespace zidolom {

namespace {

std::string refusalText(const std::string& path, WriteRefusal refusal) {
    switch (refusal) {
        case WriteRefusal::PipeWithoutReader:
            return path + " is a pipe that nothing reads; start its reader first";
        case WriteRefusal::Socket:
            return path + " is a socket, not a file to record into";
    }
    return path + " cannot be recorded into";
}

}  // namespace

RecordingFile::Opened RecordingFile::open(const std::string& path, bool overwrite,
                                          std::ostream& errors) {
    // Not emptied yet: another game may be recording into it.
    return open(openForWriting(path), path, overwrite, errors);
}

RecordingFile::Opened RecordingFile::open(OpenedForWriting opened, const std::string& path,
                                          bool overwrite, std::ostream& errors) {
    if (const auto* refusal = std::get_if<WriteRefusal>(&opened))
        return refusalText(path, *refusal);
    if (const auto* error = std::get_if<std::error_code>(&opened)) {
        return unopened(path, *error, errors);
    }
    // From here on file owns the handle, so each return below that does not pass it on closes it
    // and lets go of its lock.
    auto file = std::get<std::unique_ptr<FileHandle>>(std::move(opened));
    const FileHandle::Kind kind = file->kind();
    if (kind != FileHandle::Kind::Device && !file->lockAgainstOtherGames()) {
        return "another game records into " + path;
    }
    const bool isFile = kind == FileHandle::Kind::File;
    if (isFile && file->lengthWhenOpened() > 0 && !overwrite) {
        return path + " already holds something; add --overwrite to record over it";
    }
    // A slow reader of a pipe makes the game wait for it, as when it was opened.
    std::error_code error = file->waitForSlowReaders();
    if (!error && isFile) error = file->cutTo(0);
    if (error) return unopened(path, error, errors);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<RecordingFile>(new RecordingFile(path, std::move(file), errors));
}

std::unique_ptr<RecordingFile> RecordingFile::unopened(const std::string& path,
                                                       std::error_code error,
                                                       std::ostream& errors) {
    tell(errors) << "cannot record to " << path << ": " << error.message()
                 << "; the game plays on unrecorded" << std::endl;
    return std::unique_ptr<RecordingFile>(new RecordingFile(path, nullptr, errors));
}

// working_ looks at the member file_, which is declared before it and so already filled; the
// parameter file has been emptied by the move.
RecordingFile::RecordingFile(std::string path, std::unique_ptr<FileHandle> file,
                             std::ostream& errors)
    : path_(std::move(path)), errors_(errors), file_(std::move(file)), working_(file_ != nullptr) {}

void RecordingFile::writeLine(const std::string& line) {
    if (!working_) return;
    const std::string text = line + '\n';
    if (const std::error_code error = file_->writeAll(text)) {
        std::string what = error.message();
        // A cut line could read as another command: keep whole lines only.
        if (file_->kind() == FileHandle::Kind::File) {
            // wholeLength_ grows only after a full write. After the lines "ab" and "cde" it is 3 +
            // 4 = 7, so a third line that fails half-way is cut back to 7 bytes. fail then ends
            // all writing, which matters because the cut need not move the write position back.
            if (const std::error_code notCut = file_->cutTo(wholeLength_)) {
                what += ", and its last line stays cut: " + notCut.message();
            }
        }
        fail(what);
        return;
    }
    wholeLength_ += static_cast<std::int64_t>(text.size());
}

void RecordingFile::stop(const std::string& reason) {
    if (working_) fail(reason);
}

bool RecordingFile::remove() {
    // Set even if the removal then fails, since removeFile may already have closed the handle by
    // that time. file_ is null when the path could not be opened.
    working_ = false;
    return file_ != nullptr && file_->removeFile();
}

void RecordingFile::fail(const std::string& what) {
    tell(errors_) << "the recording in " << path_ << " stops here: " << what
                  << "; the game plays on unrecorded" << std::endl;
    working_ = false;
}

}  // namespace zidolom
