// The kept games listed as `zidolom --games` lists them, each with a link
// that saves it as a .sim file in the desktop's format and naming. Every
// text is set as text.
const HEADING = ["game", "date", "level", "score", "balls", "played", "file"];
let links = [];

// A run's date from its name, as the listing shows it.
const runDate = (name) => name.replace(/^(\d{4}-\d{2}-\d{2})_(\d{2})-(\d{2})-(\d{2})_\d{2}\.sim$/,
                                       "$1 $2:$3:$4");

function cell(row, text) {
  const element = document.createElement(row.parentElement.tagName === "THEAD" ? "th" : "td");
  element.textContent = text;
  row.append(element);
  return element;
}

export function listGames(table, kept, game) {
  links.forEach((address) => URL.revokeObjectURL(address));
  links = [];
  table.replaceChildren();
  const heading = table.createTHead().insertRow();
  HEADING.forEach((text) => cell(heading, text));
  const body = table.createTBody();
  const rows = [...kept.names().map((name) => ["run", name]),
                ...kept.recordGames().map((name) => ["record", name])];
  for (const [kind, name] of rows) {
    const recording = name === kept.name ? kept.own() : kept.text(name);
    const facts = game.keptFacts(name, recording);
    const row = body.insertRow();
    const shown = (value) => (value === null ? "-" : String(value));
    const level = facts.level === null || !game.levelNames[facts.level] ? "-"
                                                                       : game.levelNames[facts.level];
    const date = kind === "run" ? runDate(name) : shown(facts.started);
    [kind, date, level, shown(facts.score), shown(facts.balls),
     name === kept.name ? "playing" : facts.played].forEach((text) => cell(row, text));
    const link = document.createElement("a");
    link.download = name;
    link.href = URL.createObjectURL(new Blob([recording], { type: "application/octet-stream" }));
    link.textContent = name;
    links.push(link.href);
    cell(row, "").append(link);
  }
}
