#include "media/media_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "media/av_error.h"

namespace zidolom {

namespace {

// The path is a file's and nothing else: FFmpeg would read "http:x.mp4" or
// "pipe:1" as another protocol's address.
std::string fileAddress(const std::string& path) {
    return "file:" + path;
}

}  // namespace

MediaFile::MediaFile(const std::string& path, const char* format) {
    const std::string address = fileAddress(path);
    throwIfFailed(avformat_alloc_output_context2(&context_, nullptr, format, address.c_str()),
                  std::string("cannot write ") + format);
    // Only files are opened, also when the muxer opens the file again to move
    // an MP4's index to its head.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened =
        avio_open2(&context_->pb, address.c_str(), AVIO_FLAG_WRITE, nullptr, &options);
    av_dict_free(&options);
    throwIfFailed(opened, "cannot open the file");
    opened_ = true;
    throwIfFailed(av_opt_set(context_, "protocol_whitelist", "file", 0), "cannot limit the file");
}

MediaFile::~MediaFile() {
    if (opened_) avio_closep(&context_->pb);
    avformat_free_context(context_);
}

bool MediaFile::wantsGlobalHeaders() const {
    return (context_->oformat->flags & AVFMT_GLOBALHEADER) != 0;
}

AVStream* MediaFile::addStream(const AVCodecContext& encoder) {
    AVStream* stream = avformat_new_stream(context_, nullptr);
    if (stream == nullptr) throw MediaError("out of memory");
    throwIfFailed(avcodec_parameters_from_context(stream->codecpar, &encoder),
                  "cannot describe a stream");
    stream->time_base = encoder.time_base;
    return stream;
}

// An MP4's index goes to its head, so a browser plays it before it has it whole.
void MediaFile::start() {
    AVDictionary* options = nullptr;
    if (std::string(context_->oformat->name) == "mp4") {
        av_dict_set(&options, "movflags", "+faststart", 0);
    }
    const int started = avformat_write_header(context_, &options);
    av_dict_free(&options);
    throwIfFailed(started, "cannot start the file");
}

void MediaFile::write(AVPacket& packet, const AVCodecContext& encoder, AVStream& stream) {
    av_packet_rescale_ts(&packet, encoder.time_base, stream.time_base);
    packet.stream_index = stream.index;
    throwIfFailed(av_interleaved_write_frame(context_, &packet), "cannot write the file");
}

void MediaFile::finish() {
    throwIfFailed(av_write_trailer(context_), "cannot end the file");
    opened_ = false;
    throwIfFailed(avio_closep(&context_->pb), "cannot close the file");
}

}  // namespace zidolom
