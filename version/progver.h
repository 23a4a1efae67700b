// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// The program's short version text ("1.01", "1.01c", "1.01 Beta 3") from the version numbers
// Major, Minor and Revision of the running executable. On Windows the numbers come from the
// executable's version resource; elsewhere the build compiles the same numbers in. Both are made
// from the one project version in CMake.
namespace version
{

struct VersionNumbers {
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
};

// Returns the version text of "numbers": Major, ".", Minor as two digits, and a suffix chosen by
// Revision (1-26 a letter, 100-199 and 2000-2999 " Beta n", 1000-1999 " Alpha n", 255 and 9999 "ß").
std::u16string VersionText(VersionNumbers numbers);

// Returns the version numbers of the running executable, read anew on every call.
VersionNumbers ExecutableVersion();

// Returns the version text of the running executable.
std::u16string ProgVer();

} // namespace version
