#include "system/terminal.h"

#include <unistd.h>

namespace zidolom {

bool standardOutputIsATerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

bool standardErrorIsATerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace zidolom
