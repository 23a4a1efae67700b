# SPDX-License-Identifier: MIT
# Runs quindle-import-banks on copies of a small data folder and compares what it writes with the
# expected files in fixtures/import/, one import after another; a refused file leaves all as it was.
# Usage: cmake -DIMPORT=quindle-import-banks -DFIXTURES=fixtures -DGENERATOR=generate_table.cmake -DWORK=dir -P import_test.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURES}/import/data" DESTINATION "${WORK}")

# Runs the command with the arguments after "expectedResult" and checks its exit status and output.
function(import expectedResult expectedOutput)
    execute_process(COMMAND "${IMPORT}" ${ARGN} --data "${WORK}/data" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(STRIP "${output}" output)
    if(NOT result STREQUAL expectedResult)
        message(FATAL_ERROR "quindle-import-banks ${ARGN}: exit status ${result} instead of ${expectedResult}: ${output}")
    endif()
    if(NOT output STREQUAL expectedOutput)
        message(FATAL_ERROR "quindle-import-banks ${ARGN} said\n  ${output}\ninstead of\n  ${expectedOutput}")
    endif()
endfunction()

function(expectData expected)
    foreach(file banks.tsv banks-edition.txt)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/data/${file}" "${FIXTURES}/import/${expected}/${file}" RESULT_VARIABLE different)
        if(different)
            file(READ "${WORK}/data/${file}" written)
            message(FATAL_ERROR "${file} is not as in ${expected}/:\n${written}")
        endif()
    endforeach()
    # The build turns the table into source without complaint.
    execute_process(COMMAND ${CMAKE_COMMAND} -DBANKS=${WORK}/data/banks.tsv -DEDITION=${WORK}/data/banks-edition.txt -DOUTPUT=${WORK}/banktable.cpp
        -P "${GENERATOR}" RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "generate_table.cmake refuses the written table: ${error}")
    endif()
endfunction()

# The date comes from the file's name; the IBAN rules from the file.
import(0 "blz_2026_12_08_current.txt: 9 bank codes valid from 2026-12-08, with IBAN rules; 0 lines skipped; 3 added, 2 removed, 2 changed"
    "${FIXTURES}/blz_2026_12_08_current.txt")
expectData(after-current)

# Neither the name nor the command line says from when the file is valid.
import(1 "quindle-import-banks: ${FIXTURES}/blz-older-layout.txt: the name holds no date from which the file is valid; give it with --valid-from YYYY-MM-DD"
    "${FIXTURES}/blz-older-layout.txt")
import(1 "quindle-import-banks: --valid-from 2027-02-30: not a date of the form YYYY-MM-DD" "${FIXTURES}/blz-older-layout.txt" --valid-from 2027-02-30)
import(1 "quindle-import-banks: ${FIXTURES}/empty.txt: the bank code file is empty" "${FIXTURES}/empty.txt" --valid-from 2027-03-08)
expectData(after-current)

# The older layout has no IBAN rules: the table's rules and their edition stay.
import(0 "blz-older-layout.txt: 3 bank codes valid from 2027-03-08, without IBAN rules; 0 lines skipped; 1 added, 7 removed, 0 changed"
    "${FIXTURES}/blz-older-layout.txt" --valid-from 2027-03-08)
expectData(after-older)

# Skipped lines are counted, and the first one named.
import(0 "bad_lines.txt: 2 bank codes valid from 2027-06-14, with IBAN rules; 3 lines skipped (the first is line 3); 1 added, 2 removed, 0 changed"
    "${FIXTURES}/bad_lines.txt" --valid-from 2027-06-14)
