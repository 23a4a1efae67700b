# SPDX-License-Identifier: MIT
# The bank table generator on a table whose names hold what CMake's lists and C++ strings treat
# specially (semicolons, brackets, quotes, backslashes, one before a tab), with CRLF line ends and
# empty fields.
# Usage: cmake -DGENERATOR=generate_tables.cmake -DDESCRIPTION=banktable.cmake -DFIXTURES=fixtures/generate -DWORK=dir -P generate_test.cmake
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${DESCRIPTION} -DBANKS=${FIXTURES}/banks.tsv -DEDITION=${FIXTURES}/banks-edition.txt -DOUTPUT=${WORK}/banktable.cpp
    -P ${GENERATOR} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${_result}")
endif()
file(READ "${WORK}/banktable.cpp" _source)
foreach(_expected
        [[{"09", "Bank; mit [Klammer] \"Zitat\" \\ Ende", "ABCDEFGHXXX", 0, false, "10000000", {}, {}},]]
        [[{"", "Zweite ]Bank[", "", -1, false, "10000001", {}, {}},]]
        [[{"", "Ende mit \\", "", -1, false, "10000002", {}, {}},]])
    string(FIND "${_source}" "${_expected}" _at)
    if(_at EQUAL -1)
        message(FATAL_ERROR "the generated table lacks the line ${_expected}:\n${_source}")
    endif()
endforeach()

# A table the build must not turn into source: each line names what is wrong with it.
set(_header "bank_code\tname\tbic\tcheck_method\tiban_rule\n")
foreach(_case
        "10000000\tBank\tABCDEFGHXXX\t09\t\n10000000\tNoch eine\t\t09\t\n|the key '10000000' is listed twice"
        "1000000O\tBank\tABCDEFGHXXX\t09\t\n|'1000000O' is not a value of the column bank_code"
        "10000000\tBank\tABCDEFGHXXX\t09\n|a line with 4 fields instead of 5"
        "10000000\tBank\tABCDEFGHXXX\t09\t0001\n|'0001' is not a value of the column iban_rule")
    string(REPLACE "|" ";" _case "${_case}")
    list(GET _case 0 _rows)
    list(GET _case 1 _expected)
    file(WRITE "${WORK}/broken.tsv" "${_header}${_rows}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${DESCRIPTION} -DBANKS=${WORK}/broken.tsv -DEDITION=${FIXTURES}/banks-edition.txt
        -DOUTPUT=${WORK}/broken.cpp -P ${GENERATOR} RESULT_VARIABLE _result ERROR_VARIABLE _error)
    string(REGEX REPLACE "[ \n]+" " " _error "${_error}") # as CMake wraps it
    string(FIND "${_error}" "${_expected}" _at)
    if(_result EQUAL 0 OR _at EQUAL -1 OR EXISTS "${WORK}/broken.cpp")
        message(FATAL_ERROR "the generator took a broken table (status ${_result}), or did not say \"${_expected}\":\n${_error}")
    endif()
endforeach()
