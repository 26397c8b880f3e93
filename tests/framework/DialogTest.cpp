// Dialogs: the modal loop (owner, centring, nesting, WM_QUIT, hidden windows, other threads) and the keys and
// commands of child dialogs.
#include <windows.h>

#include "UiWait.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/ExceptionBoundary.h"
#include "framework/UiThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using OrvanTests::PumpUntil;

constexpr UINT kRunning = WM_APP;    // posted by OnInitDialog: the modal loop runs
constexpr UINT kAnswer = WM_APP + 1; // the owner's answer to a dialog of another thread
constexpr LRESULT kOwnersAnswer = 77;

DialogFrame PopupFrame()
{
    DialogFrame frame;
    frame.style = WS_POPUP | WS_BORDER | DS_SETFONT | DS_FIXEDSYS;
    frame.width = 160;
    frame.height = 90;
    frame.caption = L"dialog";
    return frame;
}

// A modal dialog that runs a script once its loop runs.
class CScriptedDialog : public CDialog
{
public:
    CScriptedDialog() : CDialog(PopupFrame()) {}
    std::function<void()> whenRunning;

protected:
    bool OnInitDialog() override
    {
        PostMessageW(Handle(), kRunning, 0, 0);
        return true;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRunning && whenRunning) {
            whenRunning();
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class COwnerFrame : public CWnd
{
public:
    COwnerFrame() { CreateEx(0, nullptr, L"owner", WS_POPUP | WS_BORDER | WS_VISIBLE, {100, 100, 700, 500}, nullptr); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == kAnswer ? kOwnersAnswer : CWnd::WindowProc(message, wParam, lParam);
    }
};

POINT CentreOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(ModalDialog, DisablesItsOwnerCentresOnItAndReturnsItsResult)
{
    COwnerFrame owner;
    CWnd childOfOwner;
    ASSERT_TRUE(childOfOwner.CreateEx(0, nullptr, L"child", WS_CHILD | WS_VISIBLE, {5, 5, 50, 50}, owner));
    // Given a child window, the dialog is owned by the top-level window above it.
    for (const HWND given : {owner.Handle(), childOfOwner.Handle()}) {
        CScriptedDialog dialog;
        bool ownerEnabledWhileRunning = true;
        HWND ownerOfDialog = nullptr;
        POINT centre{};
        bool endedAtOnce = false;
        dialog.whenRunning = [&] {
            ownerEnabledWhileRunning = IsWindowEnabled(owner);
            ownerOfDialog = GetWindow(dialog, GW_OWNER);
            centre = CentreOf(dialog);
            dialog.EndDialog(42);
            endedAtOnce = dialog.HasEnded();
        };
        EXPECT_EQ(dialog.DoModal(given), 42);
        EXPECT_FALSE(ownerEnabledWhileRunning);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(ownerOfDialog, owner.Handle());
        EXPECT_LE(std::abs(centre.x - CentreOf(owner).x), 1);
        EXPECT_LE(std::abs(centre.y - CentreOf(owner).y), 1);
        EXPECT_TRUE(endedAtOnce);
        EXPECT_EQ(dialog.Handle(), nullptr);
    }
}

TEST(ModalDialog, NestsAndIsOwnedByTheActiveWindowWhenGivenNone)
{
    COwnerFrame owner;
    CScriptedDialog outer, inner;
    bool outerEnabledUnderInner = true;
    HWND outerWindow = nullptr;
    HWND ownerOfInner = nullptr;
    INT_PTR innerResult = 0;
    bool outerEnabledAfterInner = false;
    outer.whenRunning = [&] {
        outerWindow = outer;
        inner.whenRunning = [&] {
            outerEnabledUnderInner = IsWindowEnabled(outer);
            ownerOfInner = GetWindow(inner, GW_OWNER);
            inner.EndDialog(7);
        };
        innerResult = inner.DoModal();
        outerEnabledAfterInner = IsWindowEnabled(outer);
        outer.EndDialog(9);
    };
    EXPECT_EQ(outer.DoModal(owner), 9);
    EXPECT_EQ(innerResult, 7);
    EXPECT_FALSE(outerEnabledUnderInner);
    EXPECT_EQ(ownerOfInner, outerWindow);
    EXPECT_TRUE(outerEnabledAfterInner);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(ModalDialog, WmQuitEndsEveryLoopAndIsPostedAgain)
{
    COwnerFrame owner;
    CScriptedDialog outer, inner;
    INT_PTR innerResult = 0;
    outer.whenRunning = [&] {
        inner.whenRunning = [] { PostQuitMessage(42); };
        innerResult = inner.DoModal();
    };
    EXPECT_EQ(outer.DoModal(owner), -1);
    EXPECT_EQ(innerResult, -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 42u);
}

TEST(ModalDialog, KeepsRunningWhileHiddenAndEndsFromThere)
{
    COwnerFrame owner;
    CScriptedDialog dialog, meanwhile;
    bool hidden = false;
    INT_PTR meanwhileResult = 0;
    dialog.whenRunning = [&] {
        ShowWindow(dialog, SW_HIDE);
        // Another dialog runs while this one is hidden, as the device road does, and the hidden one ends after it.
        meanwhile.whenRunning = [&] {
            hidden = !IsWindowVisible(dialog);
            meanwhile.EndDialog(3);
        };
        meanwhileResult = meanwhile.DoModal(owner);
        dialog.EndDialog(5);
    };
    EXPECT_EQ(dialog.DoModal(owner), 5);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(meanwhileResult, 3);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(ModalDialog, EndsWhenItsWindowIsDestroyed)
{
    COwnerFrame owner;
    CScriptedDialog dialog;
    dialog.whenRunning = [&] { dialog.DestroyWindow(); };
    EXPECT_EQ(dialog.DoModal(owner), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

class CFailingDialog : public CDialog
{
public:
    CFailingDialog() : CDialog(PopupFrame()) {}

protected:
    bool OnInitDialog() override { throw std::runtime_error("no controls"); }
};

int g_reports = 0;
void CountReport(const char*, const char*) noexcept
{
    ++g_reports;
}

TEST(ModalDialog, ThatCannotInitialiseIsNotShownAndFreesItsOwner)
{
    COwnerFrame owner;
    Framework::SetExceptionReporter(&CountReport);
    g_reports = 0;
    CFailingDialog modal, modeless;
    EXPECT_EQ(modal.DoModal(owner), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(modeless.Create(owner));
    EXPECT_EQ(modeless.Handle(), nullptr);
    Framework::SetExceptionReporter(nullptr);
    EXPECT_EQ(g_reports, 2);
}

TEST(ModalDialog, RunsOnAThreadOfItsOwnOverAnOwnerThatKeepsAnswering)
{
    COwnerFrame owner;
    std::atomic<HWND> dialogWindow = nullptr;
    std::atomic<bool> ownerKnownThere = true;
    std::atomic<LRESULT> answer = 0;
    std::atomic<INT_PTR> result = 0;
    CUiThread thread;
    ASSERT_TRUE(thread.Start([&] {
        CScriptedDialog dialog;
        dialog.whenRunning = [&] {
            ownerKnownThere = CWnd::FromHandle(owner) != nullptr;
            answer = SendMessageW(owner, kAnswer, 0, 0);
            dialogWindow = dialog.Handle();
        };
        result = dialog.DoModal(owner);
    }));
    ASSERT_TRUE(PumpUntil([&] { return dialogWindow.load() != nullptr; }));
    EXPECT_FALSE(IsWindowEnabled(owner));
    PostMessageW(dialogWindow, WM_COMMAND, IDCANCEL, 0);
    thread.Join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(answer, kOwnersAnswer);
    EXPECT_FALSE(ownerKnownThere);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The command that ends it is sent from another thread, so it is handled inside the loop's look for a
// message, which then finds none: the loop must see the end before it waits for the next one.
TEST(ModalDialog, EndsByACommandSentFromAnotherThread)
{
    std::atomic<HWND> dialogWindow = nullptr;
    std::atomic<INT_PTR> result = 0;
    CUiThread thread;
    ASSERT_TRUE(thread.Start([&] {
        CScriptedDialog dialog;
        dialog.whenRunning = [&] {
            // Nothing else waits for the loop (a first paint, say) that would wake it after the command.
            for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&message);
            dialogWindow = dialog.Handle();
        };
        result = dialog.DoModal();
    }));
    ASSERT_TRUE(PumpUntil([&] { return dialogWindow.load() != nullptr; }));
    SendMessageW(dialogWindow, WM_COMMAND, IDCANCEL, 0);
    constexpr DWORD kDeadlineMs = 5000;
    const bool ended = WaitForSingleObject(thread.Handle(), kDeadlineMs) == WAIT_OBJECT_0;
    if (!ended)
        PostThreadMessageW(thread.Id(), WM_NULL, 0, 0); // frees the loop, so that the test can end
    thread.Join();
    EXPECT_TRUE(ended) << "the loop waited on after its dialog had ended";
    EXPECT_EQ(result, IDCANCEL);
}

constexpr UINT kPanelButton = 1002;

// A child panel with a field and a push button, recording what reaches it.
class CPanel : public CDialog
{
public:
    explicit CPanel(const DialogFrame& frame) : CDialog(frame) {}
    class CField : public CEdit
    {
    public:
        std::vector<WPARAM> keys;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_KEYDOWN)
                keys.push_back(wParam);
            return CEdit::WindowProc(message, wParam, lParam);
        }
    } field;
    CButton button;
    int oks = 0;
    int cancels = 0;
    std::vector<WPARAM> commands;

protected:
    bool OnInitDialog() override
    {
        field.Create(Handle(), 1001, WS_VISIBLE | WS_BORDER | WS_TABSTOP, {5, 5, 120, 30});
        button.Create(Handle(), kPanelButton, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, {5, 40, 120, 65}, L"go");
        return true;
    }
    bool OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(wParam);
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
};

constexpr UINT kDone = WM_APP + 2;
constexpr WPARAM kPanelOnlyCommand = 555;

// The main dialog: whatever of the panel's keys and commands comes up to it is recorded. It ends on kDone,
// which is posted after the keys and so handled after them.
class CMainDialog : public CScriptedDialog
{
public:
    explicit CMainDialog(const DialogFrame& panelFrame) : panel(panelFrame) {}
    CPanel panel;
    std::vector<WPARAM> keysSeen;
    std::vector<WPARAM> commands;
    bool panelVisibleAtEnd = false;

    bool PreTranslateMessage(MSG& message) override
    {
        if (message.message == WM_KEYDOWN)
            keysSeen.push_back(message.wParam);
        return CScriptedDialog::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override
    {
        panel.Create(Handle());
        return CScriptedDialog::OnInitDialog();
    }
    bool OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(wParam);
        return CScriptedDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDone) {
            panelVisibleAtEnd = IsWindowVisible(panel) != FALSE;
            EndDialog(1);
            return 0;
        }
        return CScriptedDialog::WindowProc(message, wParam, lParam);
    }
};

TEST(ChildDialog, ConsumesItsFieldsKeysEndsNothingAndKeepsItsCommands)
{
    COwnerFrame owner;
    struct Case
    {
        const char* name;
        DWORD style;
        DWORD exStyle;
    };
    const Case cases[] = {
        {"a plain child dialog", 0, 0},
        // With DS_CONTROL the dialog manager alone would send Enter and Esc to the dialog above.
        {"a control-parent child dialog", DS_CONTROL, WS_EX_CONTROLPARENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFrame panelFrame;
        panelFrame.style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS | c.style;
        panelFrame.exStyle = c.exStyle;
        panelFrame.width = 140;
        panelFrame.height = 60;
        CMainDialog main(panelFrame);
        main.whenRunning = [&] {
            SetFocus(main.panel.field);
            for (const WPARAM key : {VK_DELETE, VK_RETURN, VK_ESCAPE}) {
                PostMessageW(main.panel.field, WM_KEYDOWN, key, 1);
                PostMessageW(main.panel.field, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
            }
            // Enter on the focused default button clicks that button.
            PostMessageW(main.panel.button, WM_KEYDOWN, VK_RETURN, 1);
            SendMessageW(main.panel, WM_COMMAND, kPanelOnlyCommand, 0);
            PostMessageW(main, kDone, 0, 0);
        };
        EXPECT_EQ(main.DoModal(owner), 1);
        EXPECT_TRUE(main.keysSeen.empty());
        EXPECT_EQ(main.panel.field.keys, std::vector<WPARAM>{VK_DELETE});
        EXPECT_EQ(main.panel.oks, 1);
        EXPECT_EQ(main.panel.cancels, 1);
        EXPECT_TRUE(main.panelVisibleAtEnd);
        // The sent command comes first; the keys were posted. The field's focus notifications are left out.
        std::vector<WPARAM> clicks;
        std::copy_if(main.panel.commands.begin(), main.panel.commands.end(), std::back_inserter(clicks),
                     [](WPARAM command) { return HIWORD(command) == BN_CLICKED; });
        EXPECT_EQ(clicks, (std::vector<WPARAM>{kPanelOnlyCommand, IDOK, IDCANCEL, kPanelButton}));
        EXPECT_TRUE(main.commands.empty());
    }
}

// A character typed while the focus sits in a disabled or hidden part of the dialog does not hang the
// thread: the dialog manager looks for a button with that mnemonic by walking the dialog's shown, enabled
// windows from the focus until it comes back to it, and under Wine, from there, it never came back.
TEST(ChildDialog, ACharacterWithTheFocusInADisabledOrHiddenPanelDoesNotHang)
{
    COwnerFrame owner;
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        DialogFrame panelFrame;
        panelFrame.style = WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS | DS_CONTROL;
        panelFrame.exStyle = WS_EX_CONTROLPARENT;
        panelFrame.width = 140;
        panelFrame.height = 60;
        CMainDialog main(panelFrame);
        bool typing = true;
        main.whenRunning = [&] {
            if (!typing) {
                PostMessageW(main, kDone, 0, 0);
                return;
            }
            typing = false;
            // A button wants no characters, so the search runs.
            SetFocus(main.panel.button);
            if (hidden)
                // Hiding the panel would take the focus out of it; a hidden window can still be given it.
                SetWindowLongW(main.panel, GWL_STYLE, GetWindowLongW(main.panel, GWL_STYLE) & ~WS_VISIBLE);
            else
                EnableWindow(main.panel, FALSE);
            ASSERT_EQ(GetFocus(), main.panel.button.Handle());
            for (const WPARAM character : {WPARAM{'x'}, WPARAM{1}})
                PostMessageW(main.panel.button, WM_CHAR, character, 1);
            PostMessageW(main, kRunning, 0, 0);
        };
        EXPECT_EQ(main.DoModal(owner), 1);
        EXPECT_TRUE(main.commands.empty());
    }
}

} // namespace
