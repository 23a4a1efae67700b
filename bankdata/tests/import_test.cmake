# SPDX-License-Identifier: MIT
# Runs quindle-import-banks on copies of a small data folder and compares what it writes with the
# expected files in fixtures/import/, one import after another. Every refused file leaves the data
# folder byte for byte as it was, with no file beside the two.
# Usage: cmake -DIMPORT=quindle-import-banks -DFIXTURES=fixtures -DGENERATOR=generate_tables.cmake -DDESCRIPTION=banktable.cmake -DWORK=dir -P import_test.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURES}/import/data" DESTINATION "${WORK}")
# An older edition by its name, with the content of the current one.
file(COPY_FILE "${FIXTURES}/blz_2026_12_08_current.txt" "${WORK}/blz_2025_03_03.txt")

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

# Checks that the data folder holds the two files of fixtures/import/"expected" and nothing else.
function(expectData expected)
    foreach(file banks.tsv banks-edition.txt)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/data/${file}" "${FIXTURES}/import/${expected}/${file}" RESULT_VARIABLE different)
        if(different)
            file(READ "${WORK}/data/${file}" written)
            message(FATAL_ERROR "${file} is not as in ${expected}/:\n${written}")
        endif()
    endforeach()
    file(GLOB present RELATIVE "${WORK}/data" "${WORK}/data/*")
    list(SORT present)
    if(NOT present STREQUAL "banks-edition.txt;banks.tsv")
        message(FATAL_ERROR "the data folder holds ${present}")
    endif()
    # The build turns the table into source without complaint.
    execute_process(COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${DESCRIPTION} -DBANKS=${WORK}/data/banks.tsv -DEDITION=${WORK}/data/banks-edition.txt -DOUTPUT=${WORK}/banktable.cpp
        -P "${GENERATOR}" RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "the bank table generator refuses the written table: ${error}")
    endif()
endfunction()

# The date comes from the file's name; the IBAN rules from the file.
import(0 "blz_2026_12_08_current.txt: 9 bank codes valid from 2026-12-08, with IBAN rules; 3 added, 2 removed, 2 changed"
    "${FIXTURES}/blz_2026_12_08_current.txt")
expectData(after-current)

# Refuses "bankFile" (with the arguments after "message") with "message", the data left as it was.
function(refuse bankFile message)
    import(1 "quindle-import-banks: ${message}" "${bankFile}" ${ARGN})
    expectData(after-current)
endfunction()

refuse("${FIXTURES}/blz-older-layout.txt"
    "${FIXTURES}/blz-older-layout.txt: the name holds no date from which the file is valid; give it with --valid-from YYYY-MM-DD")
refuse("${FIXTURES}/blz-older-layout.txt" "--valid-from 2027-02-30: not a date of the form YYYY-MM-DD" --valid-from 2027-02-30)
refuse("${FIXTURES}/empty.txt" "${FIXTURES}/empty.txt: empty" --valid-from 2027-03-08)
# Every bank with an umlaut in its name would be lost.
refuse("${FIXTURES}/blz_2026_12_08_utf8.txt" "${FIXTURES}/blz_2026_12_08_utf8.txt: saved as UTF-8, not in the Bundesbank's ISO 8859-1; download it again or convert it back (iconv -f UTF-8 -t ISO-8859-1)")
# One bank would be lost.
refuse("${FIXTURES}/blz_2026_12_08_truncated.txt"
    "${FIXTURES}/blz_2026_12_08_truncated.txt: line 11 is not a record (1 such line); nothing imported")
refuse("${FIXTURES}/bad_lines.txt" "${FIXTURES}/bad_lines.txt: line 3 is not a record (3 such lines); nothing imported"
    --valid-from 2027-06-14)
# Older editions, by the name or by the command line.
refuse("${WORK}/blz_2025_03_03.txt" "${WORK}/blz_2025_03_03.txt: older than the built-in bank data of 2026-12-08; give --force to import it all the same")
refuse("${FIXTURES}/blz_2026_12_08_current.txt"
    "${FIXTURES}/blz_2026_12_08_current.txt: older than the built-in bank data of 2026-12-08; give --force to import it all the same"
    --valid-from 2020-01-01)

# The edition file cannot be written (its temporary's name is taken by a folder): the table is not
# replaced either.
file(MAKE_DIRECTORY "${WORK}/data/banks-edition.txt.new/taken")
import(1 "quindle-import-banks: ${WORK}/data/banks-edition.txt.new: cannot be written; the data is as it was" "${FIXTURES}/blz-older-layout.txt"
    --valid-from 2027-03-08)
file(REMOVE_RECURSE "${WORK}/data/banks-edition.txt.new")
expectData(after-current)

# The older layout has no IBAN rules: the table's rules and their edition stay.
import(0 "blz-older-layout.txt: 3 bank codes valid from 2027-03-08, without IBAN rules; 1 added, 7 removed, 0 changed"
    "${FIXTURES}/blz-older-layout.txt" --valid-from 2027-03-08)
expectData(after-older)

# Forced, an older edition replaces newer data and sets the editions back.
import(0 "blz_2025_03_03.txt: 9 bank codes valid from 2025-03-03, with IBAN rules; 7 added, 1 removed, 0 changed" "${WORK}/blz_2025_03_03.txt" --force)
expectData(after-forced)
