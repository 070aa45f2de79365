#include "platform/terminal.h"

#include <unistd.h>

namespace zidolom {

bool standardErrorIsATerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace zidolom
