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

add_test(NAME windows_under_wine
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-wine-tests.sh ${_windowsBuild}
        ${_windowsBuild}/registry/tests/registry_windows_test.exe
        ${_windowsBuild}/registry/tests/registry_test.exe
        ${_windowsBuild}/version/tests/progver_test.exe
        ${_windowsBuild}/digits/tests/digits_test.exe
        ${_windowsBuild}/iban/tests/iban_test.exe
        ${_windowsBuild}/bankdata/tests/bankdata_test.exe
        ${_windowsBuild}/checkdigits/tests/checkdigits_test.exe
        ${_windowsBuild}/bankdata/tests/bundesbankfile_test.exe
        ${_windowsBuild}/ibanrules/tests/ibanrules_test.exe
        ${_windowsBuild}/account/tests/account_test.exe
        ${_windowsBuild}/account/tests/givenibanverdict_test.exe)
set_tests_properties(windows_under_wine PROPERTIES TIMEOUT 600)
