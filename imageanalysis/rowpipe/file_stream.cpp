// Buffered file stream over the standard library. On Windows the file is opened with the wide
// path as it stands; elsewhere the path is handed to the system as UTF-8, its native spelling.
#include "rowpipe/file_stream.h"

#include <type_traits>
#include <utility>

namespace {

#ifndef _WIN32
// Opens files by wide path for binary reading and wraps the handle in a stream whose calls check
// for an open file first. One function obtains every handle, both the stream's own and the
// short-lived one that measures a closed stream. The stream owns its handle, and reopening and
// destruction both go through Close.
std::string utf8_of(const std::wstring& text)
{
    std::string out;
    for (wchar_t wide : text) {
        // wchar_t is signed here: its bits, not its sign-extended value, are the code point.
        const auto code = static_cast<uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(wide));
        // The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3
        // A9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}
#endif

int64_t size_of_open_file(std::FILE* file)
{
    // The position is saved and restored, so a stream can be measured in the middle of reading.
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return size;
}

} // namespace

std::FILE* open_file_for_reading(const std::wstring& path)
{
    // c_str() ends at the first null character for the system, so a path with one inside would
    // name a different, shorter file.
    if (path.empty() || path.find(L'\0') != std::wstring::npos)
        return nullptr;
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(utf8_of(path).c_str(), "rb");
#endif
}

namespace IDSImpl {

CStream::CStream(std::wstring path) : m_path(std::move(path)) {}

CStream::~CStream()
{
    Close();
}

bool CStream::Open()
{
    Close();
    m_file = open_file_for_reading(m_path);
    return m_file != nullptr;
}

size_t CStream::Write(const void* buffer, size_t size)
{
    return m_file && buffer ? std::fwrite(buffer, 1, size, m_file) : 0;
}

int CStream::PutChar(int character)
{
    return m_file ? std::fputc(character, m_file) : EOF;
}

void CStream::Rewind()
{
    if (m_file)
        std::rewind(m_file);
}

int64_t CStream::GetSize()
{
    if (m_file)
        return size_of_open_file(m_file);
    // A closed stream is measured through a temporary handle, and m_file stays null.
    std::FILE* file = open_file_for_reading(m_path);
    if (!file)
        return -1;
    const int64_t size = size_of_open_file(file);
    std::fclose(file);
    return size;
}

void CStream::Close()
{
    if (m_file)
        std::fclose(m_file);
    // Cleared so that a second Close, such as the destructor's, does not close the same handle
    // twice.
    m_file = nullptr;
}

const std::wstring& CStream::GetPath() const
{
    return m_path;
}

int64_t CStream::Seek(int64_t offset, int origin)
{
    // Where long has 32 bits the cast would cut a larger offset and seek elsewhere, so an offset
    // that does not survive it is refused.
    if (!m_file || offset != static_cast<long>(offset) || std::fseek(m_file, static_cast<long>(offset), origin) != 0)
        return -1;
    return std::ftell(m_file);
}

size_t CStream::Read(void* buffer, size_t size)
{
    return m_file && buffer ? std::fread(buffer, 1, size, m_file) : 0;
}

} // namespace IDSImpl
