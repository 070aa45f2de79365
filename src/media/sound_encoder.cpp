/*
 * Turns samples of any piece length into encoder frames. add() converts them to the encoder's
 * sample format and queues them in a FIFO; encodeFrames() takes full frames from it and sends them
 * on, and the remainder waits for the next add(). finish() empties the queue and flushes the
 * encoder, so nothing may be added after it.
 */
#include "media/sound_encoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>

#include "media/av_error.h"
#include "media/sound_rate.h"

namespace zidolom {

namespace {

struct SoundSettings {
    const char* codec;
    std::int64_t bitRate;
};

// Short cues on silence: a modest rate is plenty for one channel.
SoundSettings settingsFor(MediaKind kind) {
    return kind == MediaKind::Mp4 ? SoundSettings{"aac", 96'000} : SoundSettings{"libopus", 64'000};
}

// A frame as big as the encoder takes, of its sample format.
Frame soundFrame(const AVCodecContext& context) {
    Frame frame(av_frame_alloc());
    if (!frame) throw MediaError("out of memory");
    frame->format = context.sample_fmt;
    frame->nb_samples = context.frame_size;
    frame->sample_rate = context.sample_rate;
    throwIfFailed(av_channel_layout_copy(&frame->ch_layout, &context.ch_layout),
                  "cannot hold the sound");
    throwIfFailed(av_frame_get_buffer(frame.get(), 0), "cannot hold the sound");
    return frame;
}

}  // namespace

SoundEncoder::SoundEncoder(MediaFile& file, MediaKind kind)
    : encoder_(file, settingsFor(kind).codec) {
    AVCodecContext& context = encoder_.context();
    context.sample_rate = kSoundRate;
    context.sample_fmt = encoder_.codec().sample_fmts[0];
    context.bit_rate = settingsFor(kind).bitRate;
    context.time_base = {1, kSoundRate};
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    throwIfFailed(av_channel_layout_copy(&context.ch_layout, &mono), "cannot set the sound up");
    // The format, rate and layout must be set before this; frame_size is known only after it, and
    // the FIFO and the frame below are sized by it.
    encoder_.open("");

    SwrContext* converter = nullptr;
    // Rate and layout are equal on both sides, so only the sample format changes and the count
    // stays the same.
    throwIfFailed(swr_alloc_set_opts2(&converter, &mono, context.sample_fmt, kSoundRate, &mono,
                                      AV_SAMPLE_FMT_S16, kSoundRate, 0, nullptr),
                  "cannot convert the sound");
    converter_.reset(converter);
    throwIfFailed(swr_init(converter), "cannot convert the sound");
    // Room for one frame to begin with; writing more makes the FIFO grow.
    waiting_.reset(av_audio_fifo_alloc(context.sample_fmt, 1, context.frame_size));
    if (!waiting_) throw MediaError("out of memory");
    frame_ = soundFrame(context);
}

void SoundEncoder::add(std::span<const std::int16_t> samples) {
    if (samples.empty()) return;
    const AVCodecContext& context = encoder_.context();
    const int count = static_cast<int>(samples.size());
    // One channel, so a single buffer serves planar and packed formats alike.
    converted_.resize(samples.size() *
                      static_cast<size_t>(av_get_bytes_per_sample(context.sample_fmt)));
    std::uint8_t* out[] = {converted_.data()};
    const std::uint8_t* in[] = {reinterpret_cast<const std::uint8_t*>(samples.data())};
    const int made = swr_convert(converter_.get(), out, count, in, count);
    throwIfFailed(made, "cannot convert the sound");
    void* written[] = {converted_.data()};
    throwIfFailed(av_audio_fifo_write(waiting_.get(), written, made), "cannot hold the sound");
    encodeFrames(context.frame_size);
}

void SoundEncoder::finish() {
    // At least 1 lets the last short frame through; the null frame then flushes the encoder.
    encodeFrames(1);
    encoder_.send(nullptr);
}

// Whole frames while the encoder takes only those; at the end what is left.
void SoundEncoder::encodeFrames(int atLeast) {
    const AVCodecContext& context = encoder_.context();
    while (av_audio_fifo_size(waiting_.get()) >= atLeast) {
        const int count = std::min(av_audio_fifo_size(waiting_.get()), context.frame_size);
        // The full size comes first because a new buffer, made when the encoder still holds the
        // old one, is sized by nb_samples.
        frame_->nb_samples = context.frame_size;
        throwIfFailed(av_frame_make_writable(frame_.get()), "cannot hold the sound");
        frame_->nb_samples = count;
        throwIfFailed(
            av_audio_fifo_read(waiting_.get(), reinterpret_cast<void**>(frame_->data), count),
            "cannot hold the sound");
        // Counted in samples, matching the time base: with frames of 1024 the stamps run 0, 1024,
        // 2048.
        frame_->pts = next_;
        next_ += count;
        encoder_.send(frame_.get());
    }
}

}  // namespace zidolom
