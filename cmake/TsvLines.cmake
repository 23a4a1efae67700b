# SPDX-License-Identifier: MIT
# Reading the project's tab-separated data files in the generators that turn them into C++ source.
# A semicolon or a bracket in a field would split or join the items of a CMake list, so they stand
# as placeholders from reading a file until a field is written out as a C++ string.

# Reads the lines of "file" after its header into the list "out"; the header must be "header".
function(read_tsv_lines file header out)
    file(READ "${file}" _content)
    string(REPLACE ";" "@semicolon@" _content "${_content}")
    string(REPLACE "[" "@open@" _content "${_content}")
    string(REPLACE "]" "@close@" _content "${_content}")
    string(REPLACE "\r" "" _content "${_content}")
    string(REGEX REPLACE "\n$" "" _content "${_content}")
    string(REPLACE "\n" ";" _lines "${_content}")
    list(POP_FRONT _lines _header)
    if(NOT _header STREQUAL "${header}")
        message(FATAL_ERROR "${file}: unexpected header '${_header}'")
    endif()
    set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

# Turns the field in the variable "name" into the contents of a C++ string literal.
function(tsv_field_to_cpp name)
    set(_field "${${name}}")
    string(REPLACE "@semicolon@" ";" _field "${_field}")
    string(REPLACE "@open@" "[" _field "${_field}")
    string(REPLACE "@close@" "]" _field "${_field}")
    string(REPLACE "\\" "\\\\" _field "${_field}")
    string(REPLACE "\"" "\\\"" _field "${_field}")
    set(${name} "${_field}" PARENT_SCOPE)
endfunction()
