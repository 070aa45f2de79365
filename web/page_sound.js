// The game's four cues through the Web Audio API. A browser lets a page sound
// only after the player's first key or click: until then the cues are not
// heard, and never queued for later. A new cue cuts off the one playing.
export class PageSound {
  constructor(cueFiles) {
    this.files = cueFiles;
    this.bytes = cueFiles.map(() => null);
    this.buffers = cueFiles.map(() => null);
    this.context = null;
    this.playing = null;
    Promise.all(cueFiles.map((file, cue) => fetch(file)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => { this.bytes[cue] = bytes; this.decode(cue); })
      .catch(() => {})));
  }

  // The player's first key or click allows sound.
  allow() {
    if (this.context !== null) return;
    this.context = new AudioContext();
    this.bytes.forEach((_, cue) => this.decode(cue));
  }

  decode(cue) {
    if (this.context === null || this.bytes[cue] === null) return;
    const bytes = this.bytes[cue];
    this.bytes[cue] = null;
    this.context.decodeAudioData(bytes).then((buffer) => { this.buffers[cue] = buffer; },
                                             () => {});
  }

  play(cue) {
    if (this.context === null || this.buffers[cue] === null) return;
    if (this.playing !== null) this.playing.stop();
    const source = this.context.createBufferSource();
    source.buffer = this.buffers[cue];
    source.connect(this.context.destination);
    source.onended = () => { if (this.playing === source) this.playing = null; };
    source.start();
    this.playing = source;
  }
}
