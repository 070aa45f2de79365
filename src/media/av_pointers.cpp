/*
 * Makes frames with their own buffers.
 */
#include "media/av_pointers.h"

#include "media/av_error.h"

namespace zidolom {

Frame allocatedFrame(int format, int width, int height) {
    Frame frame(av_frame_alloc());
    if (!frame) throw MediaError("out of memory");
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // FFmpeg sizes the buffers from the format and dimensions, so those are set first.
    throwIfFailed(av_frame_get_buffer(frame.get(), 0), "cannot hold a frame");
    return frame;
}

}  // namespace zidolom
