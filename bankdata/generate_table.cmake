# SPDX-License-Identifier: MIT
# Writes the bank table as C++ source, so that the program carries it without parsing anything.
cmake_minimum_required(VERSION 3.21)
# Usage: cmake -DBANKS=data/banks.tsv -DEDITION=data/banks-edition.txt -DOUTPUT=banktable.cpp -P generate_table.cmake
# banks.tsv: a header line, then bank_code, name, bic, check_method, iban_rule separated by tabs,
# sorted by bank code (the generated table keeps that order; an index by code finds a bank).

file(STRINGS "${EDITION}" _editionLines REGEX "^[a-z_]+=")
foreach(_line IN LISTS _editionLines)
    string(REGEX MATCH "^([a-z_]+)=(.*)$" _ "${_line}")
    set(_edition_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TsvLines.cmake)
read_tsv_lines("${BANKS}" "bank_code\tname\tbic\tcheck_method\tiban_rule" _lines)

set(_rows "")
set(_codes "")
set(_previous "")
foreach(_line IN LISTS _lines)
    # A list of the five fields; empty fields stay in place because tabs become semicolons.
    string(REPLACE "\t" ";" _fields "${_line}")
    list(LENGTH _fields _count)
    if(NOT _count EQUAL 5)
        message(FATAL_ERROR "${BANKS}: a line with ${_count} fields instead of 5: ${_line}")
    endif()
    list(GET _fields 0 _code)
    list(GET _fields 1 _name)
    list(GET _fields 2 _bic)
    list(GET _fields 3 _method)
    list(GET _fields 4 _rule)
    if(NOT _code MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$" OR NOT _code STRGREATER _previous)
        message(FATAL_ERROR "${BANKS}: bank code '${_code}' is not 8 digits or out of order")
    endif()
    set(_previous "${_code}")
    tsv_field_to_cpp(_name)
    if(_rule STREQUAL "")
        set(_rule -1)
    elseif(_rule MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
        math(EXPR _rule "1${_rule} - 1000000") # without the leading zeros
    else()
        message(FATAL_ERROR "${BANKS}: IBAN rule '${_rule}' of ${_code} is not 6 digits")
    endif()
    string(APPEND _rows "    {\"${_method}\", \"${_name}\", \"${_bic}\", ${_rule}, false, \"${_code}\", {}, {}},\n")
    math(EXPR _number "1${_code} - 100000000") # without leading zeros, which would make it octal
    string(APPEND _codes "    ${_number},\n")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from ${BANKS} by generate_table.cmake: do not edit.
#include \"bankdata.h\"

namespace bankdata
{
namespace
{
constexpr Bank banks[] = {
${_rows}};
constexpr std::uint32_t codes[] = {
${_codes}};
static_assert(std::size(codes) == std::size(banks));
constexpr auto index = codeindex::make<codeindex::capacityFor(std::size(codes))>(codes);
} // namespace

extern const std::span<const Bank> builtInBanks = banks;
extern const std::span<const codeindex::Slot> builtInIndex = index;
extern const Edition builtInEdition{\"${_edition_names}\", \"${_edition_check_methods}\", \"${_edition_iban_rules}\"};

} // namespace bankdata
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
