// The user's work on the scanned pages through the strip and the viewer: reorder, turn, delete and
// undelete, add pages in the middle, zoom, crop, straighten, undo and colour pick, read back from the file.
#include "Journey.h"
#include "samplehost/services/SelectionShape.h"

namespace Journeys {
namespace {

// The adjustments' rotate button and brightness slider; the home screen's Item Type.
constexpr UINT kRotateRight = 1110;
constexpr UINT kItemTypeCombo = 1009;
constexpr UINT kBrightnessSlider = 1042;
// The viewer's scroll bars, Undo and Close. The viewer shows the page this far
// inside its left, right and bottom edges and below its top.
constexpr UINT kViewerVerticalBar = 1857;
constexpr UINT kViewerHorizontalBar = 1858;
constexpr UINT kViewerUndo = 1859;
constexpr UINT kViewerClose = 1008;
constexpr int kViewMargin = 20;
constexpr int kViewTop = 52;
// The after-scan Manage Images tab's Straighten edit and its Apply; the Color Dropout rollout's header, its
// first colour's switch and pick button.
constexpr UINT kStraightenEdit = 1861;
constexpr UINT kApplyStraighten = 1864;
constexpr UINT kDropoutHeader = 1085;
constexpr UINT kDropoutFirstSwitch = 1889;
constexpr UINT kDropoutFirstPick = 1899;

// Opens the Color Dropout rollout from the after-scan Image tab in view; its first colour's switch, or null.
HWND OpenDropoutRollout(CWindowUser& user)
{
    HWND header = nullptr;
    if (!user.WaitFor([&] { return (header = user.FindShown(CWindowUser::WithId(kDropoutHeader))) != nullptr; }))
        return nullptr;
    CWindowUser::ClickWindow(header);
    HWND firstSwitch = nullptr;
    user.WaitFor([&] { return (firstSwitch = user.FindShown(CWindowUser::WithId(kDropoutFirstSwitch))) != nullptr; });
    return firstSwitch;
}

// Marked pages stay out of the file and a turned page is saved turned: the current page is deleted with the
// button, the strip's arrow keys choose another to turn, and the Delete key marks a third.
TEST_F(MainWindowJourney, DeletedPagesStayOutOfTheFileAndTurnedOnesAreSavedTurned)
{
    auto& session = Open();
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kDelete));
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); }); }));
        const auto current = [&] { return user.OnUi([&] { return session.host.GetCurrentPageIndex(); }); };
        const auto turns = [&] {
            return user.OnUi([&] { return session.host.Settings().CurrentPageSettings().quarterTurns; });
        };
        // The strip takes the arrow keys: the page after the current one becomes current.
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_RIGHT);
        ASSERT_TRUE(user.WaitFor([&] { return current() == 1; }));
        CWindowUser::ClickWindow(user.PanelControl(kRotateRight));
        ASSERT_TRUE(user.WaitFor([&] { return turns() == 1; }));
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_RIGHT);
        ASSERT_TRUE(user.WaitFor([&] { return current() == 2; }));
        CWindowUser::Press(VK_DELETE);
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(2); }); }));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(SavedPages(), "gY");
}

// The strip's own roads for its pages: a drag puts the last page first, and its menu turns it, deletes a
// page and takes that back, and deletes another. The file holds the pages in their new order and turn.
TEST_F(MainWindowJourney, ReorderedTurnedDeletedAndUndeletedPagesAreSavedAsTheStripShowsThem)
{
    auto& session = Open();
    std::vector<int> orderAfterDrag;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        CWindowUser::Drag(CellMiddle(user, 3), CellMiddle(user, 0));
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return PageOrder().front() == 4; }); }));
        orderAfterDrag = user.OnUi([&] { return PageOrder(); });
        // A menu command by its mnemonic: Rotate R&ight, D&elete, U&ndelete.
        const auto fromMenu = [&](int page, WORD mnemonic, const std::function<bool()>& done) {
            ASSERT_TRUE(OpenMenuAt(user, CellMiddle(user, page)));
            CWindowUser::Press(mnemonic);
            ASSERT_TRUE(user.WaitFor([&] { return user.OnUi(done); })) << "page " << page << ", key " << mnemonic;
        };
        fromMenu(0, 'I', [&] { return session.host.Settings().CurrentPageSettings().quarterTurns == 1; });
        fromMenu(2, 'E', [&] { return session.host.IsPageMarkedDeleted(2); });
        fromMenu(2, 'N', [&] { return !session.host.IsPageMarkedDeleted(2); });
        fromMenu(1, 'E', [&] { return session.host.IsPageMarkedDeleted(1); });
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(orderAfterDrag, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(SavedPages(), "yGB");
}

// Pages added in the middle go where the user put the "New Image" page: it is dragged from the end of the
// strip to the second place before the scan.
TEST_F(MainWindowJourney, AddedPagesGoWhereTheNewImagePageWasPut)
{
    auto& session = Open();
    bool settingsShown = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kAddPages));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                int placeholder = -1;
                return session.host.FindPlaceholderPage(placeholder) && placeholder == 4 &&
                       user.Usable(CWindowUser::kScan);
            });
        }));
        // The settings for the pages to add are on screen beside the strip.
        settingsShown = user.OnUi([&] { return user.PanelWith(kItemTypeCombo) != nullptr; });
        CWindowUser::Drag(CellMiddle(user, 4), CellMiddle(user, 1));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                int placeholder = -1;
                return session.host.FindPlaceholderPage(placeholder) && placeholder == 1;
            });
        }));
        ASSERT_TRUE(ScanAndWait(user, 8));
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(SavedPages(), "RRGBYGBY");
}

// The Delete key marks the current page, but not while the user edits a number: there it deletes a digit.
TEST_F(MainWindowJourney, DeleteKeyMarksPagesButNotFromAnEdit)
{
    auto& session = Open();
    bool markedFromEdit = true;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        const HWND edit =
            user.OnUi([&] { return FindWindowExW(user.PanelWith(kBrightnessSlider), nullptr, L"Edit", nullptr); });
        ASSERT_NE(edit, nullptr);
        CWindowUser::ClickWindow(edit);
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return GetFocus() == edit; }); }));
        CWindowUser::Press(VK_DELETE);
        // The key has been handled once the UI thread answers after it.
        Sleep(200);
        markedFromEdit = user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); });
        user.OnUi([&] { SetFocus(user.PanelWith(kThumbScrollBar)); });
        CWindowUser::Press(VK_DELETE);
        EXPECT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.IsPageMarkedDeleted(0); }); }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_FALSE(markedFromEdit);
}

// A double click on a thumbnail opens the viewer beside the strip with its zoom slider; dragging the slider
// zooms the page, which then scrolls.
TEST_F(MainWindowJourney, ViewerOpensFromTheStripAndZooms)
{
    auto& session = Open();
    int zoomBefore = 0;
    int zoomAfter = 0;
    bool scrolls = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        zoomBefore = user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); });
        ASSERT_TRUE(OpenViewer(user));
        RECT slider{};
        GetWindowRect(user.Control(kZoomSlider), &slider);
        const int middle = (slider.top + slider.bottom) / 2;
        CWindowUser::Drag({slider.left + 8, middle}, {(slider.left + slider.right) / 2, middle});
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); }) > zoomBefore; }));
        zoomAfter = user.OnUi([&] { return session.host.Settings().GetValue(S::ViewerZoom); });
        scrolls = user.WaitFor([&] {
            const HWND viewer = user.Control(kViewer);
            return IsWindowVisible(GetDlgItem(viewer, kViewerHorizontalBar)) ||
                   IsWindowVisible(GetDlgItem(viewer, kViewerVerticalBar));
        });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_GT(zoomAfter, zoomBefore);
    EXPECT_TRUE(scrolls);
}

// The viewer's roads on a page: its bottom-right handle crops the page to the top-left quarter of the
// selection, the Manage Images tab's Straighten turns the selection and the viewer's Undo takes that back,
// and the file holds the crop; then a colour picked from the page for Color Dropout is the page's colour.
TEST_F(MainWindowJourney, TheViewerCropsStraightensUndoesAndPicksAColour)
{
    auto& session = Open();
    auto& settings = session.host.Settings();
    const auto selection = [&] { return settings.CurrentPageSettings().selection; };
    RECT shown{};
    std::optional<Quelto::SelectionGeometry> cropped;
    int angleApplied = 0;
    std::optional<Quelto::SelectionGeometry> undone;
    int picked = -1;
    bool pickEnded = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(OpenViewer(user));
        const HWND viewer = user.Control(kViewer);
        // Where the viewer shows the page: centred in its view (the window less its margins), from the top-left
        // corner when larger than the view. The host keeps a selection over all that shows, as a scanner's
        // driver hands one over.
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return session.host.Images().GetCurrentImage(); }); }));
        user.OnUi([&] {
            RECT client{};
            GetClientRect(viewer, &client);
            const HDC screen = GetDC(nullptr);
            const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
            ReleaseDC(nullptr, screen);
            const auto scaled = [dpi](int n) { return n * dpi / 96; };
            const SIZE view{client.right - 2 * scaled(kViewMargin),
                            client.bottom - scaled(kViewTop) - scaled(kViewMargin)};
            Gdiplus::Bitmap* image = session.host.Images().GetCurrentImage();
            const SIZE size{static_cast<LONG>(image->GetWidth()), static_cast<LONG>(image->GetHeight())};
            POINT origin{scaled(kViewMargin) + std::max(0L, (view.cx - size.cx) / 2),
                         scaled(kViewTop) + std::max(0L, (view.cy - size.cy) / 2)};
            ClientToScreen(viewer, &origin);
            shown = {origin.x, origin.y, origin.x + std::min(view.cx, size.cx), origin.y + std::min(view.cy, size.cy)};
            const Quelto::SelectionGeometry whole =
                SampleHost::MakeSelection(0, 0, shown.right - shown.left, shown.bottom - shown.top, 0);
            settings.SetRecord(S::SelectionGeometry, &whole, sizeof whole);
            session.ui->NotifyPagesChanged();
        });
        // The viewer shows it once no tint is left above the bottom handle.
        ASSERT_TRUE(user.WaitFor([&] {
            const HDC screen = GetDC(nullptr);
            const COLORREF c = GetPixel(screen, (shown.left + shown.right) / 2 - 20, shown.bottom - 6);
            ReleaseDC(nullptr, screen);
            return GetRValue(c) > 200 && GetGValue(c) < 60;
        }));
        // The bottom-right handle's square lies inside the corner; it goes a fifth of the way in (a selection
        // is at least an inch, two thirds of the page's width).
        const SIZE whole{shown.right - shown.left, shown.bottom - shown.top};
        const POINT handle{shown.right - 4, shown.bottom - 4};
        CWindowUser::Drag(handle, {handle.x - whole.cx / 5, handle.y - whole.cy / 5});
        ASSERT_TRUE(user.WaitFor([&] {
            const auto now = user.OnUi(selection);
            return now && now->width < whole.cx * 0.9;
        }));
        cropped = user.OnUi(selection);

        // Straighten, in the after-scan detail panel's Manage Images tab.
        ASSERT_TRUE(user.Click(CWindowUser::kNav));
        HWND tab = nullptr;
        ASSERT_TRUE(user.WaitFor([&] {
            return (tab = user.FindShown([](HWND w) { return CWindowUser::TextOf(w) == L"Manage Images"; })) != nullptr;
        }));
        CWindowUser::ClickWindow(tab);
        HWND angle = nullptr;
        ASSERT_TRUE(
            user.WaitFor([&] { return (angle = user.FindShown(CWindowUser::WithId(kStraightenEdit))) != nullptr; }));
        CWindowUser::ClickWindow(angle);
        Retype(L"5");
        CWindowUser::ClickWindow(user.FindShown(CWindowUser::WithId(kApplyStraighten)));
        ASSERT_TRUE(
            user.WaitFor([&] { return user.OnUi([&] { return settings.GetValue(S::StraightenAngle); }) == 5000; }));
        angleApplied = user.OnUi([&] { return settings.GetValue(S::StraightenAngle); });
        CWindowUser::ClickWindow(GetDlgItem(viewer, kViewerUndo));
        ASSERT_TRUE(
            user.WaitFor([&] { return user.OnUi([&] { return settings.GetValue(S::StraightenAngle); }) == 0; }));
        undone = user.OnUi(selection);
        ASSERT_TRUE(user.Click(CWindowUser::kSave));
        ASSERT_TRUE(user.WaitFor([&] { return SavedFiles(OutFolder()).size() == 1; }));

        // The colour pick: the Image tab's Color Dropout, its first colour switched on, then picked.
        CWindowUser::ClickWindow(user.FindShown([](HWND w) { return CWindowUser::TextOf(w) == L"Image"; }));
        const HWND firstSwitch = OpenDropoutRollout(user);
        ASSERT_NE(firstSwitch, nullptr);
        CWindowUser::ClickWindow(firstSwitch);
        HWND pick = nullptr;
        ASSERT_TRUE(user.WaitFor([&] {
            // The third colour range's edit shares the id (a spin edit takes its id and the next two).
            pick = nullptr;
            for (HWND child = GetWindow(GetParent(firstSwitch), GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                wchar_t name[16] = {};
                GetClassNameW(child, name, 16);
                if (GetDlgCtrlID(child) == static_cast<int>(kDropoutFirstPick) && std::wstring_view(name) != L"Edit")
                    pick = child;
            }
            return pick && IsWindowVisible(pick) && IsWindowEnabled(pick);
        }));
        const int colourBefore = user.OnUi([&] { return settings.GetValue(S::DropoutFirstColor); });
        CWindowUser::ClickWindow(pick);
        CWindowUser::MoveTo({shown.left + whole.cx / 5, shown.top + whole.cy / 5});
        CWindowUser::ClickAt({shown.left + whole.cx / 4, shown.top + whole.cy / 4});
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return settings.GetValue(S::DropoutFirstColor); }) != colourBefore; }));
        picked = user.OnUi([&] { return settings.GetValue(S::DropoutFirstColor); });
        CWindowUser::ClickWindow(GetDlgItem(GetParent(firstSwitch), IDOK));
        // The rollout has closed once the window's commands work again.
        pickEnded = user.WaitFor([&] { return user.Usable(CWindowUser::kSave); });
        // The current shortcut now drops a colour: leaving asks whether to keep that.
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(L"save changes to the following shortcuts", CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    ASSERT_TRUE(cropped && undone);
    EXPECT_NEAR(cropped->width, (shown.right - shown.left) * 0.8, 3);
    EXPECT_NEAR(cropped->height, (shown.bottom - shown.top) * 0.8, 3);
    EXPECT_EQ(angleApplied, 5000);
    EXPECT_EQ(undone->angleDegrees, 0.0);
    EXPECT_EQ(undone->width, cropped->width);
    EXPECT_EQ(undone->height, cropped->height);
    const std::vector<SIZE> sizes = OrvanTests::PageSizesOf(SavedFiles(OutFolder()).front());
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_LT(sizes[0].cx * 10, sizes[1].cx * 9);
    EXPECT_LT(sizes[0].cy * 10, sizes[1].cy * 9);
    EXPECT_EQ(picked, (220 << 16) | (30 << 8) | 30);
    EXPECT_TRUE(pickEnded);
}

// A drag in a strip scrolled to its end: the last page goes up the strip. The press that starts the drag
// comes after the double-click time: a second press on the page just clicked is a double click, which
// opens the viewer rather than dragging.
TEST_F(MainWindowJourney, TheLastPageOfAScrolledStripIsDraggedUp)
{
    constexpr int kStacks = 10;
    constexpr int kPages = kStacks * 4;
    // Where it lands: two rows up in the wide strip's four columns.
    constexpr int kDropPage = kPages - 8;
    auto& session = Open({.stacks = kStacks});
    std::vector<int> order;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, kPages));
        const HWND bar = user.PanelControl(kThumbScrollBar);
        ASSERT_NE(bar, nullptr) << "the strip shows no scroll bar";
        RECT stripRect{};
        GetWindowRect(GetParent(bar), &stripRect);
        const auto offset = [&] { return user.OnUi([&] { return GetScrollPos(bar, SB_CTL); }); };
        const auto atEnd = [&] {
            return user.OnUi([&] {
                SCROLLINFO info{};
                info.cbSize = sizeof info;
                info.fMask = SIF_ALL;
                return GetScrollInfo(bar, SB_CTL, &info) && info.nPos + static_cast<int>(info.nPage) >= info.nMax;
            });
        };
        CWindowUser::MoveTo({(stripRect.left + stripRect.right) / 2, (stripRect.top + stripRect.bottom) / 2});
        for (int notch = 0; notch < kPages && !atEnd(); ++notch)
            CWindowUser::Wheel(-WHEEL_DELTA);
        ASSERT_TRUE(user.WaitFor(atEnd));
        const auto shownMiddle = [&](int index) {
            POINT middle = CellMiddle(user, index);
            middle.y -= offset();
            return middle;
        };
        const POINT last = shownMiddle(kPages - 1);
        CWindowUser::ClickAt(last);
        ASSERT_TRUE(
            user.WaitFor([&] { return user.OnUi([&] { return session.host.GetCurrentPageIndex(); }) == kPages - 1; }));
        CWindowUser::LetDoubleClickTimePass();
        CWindowUser::Drag(last, shownMiddle(kDropPage));
        ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([&] { return PageOrder().back(); }) != kPages; }));
        order = user.OnUi([&] { return PageOrder(); });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kPages));
    EXPECT_EQ(order[kDropPage], kPages);
    EXPECT_EQ(order.back(), kPages - 1);
}

// While a rollout is open, Esc is its Cancel and nothing more: the switched colour goes back, no question
// comes, and the window stays on the page screen with its pages.
TEST_F(MainWindowJourney, EscWithARolloutOpenCancelsOnlyTheRollout)
{
    auto& session = Open();
    auto& settings = session.host.Settings();
    const int switchedBefore = settings.GetValue(S::DropoutFirstEnabled);
    int switchedOpen = switchedBefore;
    int switchedAfter = -1;
    int modeAfter = -1;
    int pagesAfter = -1;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kNav));
        const HWND firstSwitch = OpenDropoutRollout(user);
        ASSERT_NE(firstSwitch, nullptr);
        CWindowUser::ClickWindow(firstSwitch);
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return settings.GetValue(S::DropoutFirstEnabled); }) != switchedBefore; }));
        switchedOpen = user.OnUi([&] { return settings.GetValue(S::DropoutFirstEnabled); });
        CWindowUser::Press(VK_ESCAPE);
        // The rollout has closed once the window's commands work again.
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kSave); }));
        EXPECT_TRUE(user.NoMessageBox());
        switchedAfter = user.OnUi([&] { return settings.GetValue(S::DropoutFirstEnabled); });
        modeAfter = user.OnUi([&] { return settings.GetValue(S::ScreenMode); });
        pagesAfter = user.OnUi([&] { return session.host.GetPageCount(); });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_NE(switchedOpen, switchedBefore);
    EXPECT_EQ(switchedAfter, switchedBefore);
    EXPECT_EQ(modeAfter, static_cast<int>(Quelto::ScreenMode::PagesShown));
    EXPECT_EQ(pagesAfter, 4);
}

// The focus lies below the window on a control that, with every parent up to the window, is shown and
// enabled: the keys typed reach something the user sees.
bool FocusOnShownControl(HWND main)
{
    const HWND focus = GetFocus();
    if (!focus || focus == main || !IsChild(main, focus))
        return false;
    for (HWND at = focus; at != main; at = GetParent(at))
        if (!(GetWindowLongW(at, GWL_STYLE) & WS_VISIBLE) || !IsWindowEnabled(at))
            return false;
    return true;
}

// A screen change that hides the focused button and a rollout that hides the clicked header with its page
// leave the focus on a shown control: in the open rollout while it is open, in the window after it closed
// and after Back went home (in TWAIN mode, where this was seen).
TEST_F(MainWindowJourney, TheFocusStaysOnAShownControlThroughScreensAndRollouts)
{
    auto& session = Open({.twain = true});
    auto& settings = session.host.Settings();
    bool focusInRollout = false;
    bool focusAfterRollout = false;
    bool focusAtHome = false;
    Run([&](CWindowUser& user) {
        const auto focusShown = [&] { return user.OnUi([&] { return FocusOnShownControl(user.Main()); }); };
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(user.Click(CWindowUser::kNav));
        const HWND firstSwitch = OpenDropoutRollout(user);
        ASSERT_NE(firstSwitch, nullptr);
        focusInRollout = user.OnUi([&] {
            // The rollout is the dialog that holds its first switch.
            HWND rollout = GetParent(firstSwitch);
            wchar_t className[16] = {};
            while (rollout && GetClassNameW(rollout, className, 16) && wcscmp(className, L"#32770") != 0)
                rollout = GetParent(rollout);
            return FocusOnShownControl(user.Main()) && IsChild(rollout, GetFocus());
        });
        CWindowUser::Press(VK_ESCAPE);
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kSave); }));
        focusAfterRollout = focusShown();
        // Back takes the focus with its click and goes with the page screen.
        ASSERT_TRUE(user.Click(CWindowUser::kBack));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] { return settings.GetValue(S::ScreenMode); }) ==
                   static_cast<int>(Quelto::ScreenMode::Home);
        }));
        focusAtHome = focusShown();
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_TRUE(focusInRollout);
    EXPECT_TRUE(focusAfterRollout);
    EXPECT_TRUE(focusAtHome);
}

// A TWAIN scan that finds no paper leaves the page screen without pages (Done, More and the zoom disabled);
// there and after Back went home, the focus is on a shown, enabled control and a typed letter is harmless.
TEST_F(MainWindowJourney, TheFocusStaysOnAShownControlAfterAFailedTwainScan)
{
    auto& session = Open({.twain = true, .fault = SampleHost::Fault::NoPaper});
    auto& settings = session.host.Settings();
    bool focusAfterScan = false;
    bool focusAtHome = false;
    Run([&](CWindowUser& user) {
        const auto focusShown = [&] { return user.OnUi([&] { return FocusOnShownControl(user.Main()); }); };
        ASSERT_TRUE(user.Click(CWindowUser::kScan));
        ASSERT_TRUE(user.Answer(L"does not contain any pages", CWindowUser::kSecondButton));
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kBack); }));
        focusAfterScan = focusShown();
        ASSERT_TRUE(user.Click(CWindowUser::kBack));
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] { return settings.GetValue(S::ScreenMode); }) ==
                   static_cast<int>(Quelto::ScreenMode::Home);
        }));
        focusAtHome = focusShown();
        CWindowUser::Press('X');
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_TRUE(focusAfterScan);
    EXPECT_TRUE(focusAtHome);
}

// Tab and Shift+Tab go round the viewer's own buttons, which the dialog's navigation does not reach: from
// the zoom slider back to Close, from Close back to Undo, from Undo on to Close.
TEST_F(MainWindowJourney, TabGoesRoundTheViewersButtons)
{
    auto& session = Open();
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(ScanAndWait(user, 4));
        ASSERT_TRUE(OpenViewer(user));
        const HWND viewer = user.Control(kViewer);
        const HWND close = GetDlgItem(viewer, kViewerClose);
        const HWND undo = GetDlgItem(viewer, kViewerUndo);
        // A stored selection the user can take back shows Undo.
        user.OnUi([&] {
            const Quelto::SelectionGeometry some = SampleHost::MakeSelection(10, 10, 200, 200, 0);
            session.host.Settings().SetRecord(S::SelectionGeometry, &some, sizeof some);
            session.ui->NotifyPagesChanged();
        });
        ASSERT_TRUE(user.WaitFor([&] { return IsWindowVisible(undo) != FALSE; }));
        struct Case
        {
            HWND from;
            bool shift;
            HWND to;
        };
        for (const Case c :
             {Case{user.Control(kZoomSlider), true, close}, Case{close, true, undo}, Case{undo, false, close}}) {
            SCOPED_TRACE(testing::Message() << "from " << GetDlgCtrlID(c.from) << (c.shift ? " Shift+Tab" : " Tab"));
            user.OnUi([&] { SetFocus(c.from); });
            ASSERT_TRUE(user.WaitFor([&] { return user.OnUi([] { return GetFocus(); }) == c.from; }));
            if (c.shift)
                OrvanTests::Key(VK_SHIFT, false);
            CWindowUser::Press(VK_TAB);
            if (c.shift)
                OrvanTests::Key(VK_SHIFT, true);
            EXPECT_TRUE(user.WaitFor([&] { return user.OnUi([] { return GetFocus(); }) == c.to; }));
        }
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        ASSERT_TRUE(user.Answer(kAskSaveScan, CWindowUser::kSecondButton));
        EXPECT_TRUE(user.WindowClosed());
    });
}

} // namespace
} // namespace Journeys
