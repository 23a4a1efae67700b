// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "progver.h"

#include "version_numbers.h"

namespace version
{

// Without a version resource the build hands over the numbers of the project version.
VersionNumbers ExecutableVersion() { return { QUINDLE_VERSION_MAJOR, QUINDLE_VERSION_MINOR, QUINDLE_VERSION_REVISION }; }

} // namespace version
