// IScanSettings, the host's settings store: every value that the user interface shows or changes,
// addressed by a SettingId (SettingId.h).
//
// The host implements it and owns it; the library reaches it through IScanAppHostSide::GetSettings
// and keeps the pointer for the life of the instance. It is called on the UI thread only. A value
// written is stored at once; the store may then broadcast through the IMessageBroadcaster that the
// library handed it. For every id the store also answers whether it is supported, whether it is
// enabled now, its allowed values, its choices and its range; the library hard-codes none of these.
//
// The first fifteen operations stand in the fixed order of the store's virtual table; the others
// follow them.
#pragma once

#include "OrvanScanUI/Bus.h"
#include "OrvanScanUI/PixelRect.h"
#include "OrvanScanUI/SettingId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quelto {

// One choice of a setting: the value stored and the text shown for it.
struct Choice
{
    int value = 0;
    std::wstring text;

    friend bool operator==(const Choice&, const Choice&) = default;
};

// GetValueList's answer. Only its identity counts: a token that differs from the last one seen
// means that the setting's items must be rebuilt.
using ChoiceListToken = std::uintptr_t;

class IScanSettings
{
public:
    // Integer settings (nearly every id).
    virtual void SetValue(SettingId id, int value) = 0;
    virtual int GetValue(SettingId id) = 0;

    // Text settings, into out.
    virtual void GetString(std::wstring& out, SettingId id) = 0;
    virtual void SetString(SettingId id, const std::wstring& text) = 0;

    // The values allowed now, in the order of GetChoices; nullopt when the store restricts nothing
    // (every choice is allowed), an empty list when nothing is.
    virtual std::optional<std::vector<int>> GetAllowedValues(SettingId id) = 0;

    // Whether the setting can be changed now; a bound control is enabled only while this is true.
    virtual bool IsEnabled(SettingId id) = 0;

    // A token that changes whenever the setting's items (choices or allowed values) change.
    virtual ChoiceListToken GetValueList(SettingId id) = 0;

    // A value that changes when the store's settings change in a way the panels must show.
    virtual int GetChangeState() = 0;

    // Float settings: CustomWidth, CustomHeight (inches), RequestedCustomWidth, RequestedCustomHeight.
    virtual float GetFloat(SettingId id) = 0;

    // Every choice of the setting, in display order.
    virtual std::vector<Choice> GetChoices(SettingId id) = 0;

    // Opens an edit that CancelEdit can undo: the store remembers the current values as the one
    // state to return to (a second BeginEdit replaces it; there is no stack).
    virtual void BeginEdit() = 0;
    // Returns every setting to the state that the last BeginEdit remembered.
    virtual void CancelEdit() = 0;

    // The limits of a setting; false when it has none (low and high are then left alone).
    virtual bool GetRange(SettingId id, int& low, int& high) = 0;

    // The library's broadcaster, or null; see Bus.h for its lifetime.
    virtual void SetBroadcaster(IMessageBroadcaster* broadcaster) = 0;

    // The display text of the setting's current value, into out; returns out.
    virtual const std::wstring& GetValueText(std::wstring& out, SettingId id) = 0;

    // ---- Operations without a fixed place, after those above. ----

    virtual void SetFloat(SettingId id, float value) = 0;

    // Whether the device has the setting at all; controls, rows and rollouts exist only when true.
    virtual bool IsSupported(SettingId id) = 0;

    // Binary records (SettingId::SelectionGeometry). The store keeps the bytes as given and hands
    // them back unchanged. GetRecord copies the stored record into buffer only when one of exactly
    // size bytes is stored, and answers whether it did.
    virtual void SetRecord(SettingId id, const void* data, std::size_t size) = 0;
    virtual bool GetRecord(SettingId id, void* buffer, std::size_t size) = 0;

    // Rectangle settings (SettingId::LiveSelectionRect, in viewer pixels).
    virtual void SetRectValue(SettingId id, PixelRect rect) = 0;
    virtual void GetRectValue(PixelRect& out, SettingId id) = 0;

    // Asks the store to bring the setting back into line with the others (after a scan starts from
    // the home screen, when the window returns home, when the File Type rollout closes).
    virtual void Revalidate(SettingId id) = 0;
    // Asks the store to bring every setting into line (after a new shortcut, on Scan tab changes).
    virtual void Resync() = 0;

    // Tells the store whether scanned pages are on show.
    virtual void SetPagesPresent(bool present) = 0;

    // The example file name built from the file-name parts, into out.
    virtual void ComposeFileName(std::wstring& out) = 0;

    // True when the selection may not be saved as the shortcut's scan area.
    virtual bool IsScanAreaSaveBlocked() = 0;

protected:
    ~IScanSettings() = default;
};

} // namespace Quelto
