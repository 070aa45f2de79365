#include "media/sound_track.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "media/sound_rate.h"

namespace zidolom {
namespace {

constexpr long long kSamplesAMs = kSoundRate / 1000;

// Cue i is (i + 1) * 100 samples of (i + 1) * 1000 + place: every sample
// tells its cue and place.
std::vector<std::vector<std::int16_t>> cueSounds() {
    std::vector<std::vector<std::int16_t>> sounds(4);
    for (size_t cue = 0; cue < sounds.size(); ++cue) {
        for (size_t place = 0; place < (cue + 1) * 100; ++place) {
            sounds[cue].push_back(static_cast<std::int16_t>((cue + 1) * 1000 + place));
        }
    }
    return sounds;
}

using Cues = std::vector<std::pair<std::size_t, long long>>;

std::vector<std::int16_t> whole(SoundTrack& track, long long endMs) {
    const auto piece = track.until(endMs);
    return {piece.begin(), piece.end()};
}

TEST(SoundTrack, PlaysEachCueFromItsMomentUntilItEndsOrTheNextCutsItOff) {
    const struct {
        std::string what;
        long long startMs;
        Cues cues;
        // Samples of the track, counted from its start, and what they hold.
        std::vector<std::pair<long long, std::int16_t>> heard;
    } cases[] = {
        {"silence without cues", 0, {}, {{0, 0}, {239, 0}}},
        {"a cue from its moment to its end",
         0,
         {{0, 1}},
         {{47, 0}, {48, 1000}, {147, 1099}, {148, 0}}},
        {"a new cue cuts off the one before", 0, {{0, 1}, {1, 2}}, {{95, 1047}, {96, 2000}}},
        {"of two at one moment, the later", 0, {{0, 1}, {2, 1}}, {{47, 0}, {48, 3000}}},
        {"a clip's start plays on a cue begun before it",
         2,
         {{1, 1}},
         {{0, 2048}, {151, 2199}, {152, 0}}},
        {"a cue cut off before a clip's start is not heard", 4, {{3, 0}, {0, 1}}, {{0, 0}}},
    };
    for (const auto& c : cases) {
        SoundTrack track(cueSounds(), c.startMs);
        for (const auto& [cue, ms] : c.cues) track.cue(cue, ms);
        const std::vector<std::int16_t> samples = whole(track, c.startMs + 5);
        ASSERT_EQ(samples.size(), 5 * kSamplesAMs) << c.what;
        for (const auto& [place, value] : c.heard) {
            EXPECT_EQ(samples.at(static_cast<size_t>(place)), value) << c.what << " at " << place;
        }
    }
}

// An export takes the track a frame at a time, each cue told once the game has
// played past it, maybe ahead of the piece taken: the pieces make the same track.
TEST(SoundTrack, PiecesTakenAsTheGamePlaysMakeTheWholeTrack) {
    const Cues cues = {{0, 3}, {1, 24}, {3, 24}, {2, 36}, {0, 61}};
    SoundTrack atOnce(cueSounds(), 0);
    for (const auto& [cue, ms] : cues) atOnce.cue(cue, ms);
    const std::vector<std::int16_t> expected = whole(atOnce, 100);

    SoundTrack inPieces(cueSounds(), 0);
    std::vector<std::int16_t> pieces;
    auto next = cues.begin();
    for (long long frame = 0; frame <= 100; frame += 20) {
        // The game has played to a little past the frame's moment.
        for (; next != cues.end() && next->second <= frame + 12; ++next) {
            inPieces.cue(next->first, next->second);
        }
        const auto piece = inPieces.until(frame);
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(pieces, expected);
}

}  // namespace
}  // namespace zidolom
