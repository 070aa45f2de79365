/*
 * Switches standard input and output to binary mode on Windows and does nothing elsewhere.
 */
#include "system/binary_streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace zidolom {

void keepStandardStreamsBinary() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace zidolom
