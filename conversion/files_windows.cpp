// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// A conversion's files on Windows: handles read and written as bytes (no CR added or taken away,
// as the CSV output must be the same as on other systems), and names in UTF-16 converted from and
// to UTF-8.
#include "files.h"

#include <filesystem>
#include <mutex>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <io.h>

namespace conversion
{

namespace
{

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
    return toUtf8(text);
}

FileError fileError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return { FileError::Cause::NoSuchFile, {} };
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return { FileError::Cause::NoPermission, {} };
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return { FileError::Cause::DiskFull, {} };
    case ERROR_WRITE_PROTECT:
        return { FileError::Cause::ReadOnlyFileSystem, {} };
    default:
        return { FileError::Cause::Other, systemMessage(error) };
    }
}

}

FileError lastFileError() { return fileError(::GetLastError()); }

namespace
{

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

Sink handleSink(HANDLE handle, FileError *failure)
{
    return [handle, failure](std::string_view text) {
        while (!text.empty()) {
            DWORD count = 0;
            if (!::WriteFile(handle, text.data(), DWORD(std::min<std::size_t>(text.size(), 1u << 30)), &count, nullptr) || count == 0) {
                if (failure)
                    *failure = count == 0 ? fileError(ERROR_DISK_FULL) : lastFileError();
                return false;
            }
            text.remove_prefix(count);
        }
        return true;
    };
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
        toUtf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

std::wstring toUtf16(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

std::string toUtf8(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), text.data(), length, nullptr, nullptr);
    return text;
}

Source systemFileSource(SystemFile file) { return handleSource(reinterpret_cast<HANDLE>(file)); }

Sink systemFileSink(SystemFile file, FileError *failure) { return handleSink(reinterpret_cast<HANDLE>(file), failure); }

std::uint64_t systemFileSize(SystemFile file) { return regularFileSize(reinterpret_cast<HANDLE>(file)); }

std::optional<FileId> regularFileId(SystemFile file) { return handleFileId(reinterpret_cast<HANDLE>(file)); }

InputFile::InputFile(const std::string &path)
{
    const HANDLE file = ::CreateFileW(toUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = lastFileError();
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    m_size = regularFileSize(file);
}

InputFile::~InputFile()
{
    if (!m_error)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

std::optional<FileId> InputFile::id() const { return handleFileId(reinterpret_cast<HANDLE>(m_handle)); }

Source InputFile::source() const { return handleSource(reinterpret_cast<HANDLE>(m_handle)); }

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
    const DWORD attributes = ::GetFileAttributesW(toUtf16(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OutputFile::OutputFile(std::string target, bool removeOnSignals)
    : m_target(std::move(target))
    , m_removeOnSignals(removeOnSignals)
{
    // Beside the target, so that the move that replaces it stays on one volume; the process's
    // number and a counter make the name unique.
    const std::filesystem::path path(toUtf16(m_target));
    DWORD error = ERROR_FILE_EXISTS;
    for (unsigned attempt = 0; attempt < 1000 && error == ERROR_FILE_EXISTS; ++attempt) {
        const std::filesystem::path temporary
            = path.parent_path() / (L"." + path.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
        const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_file = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), 0);
            m_temporary = toUtf8(temporary.wstring());
            if (m_removeOnSignals) {
                setTemporaryFile(temporary.wstring());
                ::SetConsoleCtrlHandler(removeTemporaryFile, TRUE);
            }
            return;
        }
        error = ::GetLastError();
    }
    m_error = fileError(error);
}

OutputFile::~OutputFile()
{
    if (m_file >= 0)
        ::_close(m_file);
    if (!m_committed && !m_temporary.empty())
        ::DeleteFileW(toUtf16(m_temporary).c_str());
    if (m_removeOnSignals)
        setTemporaryFile({});
}

Sink OutputFile::sink() { return handleSink(reinterpret_cast<HANDLE>(::_get_osfhandle(m_file)), &m_error); }

bool OutputFile::commit()
{
    const std::lock_guard lock(temporaryFileLock);
    const int file = m_file;
    m_file = -1;
    // The data reaches the disk before it replaces the old file (the move writes through).
    ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(file)));
    if (::_close(file) != 0 || !::MoveFileExW(toUtf16(m_temporary).c_str(), toUtf16(m_target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        m_error = lastFileError();
        return false;
    }
    temporaryFilePath.clear();
    m_committed = true;
    return true;
}

} // namespace conversion
