#include "media/media_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zidolom {

namespace {

constexpr std::array<std::pair<const char*, MediaKind>, 3> kEndings = {{
    {".mp4", MediaKind::Mp4},
    {".webm", MediaKind::WebM},
    {".gif", MediaKind::Gif},
}};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<MediaKind> kindOfFile(const std::string& path) {
    const std::string name = lowered(path);
    for (const auto& [ending, kind] : kEndings) {
        if (name.ends_with(ending)) return kind;
    }
    return std::nullopt;
}

std::string kindEndings() {
    return std::string(kEndings[0].first) + ", " + kEndings[1].first + " or " + kEndings[2].first;
}

// Video is as smooth as most screens show the game; a GIF's delays are whole
// hundredths of a second, and 25 frames a second keep it small.
int framesPerSecond(MediaKind kind) {
    return kind == MediaKind::Gif ? 25 : 50;
}

bool hasSound(MediaKind kind) {
    return kind != MediaKind::Gif;
}

}  // namespace zidolom
