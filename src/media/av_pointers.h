#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace zidolom {

// FFmpeg's objects, each freed by its own free function when its owner goes.
template <typename T, auto Free>
struct AvFree {
    void operator()(T* object) const { Free(&object); }
};

using CodecContext = std::unique_ptr<AVCodecContext, AvFree<AVCodecContext, avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, AvFree<AVFrame, av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, AvFree<AVPacket, av_packet_free>>;
using FilterGraph = std::unique_ptr<AVFilterGraph, AvFree<AVFilterGraph, avfilter_graph_free>>;
using Resampler = std::unique_ptr<SwrContext, AvFree<SwrContext, swr_free>>;

struct ScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using Scaler = std::unique_ptr<SwsContext, ScalerFree>;

struct AudioFifoFree {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};
using AudioFifo = std::unique_ptr<AVAudioFifo, AudioFifoFree>;

// A frame with buffers of its own for the format and size set on it.
Frame allocatedFrame(int format, int width, int height);

}  // namespace zidolom
