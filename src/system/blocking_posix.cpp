/*
 * Clears O_NONBLOCK on an open descriptor, reading its flags first so that the others stay as they
 * were.
 */
#include "system/blocking_posix.h"

#include <fcntl.h>

#include <cerrno>

namespace zidolom {

std::error_code makeBlocking(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return {errno, std::system_category()};
    }
    return {};
}

}  // namespace zidolom
