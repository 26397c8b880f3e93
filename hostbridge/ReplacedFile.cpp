/*
 * Moves a file to a free name and later deletes it or moves it back. While m_pending is set the
 * old file still awaits that decision; Discard and a successful Restore clear it, and the
 * destructor restores whatever is left pending.
 */
#include "hostbridge/ReplacedFile.h"

#include "hostbridge/SavePlan.h"

#include <windows.h>

namespace Quelto {

namespace {

constexpr int kAsideAttempts = 100;

} // namespace

std::optional<CReplacedFile> CReplacedFile::SetAside(const std::wstring& path)
{
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        std::wstring aside = SetAsideName(path, attempt);
        // Without the replace flag the move fails on a taken name, which is what sends the loop to
        // the next one.
        if (MoveFileExW(path.c_str(), aside.c_str(), 0))
            return CReplacedFile(path, std::move(aside));
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

CReplacedFile::CReplacedFile(CReplacedFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_aside(std::move(other.m_aside)), m_pending(other.m_pending)
{
    // Otherwise the moved-from object's destructor would attempt a restore too.
    other.m_pending = false;
}

CReplacedFile::~CReplacedFile()
{
    Restore();
}

void CReplacedFile::Discard() noexcept
{
    // Should the old file refuse to go, it stays aside: it must never return over the new one.
    if (m_pending)
        DeleteFileW(m_aside.c_str());
    m_pending = false;
}

bool CReplacedFile::Restore() noexcept
{
    if (!m_pending)
        return true;
    if (!MoveFileExW(m_aside.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return false;
    m_pending = false;
    return true;
}

} // namespace Quelto
