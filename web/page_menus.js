// The menu bar: menus and items with their access keys (the letter after
// "&"), check marks and greying, as the desktop's. Texts are set as text,
// never as markup.

// A label's text with its access key underlined.
function labelled(element, text) {
  const at = text.indexOf("&");
  if (at < 0 || at + 1 >= text.length) {
    element.textContent = text.replace("&", "");
    return "";
  }
  element.append(text.slice(0, at));
  const key = document.createElement("span");
  key.className = "access";
  key.textContent = text[at + 1];
  element.append(key, text.slice(at + 2));
  return text[at + 1].toLocaleLowerCase("hr");
}

export class PageMenus {
  // menus: [{ text, enabled(), items: [{ text, run(), shortcut, checked(), enabled() }] }];
  // opened() is told when a menu takes the keys.
  constructor(bar, menus, opened) {
    this.opened = opened;
    this.open = null;
    this.menus = menus.map((menu) => this.build(bar, menu));
    document.addEventListener("mousedown", (event) => {
      if (this.open !== null && !bar.contains(event.target)) this.close();
    });
  }

  build(bar, menu) {
    const element = document.createElement("div");
    element.className = "menu";
    const title = document.createElement("div");
    title.className = "title";
    const access = labelled(title, menu.text);
    const list = document.createElement("div");
    list.className = "items";
    element.append(title, list);
    bar.append(element);
    const built = { menu, element, access, items: [], current: -1 };
    title.addEventListener("mousedown", (event) => {
      event.preventDefault();
      if (this.open === built) this.close(); else this.show(built);
    });
    for (const item of menu.items) {
      const row = document.createElement("div");
      row.className = "item";
      const text = document.createElement("span");
      const itemAccess = labelled(text, item.text);
      row.append(text);
      if (item.shortcut) {
        const shortcut = document.createElement("span");
        shortcut.className = "shortcut";
        shortcut.textContent = item.shortcut;
        row.append(shortcut);
      }
      row.addEventListener("mouseup", () => this.choose(item));
      list.append(row);
      built.items.push({ item, row, access: itemAccess });
    }
    return built;
  }

  // The check marks and greying as the game has them now.
  update() {
    for (const built of this.menus) {
      const enabled = !built.menu.enabled || built.menu.enabled();
      built.element.classList.toggle("greyed", !enabled);
      for (const { item, row } of built.items) {
        row.classList.toggle("checked", Boolean(item.checked && item.checked()));
        row.classList.toggle("greyed", !enabled || Boolean(item.enabled && !item.enabled()));
      }
    }
  }

  isOpen() { return this.open !== null; }

  show(built) {
    if (this.open !== null) this.open.element.classList.remove("open");
    this.update();
    this.open = built;
    built.current = -1;
    this.mark();
    built.element.classList.add("open");
    this.opened();
  }

  close() {
    if (this.open === null) return;
    this.open.element.classList.remove("open");
    this.open = null;
  }

  usable(built, entry) {
    const enabled = !built.menu.enabled || built.menu.enabled();
    return enabled && !(entry.item.enabled && !entry.item.enabled());
  }

  choose(item) {
    const built = this.open;
    const entry = built && built.items.find((one) => one.item === item);
    if (!entry || !this.usable(built, entry)) return;
    this.close();
    item.run();
  }

  mark() {
    const built = this.open;
    built.items.forEach((entry, at) => entry.row.classList.toggle("current", at === built.current));
  }

  // Alt with a menu's letter opens it.
  openByAccess(letter) {
    const built = this.menus.find((one) => one.access === letter);
    if (!built) return false;
    this.show(built);
    return true;
  }

  // A key while a menu is open: its items' letters, the arrows, Enter and Escape.
  key(event) {
    const built = this.open;
    const at = this.menus.indexOf(built);
    const step = (by) => {
      const count = built.items.length;
      built.current = ((built.current < 0 ? (by > 0 ? -1 : 0) : built.current) + by + count) % count;
      this.mark();
    };
    switch (event.key) {
      case "Escape": this.close(); return;
      case "ArrowDown": step(1); return;
      case "ArrowUp": step(-1); return;
      case "ArrowLeft": this.show(this.menus[(at + this.menus.length - 1) % this.menus.length]); return;
      case "ArrowRight": this.show(this.menus[(at + 1) % this.menus.length]); return;
      case "Enter":
        if (built.current >= 0) this.choose(built.items[built.current].item);
        return;
      default: {
        const letter = event.key.toLocaleLowerCase("hr");
        if (event.altKey && this.openByAccess(letter)) return;
        // A letter two items share moves between them, as on the desktop;
        // a letter of one item alone chooses it.
        const sharing = built.items.filter((one) => one.access === letter);
        if (sharing.length === 1) this.choose(sharing[0].item);
        if (sharing.length < 2) return;
        const after = built.items.findIndex((one, at) => at > built.current && one.access === letter);
        built.current = after >= 0 ? after : built.items.indexOf(sharing[0]);
        this.mark();
      }
    }
  }
}
