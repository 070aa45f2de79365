#pragma once

#include <string>

struct AVFormatContext;
struct AVStream;
struct AVCodecContext;
struct AVPacket;

namespace zidolom {

// The container a film's streams are written into (MP4, WebM or GIF), as
// FFmpeg's muxer writes it at a path. Streams are added, then the file is
// started, their packets written in any order, and the file finished.
// Failures throw MediaError.
class MediaFile {
  public:
    // format: FFmpeg's name of the container ("mp4", "webm", "gif").
    MediaFile(const std::string& path, const char* format);
    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    // Whether an encoder writing into this file puts its headers in the file's head.
    bool wantsGlobalHeaders() const;
    // A stream for what the encoder, opened, makes.
    AVStream* addStream(const AVCodecContext& encoder);
    void start();
    // Takes the packet's data; its times are in the encoder's time base.
    void write(AVPacket& packet, const AVCodecContext& encoder, AVStream& stream);
    void finish();

  private:
    AVFormatContext* context_ = nullptr;
    bool opened_ = false;
};

}  // namespace zidolom
