// The page around the game: it paints the session's playfield and labels,
// hands the game the player's keys, menus and the clocks' ticks, and answers
// what the game asks. The rules are all in the game's module.
import { playClosingShow } from "./page_closing_show.js";
import { startGame } from "./page_game.js";
import { PageClocks } from "./page_clocks.js";
import { listGames } from "./page_games.js";
import { PageKept } from "./page_kept.js";
import { PageMenus } from "./page_menus.js";
import { askName } from "./page_name_prompt.js";
import { PageSound } from "./page_sound.js";
import { storage } from "./page_storage.js";
import { gameTexts } from "./game_texts.js";
import { pageTexts } from "./page_texts.js";

const $ = (id) => document.getElementById(id);
// The game's menu commands (src/web/web_api.cpp).
const NEW_GAME = 0, LEVEL = 1, HIGH_SCORE = 2, SOUND = 3;
const F5 = 116;
// How often a replay's caption catches up with its place.
const PLACE_SHOWN_EVERY_MS = 200;
// Larger recordings are refused: checked before they play, they would hold
// the page for seconds.
const LARGEST_RECORDING = 16 * 1024 * 1024;
// Keys the browser would act on itself while the game has the keys.
const HELD_BACK = new Set([13, 32, 33, 34, 35, 36, 37, 38, 39, 40, F5]);

// While the name prompt is open the game waits inside it: the page calls
// nothing of the game until it is answered.
let waiting = false;
let answered = () => {};

// Lines the game ends with a carriage return, alone or before a line feed.
const shownLines = (text) => text.replace(/\r\n?/g, "\n");

const kept = new PageKept(storage);

const page = {
  stored: storage.stored,
  store: storage.store,
  forget: storage.forget,
  storagePlace: () => `${pageTexts.storagePlace} (${location.origin})`,
  askName(prompt, title, defaultText) {
    waiting = true;
    return askName(prompt, title, defaultText, () => {
      waiting = false;
      answered();
    });
  },
  tell(text, title) { window.alert(`${title}\n\n${shownLines(text)}`); },
  recorded: (line, servesABall) => kept.recorded(line, servesABall),
  recordGameSet: (level, factsLine, closingLines) =>
    kept.keepRecordGame(level, factsLine, closingLines),
  runStarted: () => kept.started(),
  secondsSinceRunStarted: () => kept.secondsSinceStarted(),
  recordingGivenUp: () => {},
  recordingFinished: () => {},
};

function showAbout() {
  $("aboutTitle").textContent = gameTexts.caption;
  $("aboutCopyright").textContent = gameTexts.copyright;
  $("aboutDistribute").textContent = gameTexts.distribute;
  $("aboutInfo").textContent = gameTexts.aboutInfo;
  $("aboutWeb").textContent = gameTexts.webAddress;
  $("aboutWeb").href = gameTexts.webAddress;
  $("aboutComments").textContent = gameTexts.aboutComments;
  $("aboutMail").textContent = gameTexts.mailAddress;
  $("aboutMail").href = "mailto:" + gameTexts.mailAddress;
  $("about").showModal();
}

// The frame scaled by whole pixels to fit the browser window, crisp.
function fit() {
  const frame = $("frame");
  const zoom = Math.max(1, Math.floor(Math.min(innerWidth / (frame.offsetWidth + 2),
                                               innerHeight / (frame.offsetHeight + 2))));
  frame.style.transform = `scale(${zoom})`;
  const stage = $("stage");
  stage.style.left = `${Math.max(0, Math.floor((innerWidth - frame.offsetWidth * zoom) / 2))}px`;
  stage.style.top = `${Math.max(0, Math.floor((innerHeight - frame.offsetHeight * zoom) / 2))}px`;
}

async function main() {
  const game = await startGame(page);
  const canvas = $("picField");
  const context = canvas.getContext("2d", { alpha: false });
  let picture = null;
  const sizeCanvas = () => {
    canvas.width = game.width();
    canvas.height = game.height();
    picture = context.createImageData(canvas.width, canvas.height);
  };
  sizeCanvas();
  const sound = new PageSound(game.cueFiles);
  let frameAsked = false;
  let ended = false;

  const paintPart = ([left, top, width, height]) => {
    if (width <= 0) return;
    const pixels = game.pixels();
    for (let y = top; y < top + height; ++y) {
      const from = (y * canvas.width + left) * 4;
      picture.data.set(pixels.subarray(from, from + width * 4), from);
    }
    context.putImageData(picture, 0, 0, left, top, width, height);
  };
  const showCaption = () => {
    let caption = gameTexts.caption;
    if (game.replaying()) {
      const place = game.replayPlace();
      caption = place.differed ? gameTexts.replayDifferedCaption : gameTexts.replayEndedCaption;
      if (!place.ended) {
        const box = ["", gameTexts.replayAtNamePrompt, gameTexts.replayAtMessage][place.box];
        caption = `${gameTexts.replayCaption} ${place.time}` +
                  (place.length === null ? "" : ` / ${place.length}`) +
                  (place.paused ? gameTexts.replayPaused : "") +
                  gameTexts.replaySpeeds[place.speed] + box;
      }
    }
    if ($("caption").textContent !== caption) {
      $("caption").textContent = caption;
      document.title = caption;
    }
  };
  const showControls = () => {
    $("lblScore").textContent = game.scoreLabel();
    $("lblBallsLeft").textContent = game.ballsLabel();
    menus.update();
  };
  const frame = () => {
    frameAsked = false;
    if (waiting) return;
    paintPart(game.paint());
    if (game.controlsChanged()) showControls();
  };
  // After every call into the game: its clocks, its cues, and a paint at the next frame.
  const afterGame = () => {
    if (waiting) {
      clocks.hide();
      return;
    }
    clocks.follow();
    for (let cue = game.takeCue(); cue >= 0; cue = game.takeCue()) sound.play(cue);
    if (!frameAsked && !ended) {
      frameAsked = true;
      requestAnimationFrame(frame);
    }
  };
  const clocks = new PageClocks(game, afterGame);
  const run = (call) => { call(); afterGame(); };
  answered = () => {
    if (!document.hidden && !ended) clocks.show();
    run(game.releaseKeys);
  };

  const exit = () => {
    if (ended) return;
    ended = true;
    game.closing();
    clocks.stop();
    paintPart(game.paint());
    showControls();
    playClosingShow(game, () => {
      $("stage").hidden = true;
      $("ended").hidden = false;
    });
  };
  const menus = new PageMenus($("menubar"), [
    { text: gameTexts.gameMenu, items: [
      { text: gameTexts.about, run: showAbout },
      { text: gameTexts.highScore, run: () => run(() => game.menu(HIGH_SCORE)) },
      { text: gameTexts.newGame, shortcut: "F5", enabled: () => !game.replaying(),
        run: () => run(() => game.menu(NEW_GAME)) },
      { text: gameTexts.sound, checked: game.soundChecked, run: () => run(() => game.menu(SOUND)) },
      { text: gameTexts.keys,
        run: () => page.tell(game.replaying() ? gameTexts.replayKeysHelp : gameTexts.keysHelp,
                             gameTexts.keysTitle) },
      { text: gameTexts.exit, run: exit },
    ] },
    { text: gameTexts.levelMenu, enabled: game.levelMenuEnabled,
      items: game.levelNames.map((name, level) => ({
        text: "&" + name, checked: () => game.levelChecked(level), enabled: () => !game.replaying(),
        run: () => run(() => game.menu(LEVEL, level)),
      })) },
  ], () => run(game.releaseKeys));

  showCaption();
  paintPart(game.painted());
  showControls();
  // When the playfield was first on screen, for the page's benchmark.
  requestAnimationFrame(() => { document.body.dataset.firstPaint = String(performance.now()); });

  addEventListener("keydown", (event) => {
    sound.allow();
    if (ended || waiting || $("about").open) return;
    if (menus.isOpen()) {
      event.preventDefault();
      menus.key(event);
      return;
    }
    if (event.altKey && event.key.length === 1 && menus.openByAccess(event.key.toLocaleLowerCase("hr"))) {
      event.preventDefault();
      return;
    }
    if (HELD_BACK.has(event.keyCode)) event.preventDefault();
    if (game.replaying() && game.viewerKey(true, event.keyCode, event.repeat)) {
      afterGame();
      showCaption();
      return;
    }
    if (event.keyCode === F5) {
      if (!game.replaying()) run(() => game.menu(NEW_GAME));
      return;
    }
    run(() => game.key(true, event.keyCode));
  });
  addEventListener("keyup", (event) => {
    if (ended || waiting || menus.isOpen() || $("about").open) return;
    if (HELD_BACK.has(event.keyCode)) event.preventDefault();
    if (game.replaying() && game.viewerKey(false, event.keyCode, false)) return;
    run(() => game.key(false, event.keyCode));
  });
  addEventListener("mousedown", () => sound.allow());
  addEventListener("blur", () => { if (!waiting) run(game.releaseKeys); });
  document.addEventListener("visibilitychange", () => {
    if (ended || waiting) return;
    if (document.hidden) {
      run(game.releaseKeys);
      clocks.hide();
    } else {
      clocks.show();
    }
  });
  $("gamesButton").addEventListener("click", () => {
    const games = $("games");
    if (waiting) return;
    games.hidden = !games.hidden;
    if (!games.hidden) listGames($("gamesTable"), kept, game);
    $("gamesButton").blur();
  });
  // A recording opened from the file picker or dropped on the page replays in
  // place of the game; one that is no recording, or that the rules refuse,
  // is told in the desktop's words and changes nothing.
  const openRecording = async (file) => {
    const message = $("replayMessage");
    message.hidden = true;
    if (ended || waiting) return;
    if (file.size > LARGEST_RECORDING) {
      message.textContent = `${file.name} ${pageTexts.recordingTooLarge}`;
      message.hidden = false;
      return;
    }
    const refusal = game.openRecording(file.name, new Uint8Array(await file.arrayBuffer()));
    if (refusal) {
      message.textContent = refusal;
      message.hidden = false;
      return;
    }
    sizeCanvas();
    paintPart(game.painted());
    showControls();
    showCaption();
    clocks.forget();
    afterGame();
  };
  $("openText").textContent = pageTexts.openRecording;
  $("openRecording").addEventListener("change", (event) => {
    const [file] = event.target.files;
    event.target.blur();
    if (file) openRecording(file);
    event.target.value = "";
  });
  addEventListener("dragover", (event) => event.preventDefault());
  addEventListener("drop", (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) openRecording(file);
  });
  setInterval(() => { if (!ended && !waiting && game.replaying()) showCaption(); },
              PLACE_SHOWN_EVERY_MS);
  addEventListener("resize", fit);
  fit();
  clocks.follow();
  // For the page's tests: the game's state line, as zidolom-sim answers it.
  window.zidolomState = game.state;
  window.zidolomRecording = () => kept.own();
  document.body.dataset.ready = "1";
}

main().catch((error) => {
  $("fault").textContent = `${pageTexts.cannotStart} ${error.message}`;
  $("fault").hidden = false;
  console.error(error);
});
