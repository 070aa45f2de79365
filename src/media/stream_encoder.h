#pragma once

#include "media/av_pointers.h"
#include "media/media_file.h"

namespace zidolom {

// One encoder and the stream of the file it writes into: frames go in, the
// packets the encoder gives for them go into the file.
class StreamEncoder {
  public:
    // codec: FFmpeg's name of the encoder ("libx264", "aac", ...).
    StreamEncoder(MediaFile& file, const char* codec);

    // To set up before open().
    AVCodecContext& context() { return *context_; }
    const AVCodec& codec() const { return *codec_; }
    // Opens the encoder with its private options ("preset=veryfast:crf=20")
    // and adds its stream to the file.
    void open(const char* options);
    // Encodes the frame; none: flushes what the encoder still holds.
    void send(const AVFrame* frame);

  private:
    MediaFile& file_;
    const AVCodec* codec_;
    CodecContext context_;
    Packet packet_;
    AVStream* stream_ = nullptr;
};

}  // namespace zidolom
