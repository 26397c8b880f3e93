// A user who clicks, drags and presses keys at random over whatever the main window's thread shows: the
// main window on any screen, its rollouts, menus, message boxes and dialogs. It answers message boxes with
// one of their buttons at random and counts each No to the question whether to save the scan (the only
// answer that lets unsaved pages go); it cancels the system's own dialogs and gives them no input (a click
// in the folder tree of Wine's Save As dialog can crash the program). After every event it checks that the
// window still answers, is not locked (disabled with nothing else to use) and is not invisible.
//
// Runs on a thread of its own while the UI thread runs the window; reads window state only (never the
// host's) and acts through real input, except for the system dialogs and a minimised window's restore.
#pragma once

#include <windows.h>

#include <random>
#include <string>
#include <vector>

namespace Soak {

class CRandomUser
{
public:
    static constexpr UINT kMessageText = 1844;
    static constexpr UINT kSecondButton = 1845;
    static constexpr UINT kFrameClose = 1164;
    // How long the window may take to answer, or to leave a locked or invisible state, before it counts as
    // hung, locked or invisible.
    static constexpr DWORD kHealthDeadlineMs = 30000;

    // Made on the UI thread, before the window runs.
    explicit CRandomUser(std::mt19937& random);

    // Waits for the main window to show; false when it never did.
    bool FindMain();
    // One event; false when the window has gone.
    bool Step();
    // Closes the window, answering No to every question; false when it would not close.
    bool Close();
    // Empty while the window is sound; else what is wrong with it.
    std::wstring Health();

    int Declines() const { return m_declines; }
    // A line on the last event, for a failure's report.
    const std::wstring& LastEvent() const { return m_lastEvent; }

private:
    std::vector<HWND> ThreadWindows(bool visibleOnly) const;
    HWND MessageBox() const;
    static bool IsSystemDialog(HWND window);
    HWND SystemDialog() const;
    // Whether input at this point (or keys, without one) reaches the thread's own windows. A system dialog
    // opens a while after the event that asks for it, and events already under way would land in it; the
    // user only ever cancels those dialogs, so this is asked again just before every press.
    bool InputReachesOurs(const POINT* screen) const;
    HWND Menu() const;
    HWND Target() const;
    bool MainAlive() const;
    void Restore() const;
    std::wstring ShownWindows() const;
    std::wstring StrandedFocus() const;

    void ClickAt(POINT screen, bool right = false);
    void DragBetween(POINT from, POINT to);
    void PressKey(WORD key, bool withCtrl = false);
    void Wheel(POINT screen, int notches);
    void AnswerBox(HWND box, bool decline);
    POINT RandomPointIn(const RECT& rect);
    int Below(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    std::mt19937& m_random;
    const DWORD m_uiThread;
    HWND m_main = nullptr;
    int m_declines = 0;
    std::wstring m_lastEvent;
};

} // namespace Soak
