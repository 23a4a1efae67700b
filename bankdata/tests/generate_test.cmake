# SPDX-License-Identifier: MIT
# The bank table generator on a table whose names hold what CMake's lists and C++ strings treat
# specially (semicolons, brackets, quotes, backslashes), with CRLF line ends and empty fields.
# Usage: cmake -DGENERATOR=generate_table.cmake -DFIXTURES=fixtures/generate -DWORK=dir -P generate_test.cmake
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -DBANKS=${FIXTURES}/banks.tsv -DEDITION=${FIXTURES}/banks-edition.txt -DOUTPUT=${WORK}/banktable.cpp
    -P ${GENERATOR} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${_result}")
endif()
file(READ "${WORK}/banktable.cpp" _source)
foreach(_expected
        [[{"09", "Bank; mit [Klammer] \"Zitat\" \\ Ende", "ABCDEFGHXXX", 0, false, "10000000", {}, {}},]]
        [[{"", "Zweite ]Bank[", "", -1, false, "10000001", {}, {}},]])
    string(FIND "${_source}" "${_expected}" _at)
    if(_at EQUAL -1)
        message(FATAL_ERROR "the generated table lacks the line ${_expected}:\n${_source}")
    endif()
endforeach()
