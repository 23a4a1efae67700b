# SPDX-License-Identifier: MIT
# Every test carries one of four labels, so that a part of the suite runs alone: unit (the pure
# libraries and the command line: no display, no Wine, no packaging tools; "ctest -L unit" in a
# distribution's build chroot), gui (the window, offscreen or in Xvfb), system (the package, a
# clipboard manager, Wayland) and windows (the Windows variants).

# Adds the test "NAME" with the label "LABEL", passing the other arguments to add_test:
# quindle_add_test(NAME cli_test LABEL unit COMMAND cli_test).
function(quindle_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 _test "" "NAME;LABEL" "")
    if(NOT _test_LABEL MATCHES "^(unit|gui|system|windows)$")
        message(FATAL_ERROR "test ${_test_NAME}: the label '${_test_LABEL}' is not one of unit, gui, system and windows")
    endif()
    add_test(NAME ${_test_NAME} ${_test_UNPARSED_ARGUMENTS})
    set_tests_properties(${_test_NAME} PROPERTIES LABELS ${_test_LABEL})
endfunction()
