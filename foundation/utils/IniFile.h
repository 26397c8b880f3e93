// Typed reads and writes of a Windows initialisation file through the system's private-profile calls.
// Every read returns true on success and leaves its out value alone on failure. A key that holds an
// empty value counts as missing. Truth values have two independent written forms: "true"/"false"
// (ReadBool, WriteTrueFalse) and "Yes"/"No" (ReadYesNo, WriteYesNo).
// The narrow operations take texts in the system's ANSI code page and open the file by its wide path.
#pragma once

#include <string>

namespace TarnUtils {

class IIniFile
{
public:
    virtual ~IIniFile() = default;
    virtual bool SetFileName(const std::wstring& path) = 0;
    virtual std::wstring GetFileName() const = 0;
    virtual bool ReadBool(const wchar_t* section, const wchar_t* key, bool& value) = 0;
    virtual bool ReadInt(const wchar_t* section, const wchar_t* key, int& value) = 0;
    virtual bool ReadStringA(const char* section, const char* key, std::string& value) = 0;
    virtual bool ReadString(const std::wstring& section, const std::wstring& key, std::wstring& value) = 0;
    virtual bool ReadString(const wchar_t* section, const wchar_t* key, std::wstring& value) = 0;
    virtual bool WriteYesNo(const wchar_t* section, const wchar_t* key, bool value) = 0;
    virtual bool WriteTrueFalse(const wchar_t* section, const wchar_t* key, bool value) = 0;
    virtual bool WriteInt(const wchar_t* section, const wchar_t* key, int value) = 0;
    virtual bool WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) = 0;
    virtual bool WriteString(const wchar_t* section, const wchar_t* key, const std::wstring& value) = 0;
    virtual bool WriteStringA(const char* section, const char* key, const char* value) = 0;
    virtual bool WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) = 0;
    virtual bool DeleteKey(const wchar_t* section, const wchar_t* key) = 0;
};

class CIniFile : public IIniFile
{
public:
    bool SetFileName(const std::wstring& path) override;
    std::wstring GetFileName() const override { return m_path; }
    bool ReadBool(const wchar_t* section, const wchar_t* key, bool& value) override;
    bool ReadInt(const wchar_t* section, const wchar_t* key, int& value) override;
    bool ReadStringA(const char* section, const char* key, std::string& value) override;
    bool ReadString(const std::wstring& section, const std::wstring& key, std::wstring& value) override;
    bool ReadString(const wchar_t* section, const wchar_t* key, std::wstring& value) override;
    bool WriteYesNo(const wchar_t* section, const wchar_t* key, bool value) override;
    bool WriteTrueFalse(const wchar_t* section, const wchar_t* key, bool value) override;
    bool WriteInt(const wchar_t* section, const wchar_t* key, int value) override;
    bool WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) override;
    bool WriteString(const wchar_t* section, const wchar_t* key, const std::wstring& value) override;
    bool WriteStringA(const char* section, const char* key, const char* value) override;
    bool WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) override;
    bool DeleteKey(const wchar_t* section, const wchar_t* key) override;
    virtual bool WriteString(const std::wstring& section, const std::wstring& key, const wchar_t* value);
    virtual bool WriteDouble(const wchar_t* section, const wchar_t* key, double value);
    virtual bool ReadYesNo(const wchar_t* section, const wchar_t* key, bool& value);
    // Any text that begins with a number succeeds, so the "0.000000" that WriteDouble writes reads back.
    virtual bool ReadDouble(const wchar_t* section, const wchar_t* key, double& value);

private:
    bool ReadTruth(const wchar_t* section, const wchar_t* key, const wchar_t* trueText, bool& value);
    // The one write to the file; null section, key or value pass through as the system reads them.
    bool WriteProfileText(const wchar_t* section, const wchar_t* key, const wchar_t* value);

    std::wstring m_path;
};

} // namespace TarnUtils
