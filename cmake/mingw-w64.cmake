# Windows (64-bit) from Debian: MinGW-w64's compiler with POSIX threads
# (g++-mingw-w64-x86-64-posix), the tests run under Wine (wine64). Only the
# Qt-free part builds this way: configure with -DZIDOLOM_GUI=OFF and
# -DZIDOLOM_GTEST_SOURCE=/usr/src/googletest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# nlohmann-json is header-only: the build reads Debian's copy through a folder
# that holds it alone, so that no other Linux header or library is ever seen.
set(ZIDOLOM_LINUX_HEADERS ${CMAKE_BINARY_DIR}/linux-headers)
foreach(part include/nlohmann share/cmake/nlohmann_json)
    if(NOT EXISTS ${ZIDOLOM_LINUX_HEADERS}/usr/${part})
        get_filename_component(folder ${ZIDOLOM_LINUX_HEADERS}/usr/${part} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK /usr/${part} ${ZIDOLOM_LINUX_HEADERS}/usr/${part} SYMBOLIC)
    endif()
endforeach()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZIDOLOM_LINUX_HEADERS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executables carry their C and C++ runtimes: Wine needs no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Tests run under Wine in a prefix of this build's own, quiet, and with no
# offer to install .NET or a web engine; Debian's wine64 keeps its loader out
# of PATH.
find_program(ZIDOLOM_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${ZIDOLOM_WINE64})
