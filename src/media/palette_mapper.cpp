#include "media/palette_mapper.h"

#include "media/av_error.h"
#include "media/filter_ends.h"

namespace zidolom {

namespace {

// The palette's side: palettegen gives its colours as a 16 × 16 picture.
constexpr int kPaletteSide = 16;

}  // namespace

// One palette for every picture: paletteuse keeps the last it was given.
PaletteMapper::PaletteMapper(int width, int height, const AVFrame& colours)
    : graph_(avfilter_graph_alloc()), out_(av_frame_alloc()) {
    if (!graph_ || !out_) throw MediaError("out of memory");
    source_ = pictureSource(*graph_, "in", width, height);
    AVFilterContext* palette = pictureSource(*graph_, "palette", kPaletteSide, kPaletteSide);
    sink_ = frameSink(*graph_);
    joinFilters(*graph_, "[in][palette]paletteuse=dither=0:diff_mode=rectangle[out]",
                {{"in", source_}, {"palette", palette}}, sink_);
    putFrame(*palette, &colours);
    putFrame(*palette, nullptr);
}

AVFrame& PaletteMapper::apply(const AVFrame& picture) {
    putFrame(*source_, &picture);
    takeFrame(*sink_, *out_);
    return *out_;
}

}  // namespace zidolom
