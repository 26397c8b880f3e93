// Window objects: binding before the first message and after the last, per-thread maps, destruction,
// the exception boundary, and reflection of control messages by window handle.
#include <windows.h>

#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/ExceptionBoundary.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr RECT kFrame{40, 40, 440, 340};
constexpr RECT kChild{10, 10, 110, 40};
// Given to several siblings on purpose, so that a control cannot be told apart by its id.
constexpr UINT kSharedId = 100;

// Records what reaches the object, and whether the object was bound when the first message came.
template <typename Base>
class CRecording : public Base
{
public:
    using Base::Base;
    std::vector<UINT> messages;
    bool boundAtFirstMessage = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Checked before the message is stored, as the list is empty only for the first one. Both
        // directions must hold: the object knows its handle, and the handle leads back to this
        // object.
        if (messages.empty())
            boundAtFirstMessage = this->Handle() != nullptr && CWnd::FromHandle(this->Handle()) == this;
        // Stored before the base class handles it, because handling can send further messages;
        // stored afterwards, those would seem to have come first.
        messages.push_back(message);
        return Base::WindowProc(message, wParam, lParam);
    }
};

// Position of the first such message, or the size of the list when it never came. A result below
// size() therefore means that the message did arrive.
size_t IndexOf(const std::vector<UINT>& messages, UINT message)
{
    return static_cast<size_t>(std::find(messages.begin(), messages.end(), message) - messages.begin());
}

bool CreateFrame(CWnd& frame)
{
    return frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, kFrame, nullptr);
}

TEST(WindowObject, IsBoundBeforeTheFirstMessageAndLetGoAfterTheLast)
{
    CWnd frame;
    ASSERT_TRUE(CreateFrame(frame));
    struct Case
    {
        const wchar_t* name;
        LPCWSTR className;
        DWORD style;
        HWND parent;
    };
    // A null class name picks the layer's own window class. The button and the edit belong to
    // classes of the system, which bring their own window procedure, and binding must be just as
    // early for them.
    const Case cases[] = {
        {L"a top-level window of the layer's own class", nullptr, WS_OVERLAPPEDWINDOW, nullptr},
        {L"a system button", WC_BUTTONW, WS_CHILD | BS_PUSHBUTTON, frame},
        {L"a system edit", WC_EDITW, WS_CHILD | WS_BORDER, frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
        CRecording<CWnd> object;
        ASSERT_TRUE(object.CreateEx(0, c.className, L"text", c.style, kChild, c.parent, kSharedId));
        // Copied because the object forgets its handle during destruction, while the checks below
        // still need it.
        const HWND window = object.Handle();
        EXPECT_TRUE(object.boundAtFirstMessage);
        // Looked up by position and not expected at the front: an overlapped window gets
        // WM_GETMINMAXINFO before WM_NCCREATE.
        ASSERT_LT(IndexOf(object.messages, WM_NCCREATE), object.messages.size());
        EXPECT_LT(IndexOf(object.messages, WM_NCCREATE), IndexOf(object.messages, WM_CREATE));
        // Needed beside the line above, which would also hold if WM_CREATE never came, since its
        // position would then be size().
        EXPECT_LT(IndexOf(object.messages, WM_CREATE), object.messages.size());

        EXPECT_TRUE(object.DestroyWindow());
        // Nothing may reach the object after WM_NCDESTROY, the last message of a window.
        EXPECT_EQ(object.messages.back(), static_cast<UINT>(WM_NCDESTROY));
        EXPECT_EQ(object.Handle(), nullptr);
        EXPECT_EQ(CWnd::FromHandle(window), nullptr);
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST(WindowObject, ADialogIsBoundBeforeItsFirstMessageToo)
{
    DialogFrame frame;
    frame.width = 100;
    frame.height = 50;
    // Built from a frame in memory, so no template resource is needed.
    CRecording<CDialog> dialog(frame);
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_TRUE(dialog.boundAtFirstMessage);
    EXPECT_LT(IndexOf(dialog.messages, WM_NCCREATE), IndexOf(dialog.messages, WM_INITDIALOG));
    EXPECT_LT(IndexOf(dialog.messages, WM_INITDIALOG), dialog.messages.size());
}

TEST(WindowObject, DestructorDestroysItsOwnWindowAndOnlyDetachesABorrowedOne)
{
    HWND own = nullptr;
    {
        CWnd object;
        ASSERT_TRUE(CreateFrame(object));
        // The handle is copied out so that the window can be checked after its object is gone.
        own = object;
    }
    EXPECT_FALSE(IsWindow(own));

    // Made with the plain API and so not the object's own: leaving the block must end the binding
    // but keep the window, which the test destroys itself.
    const HWND borrowed =
        CreateWindowExW(0, WC_STATICW, L"host", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(borrowed, nullptr);
    {
        CWnd object;
        ASSERT_TRUE(object.Attach(borrowed));
        EXPECT_EQ(CWnd::FromHandle(borrowed), &object);
    }
    EXPECT_TRUE(IsWindow(borrowed));
    EXPECT_EQ(CWnd::FromHandle(borrowed), nullptr);
    DestroyWindow(borrowed);
}

TEST(WindowObject, SubclassRoutesAnExistingWindowAndDetachGivesItBack)
{
    const HWND button =
        CreateWindowExW(0, WC_BUTTONW, L"b", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    // Remembered to show that Detach puts back the very procedure the button had before.
    const LONG_PTR original = GetWindowLongPtrW(button, GWLP_WNDPROC);
    CRecording<CWnd> object;
    ASSERT_TRUE(object.Subclass(button));
    SendMessageW(button, WM_APP, 0, 0);
    // Only WM_APP is counted, because the system may send the button other messages in between.
    EXPECT_EQ(std::count(object.messages.begin(), object.messages.end(), static_cast<UINT>(WM_APP)), 1);
    EXPECT_EQ(object.Detach(), button);
    EXPECT_EQ(GetWindowLongPtrW(button, GWLP_WNDPROC), original);
    SendMessageW(button, WM_APP, 0, 0);
    // Still 1: the second WM_APP went to the button without passing through the object.
    EXPECT_EQ(std::count(object.messages.begin(), object.messages.end(), static_cast<UINT>(WM_APP)), 1);
    DestroyWindow(button);
}

TEST(WindowObject, HandleMapsArePerThread)
{
    CWnd here;
    ASSERT_TRUE(CreateFrame(here));
    // Starts as true, the wrong answer, so that the check fails if the thread never gets to write
    // it.
    bool hereSeenThere = true;
    HWND madeThere = nullptr;
    bool thereSeenThere = false;
    // Joined at once, so the locals it refers to stay alive and can be read afterwards without a
    // lock. The window made there is also destroyed there, as Windows lets only the creating
    // thread destroy a window.
    std::thread([&] {
        hereSeenThere = CWnd::FromHandle(here) != nullptr;
        CWnd there;
        if (CreateFrame(there)) {
            madeThere = there;
            thereSeenThere = CWnd::FromHandle(there) == &there;
        }
    }).join();
    EXPECT_FALSE(hereSeenThere);
    EXPECT_TRUE(thereSeenThere);
    EXPECT_NE(madeThere, nullptr);
    EXPECT_EQ(CWnd::FromHandle(madeThere), nullptr);
}

// Global because the reporter is a plain function pointer and has no object to write to.
std::vector<std::string> g_reports;
void RecordReport(const char* where, const char* what) noexcept
{
    g_reports.push_back(std::string(where) + ": " + what);
}

class CThrowing : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP)
            throw std::runtime_error("handler failed");
        // An ordinary answer, used to show that the window still works after the throw.
        if (message == WM_APP + 1)
            return 7;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(WindowObject, AnExceptionInAHandlerStopsAtTheWindowProcedureAndIsReported)
{
    g_reports.clear();
    Framework::SetExceptionReporter(&RecordReport);
    CThrowing object;
    ASSERT_TRUE(CreateFrame(object));
    // The sender gets 0 for the message whose handler threw; the exception does not travel through
    // SendMessageW.
    EXPECT_EQ(SendMessageW(object, WM_APP, 0, 0), 0);
    EXPECT_EQ(SendMessageW(object, WM_APP + 1, 0, 0), 7);
    // Taken off before the assertion that can leave the test early, so that later tests do not
    // report into this list.
    Framework::SetExceptionReporter(nullptr);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0], "window procedure: handler failed");
}

// A control that takes the reflected messages it sent, or leaves them to its parent.
template <typename Control>
class CReflected : public Control
{
public:
    std::vector<UINT> reflected;
    // The return value of OnChildNotify: true ends the matter with the control's answer, false
    // passes a command on to the parent.
    bool takes = true;
    LRESULT answer = 0;

protected:
    bool OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result) override
    {
        // The height goes back through the structure and not through the result, so it is filled
        // in here with the same number as the answer.
        if (message == WM_MEASUREITEM)
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(answer);
        reflected.push_back(message);
        result = answer;
        return takes;
    }
};

class CCommandedFrame : public CWnd
{
public:
    std::vector<WPARAM> commands;

protected:
    bool OnCommand(WPARAM wParam, LPARAM) override
    {
        // The whole wParam is kept: the control's id in the low word and the notification code in
        // the high word.
        commands.push_back(wParam);
        return true;
    }
};

TEST(Reflection, ACommandReachesTheControlThatSentItThoughIdsRepeat)
{
    CCommandedFrame frame;
    ASSERT_TRUE(CreateFrame(frame));
    CReflected<CButton> first, second;
    ASSERT_TRUE(first.Create(frame, kSharedId, BS_PUSHBUTTON, kChild, L"first"));
    ASSERT_TRUE(second.Create(frame, kSharedId, BS_PUSHBUTTON, kChild, L"second"));

    // BM_CLICK makes the button send its parent WM_COMMAND with the button's handle in lParam.
    // Both buttons have id 100, so that handle is all that tells them apart.
    SendMessageW(second, BM_CLICK, 0, 0);
    EXPECT_TRUE(first.reflected.empty());
    EXPECT_EQ(second.reflected, std::vector<UINT>{WM_COMMAND});
    EXPECT_TRUE(frame.commands.empty());

    // A control that leaves the command lets its parent have it.
    second.takes = false;
    SendMessageW(second, BM_CLICK, 0, 0);
    // The control saw the command first and declined it. The value is 100, as BN_CLICKED is 0 in
    // the high word.
    EXPECT_EQ(frame.commands, std::vector<WPARAM>{MAKEWPARAM(kSharedId, BN_CLICKED)});
}

TEST(Reflection, NotificationsColoursDrawingAndScrollingReachTheirSender)
{
    CWnd frame;
    ASSERT_TRUE(CreateFrame(frame));
    CReflected<CStatic> first, second;
    ASSERT_TRUE(first.Create(frame, kSharedId, SS_LEFT, kChild, L"first"));
    ASSERT_TRUE(second.Create(frame, kSharedId, SS_LEFT, kChild, L"second"));
    // A number that default handling would hardly return, so getting it back from the frame shows
    // that the control's answer was passed on.
    second.answer = 1234;

    // The sender stands in a different place for each kind of message: in hwndFrom here, in
    // hwndItem for drawing, and in lParam itself for colours and scrolling.
    NMHDR header{second, kSharedId, NM_CLICK};
    DRAWITEMSTRUCT draw{};
    draw.CtlID = kSharedId;
    draw.hwndItem = second;
    const HDC dc = GetDC(frame);
    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {WM_NOTIFY, kSharedId, reinterpret_cast<LPARAM>(&header)},
        {WM_DRAWITEM, kSharedId, reinterpret_cast<LPARAM>(&draw)},
        {WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(second.Handle())},
        {WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(second.Handle())},
        {WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(second.Handle())},
        {WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(second.Handle())},
        {WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(second.Handle())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.message);
        // Emptied on each pass, so the comparison below also shows that the message was reflected
        // once and not twice.
        second.reflected.clear();
        // Sent to the frame as the control itself would send it. The call returns only when
        // handled, so the structures on the stack live long enough.
        EXPECT_EQ(SendMessageW(frame, c.message, c.wParam, c.lParam), 1234);
        EXPECT_EQ(second.reflected, std::vector<UINT>{c.message});
    }
    ReleaseDC(frame, dc);
    EXPECT_TRUE(first.reflected.empty());
}

// An owner-drawn button that draws itself, counting its paints.
class CSelfDrawn : public CButton
{
public:
    int drawn = 0;

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override
    {
        // A stock brush belongs to the system and needs no deleting.
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ++drawn;
        return true;
    }
};

TEST(Reflection, AnOwnerDrawnControlDrawsItselfThoughIdsRepeat)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_POPUP, kFrame, nullptr));
    CSelfDrawn first, second;
    ASSERT_TRUE(first.Create(frame, kSharedId, WS_VISIBLE | BS_OWNERDRAW, kChild));
    // Placed beside the first button, from x = 150 where that one ends at 110, so that repainting
    // one does not touch the other.
    ASSERT_TRUE(second.Create(frame, kSharedId, WS_VISIBLE | BS_OWNERDRAW, {150, 10, 250, 40}));
    ShowWindow(frame, SW_SHOWNOACTIVATE);
    UpdateWindow(frame);
    // Taken after the frame's first full paint, as the base from which any stray drawing of the
    // first button would show.
    const int firstDrawn = first.drawn;
    // RDW_UPDATENOW paints before the call returns, so the counts can be read straight away.
    RedrawWindow(second, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(second.drawn, 0);
    EXPECT_EQ(first.drawn, firstDrawn);
}

TEST(Reflection, MeasuringDuringCreationReachesTheControlBeingCreated)
{
    CWnd frame;
    ASSERT_TRUE(CreateFrame(frame));
    CReflected<CComboBox> first, second;
    // Set before Create, because the combo box asks for its item height while it is being created.
    first.answer = 21;
    second.answer = 33;
    // CBS_OWNERDRAWFIXED makes the box send WM_MEASUREITEM during creation. That message carries
    // an id but no window handle, and here the id is shared, so only the creation in progress can
    // tell whose it is.
    const DWORD style = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    ASSERT_TRUE(first.Create(frame, kSharedId, style, {10, 10, 200, 200}));
    // Kept to show that creating the second box sends no measuring to the first, which already
    // exists under the same id.
    const size_t measuredByFirst = first.reflected.size();
    ASSERT_TRUE(second.Create(frame, kSharedId, style, {10, 50, 200, 250}));

    EXPECT_GT(measuredByFirst, 0u);
    EXPECT_EQ(first.reflected.size(), measuredByFirst);
    EXPECT_GT(std::count(second.reflected.begin(), second.reflected.end(), static_cast<UINT>(WM_MEASUREITEM)), 0);
    // The boxes took on the heights their own objects gave, 21 and 33; a mix-up would show in
    // these numbers.
    EXPECT_EQ(SendMessageW(first, CB_GETITEMHEIGHT, 0, 0), 21);
    EXPECT_EQ(SendMessageW(second, CB_GETITEMHEIGHT, 0, 0), 33);
}

} // namespace
