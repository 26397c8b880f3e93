// The Scan Shortcuts area on the left of the main window: a title and a hint, the list of scan shortcuts
// (each with its file-type and destination icon and name, and, while it has unsaved changes, its own Save
// and Undo buttons), the "Create New Scan Shortcut" button and, where the device offers it, the Job
// Reservation row. Here the user chooses, creates, renames, deletes, reorders, saves, reverts and restores
// shortcuts; the manager (g_shortcuts) holds them all, the area keeps only the list's texts and one button
// entry a modified shortcut. It hears the bus (locking, rebuilding, keys, the wheel) and tells it what
// changed.
//
// The main window sets the size, creates the area as its child, places it and shows it; RefreshList
// rebuilds the list from the manager. Pixels are device pixels, scaled from sizes written for 96 dpi.
// UI thread.
#pragma once

#include "mainwindow/shortcuts/ShortcutListBox.h"
#include "uikit/Messenger.h"
#include "uikit/Sync.h"
#include "uikit/controls/FeatureCombo.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/NotifyHandler.h"

#include "framework/Gdi.h"
#include "framework/ToolTip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr UINT kNewShortcutButtonId = 1003;
inline constexpr UINT kJobReservationRowId = 1903;
// Ids of the per-item buttons start here and are never reused.
inline constexpr UINT kFirstItemButtonId = 4000;

// The Save and Undo buttons of one modified shortcut, known by the shortcut's name.
struct ShortcutButtonEntry
{
    std::wstring name;
    UINT saveId = 0;
    UINT undoId = 0;
    std::unique_ptr<CLumoraImgButton> save;
    std::unique_ptr<CLumoraImgButton> undo;
};

class CShortcutArea final : public CSyncDialogEx, public CMessenger, public CNotifyHandler
{
public:
    explicit CShortcutArea(CWnd* parent = nullptr);
    ~CShortcutArea() override;

    // Before Create: the area's size.
    void SetPanelSize(int width, int height) noexcept;
    // Creates the area hidden, as a child of the parent.
    bool CreateArea(HWND parent);
    // Moves the area to a point of its parent's client area, at its size.
    void Place(POINT topLeft) const;
    // Reads the list again from the manager, selects the current shortcut and rebuilds the item buttons.
    void RefreshList();

    // Cuts the text to about the width in the list's font; true when cut (the caller appends "...").
    bool FitName(std::wstring& text, int width) const;

    CShortcutListBox& List() noexcept { return m_list; }
    const std::vector<ShortcutButtonEntry>& ButtonEntries() const noexcept { return m_entries; }
    bool IsLocked() const noexcept { return m_locked; }

    // Drawing and the context menu of the list's items (called by the list).
    void DrawListItem(const DRAWITEMSTRUCT& item);
    void ShowContextMenu(POINT screenPoint);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The area's labels colour themselves and select their own fonts; what else asks is on white.
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    bool PreTranslateMessage(MSG& message) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    bool OnNotify(int controlId, int value) override;

private:
    // Posted when buttons have been taken off their rows: they are destroyed once it arrives.
    static constexpr UINT kDestroyRetiredButtons = WM_APP + 1;

    int ListRows() const;
    void FillList();
    void SelectCurrentName();
    void SelectListItem(int item);
    void OnSelectionChange();
    void OnNewShortcut();
    void OnJobReservation();
    void RenameCurrent();
    void SaveCurrentAsNew();
    void DeleteCurrentShortcut();
    void SwapItems(int a, int b);
    void MoveSelection(int target);
    void RebuildButtons();
    void AddButtonEntry(const std::wstring& name);
    void RemoveButtonEntry(std::size_t index);
    void DestroyRetiredButtons();
    void UpdateJobRow();
    void FocusList() const;
    void Invalidate() const;
    void PaintPanel(HDC dc);
    bool HasButtonsFor(const std::wstring& name) const;

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<Gdiplus::Bitmap> m_icons;
    CLumoraButton m_new;
    std::unique_ptr<FeatureCombo> m_jobRow;
    CLumoraLabel m_title;
    CLumoraLabel m_hint;
    CLumoraLabel m_modified;
    bool m_locked = false;
    std::vector<ShortcutButtonEntry> m_entries;
    // Buttons taken off their rows, destroyed once the message that took them off has been handled: a
    // button is never destroyed inside its own click.
    std::vector<std::unique_ptr<CLumoraImgButton>> m_retired;
    UINT m_nextButtonId = kFirstItemButtonId;
    CToolTip m_toolTip;
    CShortcutListBox m_list;
    CGdiFont m_listFont;
};
