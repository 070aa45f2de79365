// The game's module behind its C interface (src/web/web_api.cpp), with the
// page's answers to what the game asks of it: storage, the name prompt and
// the message box.
import loadZidolom from "./zidolom.js";

export async function startGame(page) {
  const module = await loadZidolom({ page });
  const text = (pointer) => module.UTF8ToString(pointer);
  const response = await fetch("field.pictures");
  if (!response.ok) throw new Error("field.pictures: " + response.status);
  const pictures = new Uint8Array(await response.arrayBuffer());
  const at = module._malloc(pictures.length);
  module.HEAPU8.set(pictures, at);
  const started = module._zidolomStart(at, pictures.length);
  module._free(at);
  if (!started) throw new Error("field.pictures holds no pictures");
  return {
    key: (down, code) => module._zidolomKey(down ? 1 : 0, code),
    menu: (item, level = 0) => module._zidolomMenu(item, level),
    releaseKeys: () => module._zidolomReleaseKeys(),
    tick: (clock) => module._zidolomTick(clock),
    closing: () => module._zidolomClosing(),
    closingShowFrom: (floor, top, left) => module._zidolomClosingShowFrom(floor, top, left),
    // The closing show's next place, [top, left], or null once it is over.
    closingShowNext: () => {
      const place = module._zidolomClosingShowNext() >> 2;
      return place === 0 ? null : Array.from(module.HEAP32.subarray(place, place + 2));
    },
    clockPeriod: (clock) => module._zidolomClockPeriod(clock),
    clockRhythm: (clock) => module._zidolomClockRhythm(clock) >>> 0,
    width: () => module._zidolomWidth(),
    height: () => module._zidolomHeight(),
    // The canvas's part painted again: [left, top, width, height].
    paint: () => {
      const rect = module._zidolomPaint() >> 2;
      return Array.from(module.HEAP32.subarray(rect, rect + 4));
    },
    painted: () => {
      const rect = module._zidolomPainted() >> 2;
      return Array.from(module.HEAP32.subarray(rect, rect + 4));
    },
    pixels: () => module.HEAPU8.subarray(module._zidolomPixels()),
    controlsChanged: () => module._zidolomControlsChanged() !== 0,
    scoreLabel: () => text(module._zidolomScoreLabel()),
    ballsLabel: () => text(module._zidolomBallsLabel()),
    levelMenuEnabled: () => module._zidolomLevelMenuEnabled() !== 0,
    levelChecked: (level) => module._zidolomLevelChecked(level) !== 0,
    soundChecked: () => module._zidolomSoundChecked() !== 0,
    levelNames: Array.from({ length: module._zidolomLevelCount() },
                           (_, level) => text(module._zidolomLevelName(level))),
    cueFiles: [0, 1, 2, 3].map((cue) => text(module._zidolomCueFile(cue))),
    takeCue: () => module._zidolomTakeCue(),
    state: () => text(module._zidolomState()),
    // Opens a recording for a replay in place of the game: "" once it plays,
    // or the desktop's one-line message, changing nothing.
    openRecording: (name, bytes) => {
      const at = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, at);
      const nameSize = module.lengthBytesUTF8(name) + 1;
      const nameAt = module._malloc(nameSize);
      module.stringToUTF8(name, nameAt, nameSize);
      const refusal = text(module._zidolomOpenRecording(nameAt, at, bytes.length));
      module._free(nameAt);
      module._free(at);
      return refusal;
    },
    replaying: () => module._zidolomReplaying() !== 0,
    viewerKey: (down, code, repeat) => module._zidolomViewerKey(down ? 1 : 0, code, repeat ? 1 : 0) !== 0,
    replayPlace: () => JSON.parse(text(module._zidolomReplayPlace())),
    // What the listing of kept games says of a recording (src/web/kept_facts.h).
    keptFacts: (name, recording) => {
      const bytes = new TextEncoder().encode(recording);
      const at = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, at);
      const nameSize = module.lengthBytesUTF8(name) + 1;
      const nameAt = module._malloc(nameSize);
      module.stringToUTF8(name, nameAt, nameSize);
      const facts = JSON.parse(text(module._zidolomKeptFacts(nameAt, at, bytes.length)));
      module._free(nameAt);
      module._free(at);
      return facts;
    },
  };
}
