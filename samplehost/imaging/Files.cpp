/*
 * Reads and writes whole files through Win32 handles that close themselves, and joins a folder
 * with a file name; both file functions get their handle from one helper, which turns a failed
 * open into an empty pointer.
 */
#include "samplehost/imaging/Files.h"

#include <windows.h>

#include <memory>

namespace SampleHost {

namespace {

struct HandleClose
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FilePtr = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleClose>;

FilePtr Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition)
{
    HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A unique_ptr skips its deleter only for null, and INVALID_HANDLE_VALUE is not null, so a
    // failed open is mapped to null here.
    return FilePtr(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path)
{
    const FilePtr file = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD read = 0;
    // ReadFile succeeds with zero bytes at the end of the file, which is what ends the loop.
    while (ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes)
{
    const FilePtr file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    const wchar_t last = folder.back();
    return (last == L'\\' || last == L'/') ? folder + name : folder + L"\\" + name;
}

} // namespace SampleHost
