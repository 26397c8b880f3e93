// A file that a save is about to replace, moved aside in its own folder under a name that did not exist,
// so that its bytes survive whatever the save does. Keep() removes it once the new file is written;
// otherwise it is put back over whatever the failed save left at the path, also when the owner goes
// without a word (an exception on the way out). Move-only.
#pragma once

#include <optional>
#include <string>

namespace Quelto {

class CReplacedFile
{
public:
    // Moves the file at path aside; nothing when it cannot be moved (the save must not go on).
    static std::optional<CReplacedFile> SetAside(const std::wstring& path);

    CReplacedFile(CReplacedFile&& other) noexcept;
    CReplacedFile& operator=(CReplacedFile&&) = delete;
    CReplacedFile(const CReplacedFile&) = delete;
    ~CReplacedFile();

    const std::wstring& AsidePath() const noexcept { return m_aside; }

    // The save succeeded: the old file goes.
    void Discard() noexcept;
    // The save failed: the old file returns under its own name, replacing any partial file there.
    bool Restore() noexcept;

private:
    CReplacedFile(std::wstring path, std::wstring aside) : m_path(std::move(path)), m_aside(std::move(aside)) {}

    std::wstring m_path;
    std::wstring m_aside;
    bool m_pending = true;
};

} // namespace Quelto
