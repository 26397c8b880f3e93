/*
 * Keeps the list of scan shortcuts in memory and in step with the settings store and a file on
 * disk. The constructor loads the list and applies the current entry's working values to the
 * store, which holds the live values from then on. SyncCurrent copies them back before they are
 * compared, shown or replaced. Persist writes the saved values only. Methods that give the current
 * shortcut new values apply them to the store before Persist, because its sync would otherwise
 * overwrite them with the old ones.
 */
#include "samplehost/services/ShortcutManager.h"

#include <OrvanScanUI/Results.h>

#include <algorithm>
#include <cwctype>

namespace SampleHost {

namespace {

using S = SettingId;

// A record handed out by GetBaseShortcut carries the based-on choice + 1 here, so that AddShortcut
// knows to start from that built-in's factory values rather than from the current settings.
int& BaseMarker(Quelto::CShortcutSettings& record)
{
    // The slot is returned by reference, so callers both read and set it. Choice 0 is stored as 1,
    // which leaves 0 free to mean that the record is based on no built-in.
    return record.values1660[0];
}

struct BuiltIn
{
    const wchar_t* id;
    Text name;
    std::vector<std::pair<SettingId, int>> values;
};

// The order here is the choice number of GetBaseShortcut and the position in a fresh list. An id
// goes into the shortcut file and is what RestoreCurrentDefaults matches, so a changed id cuts
// stored shortcuts off from their factory values. An empty value list, as for GeneralScan, means
// the host defaults as they are.
const std::vector<BuiltIn>& BuiltInTable()
{
    static const std::vector<BuiltIn> table = {
        {L"GeneralScan", Text::ShortcutGeneralScan, {}},
        {L"PhotoToJpeg",
         Text::ShortcutPhotoToJpeg,
         {{S::FileType, static_cast<int>(Quelto::FileType::Jpeg)},
          {S::Resolution, 300},
          {S::ItemType, ItemType::Photo},
          {S::Source, Source::Flatbed}}},
        {L"BlackAndWhitePdf",
         Text::ShortcutBlackAndWhitePdf,
         {{S::Resolution, 300}, {S::ColorMode, ColorMode::BlackAndWhite}}},
        {L"ScanToEmail", Text::ShortcutEmail, {{S::Destination, Destination::Email}}},
    };
    return table;
}

// The sizes must be compared first: std::equal takes its length from a and would read past the end
// of a shorter b.
bool SameName(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

// capacity must be at least 1, since one place is kept for the terminator. Longer text is cut:
// with capacity 4, "abcdef" becomes "abc" and the fourth place stays zero.
void CopyText(wchar_t* field, std::size_t capacity, std::wstring_view text)
{
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::fill(field, field + capacity, L'\0');
    std::copy_n(text.data(), length, field);
}

int ValueOf(const SettingValues& values, SettingId id)
{
    const auto it = values.integers.find(id);
    return it != values.integers.end() ? it->second : 0;
}

} // namespace

CShortcutManager::CShortcutManager(CSettingsStore& store, std::wstring filePath)
    : m_store(store), m_filePath(std::move(filePath))
{
    Load();
    m_store.Apply(m_shortcuts[m_current].working);
}

std::vector<CShortcutManager::Shortcut> CShortcutManager::BuiltIns(LANGID language)
{
    std::vector<Shortcut> shortcuts;
    for (const BuiltIn& builtIn : BuiltInTable()) {
        Shortcut shortcut;
        CopyText(shortcut.record.builtInId, Quelto::kShortcutNameCapacity, builtIn.id);
        shortcut.record.SetDisplayName(HostText(builtIn.name, language));
        shortcut.record.position = static_cast<int>(shortcuts.size());
        shortcut.saved = CSettingsStore::Defaults(true);
        for (const auto& [id, value] : builtIn.values)
            shortcut.saved.integers[id] = value;
        shortcut.working = shortcut.saved;
        shortcuts.push_back(shortcut);
    }
    return shortcuts;
}

// The stored values go over the defaults, so a setting that the file does not mention still gets
// its default. Working starts equal to saved because the file holds no unsaved changes.
CShortcutManager::Shortcut CShortcutManager::Describe(const StoredShortcut& stored, const SettingValues& defaults) const
{
    Shortcut shortcut;
    CopyText(shortcut.record.builtInId, Quelto::kShortcutNameCapacity, stored.builtInId);
    shortcut.record.SetDisplayName(stored.name);
    shortcut.record.position = stored.position;
    shortcut.record.userDefined = stored.userDefined ? 1 : 0;
    shortcut.saved = defaults;
    for (const auto& [id, value] : stored.values.integers)
        shortcut.saved.integers[id] = value;
    for (const auto& [id, value] : stored.values.floats)
        shortcut.saved.floats[id] = value;
    for (const auto& [id, value] : stored.values.texts)
        shortcut.saved.texts[id] = value;
    shortcut.working = shortcut.saved;
    return shortcut;
}

// The built-ins go in first, so each early return leaves a list with a valid current index, which
// the constructor uses at once.
void CShortcutManager::Load()
{
    m_shortcuts = BuiltIns(m_store.Language());
    m_current = 0;
    if (m_filePath.empty())
        return;
    const TextFileRead file = ReadTextFile(m_filePath);
    if (!file.exists)
        return;
    const auto content = file.text ? ParseShortcutFile(*file.text) : std::nullopt;
    if (!content) {
        const std::wstring aside = SetFileAside(m_filePath);
        std::wstring message(HostText(Text::ShortcutFileDamaged, m_store.Language()));
        const std::size_t slot = message.find(L"%s");
        if (slot != std::wstring::npos)
            message.replace(slot, 2, aside.empty() ? m_filePath : aside);
        m_loadMessage = message;
        return;
    }
    const SettingValues defaults = CSettingsStore::Defaults(true);
    m_shortcuts.clear();
    for (const StoredShortcut& stored : content->shortcuts)
        m_shortcuts.push_back(Describe(stored, defaults));
    m_current = content->current;
}

// What goes to disk is saved, not working, so unsaved changes are gone after a restart even though
// the current shortcut is synced here.
void CShortcutManager::Persist()
{
    if (m_filePath.empty())
        return;
    SyncCurrent();
    ShortcutFileContent content;
    content.current = m_current;
    for (const Shortcut& shortcut : m_shortcuts) {
        StoredShortcut stored;
        stored.builtInId = std::wstring(shortcut.record.builtInId);
        stored.name = std::wstring(shortcut.record.DisplayName());
        stored.position = shortcut.record.position;
        stored.userDefined = shortcut.record.userDefined != 0;
        stored.values = shortcut.saved;
        content.shortcuts.push_back(std::move(stored));
    }
    ReplaceTextFile(m_filePath, FormatShortcutFile(content));
}

void CShortcutManager::SyncCurrent()
{
    m_shortcuts[m_current].working = m_store.Snapshot(true);
}

bool CShortcutManager::Valid(int index) const
{
    return index >= 0 && index < static_cast<int>(m_shortcuts.size());
}

bool CShortcutManager::NameTaken(std::wstring_view name, int except) const
{
    for (int i = 0; i < static_cast<int>(m_shortcuts.size()); ++i) {
        if (i != except && SameName(m_shortcuts[i].record.DisplayName(), name))
            return true;
    }
    return false;
}

// The sync must come before m_current changes: after it, the old shortcut's live values would be
// written into the new one.
void CShortcutManager::MakeCurrent(int index)
{
    SyncCurrent();
    m_current = index;
    m_store.Apply(m_shortcuts[m_current].working);
}

int CShortcutManager::GetCount()
{
    return static_cast<int>(m_shortcuts.size());
}

int CShortcutManager::GetCurrentIndex()
{
    return m_current;
}

void CShortcutManager::SetCurrentIndex(int index)
{
    if (!Valid(index) || index == m_current)
        return;
    MakeCurrent(index);
    Persist();
    m_store.Broadcast(Quelto::Notice::CurrentShortcutChanged, 0);
}

// Answers working values, so unsaved changes show in the record. An invalid index leaves out
// untouched. The marker is cleared so that AddShortcut, given this record, takes the current
// settings and no built-in.
void CShortcutManager::GetShortcut(Quelto::CShortcutSettings& out, int index)
{
    if (!Valid(index))
        return;
    SyncCurrent();
    const Shortcut& shortcut = m_shortcuts[index];
    out = shortcut.record;
    out.fileType = ValueOf(shortcut.working, S::FileType);
    out.destination = ValueOf(shortcut.working, S::Destination);
    out.itemType = ValueOf(shortcut.working, S::ItemType);
    BaseMarker(out) = 0;
}

void CShortcutManager::GetCurrentShortcut(Quelto::CShortcutSettings& out)
{
    GetShortcut(out, m_current);
}

void CShortcutManager::GetBaseShortcut(Quelto::CShortcutSettings& out, int choice)
{
    const std::vector<Shortcut> builtIns = BuiltIns(m_store.Language());
    if (choice < 0 || choice >= static_cast<int>(builtIns.size()))
        return;
    const Shortcut& base = builtIns[choice];
    out = base.record;
    out.fileType = ValueOf(base.saved, S::FileType);
    out.destination = ValueOf(base.saved, S::Destination);
    out.itemType = ValueOf(base.saved, S::ItemType);
    BaseMarker(out) = choice + 1;
}

std::wstring CShortcutManager::GetCurrentName()
{
    return std::wstring(m_shortcuts[m_current].record.DisplayName());
}

int CShortcutManager::GetShortcutValue(SettingId id)
{
    return m_store.GetValue(id);
}

// The new shortcut goes to the end of the vector but to position 0, so existing indices, m_current
// among them, stay valid while positions 0, 1, 2 become 1, 2, 3. It does not become current until
// SelectNewShortcut is called.
HRESULT CShortcutManager::AddShortcut(const Quelto::CShortcutSettings& shortcut)
{
    if (GetCount() >= Quelto::kMaxShortcuts)
        return Quelto::HostError::ShortcutLimitReached;
    const std::wstring_view name = shortcut.DisplayName();
    if (name.empty() || name.size() > Quelto::kMaxShortcutNameLength || NameTaken(name, -1))
        return E_INVALIDARG;

    Shortcut added;
    added.record = shortcut;
    // Marker 1 gives base 0, the first built-in. Marker 0 gives -1, which, like a number beyond
    // the table, falls back to a snapshot of the current settings.
    const int base = BaseMarker(added.record) - 1;
    const std::vector<Shortcut> builtIns = BuiltIns(m_store.Language());
    added.saved = base >= 0 && base < static_cast<int>(builtIns.size()) ? builtIns[base].saved : m_store.Snapshot(true);
    added.working = added.saved;
    BaseMarker(added.record) = 0;
    std::fill(std::begin(added.record.builtInId), std::end(added.record.builtInId), L'\0');
    added.record.userDefined = 1;
    added.record.position = 0;
    for (Shortcut& other : m_shortcuts)
        ++other.record.position;
    m_shortcuts.push_back(added);
    m_justAdded = GetCount() - 1;
    Persist();
    return S_OK;
}

void CShortcutManager::SelectNewShortcut()
{
    if (Valid(m_justAdded))
        SetCurrentIndex(m_justAdded);
    m_justAdded = -1;
}

void CShortcutManager::DeleteShortcut(int index)
{
    if (!Valid(index) || GetCount() <= 1 || !m_shortcuts[index].record.userDefined)
        return;
    SyncCurrent();
    const int removedPosition = m_shortcuts[index].record.position;
    const bool wasCurrent = index == m_current;
    m_shortcuts.erase(m_shortcuts.begin() + index);
    // Closes the gap in the positions: after position 1 is removed from 0, 1, 2, 3, the last two
    // become 1 and 2.
    for (Shortcut& other : m_shortcuts) {
        if (other.record.position > removedPosition)
            --other.record.position;
    }
    // Removing an entry shifts the indices behind it, so a remembered index could point to another
    // shortcut.
    m_justAdded = -1;
    if (m_current > index)
        --m_current;
    if (wasCurrent) {
        // The next entry slides into the freed index, and at the end of the list the choice steps
        // back: deleting index 2 of three gives min(2, 1) = 1. Without Apply before Persist, the
        // sync would give this shortcut the deleted one's values.
        m_current = std::min(index, GetCount() - 1);
        m_store.Apply(m_shortcuts[m_current].working);
    }
    Persist();
    if (wasCurrent)
        m_store.Broadcast(Quelto::Notice::CurrentShortcutChanged, 0);
}

// The current shortcut is left out of the name check, so a rename that only changes the case of
// its own name is accepted.
void CShortcutManager::RenameCurrent(const std::wstring& name)
{
    if (name.empty() || name.size() > Quelto::kMaxShortcutNameLength || NameTaken(name, m_current))
        return;
    m_shortcuts[m_current].record.SetDisplayName(name);
    Persist();
}

bool CShortcutManager::IsCurrentUserDefined()
{
    return m_shortcuts[m_current].record.userDefined != 0;
}

void CShortcutManager::RestoreCurrentDefaults()
{
    Shortcut& current = m_shortcuts[m_current];
    if (current.record.userDefined)
        return;
    for (const Shortcut& builtIn : BuiltIns(m_store.Language())) {
        if (std::wstring_view(builtIn.record.builtInId) == std::wstring_view(current.record.builtInId)) {
            current.saved = builtIn.saved;
            current.working = builtIn.saved;
            m_store.Apply(current.working);
            Persist();
            m_store.Broadcast(Quelto::Notice::CurrentShortcutChanged, 0);
            return;
        }
    }
}

// The sync brings in the store's latest values; without it, changes to the current shortcut would
// go unseen. SaveShortcut and Revert rely on this call for it.
bool CShortcutManager::IsModified(int index)
{
    if (!Valid(index))
        return false;
    SyncCurrent();
    return m_shortcuts[index].working != m_shortcuts[index].saved;
}

bool CShortcutManager::IsStored(int index)
{
    // Every shortcut is written to the file as soon as it exists.
    return Valid(index);
}

void CShortcutManager::SaveShortcut(int index)
{
    if (!IsModified(index))
        return;
    m_shortcuts[index].saved = m_shortcuts[index].working;
    Persist();
    m_store.Broadcast(Quelto::Notice::CurrentShortcutChanged, 0);
}

// Answers whether anything changed, which decides on the notice in RevertShortcut; DiscardChanges
// ignores the answer and stays silent. Nothing is persisted because saved, the part on disk, does
// not change.
bool CShortcutManager::Revert(int index)
{
    if (!IsModified(index))
        return false;
    m_shortcuts[index].working = m_shortcuts[index].saved;
    if (index == m_current)
        m_store.Apply(m_shortcuts[index].working);
    return true;
}

void CShortcutManager::RevertShortcut(int index)
{
    if (Revert(index))
        m_store.Broadcast(Quelto::Notice::CurrentShortcutChanged, 0);
}

void CShortcutManager::RevertCurrent()
{
    RevertShortcut(m_current);
}

void CShortcutManager::DiscardChanges(int index)
{
    Revert(index);
}

bool CShortcutManager::CanSaveCurrent()
{
    return true;
}

void CShortcutManager::SaveCurrentSettings()
{
    SaveShortcut(m_current);
}

void CShortcutManager::SetPosition(int index, int position)
{
    if (!Valid(index) || position < 0 || position >= GetCount())
        return;
    // The shortcut at that place takes the moved one's old place, so the places stay 0 to count - 1.
    const int old = m_shortcuts[index].record.position;
    if (old == position)
        return;
    for (Shortcut& other : m_shortcuts) {
        if (other.record.position == position)
            other.record.position = old;
    }
    // This comes after the loop: set earlier, the moved shortcut would match position too and be
    // sent back to its old place. With positions 0, 1, 2, moving the first to 2 gives 2, 1, 0, a
    // swap and not a shift.
    m_shortcuts[index].record.position = position;
    Persist();
}

bool CShortcutManager::IsTemporaryMode()
{
    return false;
}

// Saves just the listed integer settings; other changes stay in working and keep the shortcut
// modified. An id with no integer entry is saved as 0.
void CShortcutManager::KeepInSaved(std::initializer_list<SettingId> ids)
{
    SyncCurrent();
    Shortcut& current = m_shortcuts[m_current];
    for (SettingId id : ids)
        current.saved.integers[id] = ValueOf(current.working, id);
    Persist();
}

void CShortcutManager::SaveSelectionAsScanArea()
{
    if (m_store.IsScanAreaSaveBlocked())
        return;
    // The selection goes into the store first, because KeepInSaved takes its values from a
    // snapshot of the store. The units are copied along so that the four numbers keep their
    // meaning.
    m_store.SetValue(S::ScanAreaX, m_store.GetValue(S::SelectionX));
    m_store.SetValue(S::ScanAreaY, m_store.GetValue(S::SelectionY));
    m_store.SetValue(S::ScanAreaWidth, m_store.GetValue(S::SelectionWidth));
    m_store.SetValue(S::ScanAreaHeight, m_store.GetValue(S::SelectionHeight));
    m_store.SetValue(S::ScanAreaUnits, m_store.GetValue(S::PageSizeUnits));
    KeepInSaved({S::ScanAreaX, S::ScanAreaY, S::ScanAreaWidth, S::ScanAreaHeight, S::ScanAreaUnits});
}

void CShortcutManager::SaveDropoutColors()
{
    KeepInSaved({S::DropoutFirstEnabled, S::DropoutSecondEnabled, S::DropoutThirdEnabled, S::DropoutFirstColor,
                 S::DropoutSecondColor, S::DropoutThirdColor, S::DropoutFirstRange, S::DropoutSecondRange,
                 S::DropoutThirdRange});
}

void CShortcutManager::CommitJobReservation()
{
    KeepInSaved({S::JobReservation, S::ReservationUsePin, S::ReservationHidePin});
}

} // namespace SampleHost
