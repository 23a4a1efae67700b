// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "progver.h"

namespace version
{
namespace
{

std::u16string decimal(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// A word (" Alpha", " Beta") followed by " n" when the number n is above 0.
std::u16string wordSuffix(std::u16string_view word, int n)
{
    std::u16string suffix(word);
    if (n > 0)
        suffix += u' ' + decimal(n);
    return suffix;
}

std::u16string revisionSuffix(int revision)
{
    if (revision >= 1 && revision <= 26)
        return std::u16string(1, char16_t(96 + revision));
    if (revision >= 1000 && revision <= 1999)
        return wordSuffix(u" Alpha", revision - 1000);
    if (revision >= 100 && revision <= 199)
        return wordSuffix(u" Beta", revision - 100);
    if (revision >= 2000 && revision <= 2999)
        return wordSuffix(u" Beta", revision - 2000);
    if (revision == 255 || revision == 9999)
        return u"\u00DF";
    return {};
}

} // namespace

std::u16string VersionText(VersionNumbers numbers)
{
    const std::u16string minor = u"00" + decimal(numbers.minor);
    return decimal(numbers.major) + u'.' + minor.substr(minor.size() - 2) + revisionSuffix(numbers.revision);
}

std::u16string ProgVer() { return VersionText(ExecutableVersion()); }

} // namespace version
