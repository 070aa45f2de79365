/*
 * Gathers colour counts over a film's pictures and turns them into one palette. Every picture has
 * to be counted before colours() is first called, because that call ends the source.
 */
#include "media/gif_palette.h"

#include "media/av_error.h"
#include "media/filter_ends.h"

namespace zidolom {

GifPalette::GifPalette(int width, int height)
    : graph_(avfilter_graph_alloc()), picture_(av_frame_alloc()), colours_(av_frame_alloc()) {
    if (!graph_ || !picture_ || !colours_) throw MediaError("out of memory");
    source_ = pictureSource(*graph_, "in", width, height);
    sink_ = frameSink(*graph_);
    joinFilters(*graph_, "[in]palettegen=stats_mode=full:max_colors=256:reserve_transparent=1[out]",
                {{"in", source_}}, sink_);
    picture_->format = AV_PIX_FMT_RGB32;
    picture_->width = width;
    picture_->height = height;
}

// The filter copies the picture: the caller's pixels stay the caller's.
void GifPalette::count(const std::uint8_t* pixels, int stride) {
    picture_->data[0] = const_cast<std::uint8_t*>(pixels);
    picture_->linesize[0] = stride;
    putFrame(*source_, picture_.get());
    ++picture_->pts;
}

const AVFrame& GifPalette::colours() {
    if (!made_) {
        // palettegen gives its single frame only once its input has ended. made_ keeps later calls
        // from asking the sink again, which would empty colours_ and then fail.
        putFrame(*source_, nullptr);
        takeFrame(*sink_, *colours_);
        made_ = true;
    }
    return *colours_;
}

}  // namespace zidolom
