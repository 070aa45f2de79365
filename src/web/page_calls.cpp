#include "web/page_calls.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call goes to the page's handler of the same name (web/game_page.js);
// a text handed back is the page's copy in the module's memory, freed here.
// clang-format off
EM_JS(char*, zidolomStored, (const char* key), {
    const text = Module.page.stored(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(int, zidolomStore, (const char* key, const char* text), {
    return Module.page.store(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, zidolomForget, (const char* key), { Module.page.forget(UTF8ToString(key)); });
EM_JS(char*, zidolomStoragePlace, (), {
    const text = Module.page.storagePlace();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// The page's name prompt is a box of its own, which answers later: the game
// waits for it, as the desktop's waits for its modal box, and the page calls
// nothing of the game meanwhile.
EM_ASYNC_JS(char*, zidolomAskName, (const char* prompt, const char* title, const char* defaultText), {
    const text = await Module.page.askName(UTF8ToString(prompt), UTF8ToString(title),
                                           UTF8ToString(defaultText));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, zidolomTell, (const char* text, const char* title), {
    Module.page.tell(UTF8ToString(text), UTF8ToString(title));
});
EM_JS(void, zidolomRecorded, (const char* line, int servesABall), {
    Module.page.recorded(UTF8ToString(line), servesABall !== 0);
});
EM_JS(void, zidolomRecordingGivenUp, (const char* reason), {
    Module.page.recordingGivenUp(UTF8ToString(reason));
});
EM_JS(void, zidolomRecordingFinished, (), { Module.page.recordingFinished(); });
EM_JS(void, zidolomRecordGameSet, (int level, const char* facts, const char* closing), {
    Module.page.recordGameSet(level, UTF8ToString(facts), UTF8ToString(closing));
});
EM_JS(char*, zidolomRunStarted, (), {
    const text = Module.page.runStarted();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(double, zidolomSecondsSinceRunStarted, (), { return Module.page.secondsSinceRunStarted(); });
// clang-format on

namespace zidolom::page {

namespace {

std::string taken(char* copy) {
    const std::unique_ptr<char, decltype(&std::free)> owned(copy, &std::free);
    return copy == nullptr ? std::string() : std::string(copy);
}

}  // namespace

std::optional<std::string> stored(const std::string& key) {
    char* copy = zidolomStored(key.c_str());
    if (copy == nullptr) return std::nullopt;
    return taken(copy);
}

bool store(const std::string& key, const std::string& text) {
    return zidolomStore(key.c_str(), text.c_str()) != 0;
}

void forget(const std::string& key) {
    zidolomForget(key.c_str());
}

std::string storagePlace() {
    return taken(zidolomStoragePlace());
}

std::string askName(const std::string& prompt, const std::string& title,
                    const std::string& defaultText) {
    return taken(zidolomAskName(prompt.c_str(), title.c_str(), defaultText.c_str()));
}

void tell(const std::string& text, const std::string& title) {
    zidolomTell(text.c_str(), title.c_str());
}

void recorded(const std::string& line, bool servesABall) {
    zidolomRecorded(line.c_str(), servesABall ? 1 : 0);
}

void recordingGivenUp(const std::string& reason) {
    zidolomRecordingGivenUp(reason.c_str());
}

void recordingFinished() {
    zidolomRecordingFinished();
}

void recordGameSet(int level, const std::string& factsLine, const std::string& closingLines) {
    zidolomRecordGameSet(level, factsLine.c_str(), closingLines.c_str());
}

std::string runStarted() {
    return taken(zidolomRunStarted());
}

long long secondsSinceRunStarted() {
    return static_cast<long long>(zidolomSecondsSinceRunStarted());
}

}  // namespace zidolom::page
