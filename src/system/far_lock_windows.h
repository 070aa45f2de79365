#pragma once

#include <windows.h>

#include <system_error>

namespace zidolom {

// The error of the last call that failed on this thread.
std::error_code lastWindowsError();

// Windows' locks are binding: a locked byte can be neither read nor written
// through any other handle. The games' lock is on one byte far past the end
// of any file, so that a file can be read while another holds it. Takes it
// without waiting; false when another handle holds it.
bool lockFarByte(HANDLE handle, DWORD flags);

}  // namespace zidolom
