# SPDX-License-Identifier: MIT
# Writes the IBAN rules' tables as C++ source, so that the program carries them without parsing anything.
cmake_minimum_required(VERSION 3.21)
# Usage: cmake -DTABLE_DIR=data/iban-rules -DOUTPUT=ruletables.cpp -P generate_tables.cmake
# Every file NAME.tsv in TABLE_DIR becomes one sorted array, reachable through the span named NAME
# in camel case (rule-0004-special-accounts.tsv: rule0004SpecialAccounts); its header line decides
# the record type (see ruletables.h). The rows are sorted here, so the program can search them by
# halving; a key listed twice is an error.

# The digits a column holds.
set(_width_bank_code 8)
set(_width_replacement_bank_code 8)
set(_width_account_number 10)
set(_width_replacement_account_number 10)
set(_width_account_prefix 3)
set(_width_rule 6)

# Per header: the record type, how many leading columns make the key, and each row's initializer
# (@0@ ... @3@ stand for the columns as quoted digits, #0# ... #3# for their numbers). The keys are
# numbers, so that the program searches them without comparing texts.
set(_kinds
    "account_number\treplacement_account_number|SpecialAccount|1|{0, #0#, {}, \"@1@\"}"
    "bank_code\taccount_number\treplacement_account_number|SpecialAccount|2|{#0#, #1#, {}, \"@2@\"}"
    "bank_code\taccount_number\treplacement_bank_code\treplacement_account_number|SpecialAccount|2|{#0#, #1#, \"@2@\", \"@3@\"}"
    "account_prefix\tbank_code|PrefixBankCode|1|{#0#, \"@1@\"}"
    "rule\tbank_code|BankCodeReplacement|1|{#0#, \"@1@\"}"
    "bank_code|std::uint32_t|1|#0#"
    "account_number|std::uint64_t|1|#0#")

file(GLOB _files "${TABLE_DIR}/*.tsv")
list(SORT _files)
set(_body "")
foreach(_file IN LISTS _files)
    get_filename_component(_base "${_file}" NAME_WE)
    # rule-0004-special-accounts -> rule0004SpecialAccounts
    string(REPLACE "-" ";" _parts "${_base}")
    list(POP_FRONT _parts _name)
    foreach(_part IN LISTS _parts)
        string(SUBSTRING "${_part}" 0 1 _first)
        string(SUBSTRING "${_part}" 1 -1 _rest)
        string(TOUPPER "${_first}" _first)
        string(APPEND _name "${_first}${_rest}")
    endforeach()

    file(STRINGS "${_file}" _lines)
    list(POP_FRONT _lines _header)
    set(_type "")
    foreach(_kind IN LISTS _kinds)
        string(REPLACE "|" ";" _kind "${_kind}")
        list(GET _kind 0 _kindHeader)
        if(_header STREQUAL _kindHeader)
            list(GET _kind 1 _type)
            list(GET _kind 2 _keyColumns)
            list(GET _kind 3 _pattern)
        endif()
    endforeach()
    if(_type STREQUAL "")
        message(FATAL_ERROR "${_file}: unknown header '${_header}'")
    endif()
    string(REPLACE "\t" ";" _columns "${_header}")
    list(LENGTH _columns _columnCount)

    list(SORT _lines)
    set(_rows "")
    set(_previousKey "")
    foreach(_line IN LISTS _lines)
        string(REPLACE "\t" ";" _fields "${_line}")
        list(LENGTH _fields _count)
        if(NOT _count EQUAL _columnCount)
            message(FATAL_ERROR "${_file}: a line with ${_count} fields instead of ${_columnCount}: ${_line}")
        endif()
        set(_row "${_pattern}")
        set(_key "")
        math(EXPR _last "${_columnCount} - 1")
        foreach(_i RANGE ${_last})
            list(GET _columns ${_i} _column)
            list(GET _fields ${_i} _field)
            if(NOT _field MATCHES "^[0-9]+$")
                message(FATAL_ERROR "${_file}: '${_field}' in column ${_column} is not digits")
            endif()
            string(LENGTH "${_field}" _width)
            if(NOT _width EQUAL _width_${_column})
                message(FATAL_ERROR "${_file}: '${_field}' in column ${_column} is not ${_width_${_column}} digits")
            endif()
            string(REPLACE "@${_i}@" "${_field}" _row "${_row}")
            # Without its leading zeros, which would make the literal octal (a rule: rule * 100 + version).
            string(REGEX MATCH "[1-9][0-9]*" _number "${_field}")
            if(_number STREQUAL "")
                set(_number 0)
            endif()
            string(REPLACE "#${_i}#" "${_number}" _row "${_row}")
            if(_i LESS _keyColumns)
                string(APPEND _key "${_field} ")
            endif()
        endforeach()
        if(_key STREQUAL _previousKey)
            message(FATAL_ERROR "${_file}: '${_key}' is listed twice")
        endif()
        set(_previousKey "${_key}")
        string(APPEND _rows "    ${_row},\n")
    endforeach()

    string(APPEND _body "constexpr ${_type} ${_name}Rows[] = {
${_rows}};
extern const std::span<const ${_type}> ${_name} = ${_name}Rows;

")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from ${TABLE_DIR} by generate_tables.cmake: do not edit.
#include \"ruletables.h\"

namespace ibanrules::tables
{

${_body}} // namespace ibanrules::tables
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
