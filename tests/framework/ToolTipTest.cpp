// Tooltips by tool and by hit test, shown for the real pointer over a modal dialog.
#include <windows.h>

#include "Pointer.h"
#include "UiWait.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/ToolTip.h"
#include "framework/UiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using OrvanTests::MovePointerTo;
using OrvanTests::ScreenPoint;
using OrvanTests::WaitUntil;

// Both rectangles are in the dialog's client coordinates; the driver works out its pointer targets
// from them.
constexpr RECT kButtonRect{10, 10, 110, 40};
constexpr RECT kAreaRect{10, 60, 210, 120};
constexpr UINT_PTR kLeftTool = 1;
constexpr UINT_PTR kRightTool = 2;

// Two tools side by side, found by hit test, their texts asked for by callback.
class CTipArea : public CWnd
{
public:
    // Answers for the tool under a point of the client area: its window, its id and the rectangle
    // in which it stays the same tool. The area is 200 wide less its border, so the middle lies
    // near 100: x = 30 finds the left tool and x = 150 the right one.
    INT_PTR OnToolHitTest(POINT point, TOOLINFOW& info) const override
    {
        const RECT client = ClientRect();
        const LONG middle = client.right / 2;
        const bool left = point.x < middle;
        info.hwnd = Handle();
        info.uId = left ? kLeftTool : kRightTool;
        info.rect = left ? RECT{0, 0, middle, client.bottom} : RECT{middle, 0, client.right, client.bottom};
        return static_cast<INT_PTR>(info.uId);
    }

protected:
    bool OnNotify(WPARAM, NMHDR& header, LRESULT& result) override
    {
        // Other notifications are left unhandled; only the request for text is answered here.
        if (header.code != TTN_NEEDTEXTW)
            return false;
        // NMHDR is the first member of NMTTDISPINFOW, so for this code the header is the start of
        // the larger structure.
        auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
        // idFrom brings back the uId that the hit test gave out.
        m_text = request.hdr.idFrom == kLeftTool ? L"left half" : L"right half";
        request.lpszText = m_text.data();
        result = 0;
        return true;
    }

private:
    // The tooltip is handed a pointer into this string, so it has to live on after OnNotify
    // returns; a local string would leave the pointer dangling.
    std::wstring m_text;
};

class CTipDialog : public CDialog
{
public:
    CTipDialog() : CDialog(Frame()) {}
    CButton button;
    CTipArea area;
    CToolTip toolTip;
    // Written by the dialog's thread and polled by the driver, hence atomic. Null until the
    // dialog's controls have been set up.
    std::atomic<HWND> window = nullptr;

    bool PreTranslateMessage(MSG& message) override
    {
        // Messages can pass through here while the tooltip has no window, before it is created or
        // if its creation failed.
        if (toolTip.Handle())
            toolTip.RelayEvent(message);
        return CDialog::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override
    {
        button.Create(Handle(), 1010, WS_VISIBLE | BS_PUSHBUTTON, kButtonRect, L"button");
        area.CreateEx(0, nullptr, {}, WS_CHILD | WS_VISIBLE | WS_BORDER, kAreaRect, Handle(), 1011);
        area.EnableToolTips();
        if (toolTip.Create(Handle()))
            toolTip.AddTool(button, L"by tool");
        // Topmost, so that no ordinary window covers the points where the real pointer will rest.
        SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // Set last: once the driver sees the handle, the button, the area and the tooltip have
        // been set up.
        window = Handle();
        return true;
    }

private:
    // Static because it runs for the base class's constructor, before any member of this class
    // exists.
    static DialogFrame Frame()
    {
        DialogFrame frame;
        frame.style = WS_POPUP | WS_BORDER | DS_SETFONT | DS_FIXEDSYS;
        frame.width = 180;
        frame.height = 100;
        return frame;
    }
};

// The text of a visible tooltip of the thread; empty when none shows.
std::wstring ShownTip(DWORD threadId)
{
    std::wstring shown;
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // Window class names ignore case, so the comparison does too. A tooltip that exists
            // but is hidden is passed over.
            if (lstrcmpiW(className, TOOLTIPS_CLASSW) != 0 || !IsWindowVisible(window))
                return TRUE;
            wchar_t text[128] = {};
            // Sent from the driver's thread, this is answered by the dialog's thread, which has to
            // be dispatching at the time.
            SendMessageW(window, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
            *reinterpret_cast<std::wstring*>(found) = text;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

TEST(ToolTips, ShowTheTextOfTheToolUnderThePointerByToolAndByHitTest)
{
    CTipDialog dialog;
    std::vector<std::wstring> shown;
    CUiThread driver;
    const DWORD uiThread = GetCurrentThreadId();
    ASSERT_TRUE(driver.Start([&] {
        // OnInitDialog stores the handle before the dialog is on screen, so visibility is waited
        // for as well.
        if (!WaitUntil([&] { return dialog.window.load() != nullptr && IsWindowVisible(dialog.window); }))
            return;
        const HWND window = dialog.window;
        const HWND area = GetDlgItem(window, 1011);
        // Half the area's height, (120 - 60) / 2 = 30, counted from the area's own top and not the
        // dialog's.
        const LONG areaMiddleY = (kAreaRect.bottom - kAreaRect.top) / 2;
        const POINT points[] = {
            ScreenPoint(window,
                        {(kButtonRect.left + kButtonRect.right) / 2, (kButtonRect.top + kButtonRect.bottom) / 2}),
            ScreenPoint(area, {30, areaMiddleY}),
            ScreenPoint(area, {150, areaMiddleY}),
        };
        const wchar_t* expected[] = {L"by tool", L"left half", L"right half"};
        for (size_t i = 0; i < std::size(points); ++i) {
            MovePointerTo(points[i]);
            // The pointer rests: each move would start the tooltip's delay again.
            WaitUntil([&] { return ShownTip(uiThread) == expected[i]; });
            // Whatever shows is recorded, even after a wait that ran out. The loop then still goes
            // on to close the dialog, and a wrong or empty text turns up in the final comparison.
            shown.push_back(ShownTip(uiThread));
        }
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    }));
    dialog.DoModal();
    // The driver fills the vector, so it is read only after the thread has ended.
    driver.Join();
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"by tool", L"left half", L"right half"}));
}

} // namespace
