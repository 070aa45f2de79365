/*
 * Converts a whole sound in one go: one call feeds all samples to a fresh resampler, a second
 * without input draws out the tail it holds back.
 */
#include "media/resampled_sound.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "media/av_error.h"
#include "media/av_pointers.h"
#include "media/sound_rate.h"

namespace zidolom {

std::vector<std::int16_t> resampledSound(const std::vector<std::int16_t>& samples, int rate) {
    if (samples.empty()) return {};
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    throwIfFailed(swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, kSoundRate, &mono,
                                      AV_SAMPLE_FMT_S16, rate, 0, nullptr),
                  "cannot resample a cue");
    // Owns the context before swr_init() can fail, so a throw frees it.
    const Resampler resampler(made);
    throwIfFailed(swr_init(made), "cannot resample a cue");
    const auto count = static_cast<int>(samples.size());
    // An upper bound, not the exact count, so the vector is cut to the real length at the end.
    std::vector<std::int16_t> out(static_cast<size_t>(swr_get_out_samples(made, count)));
    const std::uint8_t* from[] = {reinterpret_cast<const std::uint8_t*>(samples.data())};
    std::uint8_t* to[] = {reinterpret_cast<std::uint8_t*>(out.data())};
    const int converted = swr_convert(made, to, static_cast<int>(out.size()), from, count);
    throwIfFailed(converted, "cannot resample a cue");
    // Then what the resampler still holds of the sound's end.
    out.resize(static_cast<size_t>(converted + swr_get_out_samples(made, 0)));
    // The resize may have moved the samples, so the address is taken anew, just past those already
    // converted.
    to[0] = reinterpret_cast<std::uint8_t*>(out.data() + converted);
    const int flushed = swr_convert(made, to, static_cast<int>(out.size()) - converted, nullptr, 0);
    throwIfFailed(flushed, "cannot resample a cue");
    out.resize(static_cast<size_t>(converted + flushed));
    return out;
}

}  // namespace zidolom
