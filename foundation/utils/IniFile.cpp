#include "foundation/utils/IniFile.h"

#include "foundation/utils/Text.h"

#include <windows.h>

#include <cwchar>
#include <new>
#include <vector>

namespace TarnUtils {

namespace {

constexpr DWORD kReadChunk = 512;

// A narrow text widened from the ANSI code page. A null text stays null, which the profile calls read as
// "no key" (the whole section) or "no value" (delete the key).
class CWidened
{
public:
    explicit CWidened(const char* text) : m_null(text == nullptr), m_text(text ? WidenAnsi(text) : std::wstring()) {}
    const wchar_t* Get() const { return m_null ? nullptr : m_text.c_str(); }

private:
    bool m_null;
    std::wstring m_text;
};

} // namespace

bool CIniFile::SetFileName(const std::wstring& path)
{
    if (path.empty())
        return false;
    m_path = path;
    return true;
}

bool CIniFile::ReadBool(const wchar_t* section, const wchar_t* key, bool& value)
{
    return ReadTruth(section, key, L"true", value);
}

bool CIniFile::ReadYesNo(const wchar_t* section, const wchar_t* key, bool& value)
{
    return ReadTruth(section, key, L"Yes", value);
}

bool CIniFile::ReadTruth(const wchar_t* section, const wchar_t* key, const wchar_t* trueText, bool& value)
{
    std::wstring text;
    if (!ReadString(section, key, text))
        return false;
    value = _wcsicmp(text.c_str(), trueText) == 0;
    return true;
}

bool CIniFile::ReadInt(const wchar_t* section, const wchar_t* key, int& value)
{
    std::wstring text;
    if (!ReadString(section, key, text))
        return false;
    const int number = _wtoi(text.c_str());
    if (number == 0 && text != L"0")
        return false;
    value = number;
    return true;
}

bool CIniFile::ReadDouble(const wchar_t* section, const wchar_t* key, double& value)
{
    std::wstring text;
    if (!ReadString(section, key, text))
        return false;
    wchar_t* end = nullptr;
    const double number = std::wcstod(text.c_str(), &end);
    if (end == text.c_str())
        return false;
    value = number;
    return true;
}

bool CIniFile::ReadStringA(const char* section, const char* key, std::string& value)
{
    std::wstring text;
    if (!ReadString(CWidened(section).Get(), CWidened(key).Get(), text))
        return false;
    value = NarrowAnsi(text);
    return true;
}

bool CIniFile::ReadString(const std::wstring& section, const std::wstring& key, std::wstring& value)
{
    std::wstring text;
    if (!ReadString(section.c_str(), key.c_str(), text))
        return false;
    value = text;
    return true;
}

bool CIniFile::ReadString(const wchar_t* section, const wchar_t* key, std::wstring& value)
{
    std::vector<wchar_t> buffer;
    DWORD length = 0;
    try {
        do {
            buffer.resize(buffer.size() + kReadChunk);
            const auto size = static_cast<DWORD>(buffer.size());
            length = GetPrivateProfileStringW(section, key, L"", buffer.data(), size, m_path.c_str());
            if (length < size - 1)
                break;
        } while (true);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (length == 0)
        return false;
    value.assign(buffer.data(), length);
    return true;
}

bool CIniFile::WriteYesNo(const wchar_t* section, const wchar_t* key, bool value)
{
    return WriteString(section, key, value ? L"Yes" : L"No");
}

bool CIniFile::WriteTrueFalse(const wchar_t* section, const wchar_t* key, bool value)
{
    return WriteString(section, key, value ? L"true" : L"false");
}

bool CIniFile::WriteInt(const wchar_t* section, const wchar_t* key, int value)
{
    wchar_t text[32];
    if (_snwprintf(text, std::size(text), L"%d", value) < 0)
        return false;
    return WriteString(section, key, static_cast<const wchar_t*>(text));
}

bool CIniFile::WriteDouble(const wchar_t* section, const wchar_t* key, double value)
{
    wchar_t text[MAX_PATH];
    if (_snwprintf(text, std::size(text), L"%f", value) < 0)
        return false;
    return WriteString(section, key, static_cast<const wchar_t*>(text));
}

bool CIniFile::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    return WriteString(section.c_str(), key.c_str(), value.c_str());
}

bool CIniFile::WriteString(const wchar_t* section, const wchar_t* key, const std::wstring& value)
{
    return WriteString(section, key, value.c_str());
}

bool CIniFile::WriteStringA(const char* section, const char* key, const char* value)
{
    return WriteProfileText(CWidened(section).Get(), CWidened(key).Get(), CWidened(value).Get());
}

bool CIniFile::WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    return WriteProfileText(section, key, value);
}

bool CIniFile::DeleteKey(const wchar_t* section, const wchar_t* key)
{
    return WriteProfileText(section, key, nullptr);
}

bool CIniFile::WriteString(const std::wstring& section, const std::wstring& key, const wchar_t* value)
{
    return WriteProfileText(section.c_str(), key.c_str(), value);
}

bool CIniFile::WriteProfileText(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    return WritePrivateProfileStringW(section, key, value, m_path.c_str()) != FALSE;
}

} // namespace TarnUtils
