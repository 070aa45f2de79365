#include "system/far_lock_windows.h"

namespace zidolom {

namespace {

constexpr DWORD kLockedByteLow = 0xFFFFFFFE;
constexpr DWORD kLockedByteHigh = 0x7FFFFFFF;

}  // namespace

std::error_code lastWindowsError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

bool lockFarByte(HANDLE handle, DWORD flags) {
    OVERLAPPED at{};
    at.Offset = kLockedByteLow;
    at.OffsetHigh = kLockedByteHigh;
    return ::LockFileEx(handle, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

}  // namespace zidolom
