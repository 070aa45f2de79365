/*
 * Mixes nothing: at each sample at most one cue is heard. cue() starts a sound at once or queues
 * it, and until() walks from one queued start to the next, letting play() fill each stretch.
 */
#include "media/sound_track.h"

#include <algorithm>
#include <utility>

#include "media/sound_rate.h"

namespace zidolom {

SoundTrack::SoundTrack(std::vector<std::vector<std::int16_t>> cues, long long startMs)
    : cues_(std::move(cues)), place_(sampleAt(startMs)) {}

long long SoundTrack::sampleAt(long long ms) {
    return ms * kSoundRate / 1000;
}

// A cue whose moment the track has passed (one played before a clip starts)
// plays on from where it would be by now.
void SoundTrack::cue(std::size_t index, long long atMs) {
    const Start start{&cues_.at(index), sampleAt(atMs)};
    // Only with an empty queue may a cue start at once; otherwise it would overtake earlier ones.
    if (coming_.empty() && start.sample <= place_) {
        playing_ = start;
    } else {
        coming_.push_back(start);
    }
}

std::span<const std::int16_t> SoundTrack::until(long long untilMs) {
    const long long end = sampleAt(untilMs);
    piece_.clear();
    while (place_ < end) {
        // Of several cues already due, the last wins.
        while (!coming_.empty() && coming_.front().sample <= place_) {
            playing_ = coming_.front();
            coming_.pop_front();
        }
        play(coming_.empty() ? end : std::min(end, coming_.front().sample));
    }
    return piece_;
}

void SoundTrack::play(long long end) {
    const auto count = static_cast<size_t>(end - place_);
    const size_t from = piece_.size();
    // The new samples are zero, which is the silence around and after a cue.
    piece_.resize(from + count);
    if (playing_.sound != nullptr) {
        const std::vector<std::int16_t>& sound = *playing_.sound;
        // A cue from 10 ms on a track starting at 25 ms begins at 1200 - 480 = 720.
        const auto offset = static_cast<size_t>(place_ - playing_.sample);
        if (offset < sound.size()) {
            const size_t heard = std::min(count, sound.size() - offset);
            std::copy_n(sound.begin() + static_cast<ptrdiff_t>(offset), heard,
                        piece_.begin() + static_cast<ptrdiff_t>(from));
        }
    }
    place_ = end;
}

}  // namespace zidolom
