// "Izlaz": the frame shrinks to its caption, drops to the bottom of the
// browser window, bounces lower and lower while it drifts right, and falls
// out of view, on the game's own path, a move a millisecond as on the desktop.
const $ = (id) => document.getElementById(id);

export function playClosingShow(game, over) {
  const stage = $("stage");
  const frame = $("frame");
  frame.classList.add("closing");
  const caption = $("caption").getBoundingClientRect().height;
  game.closingShowFrom(Math.round(innerHeight - caption), stage.offsetTop, stage.offsetLeft);
  let last = performance.now();
  const step = (now) => {
    let place = null;
    for (let moves = Math.max(1, Math.round(now - last)); moves > 0; --moves) {
      const next = game.closingShowNext();
      if (next === null) break;
      place = next;
    }
    last = now;
    if (place === null) {
      over();
      return;
    }
    stage.style.top = `${place[0]}px`;
    stage.style.left = `${place[1]}px`;
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}
