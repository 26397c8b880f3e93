// The notification bus as the host sees it: the codes that the user interface's windows broadcast
// to one another, and IMessageBroadcaster, through which the host broadcasts into them.
//
// A notice carries a code and one 32-bit argument and nothing else: receivers reread what they need
// from the host's services. Notices marked "(host)" have no sender inside the library; they reach
// the user interface only from the host.
//
// Threads and ownership: the instance creates the one broadcaster when it is created and hands it
// to the settings store (IScanSettings::SetBroadcaster). The store may call Broadcast on the UI
// thread only, and never after DestroyUIInstance: the broadcaster dies with the instance while the
// store still holds the pointer. The broadcaster is the library's; the store never deletes it.
#pragma once

namespace Quelto {

enum class Notice : int
{
    // A settings rollout opened for editing; argument: the rollout's id. Panels lock their controls.
    RolloutOpened = 0,
    // The open rollout closed; argument: the rollout's id. Panels unlock their controls.
    RolloutClosed = 1,
    // The current page image changed; argument: NoticeArg::PageImageReplaced when the image itself
    // must be reloaded, else 0 (from the host also a setting id: 60, 61 or 123).
    PageImageChanged = 2,
    // Re-synchronise: the current page, the page set or the settings changed.
    Resync = 3,
    // (host) The page or its properties changed.
    PagePropertiesChanged = 4,
    // (host) The viewer was opened or closed.
    ViewerShownOrHidden = 5,
    // (host) The page images must be reloaded.
    ReloadPageImages = 6,
    // The list of pages changed (added, deleted, moved).
    PageListChanged = 7,
    // The current scan shortcut was replaced, reset or changed.
    CurrentShortcutChanged = 8,
    // Settings that bear on the page size changed.
    PageSizeChanged = 9,
    // A scan shortcut was deleted.
    ShortcutDeleted = 10,
    // (host) The open rollout must move back under its header.
    ReanchorRollout = 11,
    // A detail tab was selected.
    DetailTabSelected = 12,
    // The live selection rectangle (setting 15) or the page's size figures changed.
    SelectionFiguresChanged = 13,
    // The user clicked elsewhere while a rollout may be open.
    ClickOutsideRollout = 14,
    // Mouse wheel; argument: the wheel delta.
    MouseWheel = 15,
    // Key press; argument: the virtual-key code.
    KeyPressed = 16,
    // The content of the shortcut list changed.
    ShortcutListChanged = 17,
    // Settings changed; argument: the id of the setting, or NoticeArg::RolloutCancelled /
    // NoticeArg::RolloutAccepted after a rollout's Cancel / OK.
    SettingChanged = 18,
    // Neither sent nor handled; keeps its number.
    Unused19 = 19,
    // (host) The destination changed.
    DestinationChanged = 20,
    // A page-management action finished; argument: NoticeArg::AllPagesDeselected or
    // NoticeArg::LastSelectionAreaRemoved.
    PageActionFinished = 21,
    // Paint the viewer now.
    PaintViewerNow = 22,
    // Colour picking for colour drop-out; argument: one of the NoticeArg::ColorPick values, or the
    // picked colour 0x00RRGGBB.
    ColorPick = 23,
    // The settings store's change state (IScanSettings::GetChangeState) differs from the one the
    // settings body saw last; argument: the settings body's update argument.
    SettingsStateChanged = 24,
    // Rebuild the shortcut list.
    RebuildShortcutList = 25,
};

// Arguments with a meaning of their own.
namespace NoticeArg {
// Notice::PageImageChanged: the page image itself changed and must be reloaded.
inline constexpr int PageImageReplaced = 1;
// Notice::SettingChanged after a rollout's OK (sent after it collapsed) and Cancel (sent before).
inline constexpr int RolloutAccepted = 0;
inline constexpr int RolloutCancelled = 2;
// Notice::PageActionFinished.
inline constexpr int AllPagesDeselected = 0;
inline constexpr int LastSelectionAreaRemoved = 1;
// Notice::ColorPick; any other argument is a colour 0x00RRGGBB.
inline constexpr int ColorPickStart = -1;
inline constexpr int ColorPickCommit = -2;
inline constexpr int ColorPickCancel = -3;
} // namespace NoticeArg

// The face of the library's broadcaster that the host calls.
class IMessageBroadcaster
{
public:
    // Delivers the notice synchronously to every active window of the user interface, in the order
    // they registered, before it returns.
    virtual void Broadcast(Notice code, int argument) = 0;

protected:
    ~IMessageBroadcaster() = default;
};

} // namespace Quelto
