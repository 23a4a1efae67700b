# SPDX-License-Identifier: MIT
# The Windows package, from one folder of files: a zip to unpack and run, and an installer made by
# NSIS (packaging/windows/quindle.nsi). The folder holds both programs stripped, the README for
# Windows users and the licences (Quindle's with the bank data notice, Qt's with its source), as
# text with Windows line ends. `cmake --build BUILD --target windows_package` writes both into
# QUINDLE_DIST_DIR (scripts/build-windows.sh does that).
set(QUINDLE_DIST_DIR ${PROJECT_SOURCE_DIR}/dist CACHE PATH "Where the Windows zip and installer are written")
set(_packageRoot ${PROJECT_BINARY_DIR}/package)
set(_packageName quindle-${QUINDLE_VERSION_TEXT})
set(_stage ${_packageRoot}/${_packageName})
set(_texts ${_packageRoot}/texts)
set(_distName quindle-${QUINDLE_VERSION_TEXT}-windows-x64)
# The version of the Qt that quindle.exe links, for the texts (window/ found it in its own scope).
find_package(Qt6 REQUIRED COMPONENTS Core)
set(QT_VERSION ${Qt6_VERSION})

# Texts with Windows line ends; the licence file is the one of the Linux package
# (cmake/Install.cmake), which carries the bank data notice.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${_texts}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Qt.txt.in ${_texts}/licenses/Qt.txt @ONLY NEWLINE_STYLE CRLF)
set(_copies
    "${PROJECT_BINARY_DIR}/data/copyright=LICENSE.txt"
    "${PROJECT_SOURCE_DIR}/packaging/windows/qt/LGPL-3.0-only.txt=licenses/LGPL-3.0-only.txt"
    "${PROJECT_SOURCE_DIR}/packaging/windows/qt/GPL-3.0-only.txt=licenses/GPL-3.0-only.txt"
    "${PROJECT_SOURCE_DIR}/packaging/windows/qt/qt6-base-copyright=licenses/qt6-base-copyright.txt")
foreach(_copy IN LISTS _copies)
    string(REPLACE "=" ";" _copy "${_copy}")
    list(GET _copy 0 _from)
    list(GET _copy 1 _to)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_from})
    file(READ ${_from} _text)
    string(REPLACE "\r\n" "\n" _text "${_text}")
    string(REPLACE "\n" "\r\n" _text "${_text}")
    file(WRITE ${_packageRoot}/converted/${_to} "${_text}")
    file(COPY_FILE ${_packageRoot}/converted/${_to} ${_texts}/${_to} ONLY_IF_DIFFERENT)
endforeach()

find_program(MAKENSIS makensis REQUIRED)
set(_zip ${QUINDLE_DIST_DIR}/${_distName}.zip)
set(_setup ${QUINDLE_DIST_DIR}/${_distName}-setup.exe)
add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}/licenses ${QUINDLE_DIST_DIR}
    COMMAND ${CMAKE_STRIP} -o ${_stage}/quindle.exe $<TARGET_FILE:quindle>
    COMMAND ${CMAKE_STRIP} -o ${_stage}/quindle-iban.exe $<TARGET_FILE:quindle-iban>
    COMMAND ${CMAKE_COMMAND} -E copy ${_texts}/README.txt ${_texts}/LICENSE.txt ${_stage}/
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${_texts}/licenses ${_stage}/licenses
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_zip} ${_setup}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${_zip} --format=zip ${_packageName}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${QUINDLE_VERSION_TEXT} -DVERSION_NUMBERS=${PROJECT_VERSION}
        -DSTAGE=${_stage} -DICON=${QUINDLE_ICON_DIR}/quindle.ico -DOUTFILE=${_setup} ${PROJECT_SOURCE_DIR}/packaging/windows/quindle.nsi
    WORKING_DIRECTORY ${_packageRoot}
    DEPENDS quindle quindle-iban icons
    COMMENT "Writing ${_distName}.zip and ${_distName}-setup.exe"
    VERBATIM)
