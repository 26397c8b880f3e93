// Text entries of a file's version resource. The texts returned point into the object's own copy of
// the resource and live as long as the object. A file without a resource answers none to every query.
#pragma once

#include <windows.h>

#include <vector>

namespace TarnUtils {

class AFileVersionInfo
{
public:
    virtual ~AFileVersionInfo() = default;
    virtual const wchar_t* QueryString(const wchar_t* entry) const = 0;
    virtual const wchar_t* GetCompanyName() const = 0;
    virtual const wchar_t* GetFileDescription() const = 0;
    virtual const wchar_t* GetFileVersion() const = 0;
    virtual const wchar_t* GetProductName() const = 0;
    virtual const wchar_t* GetProductVersion() const = 0;
};

class CFileVersionInfo : public AFileVersionInfo
{
public:
    explicit CFileVersionInfo(const wchar_t* path);
    // Its pointers point into its own data, which a copy would not share.
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    // The entry of the first translation, in the resource's order, that has it; none when none has.
    const wchar_t* QueryString(const wchar_t* entry) const override;
    const wchar_t* GetCompanyName() const override { return QueryString(L"CompanyName"); }
    const wchar_t* GetFileDescription() const override { return QueryString(L"FileDescription"); }
    const wchar_t* GetFileVersion() const override { return QueryString(L"FileVersion"); }
    const wchar_t* GetProductName() const override { return QueryString(L"ProductName"); }
    const wchar_t* GetProductVersion() const override { return QueryString(L"ProductVersion"); }

    const VS_FIXEDFILEINFO* FixedInfo() const { return m_fixed; }

private:
    struct Translation
    {
        WORD language;
        WORD codePage;
    };

    const VS_FIXEDFILEINFO* m_fixed = nullptr;
    UINT m_translationCount = 0;
    std::vector<BYTE> m_data;
    const Translation* m_translations = nullptr;
};

} // namespace TarnUtils
