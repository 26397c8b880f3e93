/*
 * Converts a line of wide text to UTF-8, newline included, and writes and flushes it at once; the
 * two public functions differ only in the stream they pass.
 */
#include "samplehost/Console.h"

#include <windows.h>

#include <cstdio>

namespace SampleHost {

namespace {

void Write(std::FILE* stream, const std::wstring& text)
{
    const std::wstring line = text + L"\n";
    // The first call only measures, so that the buffer gets the exact size.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), length, nullptr,
                            nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

void PrintLine(const std::wstring& text)
{
    Write(stdout, text);
}

void PrintError(const std::wstring& text)
{
    Write(stderr, text);
}

} // namespace SampleHost
