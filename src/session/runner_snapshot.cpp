#include "session/runner_snapshot.h"

namespace zidolom {

std::size_t RunnerSnapshot::bytes() const {
    std::size_t size = sizeof(*this) + game.bytes() - sizeof(game);
    size += random.queued.capacity() * sizeof(float);
    size += log.kept.cues.capacity() * sizeof(std::string);
    for (const Happenings::Message& message : log.kept.messages) {
        size += sizeof(message) + message.title.capacity() + message.text.capacity();
    }
    return size;
}

}  // namespace zidolom
