// The browser's storage as the game and its kept games use it. When storage
// is full or refused (a private window), the game plays on, the page says
// once that records and games cannot be kept, and nothing kept is lost.
import { pageTexts } from "./page_texts.js";

let toldRefused = false;

function tellRefused() {
  if (toldRefused) return;
  toldRefused = true;
  const note = document.getElementById("fault");
  note.textContent = pageTexts.storageRefused;
  note.hidden = false;
}

export const storage = {
  stored(key) {
    try { return localStorage.getItem(key); } catch { tellRefused(); return null; }
  },
  store(key, text) {
    try { localStorage.setItem(key, text); return true; } catch { tellRefused(); return false; }
  },
  forget(key) {
    try { localStorage.removeItem(key); } catch { tellRefused(); }
  },
  keys() {
    try { return Object.keys(localStorage); } catch { tellRefused(); return []; }
  },
};
