// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "progver.h"

#include <windows.h>

#include <vector>

namespace version
{

// Reads the file version of the running executable from its version resource. The resource
// writes Major.Minor.0.Revision, so Revision is the low word of the second half.
VersionNumbers ExecutableVersion()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return {};
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data()))
        return {};
    VS_FIXEDFILEINFO *info = nullptr;
    UINT infoSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&info), &infoSize) || infoSize < sizeof(VS_FIXEDFILEINFO))
        return {};
    return { std::int16_t(HIWORD(info->dwFileVersionMS)), std::int16_t(LOWORD(info->dwFileVersionMS)), std::int16_t(LOWORD(info->dwFileVersionLS)) };
}

} // namespace version
