// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// The command line's files on Windows: handles read and written as bytes (no CR added or taken
// away, as the CSV output must be the same as on other systems), names and arguments in UTF-16
// converted from and to UTF-8. Text for a console is written as UTF-16, which every console shows
// whatever its code page, the CSV data too, decoded; text into a pipe or file is in the console's
// code page when the program has a console (as "more" and "type" read it), else UTF-8; the CSV
// data into a pipe or file stays in the input's encoding, byte for byte.
#include "cli.h"
#include "files.h"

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

std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), text.data(), length, nullptr, nullptr);
    return text;
}

// The system's text for the error code "error", without its closing full stop and line break.
std::string systemMessage(DWORD error)
{
    wchar_t *buffer = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(error);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return narrow(text);
}

Source handleSource(HANDLE handle)
{
    return [handle](char *buffer, std::size_t length) -> std::ptrdiff_t {
        DWORD count = 0;
        if (::ReadFile(handle, buffer, DWORD(std::min<std::size_t>(length, 1u << 30)), &count, nullptr))
            return std::ptrdiff_t(count);
        // The writing end of a pipe closed: the end of the input.
        return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    };
}

Sink handleSink(HANDLE handle)
{
    return [handle](std::string_view text) {
        while (!text.empty()) {
            DWORD count = 0;
            if (!::WriteFile(handle, text.data(), DWORD(std::min<std::size_t>(text.size(), 1u << 30)), &count, nullptr) || count == 0)
                return false;
            text.remove_prefix(count);
        }
        return true;
    };
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

// Takes the UTF-8 "text" after what "pending" holds and returns the complete characters of both
// in UTF-16; a character split between two calls waits in "pending" for its remaining bytes.
std::wstring completeCharacters(std::string &pending, std::string_view text)
{
    pending.append(text);
    std::size_t complete = pending.size();
    // The last character's first byte, among the last three bytes.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, complete); ++back) {
        const unsigned char byte = static_cast<unsigned char>(pending[complete - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            complete -= back;
        break;
    }
    std::wstring utf16 = wide(std::string_view(pending).substr(0, complete));
    pending.erase(0, complete);
    return utf16;
}

// Writes UTF-8 text to a console as UTF-16.
Sink consoleSink(HANDLE handle)
{
    auto pending = std::make_shared<std::string>();
    return [handle, pending](std::string_view text) {
        const std::wstring utf16 = completeCharacters(*pending, text);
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

// Writes UTF-8 text into the pipe or file "handle" in the code page "codePage"; a character that
// the code page lacks becomes its nearest one or "?".
Sink codePageSink(HANDLE handle, UINT codePage)
{
    auto pending = std::make_shared<std::string>();
    const Sink bytes = handleSink(handle);
    return [codePage, pending, bytes](std::string_view text) {
        const std::wstring utf16 = completeCharacters(*pending, text);
        if (utf16.empty())
            return true;
        const int length = ::WideCharToMultiByte(codePage, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
        std::string encoded(std::size_t(length), '\0');
        ::WideCharToMultiByte(codePage, 0, utf16.data(), int(utf16.size()), encoded.data(), length, nullptr, nullptr);
        return bytes(encoded);
    };
}

// Text (messages, help, answers) for "handle": UTF-16 to a console; into a pipe or file in the
// console's output code page when the program has a console, else UTF-8.
Sink textSink(HANDLE handle)
{
    if (isConsole(handle))
        return consoleSink(handle);
    const UINT codePage = ::GetConsoleOutputCP(); // 0 without a console
    return codePage == 0 || codePage == CP_UTF8 ? handleSink(handle) : codePageSink(handle, codePage);
}

// The size of "handle" when it is a file on a disk, otherwise 0.
std::uint64_t regularFileSize(HANDLE handle)
{
    LARGE_INTEGER size {};
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileSizeEx(handle, &size) ? std::uint64_t(size.QuadPart) : 0;
}

// The file open as "handle" when it is a regular file on a disk: its volume and its number there.
std::optional<FileId> handleFileId(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information {};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return FileId { information.dwVolumeSerialNumber, (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow };
}

// Opens "path" to look at what it is: for no access, which any file allows, and a folder only with
// backup semantics.
HANDLE openToLookAt(const std::string &path)
{
    return ::CreateFileW(
        wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The temporary file of -o while it is written: a run stopped by Ctrl-C, Ctrl-Break or a closed
// console removes it, and leaves only the file it was to replace. The console's handler runs on a
// thread of its own: the lock keeps it from deleting while the file replaces the target.
std::mutex temporaryFileLock;
std::wstring temporaryFilePath; // empty when there is none

BOOL WINAPI removeTemporaryFile(DWORD)
{
    // The file is open for deletion: it goes when the process ends, as it does now.
    const std::lock_guard lock(temporaryFileLock);
    if (!temporaryFilePath.empty())
        ::DeleteFileW(temporaryFilePath.c_str());
    return FALSE;
}

void setTemporaryFile(std::wstring path)
{
    const std::lock_guard lock(temporaryFileLock);
    temporaryFilePath = std::move(path);
}

} // namespace

std::vector<std::string> commandLineArguments(int, char **)
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(narrow(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

InputFile::InputFile(const std::string &path)
{
    const HANDLE file = ::CreateFileW(
        wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = systemMessage(::GetLastError());
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    m_size = regularFileSize(file);
}

InputFile::~InputFile()
{
    if (m_error.empty())
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

std::optional<FileId> InputFile::id() const { return handleFileId(reinterpret_cast<HANDLE>(m_handle)); }

Source InputFile::source() const { return handleSource(reinterpret_cast<HANDLE>(m_handle)); }

std::optional<FileId> regularFileId(int descriptor)
{
    const intptr_t handle = ::_get_osfhandle(descriptor);
    return handle == -1 ? std::nullopt : handleFileId(reinterpret_cast<HANDLE>(handle));
}

std::optional<FileId> regularFileId(const std::string &path)
{
    const HANDLE file = openToLookAt(path);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileId> id = handleFileId(file);
    ::CloseHandle(file);
    return id;
}

bool isOtherThanFile(const std::string &path)
{
    const HANDLE file = openToLookAt(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool other = !handleFileId(file);
    ::CloseHandle(file);
    return other;
}

bool isWriteProtected(const std::string &path)
{
    const DWORD attributes = ::GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OutputFile::OutputFile(std::string target)
    : m_target(std::move(target))
{
    // Beside the target, so that the move that replaces it stays on one volume; the process's
    // number and a counter make the name unique.
    const std::filesystem::path path(wide(m_target));
    DWORD error = ERROR_FILE_EXISTS;
    for (unsigned attempt = 0; attempt < 1000 && error == ERROR_FILE_EXISTS; ++attempt) {
        const std::filesystem::path temporary
            = path.parent_path() / (L"." + path.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_file = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), 0);
            m_temporary = narrow(temporary.wstring());
            setTemporaryFile(temporary.wstring());
            ::SetConsoleCtrlHandler(removeTemporaryFile, TRUE);
            return;
        }
        error = ::GetLastError();
    }
    m_error = systemMessage(error);
}

OutputFile::~OutputFile()
{
    if (m_file >= 0)
        ::_close(m_file);
    if (!m_committed && !m_temporary.empty())
        ::DeleteFileW(wide(m_temporary).c_str());
    setTemporaryFile({});
}

Sink OutputFile::sink() { return handleSink(reinterpret_cast<HANDLE>(::_get_osfhandle(m_file))); }

bool OutputFile::commit()
{
    const std::lock_guard lock(temporaryFileLock);
    const int file = m_file;
    m_file = -1;
    // The data reaches the disk before it replaces the old file (the move writes through).
    ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(file)));
    if (::_close(file) != 0 || !::MoveFileExW(wide(m_temporary).c_str(), wide(m_target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        m_error = systemMessage(::GetLastError());
        return false;
    }
    temporaryFilePath.clear();
    m_committed = true;
    return true;
}

Io standardIo()
{
    Io io;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    io.input = handleSource(input);
    io.inputSize = regularFileSize(input);
    io.inputFile = handleFileId(input);
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    io.outputFile = handleFileId(output);
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    io.out = textSink(output);
    io.err = textSink(error);
    io.dataIsText = isConsole(output);
    io.data = io.dataIsText ? consoleSink(output) : handleSink(output);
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
