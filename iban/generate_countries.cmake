# SPDX-License-Identifier: MIT
# Writes the IBAN formats of the countries as C++ source, so that the program carries them without parsing anything.
cmake_minimum_required(VERSION 3.21)
# Usage: cmake -DCOUNTRIES=data/iban-countries.tsv -DTERRITORIES=data/iban-territories.tsv -DOUTPUT=countrytable.cpp -P generate_countries.cmake
# iban-countries.tsv: a header line, then country, name, name_de, from_en, from_de, length,
# bban_swift, sepa, example separated by tabs, sorted by country code. iban-territories.tsv: a
# header line, then territory, name, name_de, in_en, in_de, country, sorted by territory. The account part's format is read from
# its SWIFT notation ("4!a6!n8!n": 4 capitals, 6 digits, 8 digits) and written out as one class
# letter per character ("aaaannnnnnnnnnnnnn"), which the program compares character by character.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TsvLines.cmake)
read_tsv_lines("${COUNTRIES}" "country\tname\tname_de\tfrom_en\tfrom_de\tlength\tbban_swift\tsepa\texample" _lines)

set(_rows "")
set(_previous "")
foreach(_line IN LISTS _lines)
    string(REPLACE "\t" ";" _fields "${_line}")
    list(LENGTH _fields _count)
    if(NOT _count EQUAL 9)
        message(FATAL_ERROR "${COUNTRIES}: a line with ${_count} fields instead of 9: ${_line}")
    endif()
    list(GET _fields 0 _code)
    list(GET _fields 1 _name)
    list(GET _fields 2 _nameGerman)
    list(GET _fields 3 _fromEnglish)
    list(GET _fields 4 _fromGerman)
    list(GET _fields 5 _length)
    list(GET _fields 6 _swift)
    list(GET _fields 7 _sepa)
    list(GET _fields 8 _example)
    string(LENGTH "${_example}" _exampleLength)
    if(NOT _example MATCHES "^${_code}[0-9][0-9][A-Z0-9]+$" OR NOT _exampleLength EQUAL _length)
        message(FATAL_ERROR "${COUNTRIES}: the example '${_example}' of ${_code} is not one of its IBANs")
    endif()
    if(NOT _code MATCHES "^[A-Z][A-Z]$" OR NOT _code STRGREATER _previous)
        message(FATAL_ERROR "${COUNTRIES}: country code '${_code}' is not two capitals or out of order")
    endif()
    set(_previous "${_code}")
    if(NOT _length MATCHES "^[1-3][0-9]$" OR _length LESS 15 OR _length GREATER 34)
        message(FATAL_ERROR "${COUNTRIES}: length '${_length}' of ${_code} is not between 15 and 34")
    endif()
    if(_sepa STREQUAL "yes")
        set(_sepa true)
    elseif(_sepa STREQUAL "no")
        set(_sepa false)
    else()
        message(FATAL_ERROR "${COUNTRIES}: sepa '${_sepa}' of ${_code} is neither yes nor no")
    endif()

    # "4!a6!n8!n" -> "aaaa" "nnnnnn" "nnnnnnnn"; whatever the pieces do not cover is an error.
    string(REGEX MATCHALL "[0-9]+![nac]" _pieces "${_swift}")
    string(REPLACE ";" "" _joined "${_pieces}")
    if(_swift STREQUAL "" OR NOT _joined STREQUAL _swift)
        message(FATAL_ERROR "${COUNTRIES}: '${_swift}' of ${_code} is not in SWIFT's notation (like 8!n10!n)")
    endif()
    set(_classes "")
    foreach(_piece IN LISTS _pieces)
        string(REGEX MATCH "^([0-9]+)!([nac])$" _ "${_piece}")
        string(REPEAT "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} _run)
        string(APPEND _classes "${_run}")
    endforeach()
    string(LENGTH "${_classes}" _bbanLength)
    math(EXPR _expected "${_length} - 4")
    if(NOT _bbanLength EQUAL _expected)
        message(FATAL_ERROR "${COUNTRIES}: '${_swift}' of ${_code} describes ${_bbanLength} characters, its IBAN length ${_length} wants ${_expected}")
    endif()

    foreach(_field _name _nameGerman _fromEnglish _fromGerman)
        tsv_field_to_cpp(${_field})
    endforeach()
    string(APPEND _rows
        "    {\"${_code}\", \"${_name}\", \"${_nameGerman}\", \"${_fromEnglish}\", \"${_fromGerman}\", ${_length}, \"${_swift}\", \"${_classes}\", ${_sepa}, \"${_example}\"},\n")
endforeach()

read_tsv_lines("${TERRITORIES}" "territory\tname\tname_de\tin_en\tin_de\tcountry" _territoryLines)
set(_territoryRows "")
foreach(_line IN LISTS _territoryLines)
    string(REPLACE "\t" ";" _fields "${_line}")
    list(LENGTH _fields _count)
    if(NOT _count EQUAL 6)
        message(FATAL_ERROR "${TERRITORIES}: a line with ${_count} fields instead of 6: ${_line}")
    endif()
    list(GET _fields 0 _code)
    list(GET _fields 5 _country)
    if(NOT _code MATCHES "^[A-Z][A-Z]$" OR NOT _rows MATCHES "{\"${_country}\"")
        message(FATAL_ERROR "${TERRITORIES}: '${_code}' is not two capitals, or '${_country}' is no country of ${COUNTRIES}")
    endif()
    foreach(_place 1 2 3 4)
        list(GET _fields ${_place} _field)
        tsv_field_to_cpp(_field)
        list(APPEND _texts "\"${_field}\"")
    endforeach()
    list(JOIN _texts ", " _joinedTexts)
    set(_texts "")
    string(APPEND _territoryRows "    {\"${_code}\", ${_joinedTexts}, \"${_country}\"},\n")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from ${COUNTRIES} by generate_countries.cmake: do not edit.
#include \"countries.h\"

namespace iban
{
namespace
{
constexpr Country countryRows[] = {
${_rows}};
constexpr Territory territoryRows[] = {
${_territoryRows}};
} // namespace

extern const std::span<const Country> allCountries = countryRows;
extern const std::span<const Territory> allTerritories = territoryRows;

} // namespace iban
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
