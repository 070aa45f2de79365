// The game's C interface for the page (web/game_page.js): the page hands the
// game the player's keys, menus and the clocks' ticks, and paints what the
// game shows. Everything goes through the session; nothing of the game's
// rules is in the page.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>
#include <sstream>
#include "engine/closing_path.h"
#include "engine/difficulty.h"
#include "engine/twips.h"
#include "script/cue_names.h"

#include "script/state_json.h"
#include "session/play_time.h"
#include "session/recording_check.h"
#include "web/kept_facts.h"
#include "web/web_game.h"
#include "web/web_replay_keys.h"

namespace {

std::optional<zidolom::FieldPictures> pictures;
std::unique_ptr<zidolom::WebGame> game;
std::optional<zidolom::ClosingPath> closingShow;
// Where the closing show's next move puts the frame: top, left.
int closingPlace[2];
// The canvas's changed part after a paint: left, top, width, height.
int painted[4];

int toPixels(int64_t twips) {
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / zidolom::kTwipsPerPixel));
}

zidolom::GameClock clockOf(int clock) {
    return clock == 0 ? zidolom::GameClock::Ball : zidolom::GameClock::Paddle;
}

void notePainted(const zidolom::Rect& area) {
    painted[0] = area.left;
    painted[1] = area.top;
    painted[2] = area.width;
    painted[3] = area.height;
}

}  // namespace

extern "C" {

// Loads the game on the pictures the desktop build wrote; false where the
// bytes are no such pictures.
EMSCRIPTEN_KEEPALIVE int zidolomStart(const uint8_t* bytes, int size) {
    pictures = zidolom::readFieldPictures(bytes, static_cast<std::size_t>(size));
    if (!pictures) return 0;
    game = std::make_unique<zidolom::WebGame>(*pictures);
    notePainted(game->painter().paintAll());
    return 1;
}

// A key as the browser's keyCode gives it, which is the Windows virtual-key code.
EMSCRIPTEN_KEEPALIVE void zidolomKey(int down, int code) {
    game->session().key({down != 0, static_cast<int16_t>(code)});
}

// 0 new game, 1 a level (level 0 to 2), 2 the records, 3 the sound.
EMSCRIPTEN_KEEPALIVE void zidolomMenu(int item, int level) {
    game->session().menu(
        {static_cast<zidolom::script::Menu::Item>(item), static_cast<int16_t>(level)});
}

EMSCRIPTEN_KEEPALIVE void zidolomReleaseKeys() {
    game->session().releaseHeldKeys();
}

// 0 the ball clock, 1 the paddle clock.
EMSCRIPTEN_KEEPALIVE void zidolomTick(int clock) {
    game->session().tick(clockOf(clock));
}

EMSCRIPTEN_KEEPALIVE void zidolomClosing() {
    game->session().closing();
}

// The period a clock ticks at, 0 while it stands; and its rhythm's count,
// which changes when the wait for its next tick starts again.
EMSCRIPTEN_KEEPALIVE int zidolomClockPeriod(int clock) {
    return game->clock(clockOf(clock)).tickingPeriod();
}
EMSCRIPTEN_KEEPALIVE unsigned zidolomClockRhythm(int clock) {
    return game->clock(clockOf(clock)).rhythm();
}

// Paints what changed; the part painted lies in zidolomPainted(), no width
// where nothing changed.
EMSCRIPTEN_KEEPALIVE const int* zidolomPaint() {
    notePainted(game->painter().paint(game->view().takeChanged()));
    return painted;
}
EMSCRIPTEN_KEEPALIVE const int* zidolomPainted() {
    return painted;
}
EMSCRIPTEN_KEEPALIVE const uint8_t* zidolomPixels() {
    return game->painter().pixels();
}
EMSCRIPTEN_KEEPALIVE int zidolomWidth() {
    return game->painter().width();
}
EMSCRIPTEN_KEEPALIVE int zidolomHeight() {
    return game->painter().height();
}

// Whether the labels or menus changed since the last call.
EMSCRIPTEN_KEEPALIVE int zidolomControlsChanged() {
    return game->view().takeControlsChanged() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* zidolomScoreLabel() {
    return game->controls().lblScore.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* zidolomBallsLabel() {
    return game->controls().lblBallsLeft.c_str();
}
EMSCRIPTEN_KEEPALIVE int zidolomLevelMenuEnabled() {
    return game->controls().mnuLevelMainEnabled ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int zidolomLevelChecked(int level) {
    return level >= 0 && level < zidolom::kLevelCount &&
                   game->controls().mnuLevelChecked[static_cast<std::size_t>(level)]
               ? 1
               : 0;
}
EMSCRIPTEN_KEEPALIVE int zidolomSoundChecked() {
    return game->session().soundChecked() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int zidolomLevelCount() {
    return zidolom::kLevelCount;
}
EMSCRIPTEN_KEEPALIVE const char* zidolomLevelName(int level) {
    return zidolom::kLevelNames[static_cast<std::size_t>(level)];
}

// The next cue the game played since the page last asked (0 lost ball,
// 1 wall, 2 brick, 3 paddle), or -1.
EMSCRIPTEN_KEEPALIVE int zidolomTakeCue() {
    const std::optional<zidolom::Cue> cue = game->cues().take();
    return cue ? static_cast<int>(*cue) : -1;
}

// The closing show, in the page's pixels: the frame, shrunk to its caption,
// falls from top, left to the floor, bounces lower and lower while it
// drifts right, and falls out of view.
EMSCRIPTEN_KEEPALIVE void zidolomClosingShowFrom(int floor, int top, int left) {
    closingShow.emplace(zidolom::ClosingFloor({}, double(floor) * zidolom::kTwipsPerPixel),
                        int64_t{top} * zidolom::kTwipsPerPixel,
                        int64_t{left} * zidolom::kTwipsPerPixel);
}
// The next move's place, or null once the frame has fallen out of view.
EMSCRIPTEN_KEEPALIVE const int* zidolomClosingShowNext() {
    if (!closingShow) return nullptr;
    const std::optional<zidolom::ClosingMove> move = closingShow->next();
    if (!move) return nullptr;
    closingPlace[0] = toPixels(move->top);
    closingPlace[1] = toPixels(move->left);
    return closingPlace;
}

// Opens the recording in bytes, saved as name, for a replay in place of the
// game, which ends as a closed window's does. A file that is no recording,
// or that the rules refuse, changes nothing: the one-line message the
// desktop gives is handed back, or "" once the replay has begun.
EMSCRIPTEN_KEEPALIVE const char* zidolomOpenRecording(const char* name, const char* bytes,
                                                      int size) {
    static std::string refusal;
    auto text = std::make_shared<const std::string>(bytes, static_cast<std::size_t>(size));
    std::istringstream script(*text);
    const zidolom::RecordingCheck check = zidolom::checkRecording(script);
    refusal = zidolom::refusalOf(name, check);
    if (!refusal.empty()) return refusal.c_str();
    game->session().closing();
    game->session().releaseClocks();
    game = std::make_unique<zidolom::WebGame>(*pictures,
                                              zidolom::replayOfText(text, name, check.playTime));
    notePainted(game->painter().paintAll());
    return "";
}

EMSCRIPTEN_KEEPALIVE int zidolomReplaying() {
    return game->session().replaying() ? 1 : 0;
}

// A key of the viewer's in a replay (src/web/web_replay_keys.h): whether it
// was one, and so is kept from the game.
EMSCRIPTEN_KEEPALIVE int zidolomViewerKey(int down, int code, int autoRepeat) {
    return zidolom::viewerKey(game->session(), down != 0, code, autoRepeat != 0) ? 1 : 0;
}

// Where a replay stands, as one line of JSON: "time" and "length" as its
// clock shows them (length null where unknown), "paused", "speed" from 0
// (a quarter) to 6 (sixteen times; 2 is the recorded pace), "box" the
// recorded player had open (0 none, 1 the name prompt, 2 a message), and
// whether it "ended" and "differed" from the recording.
EMSCRIPTEN_KEEPALIVE const char* zidolomReplayPlace() {
    static std::string place;
    zidolom::GameSession& session = game->session();
    nlohmann::json json;
    json["time"] = zidolom::playClock(session.playTime());
    const std::optional<long long> length = session.replayLength();
    json["length"] = length ? nlohmann::json(zidolom::playClock(*length)) : nlohmann::json();
    const zidolom::ReplayPace* pace = session.replayPace();
    json["paused"] = pace != nullptr && pace->paused();
    // The recorded pace, speed 0, once the replay has no pace left to pick.
    json["speed"] = (pace != nullptr ? pace->speed() : 0) - zidolom::ReplayPace::kSlowest;
    json["box"] = static_cast<int>(session.recordedBox());
    json["ended"] = game->replayEnded();
    json["differed"] = game->replayDiffered();
    place = json.dump();
    return place.c_str();
}

// The file a cue plays from (0 lost ball, 1 wall, 2 brick, 3 paddle).
EMSCRIPTEN_KEEPALIVE const char* zidolomCueFile(int cue) {
    return zidolom::script::cueName(static_cast<zidolom::Cue>(cue));
}

// What the listing of kept games says of the recording in bytes, saved as
// name: one line of JSON (src/web/kept_facts.h).
EMSCRIPTEN_KEEPALIVE const char* zidolomKeptFacts(const char* name, const char* bytes, int size) {
    static std::string facts;
    facts = zidolom::keptFacts(name, std::string(bytes, static_cast<std::size_t>(size)));
    return facts.c_str();
}

// The game's state as a state line gives it, without what happened since the
// last one, for the page's tests: a look that changes nothing, since the
// recording's own state lines count what happened between them.
EMSCRIPTEN_KEEPALIVE const char* zidolomState() {
    static std::string line;
    line = zidolom::script::stateJson(game->session().game(),
                                      game->clock(zidolom::GameClock::Ball).reading(),
                                      game->clock(zidolom::GameClock::Paddle).reading(), {});
    return line.c_str();
}

}  // extern "C"
