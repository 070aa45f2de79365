# What the project's CMakeLists.txt files share: the warning flags of our own
# code, the Qt Test executables, and the files the game plays its sounds from,
# copied beside every executable that plays them.

# The four cue sounds are not embedded: the game plays them from files beside
# its executable.
set(ZIDOLOM_CUE_FILES
    ${PROJECT_SOURCE_DIR}/assets/sounds/2.dat
    ${PROJECT_SOURCE_DIR}/assets/sounds/3.dat
    ${PROJECT_SOURCE_DIR}/assets/sounds/4.dat
    ${PROJECT_SOURCE_DIR}/assets/sounds/5.dat)

# The sound output's settings (short mixing periods) lie next to every
# executable that plays cues, installed or built, where OpenAL Soft looks for
# them: alsoft.ini on Windows, alsoft.conf elsewhere.
set(ZIDOLOM_SOUND_SETTINGS ${PROJECT_SOURCE_DIR}/src/sound/alsoft.conf)
if(WIN32)
    set(ZIDOLOM_SOUND_SETTINGS_NAME alsoft.ini)
else()
    set(ZIDOLOM_SOUND_SETTINGS_NAME alsoft.conf)
endif()

# Our own code builds warning-free; third-party headers come in as system
# includes. A warning stops the build only when ZIDOLOM_WERROR asks (the test
# command does): a packager's newer compiler may warn where ours does not.
function(zidolom_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ZIDOLOM_WERROR}>:/WX>)
        return()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(NOT ZIDOLOM_WERROR)
        return()
    endif()
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's optimiser warns inside std::string's operator+ and GoogleTest's
    # name generator where nothing overlaps or overflows (its known false
    # positives at -O3): they stay warnings.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
    endif()
endfunction()

# Puts the four cue sounds next to the target's executable after each build.
function(zidolom_copy_cues target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${ZIDOLOM_CUE_FILES} $<TARGET_FILE_DIR:${target}>
        VERBATIM)
endfunction()

# Puts the sound output's settings next to the target's executable after each build.
function(zidolom_copy_sound_settings target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${ZIDOLOM_SOUND_SETTINGS}
                $<TARGET_FILE_DIR:${target}>/${ZIDOLOM_SOUND_SETTINGS_NAME}
        VERBATIM)
endfunction()

# One Qt Test executable, run headless, for each name in TESTS: <name>.cpp of
# the calling folder linked with LIBS.
function(zidolom_qt_tests)
    cmake_parse_arguments(ARG "" "" "TESTS;LIBS" ${ARGN})
    foreach(name IN LISTS ARG_TESTS)
        add_executable(${name} ${name}.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
        zidolom_warnings(${name})
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    endforeach()
endfunction()

# A GoogleTest executable's tests: each case its own test, listed by running the
# executable once built. Built for another system (Windows, run under Wine), the
# whole executable is one test, since each start there costs far more than a case.
function(zidolom_gtests target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED emulator)
    else()
        gtest_discover_tests(${target})
    endif()
endfunction()
