# SPDX-License-Identifier: MIT
# The IBAN rules' tables, for cmake/generate_tables.cmake: every file NAME.tsv in TABLE_DIR becomes
# one array sorted by its key, reachable through the span named NAME in camel case
# (rule-0004-special-accounts.tsv: rule0004SpecialAccounts). Its header decides the record type
# (see ruletables.h); the keys are numbers, so that the program searches them without comparing texts.

string(REPEAT "[0-9]" 8 column_bank_code)
set(column_replacement_bank_code "${column_bank_code}")
string(REPEAT "[0-9]" 10 column_account_number)
set(column_replacement_account_number "${column_account_number}")
string(REPEAT "[0-9]" 3 column_account_prefix)
string(REPEAT "[0-9]" 6 column_rule) # rule * 100 + version

# Per header: the record type, how many leading columns make the key, and the row's initializer.
set(_kinds
    "account_number\treplacement_account_number|SpecialAccount|1|{0, #account_number#, {}, \"@replacement_account_number@\"}"
    "bank_code\taccount_number\treplacement_account_number|SpecialAccount|2|{#bank_code#, #account_number#, {}, \"@replacement_account_number@\"}"
    "bank_code\taccount_number\treplacement_bank_code\treplacement_account_number|SpecialAccount|2|{#bank_code#, #account_number#, \"@replacement_bank_code@\", \"@replacement_account_number@\"}"
    "account_prefix\tbank_code|PrefixBankCode|1|{#account_prefix#, \"@bank_code@\"}"
    "rule\tbank_code|BankCodeReplacement|1|{#rule#, \"@bank_code@\"}"
    "bank_code|std::uint32_t|1|#bank_code#"
    "account_number|std::uint64_t|1|#account_number#")

file(GLOB _files "${TABLE_DIR}/*.tsv")
list(SORT _files)
set(tables "")
set(_arrays "")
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
    file(STRINGS "${_file}" _header LIMIT_COUNT 1)
    set(_type "")
    foreach(_kind IN LISTS _kinds)
        string(REPLACE "|" ";" _kind "${_kind}")
        list(GET _kind 0 _kindHeader)
        if(_header STREQUAL _kindHeader)
            list(GET _kind 1 _type)
            list(GET _kind 2 ${_name}_key)
            list(GET _kind 3 ${_name}_row)
        endif()
    endforeach()
    if(_type STREQUAL "")
        message(FATAL_ERROR "${_file}: unknown header '${_header}'")
    endif()
    list(APPEND tables ${_name})
    set(${_name}_file "${_file}")
    string(REPLACE "\t" ";" ${_name}_header "${_header}")
    set(${_name}_formats row)
    string(APPEND _arrays "constexpr ${_type} ${_name}Rows[] = {
@${_name}.row@};
extern const std::span<const ${_type}> ${_name} = ${_name}Rows;

")
endforeach()

set(text "#include \"ruletables.h\"

namespace ibanrules::tables
{

${_arrays}} // namespace ibanrules::tables
")
