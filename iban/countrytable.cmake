# SPDX-License-Identifier: MIT
# The countries' IBAN formats, for cmake/generate_tables.cmake: data/iban-countries.tsv (COUNTRIES)
# and the territories that use another country's IBANs, data/iban-territories.tsv (TERRITORIES).
# The account part's format is read from its SWIFT notation ("4!a6!n8!n": 4 capitals, 6 digits,
# 8 digits) and written out as one class letter per character ("aaaannnnnnnnnnnnnn"), which the
# program compares character by character.

set(tables countries territories)
set(countries_file "${COUNTRIES}")
set(countries_header country name name_de from_en from_de length bban_swift sepa example)
set(countries_key 1)
set(countries_formats country)
set(countries_country
    [[{"@country@", "@name@", "@name_de@", "@from_en@", "@from_de@", #length#, "@bban_swift@", "@classes@", #in_sepa#, "@example@"}]])
set(territories_file "${TERRITORIES}")
set(territories_header territory name name_de in_en in_de country)
set(territories_key 1)
set(territories_formats territory)
set(territories_territory [[{"@territory@", "@name@", "@name_de@", "@in_en@", "@in_de@", "@country@"}]])

set(column_country "[A-Z][A-Z]")
set(column_territory "[A-Z][A-Z]")
foreach(_column name name_de from_en from_de in_en in_de)
    set(column_${_column} ".+")
endforeach()
set(column_length "1[5-9]|2[0-9]|3[0-4]")
set(column_bban_swift "([0-9]+![nac])+")
set(column_sepa "yes|no")
set(column_example "[A-Z][A-Z][0-9][0-9][A-Z0-9]+")

macro(check_countries_row)
    string(LENGTH "${field_example}" _exampleLength)
    if(NOT field_example MATCHES "^${field_country}" OR NOT _exampleLength EQUAL field_length)
        message(FATAL_ERROR "${COUNTRIES}: the example '${field_example}' of ${field_country} is not one of its IBANs")
    endif()
    # "4!a6!n8!n" -> "aaaa" "nnnnnn" "nnnnnnnn"
    string(REGEX MATCHALL "[0-9]+![nac]" _pieces "${field_bban_swift}")
    set(field_classes "")
    foreach(_piece IN LISTS _pieces)
        string(REGEX MATCH "^([0-9]+)!([nac])$" _ "${_piece}")
        string(REPEAT "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} _run)
        string(APPEND field_classes "${_run}")
    endforeach()
    string(LENGTH "${field_classes}" _bbanLength)
    math(EXPR _expected "${field_length} - 4")
    if(NOT _bbanLength EQUAL _expected)
        message(FATAL_ERROR
            "${COUNTRIES}: '${field_bban_swift}' of ${field_country} describes ${_bbanLength} characters, its IBAN length ${field_length} wants ${_expected}")
    endif()
    if(field_sepa STREQUAL "yes")
        set(field_in_sepa true)
    else()
        set(field_in_sepa false)
    endif()
    list(APPEND _countryCodes "${field_country}")
endmacro()

macro(check_territories_row)
    if(NOT field_country IN_LIST _countryCodes)
        message(FATAL_ERROR "${TERRITORIES}: the country '${field_country}' of ${field_territory} is not in ${COUNTRIES}")
    endif()
endmacro()

set(text "#include \"countries.h\"

namespace iban
{
namespace
{
constexpr Country countryRows[] = {
@countries.country@};
constexpr Territory territoryRows[] = {
@territories.territory@};
} // namespace

extern const std::span<const Country> allCountries = countryRows;
extern const std::span<const Territory> allTerritories = territoryRows;

} // namespace iban
")
