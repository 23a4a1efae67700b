# SPDX-License-Identifier: MIT
# Writes tables of the project's tab-separated data files as C++ source, so that the program
# carries them without parsing anything. What is read and written is described apart, one
# description per generated file (bankdata/banktable.cmake, iban/countrytable.cmake,
# ibanrules/ruletables.cmake); this script reads, checks and writes for all of them.
cmake_minimum_required(VERSION 3.21)
# Usage: cmake -DDESCRIPTION=description.cmake -DOUTPUT=table.cpp [-DNAME=VALUE ...] -P generate_tables.cmake
# The description, included here, sees the NAME=VALUE given and sets:
#   tables               the names of the tables it reads
#   <table>_file         the file of the table, a header line and then one row per line
#   <table>_header       the names of its columns, a CMake list; the file's header must be them
#   <table>_key          how many leading columns make a row's key; a key listed twice is an error
#   <table>_formats      the ways a row is written; each <table>_<format> is a C++ initializer in
#                        which @name@ stands for the field as the contents of a C++ string, and
#                        #name# for it as code (digits without their leading zeros, which would make
#                        them octal; anything else as it is)
#   column_<column>      a regular expression that every field of the column matches whole
#   check_<table>_row    optionally, a macro that judges a row beyond its columns: it sees the fields
#                        as field_<column>, and may set further field_<name> for the formats
#   text                 the file to write, in which @<table>.<format>@ stands for the table's rows
#                        written in that format, one per line
# The rows are written sorted by their lines, which is the order of their keys: every table's key
# leads its rows, in fields of one width.

# A semicolon, a bracket or a backslash in a field would split, join or escape the items of a CMake
# list: they stand as placeholders from reading a file until a field is written out.
function(read_rows file header out)
    file(READ "${file}" _content)
    string(REPLACE "\\" "@backslash@" _content "${_content}")
    string(REPLACE ";" "@semicolon@" _content "${_content}")
    string(REPLACE "[" "@open@" _content "${_content}")
    string(REPLACE "]" "@close@" _content "${_content}")
    string(REPLACE "\r" "" _content "${_content}")
    string(REGEX REPLACE "\n$" "" _content "${_content}")
    string(REPLACE "\n" ";" _lines "${_content}")
    list(POP_FRONT _lines _header)
    string(REPLACE ";" "\t" _expected "${header}")
    if(NOT _header STREQUAL _expected)
        message(FATAL_ERROR "${file}: the header '${_header}' is not '${_expected}'")
    endif()
    list(SORT _lines)
    set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

# Returns in "out" the field "field" as the file has it, for a message.
function(as_text field out)
    string(REPLACE "@semicolon@" ";" field "${field}")
    string(REPLACE "@open@" "[" field "${field}")
    string(REPLACE "@close@" "]" field "${field}")
    string(REPLACE "@backslash@" "\\" field "${field}")
    set(${out} "${field}" PARENT_SCOPE)
endfunction()

# Returns in "out" the field "field" as the contents of a C++ string literal.
function(as_string field out)
    as_text("${field}" field)
    string(REPLACE "\\" "\\\\" field "${field}")
    string(REPLACE "\"" "\\\"" field "${field}")
    set(${out} "${field}" PARENT_SCOPE)
endfunction()

# Returns in "out" the field "field" as code: digits without their leading zeros.
function(as_code field out)
    if(field MATCHES "^0*([0-9]+)$")
        set(field "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${field}" PARENT_SCOPE)
endfunction()

# Returns in "out" the initializer "format" cut into its pieces: text, and the placeholders.
function(cut_format format out)
    string(REGEX MATCHALL "[@#][a-z_]+[@#]|[^@#]+|[@#]" _pieces "${format}")
    set(${out} "${_pieces}" PARENT_SCOPE)
endfunction()

# Returns in "out" the initializer cut into "pieces" with the fields field_<name> in place of their
# placeholders, each filled in once, so that a field's text is never taken for a placeholder.
function(write_row pieces out)
    set(_row "")
    foreach(_piece IN LISTS pieces)
        if(_piece MATCHES "^@([a-z_]+)@$")
            as_string("${field_${CMAKE_MATCH_1}}" _value)
        elseif(_piece MATCHES "^#([a-z_]+)#$")
            as_code("${field_${CMAKE_MATCH_1}}" _value)
        else()
            set(_value "${_piece}")
        endif()
        string(APPEND _row "${_value}")
    endforeach()
    set(${out} "${_row}" PARENT_SCOPE)
endfunction()

include("${DESCRIPTION}")

foreach(_table IN LISTS tables)
    set(_file "${${_table}_file}")
    set(_header "${${_table}_header}")
    list(LENGTH _header _columnCount)
    read_rows("${_file}" "${_header}" _lines)
    foreach(_format IN LISTS ${_table}_formats)
        cut_format("${${_table}_${_format}}" _pieces_${_format})
        set(_rows_${_format} "")
    endforeach()
    set(_previousKey "")
    foreach(_line IN LISTS _lines)
        # Empty fields keep their place: tabs become semicolons.
        string(REPLACE "\t" ";" _fields "${_line}")
        list(LENGTH _fields _count)
        if(NOT _count EQUAL _columnCount)
            string(REPLACE ";" "\t" _line "${_line}")
            as_text("${_line}" _line)
            message(FATAL_ERROR "${_file}: a line with ${_count} fields instead of ${_columnCount}: ${_line}")
        endif()
        set(_key "")
        set(_index 0)
        foreach(_column IN LISTS _header)
            list(GET _fields ${_index} field_${_column})
            if(NOT field_${_column} MATCHES "^(${column_${_column}})$")
                as_text("${field_${_column}}" _value)
                message(FATAL_ERROR "${_file}: '${_value}' is not a value of the column ${_column} (${column_${_column}})")
            endif()
            if(_index LESS ${_table}_key)
                list(APPEND _key "${field_${_column}}")
            endif()
            math(EXPR _index "${_index} + 1")
        endforeach()
        if(_key STREQUAL _previousKey)
            list(JOIN _key " " _key)
            message(FATAL_ERROR "${_file}: the key '${_key}' is listed twice")
        endif()
        set(_previousKey "${_key}")
        if(COMMAND check_${_table}_row)
            cmake_language(CALL check_${_table}_row)
        endif()
        foreach(_format IN LISTS ${_table}_formats)
            write_row("${_pieces_${_format}}" _row)
            string(APPEND _rows_${_format} "    ${_row},\n")
        endforeach()
    endforeach()
    foreach(_format IN LISTS ${_table}_formats)
        string(REPLACE "@${_table}.${_format}@" "${_rows_${_format}}" text "${text}")
    endforeach()
endforeach()

get_filename_component(_descriptionName "${DESCRIPTION}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Generated by generate_tables.cmake as ${_descriptionName} describes: do not edit.\n${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
