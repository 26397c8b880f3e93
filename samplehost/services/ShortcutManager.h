// CShortcutManager, the sample host's scan-shortcut manager: a few built-in shortcuts and the
// user's own, kept in the shortcut file (ShortcutFile.h) so that they and their order survive a
// restart.
//
// Each shortcut holds its saved values and its working values; the current shortcut's working
// values are the settings store's, so the store's changes make it modified. What must hold: there
// is always at least one shortcut, names are unique without regard to case, positions are exactly
// 0 to count - 1, and a new shortcut takes position 0. The reservation PIN is never kept.
//
// UI thread only. Notices: CurrentShortcutChanged after a change of the current shortcut, a save
// and a revert that changed something (through the settings store's broadcaster).
#pragma once

#include "samplehost/services/SettingsStore.h"
#include "samplehost/services/ShortcutFile.h"

#include <OrvanScanUI/Shortcuts.h>

#include <string>
#include <vector>

namespace SampleHost {

class CShortcutManager final : public Quelto::IScanShortcuts
{
public:
    // Loads the file at filePath (none yet: the built-in shortcuts). An empty path keeps nothing on disk.
    CShortcutManager(CSettingsStore& store, std::wstring filePath);
    CShortcutManager(const CShortcutManager&) = delete;
    CShortcutManager& operator=(const CShortcutManager&) = delete;
    ~CShortcutManager() = default;

    // What loading the file had to tell the user (a damaged file set aside), or empty.
    const std::wstring& LoadMessage() const { return m_loadMessage; }

    int GetCount() override;
    int GetCurrentIndex() override;
    void SetCurrentIndex(int index) override;
    void GetShortcut(Quelto::CShortcutSettings& out, int index) override;
    void GetCurrentShortcut(Quelto::CShortcutSettings& out) override;
    void GetBaseShortcut(Quelto::CShortcutSettings& out, int choice) override;
    std::wstring GetCurrentName() override;
    int GetShortcutValue(SettingId id) override;
    HRESULT AddShortcut(const Quelto::CShortcutSettings& shortcut) override;
    void SelectNewShortcut() override;
    void DeleteShortcut(int index) override;
    void RenameCurrent(const std::wstring& name) override;
    bool IsCurrentUserDefined() override;
    void RestoreCurrentDefaults() override;
    bool IsModified(int index) override;
    bool IsStored(int index) override;
    void SaveShortcut(int index) override;
    void RevertShortcut(int index) override;
    void RevertCurrent() override;
    void DiscardChanges(int index) override;
    bool CanSaveCurrent() override;
    void SaveCurrentSettings() override;
    void SetPosition(int index, int position) override;
    bool IsTemporaryMode() override;
    void SaveSelectionAsScanArea() override;
    void SaveDropoutColors() override;
    void CommitJobReservation() override;

private:
    struct Shortcut
    {
        Quelto::CShortcutSettings record;
        SettingValues saved;
        SettingValues working;
    };

    static std::vector<Shortcut> BuiltIns(LANGID language);
    void Load();
    void Persist();
    void SyncCurrent();
    bool Valid(int index) const;
    bool NameTaken(std::wstring_view name, int except) const;
    void MakeCurrent(int index);
    bool Revert(int index);
    void KeepInSaved(std::initializer_list<SettingId> ids);
    Shortcut Describe(const StoredShortcut& stored, const SettingValues& defaults) const;

    CSettingsStore& m_store;
    const std::wstring m_filePath;
    std::vector<Shortcut> m_shortcuts;
    int m_current = 0;
    int m_justAdded = -1;
    std::wstring m_loadMessage;
};

} // namespace SampleHost
