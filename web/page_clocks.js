// The game's two clocks: each ticks at the period the game gives it, counted
// from the moment its rhythm starts, never at the screen's frame rate. A tick
// that falls due while the page is busy is dropped, as on the desktop. While
// the page is hidden no clock ticks; when it is shown again each waits one
// whole period, so no ball is lost that the player never saw.
export class PageClocks {
  constructor(game, afterTick) {
    this.game = game;
    this.afterTick = afterTick;
    this.hidden = false;
    this.clocks = [0, 1].map(() => ({ period: 0, rhythm: -1, next: 0, timer: null }));
  }

  // Follows what the game asked of its clocks; called after every call into it.
  follow() {
    this.clocks.forEach((clock, which) => {
      const period = this.game.clockPeriod(which);
      const rhythm = this.game.clockRhythm(which);
      if (period === clock.period && rhythm === clock.rhythm) return;
      clock.period = period;
      clock.rhythm = rhythm;
      this.restart(which);
    });
  }

  hide() {
    this.hidden = true;
    this.clocks.forEach((clock) => this.disarm(clock));
  }

  show() {
    this.hidden = false;
    this.clocks.forEach((_, which) => this.restart(which));
  }

  // The game's clocks were made anew (a replay in place of the game).
  forget() {
    this.clocks.forEach((clock) => {
      this.disarm(clock);
      clock.period = 0;
      clock.rhythm = -1;
    });
    this.follow();
  }

  stop() {
    this.hide();
    this.clocks.forEach((clock) => { clock.period = 0; });
  }

  restart(which) {
    const clock = this.clocks[which];
    this.disarm(clock);
    if (clock.period <= 0 || this.hidden) return;
    clock.next = performance.now() + clock.period;
    this.arm(which);
  }

  arm(which) {
    const clock = this.clocks[which];
    const wait = Math.max(0, clock.next - performance.now());
    clock.timer = setTimeout(() => this.fire(which), wait);
  }

  disarm(clock) {
    if (clock.timer !== null) clearTimeout(clock.timer);
    clock.timer = null;
  }

  fire(which) {
    const clock = this.clocks[which];
    clock.timer = null;
    const rhythm = clock.rhythm;
    this.game.tick(which);
    this.afterTick();
    // A new rhythm was started by the tick itself, and is armed already.
    if (clock.rhythm !== rhythm || clock.timer !== null || clock.period <= 0 || this.hidden) return;
    const now = performance.now();
    clock.next += clock.period;
    if (clock.next <= now) clock.next += Math.ceil((now - clock.next) / clock.period) * clock.period;
    this.arm(which);
  }
}
