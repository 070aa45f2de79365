#pragma once

#include <initializer_list>
#include <utility>

#include "media/av_pointers.h"

namespace zidolom {

// Where frames of width × height in FFmpeg's RGB32 go into a filter graph.
AVFilterContext* pictureSource(AVFilterGraph& graph, const char* name, int width, int height);
// Where the graph's frames come out.
AVFilterContext* frameSink(AVFilterGraph& graph);
// Joins the graph's sources, by name, and its sink through the filters
// described, and sets the graph up.
void joinFilters(AVFilterGraph& graph, const char* filters,
                 std::initializer_list<std::pair<const char*, AVFilterContext*>> sources,
                 AVFilterContext* sink);
// Puts a frame into a source; none: the source's frames have ended.
void putFrame(AVFilterContext& source, const AVFrame* frame);
// Takes the next frame out of the sink into frame.
void takeFrame(AVFilterContext& sink, AVFrame& frame);

}  // namespace zidolom
