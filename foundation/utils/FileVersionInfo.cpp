#include "foundation/utils/FileVersionInfo.h"

#include "foundation/utils/Text.h"

#include <new>

namespace TarnUtils {

CFileVersionInfo::CFileVersionInfo(const wchar_t* path)
{
    if (!path)
        return;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return;
    try {
        m_data.resize(size);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!GetFileVersionInfoW(path, 0, size, m_data.data())) {
        m_data.clear();
        return;
    }
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(m_data.data(), L"\\VarFileInfo\\Translation", &value, &length)) {
        m_translations = static_cast<const Translation*>(value);
        m_translationCount = length / sizeof(Translation);
    }
    if (VerQueryValueW(m_data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO))
        m_fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
}

const wchar_t* CFileVersionInfo::QueryString(const wchar_t* entry) const
{
    if (!entry || m_data.empty() || !m_translations || m_translationCount == 0)
        return nullptr;
    for (UINT i = 0; i < m_translationCount; ++i) {
        const std::wstring path =
            Format(L"\\StringFileInfo\\%04x%04x\\%s", m_translations[i].language, m_translations[i].codePage, entry);
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(m_data.data(), path.c_str(), &value, &length) && value && length > 0)
            return static_cast<const wchar_t*>(value);
    }
    return nullptr;
}

} // namespace TarnUtils
