// The name prompt, a box of the page's own: the typed name on OK (or
// Enter), "" on "Odustani" (or Escape). Its texts are set as text.
const $ = (id) => document.getElementById(id);

// The answer comes as a promise; told() runs once the game has gone on from
// the prompt, when the page may call the game again.
export function askName(prompt, title, defaultText, told) {
  const box = $("namePrompt");
  $("namePromptTitle").textContent = title;
  $("namePromptText").textContent = prompt;
  $("nameInput").value = defaultText;
  return new Promise((resolve) => {
    const close = (name) => {
      box.onclose = null;
      if (box.open) box.close();
      resolve(name);
      setTimeout(told, 0);
    };
    $("nameOk").onclick = () => close($("nameInput").value);
    $("nameCancel").onclick = () => close("");
    $("nameInput").onkeydown = (event) => {
      if (event.key === "Enter") close($("nameInput").value);
    };
    box.onclose = () => close("");
    box.showModal();
    $("nameInput").focus();
  });
}
