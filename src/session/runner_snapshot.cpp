#include "session/runner_snapshot.h"

namespace zidolom {

std::size_t RunnerSnapshot::bytes() const {
    std::size_t size = sizeof(*this) + game.bytes() - sizeof(game);
    size += random.queued.capacity() * sizeof(float);
    size += log.cues.capacity();
    for (const script::Happenings::Message& message : log.messages) {
        size += sizeof(message) + message.title.capacity() + message.text.capacity();
    }
    return size;
}

}  // namespace zidolom
