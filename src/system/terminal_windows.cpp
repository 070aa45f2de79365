#include "system/terminal.h"

#include <windows.h>

namespace zidolom {

namespace {

// A console answers for its mode; a file, a pipe or the null device does not.
bool isConsole(DWORD stream) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

}  // namespace

bool standardOutputIsATerminal() {
    return isConsole(STD_OUTPUT_HANDLE);
}

bool standardErrorIsATerminal() {
    return isConsole(STD_ERROR_HANDLE);
}

}  // namespace zidolom
