// The texts only the page shows; the game window's own come from
// src/ui/game_texts.h (game_texts.js, written at the build).
export const pageTexts = {
  storagePlace: "spremište preglednika",
  storageRefused: "Preglednik ne dopušta spremanje: rekordi i igre ne mogu se čuvati.",
  openRecording: "Otvori snimku",
  recordingTooLarge: "je prevelika za preglednik: snimka smije imati najviše 16 MB.",
  cannotStart: "Igra se ne može pokrenuti:",
};
