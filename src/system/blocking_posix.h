#pragma once

#include <system_error>

namespace zidolom {

// A file opened without waiting (a pipe's other end may not be there yet)
// waits again from now on, as any file's reads and writes do; the error, or none.
std::error_code makeBlocking(int descriptor);

}  // namespace zidolom
