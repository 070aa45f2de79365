#pragma once

#include <optional>
#include <string>

namespace zidolom {

// What a game is exported as, told by the file's ending.
enum class MediaKind {
    // H.264 and AAC in MP4: plays in every browser, phone and chat.
    Mp4,
    // VP9 and Opus in WebM.
    WebM,
    // An animated picture without sound.
    Gif,
};

// The kind a file's name ends in (.mp4, .webm, .gif, in any case), if any.
std::optional<MediaKind> kindOfFile(const std::string& path);
// The endings a file may have, as a person reads them: ".mp4, .webm or .gif".
std::string kindEndings();

// Frames a second: steady, and fewer for a picture to keep it small.
int framesPerSecond(MediaKind kind);
bool hasSound(MediaKind kind);

}  // namespace zidolom
