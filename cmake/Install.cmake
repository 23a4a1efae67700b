# SPDX-License-Identifier: MIT
# Installing: the command line with its manual page, the copyright file and the changelog, always;
# the window, where it is built, as a desktop application (its executable, menu entry, icon in the
# hicolor theme and AppStream metadata, all under one application id); and a Debian package of it.
if(NOT QUINDLE_GUI AND NOT TARGET quindle-iban)
    return() # the Windows build of the pure libraries alone installs nothing
endif()
include(GNUInstallDirs)

set(_manPages "")
if(TARGET quindle-iban)
    install(TARGETS quindle-iban RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND _manPages quindle-iban.1)
endif()
if(QUINDLE_GUI)
    configure_file(${PROJECT_SOURCE_DIR}/data/quindle.desktop.in ${PROJECT_BINARY_DIR}/data/${QUINDLE_APP_ID}.desktop @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/data/quindle.metainfo.xml.in ${PROJECT_BINARY_DIR}/data/${QUINDLE_APP_ID}.metainfo.xml @ONLY)
    install(TARGETS quindle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND _manPages quindle.1)
    install(FILES ${PROJECT_BINARY_DIR}/data/${QUINDLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_BINARY_DIR}/data/${QUINDLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 32 48 64 128)
        install(FILES ${QUINDLE_ICON_DIR}/quindle-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUINDLE_APP_ID}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/data/quindle.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUINDLE_APP_ID}.svg)
endif()

# The copyright file: the program's licence, then the notice that the built-in bank data must carry,
# with the editions of that data as data/banks-edition.txt records them.
set(_copyrightSources ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/data/bank-data-notice.txt ${PROJECT_SOURCE_DIR}/data/banks-edition.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_copyrightSources})
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _license)
file(READ ${PROJECT_SOURCE_DIR}/data/bank-data-notice.txt _bankNotice)
file(STRINGS ${PROJECT_SOURCE_DIR}/data/banks-edition.txt _editionLines REGEX "^[a-z_]+=")
foreach(_line IN LISTS _editionLines)
    string(REGEX MATCH "^([a-z_]+)=(.*)$" _ "${_line}")
    set(_edition_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/data/copyright CONTENT "${_license}
Bank data
=========

${_bankNotice}
The bank data built into this version: names and BICs valid from ${_edition_names},
check-digit methods from ${_edition_check_methods}, IBAN rules from ${_edition_iban_rules} (the days from
which the Bundesbank's files were valid).

IBAN formats
============

The IBAN formats of other countries (length and format of the account part) are facts of SWIFT's
IBAN registry, as carried by ibantools 4.5.4 (MIT licence) and python-stdnum 1.18 (LGPL-2.1 or
later, whose text is in /usr/share/common-licenses/LGPL-2.1 on Debian systems); no code of either
is included.
" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The changelog and the manual pages carry the project's version; Debian wants them compressed,
# without a time stamp inside.
foreach(file changelog ${_manPages})
    configure_file(${PROJECT_SOURCE_DIR}/data/${file}.in ${PROJECT_BINARY_DIR}/data/${file} @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/data/${file}.gz
        COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/data/${file} > ${PROJECT_BINARY_DIR}/data/${file}.gz
        DEPENDS ${PROJECT_BINARY_DIR}/data/${file})
    list(APPEND _compressedDocs ${PROJECT_BINARY_DIR}/data/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${_compressedDocs})
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(page ${_manPages})
    install(FILES ${PROJECT_BINARY_DIR}/data/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quindle)
set(CPACK_PACKAGE_VERSION ${QUINDLE_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR Kestmoor)
set(CPACK_PACKAGE_CONTACT "Quindle developers <quindle@kestmoor.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "computes the IBAN of a German bank account")
set(CPACK_PACKAGE_DESCRIPTION "Quindle turns a German bank code (Bankleitzahl) and account number into the\n International Bank Account Number while you type, in its electronic form,\n ready to copy, and in its paper form, in groups of four. The command quindle-iban\n gives the same answers on the command line, for one account or a CSV file of them.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestmoor.de/quindle")
if(QUINDLE_GUI)
    # The xcb platform plugin is not a linked library, so shlibdeps cannot find it.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation")
endif()
include(CPack)

if(BUILD_TESTING)
    # Needs Debian's packaging tools (lintian, dpkg-dev) and, with the window, the desktop's validators.
    add_test(NAME package
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-package.sh ${PROJECT_BINARY_DIR} ${QUINDLE_APP_ID} ${QUINDLE_VERSION_TEXT} ${QUINDLE_PACKAGE_VERSION}
            $<IF:$<BOOL:${QUINDLE_GUI}>,window,command-line>)
    set_tests_properties(package PROPERTIES TIMEOUT 300 LABELS system)
    # The Windows resource scripts (version block and icon group) compile with mingw-w64's windres.
    find_program(QUINDLE_WINDRES x86_64-w64-mingw32-windres)
    if(QUINDLE_GUI AND QUINDLE_WINDRES AND QUINDLE_ICO_MADE)
        add_test(NAME windows_resources
            COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}
                sh -c "${QUINDLE_WINDRES} ${QUINDLE_VERSION_RESOURCE} -o version_rc.o && ${QUINDLE_WINDRES} ${QUINDLE_CLI_VERSION_RESOURCE} -o version_cli_rc.o && ${QUINDLE_WINDRES} ${QUINDLE_ICON_RESOURCE} -o icon_rc.o")
        set_tests_properties(windows_resources PROPERTIES LABELS windows)
    endif()
endif()
