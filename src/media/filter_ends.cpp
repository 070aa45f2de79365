/*
 * Builds an FFmpeg filter graph and passes frames through it. The sources and the sink are made
 * first, joinFilters then links them through the filter text and configures the graph, and only
 * after that can putFrame and takeFrame be used. A failing FFmpeg call ends in a MediaError.
 */
#include "media/filter_ends.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include <string>

#include "media/av_error.h"

namespace zidolom {

namespace {

// The graph owns the filter made here, so the pointer is good only as long as the graph lives.
AVFilterContext* filter(AVFilterGraph& graph, const char* kind, const char* name,
                        const char* arguments) {
    AVFilterContext* made = nullptr;
    throwIfFailed(avfilter_graph_create_filter(&made, avfilter_get_by_name(kind), name, arguments,
                                               nullptr, &graph),
                  "cannot set the colours up");
    return made;
}

AVFilterInOut* end(const char* name, AVFilterContext* context, AVFilterInOut* next) {
    AVFilterInOut* made = avfilter_inout_alloc();
    if (made == nullptr) throw MediaError("out of memory");
    // A copy, because avfilter_inout_free frees the name along with its entry.
    made->name = av_strdup(name);
    made->filter_ctx = context;
    made->next = next;
    return made;
}

}  // namespace

// The frames' times mean nothing to the filters used here: one a unit.
AVFilterContext* pictureSource(AVFilterGraph& graph, const char* name, int width, int height) {
    const std::string arguments =
        "video_size=" + std::to_string(width) + "x" + std::to_string(height) +
        ":pix_fmt=" + std::to_string(AV_PIX_FMT_RGB32) + ":time_base=1/1:pixel_aspect=1/1";
    return filter(graph, "buffer", name, arguments.c_str());
}

AVFilterContext* frameSink(AVFilterGraph& graph) {
    return filter(graph, "buffersink", "out", nullptr);
}

void joinFilters(AVFilterGraph& graph, const char* filters,
                 std::initializer_list<std::pair<const char*, AVFilterContext*>> sources,
                 AVFilterContext* sink) {
    AVFilterInOut* outputs = nullptr;
    // Each new entry goes before the earlier ones, so walking backwards leaves the list in the
    // order given.
    for (auto source = std::rbegin(sources); source != std::rend(sources); ++source) {
        outputs = end(source->first, source->second, outputs);
    }
    AVFilterInOut* inputs = end("out", sink, nullptr);
    const int parsed = avfilter_graph_parse_ptr(&graph, filters, &inputs, &outputs, nullptr);
    // Parsing may leave unlinked entries in either list; both are freed before the result is
    // checked, so a throw does not leak them.
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    throwIfFailed(parsed, "cannot set the colours up");
    throwIfFailed(avfilter_graph_config(&graph, nullptr), "cannot set the colours up");
}

// Each frame is filtered as it comes: none waits in the graph.
void putFrame(AVFilterContext& source, const AVFrame* frame) {
    // KEEP_REF leaves the caller's frame its own reference, so the frame is not emptied and the
    // const_cast changes nothing in it.
    throwIfFailed(av_buffersrc_add_frame_flags(&source, const_cast<AVFrame*>(frame),
                                               AV_BUFFERSRC_FLAG_KEEP_REF | AV_BUFFERSRC_FLAG_PUSH),
                  "cannot choose the colours");
}

void takeFrame(AVFilterContext& sink, AVFrame& frame) {
    // Drops what the frame held before, since the sink overwrites its fields without releasing old
    // buffers.
    av_frame_unref(&frame);
    throwIfFailed(av_buffersink_get_frame(&sink, &frame), "cannot choose the colours");
}

}  // namespace zidolom
