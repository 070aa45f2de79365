/*
 * Runs one FFmpeg encoder: construct it, fill in context(), call open(), then send() frames and
 * last a null one. Packets go to the file as soon as the encoder gives them.
 */
#include "media/stream_encoder.h"

extern "C" {
#include <libavutil/dict.h>
}

#include <string>

#include "media/av_error.h"

namespace zidolom {

namespace {

const AVCodec* encoderNamed(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (codec == nullptr) {
        throw MediaError(std::string("FFmpeg here has no ") + name + " encoder");
    }
    return codec;
}

}  // namespace

StreamEncoder::StreamEncoder(MediaFile& file, const char* codec)
    : file_(file),
      codec_(encoderNamed(codec)),
      context_(avcodec_alloc_context3(codec_)),
      packet_(av_packet_alloc()) {
    if (!context_ || !packet_) throw MediaError("out of memory");
    // Read when the encoder opens, so it is set here.
    if (file_.wantsGlobalHeaders()) context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

void StreamEncoder::open(const char* options) {
    AVDictionary* settings = nullptr;
    throwIfFailed(av_dict_parse_string(&settings, options, "=", ":", 0), "bad encoder settings");
    const int opened = avcodec_open2(context_.get(), codec_, &settings);
    // Freed before the result is checked, so a failure does not leak it.
    av_dict_free(&settings);
    throwIfFailed(opened, std::string("cannot start the ") + codec_->name + " encoder");
    stream_ = file_.addStream(*context_);
}

void StreamEncoder::send(const AVFrame* frame) {
    throwIfFailed(avcodec_send_frame(context_.get(), frame), "cannot encode");
    while (true) {
        const int received = avcodec_receive_packet(context_.get(), packet_.get());
        // One frame may give no packet or several: EAGAIN means the encoder wants more input, EOF
        // that the flush is complete.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
        throwIfFailed(received, "cannot encode");
        file_.write(*packet_, *context_, *stream_);
    }
}

}  // namespace zidolom
