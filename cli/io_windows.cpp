// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The command line's standard files and arguments on Windows: arguments in UTF-16 converted to
// UTF-8, and text for a console written as UTF-16, which every console shows whatever its code page.
#include "cli.h"

#include "lngcode.h"
#include "userbankfile.h"

#include <filesystem>
#include <memory>
#include <mutex>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <io.h>
#include <shellapi.h>

namespace cli
{

namespace
{

using conversion::toUtf16;
using conversion::toUtf8;

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

// Writes UTF-8 text to a console as UTF-16. A character split between two calls waits for its
// remaining bytes.
Sink consoleSink(HANDLE handle)
{
    auto pending = std::make_shared<std::string>();
    return [handle, pending](std::string_view text) {
        pending->append(text);
        std::size_t complete = pending->size();
        // The last character's first byte, among the last three bytes.
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, complete); ++back) {
            const unsigned char byte = static_cast<unsigned char>((*pending)[complete - back]);
            if ((byte & 0xC0) == 0x80)
                continue;
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (length > back)
                complete -= back;
            break;
        }
        const std::wstring utf16 = toUtf16(std::string_view(*pending).substr(0, complete));
        pending->erase(0, complete);
        std::wstring_view rest = utf16;
        while (!rest.empty()) {
            DWORD count = 0;
            if (!::WriteConsoleW(handle, rest.data(), DWORD(std::min<std::size_t>(rest.size(), 1u << 14)), &count, nullptr) || count == 0)
                return false;
            rest.remove_prefix(count);
        }
        return true;
    };
}

Sink standardSink(HANDLE handle, conversion::FileError *failure = nullptr)
{
    return isConsole(handle) ? consoleSink(handle) : conversion::systemFileSink(reinterpret_cast<conversion::SystemFile>(handle), failure);
}

} // namespace

std::vector<std::string> commandLineArguments(int, char **)
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(toUtf8(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

Io standardIo()
{
    Io io;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    io.input = conversion::systemFileSource(reinterpret_cast<conversion::SystemFile>(input));
    io.inputSize = conversion::systemFileSize(reinterpret_cast<conversion::SystemFile>(input));
    io.inputFile = conversion::regularFileId(reinterpret_cast<conversion::SystemFile>(input));
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    io.outputFile = conversion::regularFileId(reinterpret_cast<conversion::SystemFile>(output));
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    io.out = standardSink(output, io.outFailure.get());
    io.err = standardSink(error);
    io.errIsTerminal = isConsole(error);
    SYSTEMTIME now {};
    ::GetLocalTime(&now);
    char date[16];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    io.today = date;
    io.dataFolders = bankdata::dataFolders();
    io.language = registry::languageOf(registry::LngCode()) == u"de" ? account::Language::German : account::Language::English;
    return io;
}

} // namespace cli
