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

# The Windows package that scripts/build-windows.sh writes into dist/, under Wine in Xvfb: the
# window, the command line (its CSV output compared byte for byte with this build's), a member
# list converted from the window, the installer. Asked for by -DQUINDLE_WINDOWS_PACKAGE_TESTS=ON
# after that script has run (.ci/run does both), as the package takes minutes to build.
option(QUINDLE_WINDOWS_PACKAGE_TESTS "With the Wine tests: test the Windows zip and installer in dist/ (made by scripts/build-windows.sh)" OFF)
if(QUINDLE_WINDOWS_PACKAGE_TESTS)
    set(QUINDLE_WINDOWS_DIST ${PROJECT_SOURCE_DIR}/dist CACHE PATH "Where scripts/build-windows.sh wrote the Windows zip and installer")
    set(_windowsPackage ${QUINDLE_WINDOWS_DIST}/quindle-${QUINDLE_VERSION_TEXT}-windows-x64)
    set(_windowsPackageTests ${PROJECT_SOURCE_DIR}/packaging/windows/tests)
    add_test(NAME windows_window
        COMMAND bash ${_windowsPackageTests}/window_wine.sh ${_windowsPackage}.zip ${QUINDLE_VERSION_TEXT} ${PROJECT_SOURCE_DIR}/bankdata/tests/fixtures)
    add_test(NAME windows_cli
        COMMAND bash ${_windowsPackageTests}/cli_wine.sh ${_windowsPackage}.zip $<TARGET_FILE:quindle-iban> ${PROJECT_SOURCE_DIR}/cli/tests/data
            ${PROJECT_SOURCE_DIR}/bankdata/tests/fixtures)
    add_test(NAME windows_installer COMMAND bash ${_windowsPackageTests}/installer_wine.sh ${_windowsPackage}-setup.exe ${QUINDLE_VERSION_TEXT})
    # A member list given to quindle.exe, as Windows passes a file dropped on it or opened with it.
    add_test(NAME windows_conversion COMMAND bash ${_windowsPackageTests}/conversion_wine.sh ${_windowsPackage}.zip ${PROJECT_SOURCE_DIR}/cli/tests/data)
    set_tests_properties(windows_window windows_cli windows_installer windows_conversion PROPERTIES LABELS windows TIMEOUT 600)
endif()
