#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace zidolom {

// The game's sound as one track at kSoundRate: each cue from the moment it
// was played until it ends or the next cue cuts it off, as the game plays
// them, and silence elsewhere. Cues come in the order of their moments; the
// track is taken in pieces as the film is made, and holds no more than the
// cue that plays and those still to come in the piece not yet taken.
class SoundTrack {
  public:
    // The cues' samples at kSoundRate, by the game's cue number (an empty one
    // is silent); the track starts at the moment startMs of play.
    SoundTrack(std::vector<std::vector<std::int16_t>> cues, long long startMs);

    // The cue numbered index was played at the moment atMs of play.
    void cue(std::size_t index, long long atMs);
    // The track from where the last piece ended up to the moment untilMs;
    // the piece is the track's own, rewritten by the next call.
    std::span<const std::int16_t> until(long long untilMs);

  private:
    struct Start {
        const std::vector<std::int16_t>* sound;
        long long sample;
    };

    static long long sampleAt(long long ms);
    // The samples from the track's place up to end, where no cue starts.
    void play(long long end);

    std::vector<std::vector<std::int16_t>> cues_;
    // The cues to start ahead of the track's place.
    std::deque<Start> coming_;
    Start playing_{nullptr, 0};
    // The next sample to give, counted from the moment 0 of play.
    long long place_;
    std::vector<std::int16_t> piece_;
};

}  // namespace zidolom
