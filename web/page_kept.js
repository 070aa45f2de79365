// The games kept in the browser's storage, as the desktop keeps them in its
// games folder: each run of the game from its first serve on, line by line
// as it is played, so a closed tab keeps it up to its last event; the
// newest 20 runs stay. A run is named by its local start time, as the
// desktop names its files, and saved under that name. Each level's record
// game is kept beside them, as the desktop keeps it.
const PREFIX = "zidolom-games/";
const RUNS_KEPT = 20;
// A run is stored in parts of this many characters, so a line written
// rewrites only the last part.
const PART = 65536;

const twoDigits = (number) => String(number).padStart(2, "0");
const RUN = /^\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}_\d{2}\.sim$/;
// Each level's record game, as the desktop names it.
const recordGameName = (level) => `record-${level}.sim`;

function runName(date, number) {
  return `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}_` +
         `${twoDigits(date.getHours())}-${twoDigits(date.getMinutes())}-` +
         `${twoDigits(date.getSeconds())}_${twoDigits(number)}.sim`;
}

export class PageKept {
  // storage: { stored(key), store(key, text) -> bool, forget(key), keys() }
  constructor(storage) {
    this.storage = storage;
    this.recording = "";
    this.kept = false;
    this.refused = false;
    this.parts = 0;
    const start = new Date();
    this.start = start;
    const names = new Set(this.names());
    let number = 0;
    while (names.has(runName(start, number))) ++number;
    this.name = runName(start, number);
  }

  // The names of the kept runs, newest first.
  names() { return this.stored().filter((name) => RUN.test(name)); }

  // The names of the record games kept, by level.
  recordGames() { return this.stored().filter((name) => !RUN.test(name)).reverse(); }

  // When this run began, as a listing writes it, and the whole seconds since.
  started() {
    const date = this.start;
    return `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())} ` +
           `${twoDigits(date.getHours())}:${twoDigits(date.getMinutes())}:` +
           `${twoDigits(date.getSeconds())}`;
  }
  secondsSinceStarted() { return Math.floor((Date.now() - this.start.getTime()) / 1000); }

  // This run so far kept as the level's record game: its heading, the line
  // naming the record, the rest of the run, and the closing lines.
  keepRecordGame(level, factsLine, closingLines) {
    const headingEnd = this.recording.indexOf("\n") + 1;
    const text = this.recording.slice(0, headingEnd) + factsLine + "\n" +
                 this.recording.slice(headingEnd) + closingLines;
    const name = recordGameName(level);
    this.forgetParts(name);
    for (let part = 0; part * PART < text.length; ++part) {
      if (!this.storage.store(`${PREFIX}${name}/${part}`, text.slice(part * PART, (part + 1) * PART))) {
        this.forgetParts(name);
        return;
      }
    }
  }

  forgetParts(name) {
    for (let part = 0; this.storage.stored(`${PREFIX}${name}/${part}`) !== null; ++part) {
      this.storage.forget(`${PREFIX}${name}/${part}`);
    }
  }

  stored() {
    const names = new Set();
    for (const key of this.storage.keys()) {
      if (!key.startsWith(PREFIX)) continue;
      const rest = key.slice(PREFIX.length);
      names.add(rest.slice(0, rest.lastIndexOf("/")));
    }
    return [...names].sort().reverse();
  }

  text(name) {
    let text = "";
    for (let part = 0; ; ++part) {
      const piece = this.storage.stored(`${PREFIX}${name}/${part}`);
      if (piece === null) return text;
      text += piece;
    }
  }

  // This run's recording as it stands.
  own() { return this.recording; }

  // A line of this run's recording; a run is kept from its first serve on.
  recorded(line, servesABall) {
    this.recording += line + "\n";
    if (!this.kept && servesABall) {
      this.kept = true;
      this.save();
      this.prune();
      return;
    }
    if (this.kept) this.save();
  }

  // Writes the parts from the one that grew; once refused, the run is kept
  // no further and nothing kept before is touched.
  save() {
    if (this.refused) return;
    const text = this.recording;
    const parts = Math.max(1, Math.ceil(text.length / PART));
    for (let part = Math.max(0, this.parts - 1); part < parts; ++part) {
      if (!this.storage.store(`${PREFIX}${this.name}/${part}`,
                              text.slice(part * PART, (part + 1) * PART))) {
        this.refused = true;
        return;
      }
    }
    this.parts = parts;
  }

  prune() {
    for (const name of this.names().slice(RUNS_KEPT)) {
      if (name !== this.name) this.forgetParts(name);
    }
  }
}
