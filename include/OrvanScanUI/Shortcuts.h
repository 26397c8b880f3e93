// IScanShortcuts, the host's scan-shortcut manager: named sets of settings, indexed 0 to
// GetCount() - 1, one of which is current.
//
// The host implements it and owns every shortcut; the user interface works on copies of the records
// (CShortcutSettings) and asks the manager for every change. Only the main window and its panels
// call it, on the UI thread. Making a shortcut current puts its settings into the settings store.
#pragma once

#include "OrvanScanUI/Platform.h"
#include "OrvanScanUI/ScanShortcut.h"
#include "OrvanScanUI/SettingId.h"

#include <string>

namespace Quelto {

// The most shortcuts there may be; AddShortcut refuses one more with HostError::ShortcutLimitReached.
inline constexpr int kMaxShortcuts = 100;

class IScanShortcuts
{
public:
    virtual int GetCount() = 0;

    // The current shortcut's index; negative when none is current.
    virtual int GetCurrentIndex() = 0;
    virtual void SetCurrentIndex(int index) = 0;

    // Copies of records, unsaved changes included.
    virtual void GetShortcut(CShortcutSettings& out, int index) = 0;
    virtual void GetCurrentShortcut(CShortcutSettings& out) = 0;
    // The record that a new shortcut starts from when SettingId::NewShortcutBase is choice + 1.
    virtual void GetBaseShortcut(CShortcutSettings& out, int choice) = 0;

    // The current shortcut's display name.
    virtual std::wstring GetCurrentName() = 0;
    // The current shortcut's value of a setting.
    virtual int GetShortcutValue(SettingId id) = 0;

    // Adds a complete record as the last index: 0, HostError::ShortcutLimitReached, or another
    // failure that the director's ReportError explains.
    virtual HRESULT AddShortcut(const CShortcutSettings& shortcut) = 0;
    // Makes the shortcut just added current.
    virtual void SelectNewShortcut() = 0;
    // Removes a user-made shortcut; the indices above it move down by one.
    virtual void DeleteShortcut(int index) = 0;
    virtual void RenameCurrent(const std::wstring& name) = 0;

    // True when the user made the current shortcut (it can be renamed and deleted); a built-in one
    // can be returned to its factory values instead.
    virtual bool IsCurrentUserDefined() = 0;
    virtual void RestoreCurrentDefaults() = 0;

    // Unsaved changes, and whether a saved state exists to return to.
    virtual bool IsModified(int index) = 0;
    virtual bool IsStored(int index) = 0;
    virtual void SaveShortcut(int index) = 0;
    virtual void RevertShortcut(int index) = 0;
    virtual void RevertCurrent() = 0;
    // Drops the changes of a shortcut whose changes the user declined to save on leaving.
    virtual void DiscardChanges(int index) = 0;

    // Whether the current settings may be kept in the current shortcut, and keeping them.
    virtual bool CanSaveCurrent() = 0;
    virtual void SaveCurrentSettings() = 0;

    // Records the list place of a shortcut.
    virtual void SetPosition(int index, int position) = 0;

    // True when shortcuts that were never stored are deleted when the main window closes.
    virtual bool IsTemporaryMode() = 0;

    // Keep parts of the current settings in the current shortcut.
    virtual void SaveSelectionAsScanArea() = 0;
    virtual void SaveDropoutColors() = 0;
    // Called when the job-reservation dialog closes with OK, after its settings were written.
    virtual void CommitJobReservation() = 0;

protected:
    ~IScanShortcuts() = default;
};

} // namespace Quelto
