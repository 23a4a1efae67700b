# SPDX-License-Identifier: MIT
# The Windows variants of the pure libraries (the registry through advapi32, the version from the
# executable's resource) are cross-compiled with mingw-w64 into a build tree of their own, and
# their tests run under Wine in a throwaway prefix.
include(ExternalProject)

set(_windowsBuild ${CMAKE_BINARY_DIR}/windows)
ExternalProject_Add(windows_tests
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${_windowsBuild}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
        -DCMAKE_BUILD_TYPE=Release
        -DQUINDLE_GUI=OFF
        -DQUINDLE_WINE_TESTS=OFF
        -DBUILD_TESTING=ON
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)

# Every test of the cross build whose command is a Windows program runs under Wine: the tests'
# own CMakeLists.txt name them, and run-wine-tests.sh asks that build's CTest for them.
add_test(NAME windows_under_wine COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-wine-tests.sh ${_windowsBuild})
set_tests_properties(windows_under_wine PROPERTIES TIMEOUT 600 LABELS windows)
