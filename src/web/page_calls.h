#pragma once

#include <optional>
#include <string>

namespace zidolom::page {

// What the game asks of the page around it: the browser's storage, and the
// name prompt and message box, which hold the game until they are closed, as
// the desktop's do (the name prompt answers later, and the game waits).

// The stored text, or none where the key is missing or storage is refused.
std::optional<std::string> stored(const std::string& key);
// Whether the browser kept the text.
bool store(const std::string& key, const std::string& text);
void forget(const std::string& key);
// Where the storage is, as a player would look for it.
std::string storagePlace();

// The typed name on OK, an empty text on "Odustani".
std::string askName(const std::string& prompt, const std::string& title,
                    const std::string& defaultText);
void tell(const std::string& text, const std::string& title);

// The game's recording, line by line as it is written, for the page to keep;
// given up with the reason, or finished with its closing lines.
void recorded(const std::string& line, bool servesABall);
void recordingGivenUp(const std::string& reason);
void recordingFinished();
// A game of the run set the level's record: the page keeps the run so far as
// that level's record game, the facts line after its heading and the closing
// lines at its end.
void recordGameSet(int level, const std::string& factsLine, const std::string& closingLines);
// When the run began, as a listing writes it ("2027-01-05 14:03:27"), and the
// whole seconds since.
std::string runStarted();
long long secondsSinceRunStarted();

}  // namespace zidolom::page
