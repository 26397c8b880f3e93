// The five pages of the detail panels, the Color Dropout and Output Page Size rollouts and the custom
// page-size and local-copy dialogs, in a plain frame over a real sample host, driven by real mouse and
// keyboard input where a user would act.
#include <windows.h>

#include "PanelFrame.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "samplehost/services/SettingCatalog.h"
#include "settings/dialogs/LocalCopyDlg.h"
#include "settings/dialogs/PageSizeDlg.h"
#include "settings/panels/PanelParts.h"
#include "uikit/Painting.h"
#include "uikit/controls/LumoraLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <vector>

namespace {

using OrvanTests::ClickClient;
using OrvanTests::PressKey;
using OrvanTests::PumpAWhile;
using OrvanTests::PumpPreTranslatedUntil;
using OrvanTests::TypeText;
using Quelto::Notice;
using Quelto::SettingId;
namespace ColorMode = SampleHost::ColorMode;

constexpr POINT kFrameAt{20, 20};
constexpr SIZE kFrameSize{680, 560};
// The tick of both timers below. A step runs at the first tick that finds its condition true, so
// this sets the pace and is not a time limit.
constexpr int kPickStepMs = 20;

// A null window counts as not shown, so a control that was never made and one that is hidden read
// the same here. IsWindowVisible also needs the parents to be visible.
bool Shown(HWND window)
{
    return window != nullptr && IsWindowVisible(window) != FALSE;
}

POINT CentreOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    // A client rectangle starts at 0,0, so right and bottom are its width and height. The point is
    // in the window's own client coordinates, as ClickClient takes it.
    return {rect.right / 2, rect.bottom / 2};
}

std::wstring TextOf(HWND window)
{
    // Longer text is cut at 255 characters.
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Drives a modal dialog from inside its loop: each step acts, on the dialog's window, once the one before it
// has and its condition holds.
struct ModalStep
{
    // Asked again at every tick until it is true, so it must be cheap and change nothing.
    std::function<bool()> ready;
    std::function<void(HWND)> act;
};
// Steps and dialog are globals because a timer procedure gets no pointer of the caller's. Only one
// dialog can be driven at a time.
std::vector<ModalStep> g_steps;
// Null outside RunModal, which makes a late tick do nothing.
CDialog* g_running = nullptr;

void CALLBACK TakeModalStep(HWND, UINT, UINT_PTR, DWORD)
{
    // The order of the tests matters: the dialog must exist before its handle is read, and the
    // list must not be empty before front() is called.
    if (g_running == nullptr || g_steps.empty() || !Shown(g_running->Handle()) || !g_steps.front().ready())
        return;
    // The step is copied and taken off the list before it acts. Its action may run messages and so
    // another tick, which must find the next step and not this one again.
    const ModalStep step = g_steps.front();
    g_steps.erase(g_steps.begin());
    step.act(g_running->Handle());
}

// Runs the dialog to its end and returns its result. DoModal does not return until the dialog
// closes, so the last step has to close it.
INT_PTR RunModal(CDialog& dialog, HWND owner, std::vector<ModalStep> steps)
{
    g_running = &dialog;
    g_steps = std::move(steps);
    // With no window the timer belongs to this thread, and the dialog's own message loop delivers
    // its ticks to TakeModalStep. The system picks the id, which is kept for KillTimer.
    const UINT_PTR timer = SetTimer(nullptr, 0, kPickStepMs, TakeModalStep);
    const INT_PTR result = dialog.DoModal(owner);
    KillTimer(nullptr, timer);
    g_running = nullptr;
    return result;
}

// The button among the children that share an id (the colour-dropout ranges reuse the pick buttons' ids).
HWND ButtonWithId(HWND parent, int id)
{
    // GetDlgItem would return the first child with the id, whatever its class. The walk over the
    // children also asks for the window class, so a label or field with the same id is passed
    // over.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (GetDlgCtrlID(child) == id && _wcsicmp(name, L"Button") == 0)
            return child;
    }
    return nullptr;
}

// The condition for a first step, which needs only the dialog to be shown. TakeModalStep checks
// that itself.
bool Always()
{
    return true;
}

// Ends the next modal dialog to become active with the key, from inside its loop.
WORD g_endKey = 0;
void CALLBACK EndActiveDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND active = GetActiveWindow();
    // An active window without an owner means that the dialog is not up yet, so the timer keeps
    // running and looks again at the next tick.
    if (active == nullptr || GetWindow(active, GW_OWNER) == nullptr)
        return;
    // Stopped before the key is pressed, so the key goes out once and cannot reach a later window.
    // The id comes from the timer call itself, so the starter need not keep it.
    KillTimer(nullptr, timer);
    PressKey(g_endKey);
}

void ClickBox(HWND window)
{
    // Aims 8 pixels from the left edge, at the box, and not at the middle of a control that may be
    // much wider than its text.
    ClickClient(window, {8, CentreOf(window).y});
}

class DetailTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetScreenDpi(96);
        ASSERT_TRUE(frame.Open(kFrameAt, kFrameSize));
    }

    int Stored(SettingId id) { return services.Store().GetValue(id); }

    // A panel of the kind filling the frame, with the tab shown.
    CDetailTab& Open(CDetailPanel::Kind kind, DetailTabId tab)
    {
        // The assignment builds the new panel before it destroys the one held so far. References
        // to pages of the old panel end here.
        panel = std::make_unique<CDetailPanel>(&frame);
        panel->kind = kind;
        panel->width = kFrameSize.cx;
        panel->height = kFrameSize.cy;
        // ASSERT_TRUE cannot be used in a method that returns a value, so a failure is only
        // recorded.
        EXPECT_TRUE(panel->Create(frame.Handle()));
        panel->ShowPanel(true);
        panel->SelectTab(panel->Header(tab));
        return *panel->Page(tab);
    }

    // Null when the page did not make the control. Tests use this to tell a missing row from a
    // hidden one.
    static HWND Item(const CDetailTab& page, UINT id) { return GetDlgItem(page.Handle(), static_cast<int>(id)); }
    static CLumoraFeatureDlg& HeaderOf(const CDetailTab& page, UINT id)
    {
        auto* header = dynamic_cast<CLumoraFeatureDlg*>(CWnd::FromHandle(Item(page, id)));
        EXPECT_NE(header, nullptr) << id;
        return *header;
    }
    // Goes from the header's id to the rollout that the header opens. The cast to a reference
    // throws if the rollout is of another type.
    static CFeatureDlg& RolloutOf(const CDetailTab& page, UINT id)
    {
        return dynamic_cast<CFeatureDlg&>(*HeaderOf(page, id).Rollout());
    }
    // The row (of the page's layout) whose top the control stands at; -1 when it stands at none.
    static double RowOf(const CDetailTab& page, UINT id)
    {
        const HWND item = Item(page, id);
        if (item == nullptr)
            return -1;
        const int top = ChildRectIn(item, page.Handle()).top;
        // Counts whole tenths and divides, so no rounding error adds up: 20 / 10.0 is exactly 2,
        // and results can be compared with ==. Rows 0.0 to 8.9 are tried, and the first match
        // wins.
        for (int tenths = 0; tenths < 90; ++tenths)
            if (GetControlLayout(LayoutKind::DetailTab, 0, tenths / 10.0, 0).y == top)
                return tenths / 10.0;
        return -1;
    }

    void OpenRolloutByMouse(CFeatureDlg& rollout, UINT headerId, const CDetailTab& page)
    {
        const HWND header = Item(page, headerId);
        // Opens it as a user would, with a click on the header, and waits until the rollout
        // reports itself open.
        ClickClient(header, CentreOf(header));
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return rollout.IsOpen(); }));
    }

    // The order of these members matters: the panel is declared last and destroyed first, while
    // its frame, the services and GDI+ still exist.
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    OrvanTests::CPanelFrame frame;
    OrvanTests::CNoticeRecorder recorder;
    std::unique_ptr<CDetailPanel> panel;
};

TEST_F(DetailTabsTest, ScanTabGivesEachSupportedRowTheNextRowAndSummarisesThem)
{
    // Set before the page is opened, because the page leaves out unsupported rows when it is made.
    services.Store().SetUnsupported({SettingId::Source, SettingId::PageSides, SettingId::MergeSides});
    CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Scan);
    // The controls of unsupported settings are not made at all, and the rows below them close up
    // without gaps, from 0 to 4.
    EXPECT_EQ(Item(page, 1078), nullptr);
    EXPECT_EQ(Item(page, 1080), nullptr);
    EXPECT_EQ(Item(page, 1119), nullptr);
    EXPECT_EQ(RowOf(page, 1009), 0);
    EXPECT_EQ(RowOf(page, 1021), 1);
    EXPECT_EQ(RowOf(page, 1912), 2);
    EXPECT_EQ(RowOf(page, 1172), 3);
    EXPECT_EQ(RowOf(page, 1081), 4);
    // Item type, input size, output size and orientation; the misfeed rollout adds no line.
    EXPECT_EQ(page.Summary(), L"Document\nLetter (8.5 x 11 in)\nSame as Input\nPortrait\nTop Edge First\n");
}

TEST_F(DetailTabsTest, ScanTabTellsEveryoneOfANewSourceChosenByKeyboard)
{
    CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Scan);
    EXPECT_EQ(RowOf(page, 1078), 1);
    EXPECT_EQ(RowOf(page, 1119), 6);
    const int before = Stored(SettingId::Source);
    // Opening the page may have sent notices of its own. Clearing them makes the count of 1 below
    // belong to the key press alone.
    recorder.notices.clear();
    SetFocus(Item(page, 1078));
    PressKey(VK_DOWN);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::Source) != before; }));
    EXPECT_EQ(recorder.Count(Notice::PageSizeChanged), 1);
}

TEST_F(DetailTabsTest, ImageTabArrangesTheColourModeRowsByKeyboardAndAfterAShortcutChange)
{
    // The mode is stored before the page is opened, so the first arrangement already has to follow
    // it.
    services.Store().SetValue(SettingId::ColorMode, ColorMode::Color);
    CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Image);
    constexpr UINT exposure = 1121;
    constexpr UINT threshold = 1086;
    constexpr UINT dropout = 1085;
    constexpr UINT reduceMoire = 1013;
    EXPECT_TRUE(Shown(Item(page, exposure)));
    EXPECT_FALSE(Shown(Item(page, threshold)));
    EXPECT_EQ(RowOf(page, exposure), 2);
    // Color Dropout and Reduce Moire keep their rows, below the four that automatic colour detection fills,
    // so a mode that shows one of those leaves the three rows between empty.
    EXPECT_EQ(RowOf(page, dropout), 6);
    EXPECT_EQ(RowOf(page, reduceMoire), 7);

    // Black and white is the last choice: the threshold rollout takes the row under Color Mode.
    SetFocus(Item(page, 1010));
    // End picks the last entry of the focused list, wherever the selection was.
    PressKey(VK_END);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::ColorMode) == ColorMode::BlackAndWhite; }));
    EXPECT_FALSE(Shown(Item(page, exposure)));
    EXPECT_TRUE(Shown(Item(page, threshold)));
    // Exposure and threshold share row 2, and only one of them is shown at a time. The rows below
    // do not move when they change places.
    EXPECT_EQ(RowOf(page, threshold), 2);
    EXPECT_EQ(RowOf(page, dropout), 6);
    EXPECT_NE(page.Summary().find(L"Black and White\n"), std::wstring::npos);

    // Another shortcut made current brings its own colour mode, and the rows follow it.
    services.Store().SetValue(SettingId::ColorMode, ColorMode::Grayscale);
    // Storing the value alone does not rearrange the page in this test; the notice does. The
    // checks follow without pumping messages, so the rows must be in place when the broadcast
    // returns.
    CMessenger::BroadcastToAll(Notice::CurrentShortcutChanged);
    EXPECT_TRUE(Shown(Item(page, exposure)));
    EXPECT_FALSE(Shown(Item(page, threshold)));
    EXPECT_EQ(RowOf(page, exposure), 2);
}

TEST_F(DetailTabsTest, AfterAScanTheImageTabIsBoundToTheImageModeWithoutResolution)
{
    // Grayscale goes into ImageMode, not ColorMode. The same control id, 1010, must show it below,
    // which proves the other binding.
    services.Store().SetValue(SettingId::ImageMode, ColorMode::Grayscale);
    CDetailTab& page = Open(CDetailPanel::Kind::AfterScan, DetailTabId::Image);
    EXPECT_EQ(Item(page, 1011), nullptr);
    EXPECT_EQ(RowOf(page, 1010), 0);
    EXPECT_EQ(TextOf(Item(page, 1010)), L"Grayscale");
    // rfind with position 0 can match only at the very start, so this asks whether the summary
    // begins with the mode.
    EXPECT_EQ(page.Summary().rfind(L"Grayscale\n", 0), 0u);
}

TEST_F(DetailTabsTest, DocumentTabRowsFollowThePanelAndTheDevice)
{
    struct Case
    {
        // One row number for each control follows the kind and the unsupported settings. -1 is
        // RowOf's answer for a control that is not there.
        CDetailPanel::Kind kind;
        std::vector<SettingId> unsupported;
        double straighten, blank, edges, background, noise, holes;
    };
    // Without edge erase, the background and noise rows move up from 3 and 4 to 2 and 3, but the
    // holes row stays at 5. After a scan there is likewise a free row between noise at 2 and holes
    // at 4.
    for (const Case& c : {Case{CDetailPanel::Kind::AfterScan, {}, -1, -1, 0, 1, 2, 4},
                          Case{CDetailPanel::Kind::BeforeScan, {}, 0, 1, 2, 3, 4, 5},
                          Case{CDetailPanel::Kind::BeforeScan, {SettingId::EdgeErase}, 0, 1, -1, 2, 3, 5}}) {
        services.Store().SetUnsupported(c.unsupported);
        const CDetailTab& page = Open(c.kind, DetailTabId::Document);
        EXPECT_EQ(RowOf(page, 1055), c.straighten);
        EXPECT_EQ(RowOf(page, 1083), c.blank);
        EXPECT_EQ(RowOf(page, 1082), c.edges);
        EXPECT_EQ(RowOf(page, 1120), c.background);
        EXPECT_EQ(RowOf(page, 1084), c.noise);
        EXPECT_EQ(RowOf(page, 1065), c.holes);
        // Takes the old panel down before the next Open, which would otherwise build the new one
        // while the old one still exists.
        panel.reset();
    }

    // The summary names straightening only while it is on and can be changed.
    services.Store().SetUnsupported({});
    // Two features are switched on, and the summary must hold exactly their two lines.
    services.Store().SetValue(SettingId::StraightenContent, 1);
    services.Store().SetValue(SettingId::RemoveHoles, 1);
    const CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Document);
    EXPECT_EQ(page.Summary(), L"Straighten\nRemove Holes\n");
}

TEST_F(DetailTabsTest, DestinationTabShowsTheRowsOfTheDestinationAndFollowsTheShortcut)
{
    struct Case
    {
        // The three flags stand for the groups of controls that the destination shows: the folder
        // rows, the local copy rows and the configure button.
        int destination;
        bool folder, localCopy, configure;
    };
    services.Store().SetValue(SettingId::Destination, Quelto::kDestinationFile);
    // The page stays open through the whole loop, so each case tests a rearrangement of existing
    // controls and not a fresh page.
    const CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Destination);
    for (const Case& c : {Case{SampleHost::Destination::Email, false, true, false},
                          Case{SampleHost::Destination::Application, false, true, true},
                          Case{Quelto::kDestinationFile, true, false, false}}) {
        // As another shortcut brings it.
        services.Store().SetValue(SettingId::Destination, c.destination);
        CMessenger::BroadcastToAll(Notice::CurrentShortcutChanged);
        for (UINT id : {1159u, 1168u, 1161u, 1157u})
            EXPECT_EQ(Shown(Item(page, id)), c.folder) << c.destination << " " << id;
        for (UINT id : {1160u, 1888u})
            EXPECT_EQ(Shown(Item(page, id)), c.localCopy) << c.destination << " " << id;
        EXPECT_EQ(Shown(Item(page, 1094)), c.configure) << c.destination;
    }

    // Setup Local Copy waits for Save a local copy, ticked by mouse.
    services.Store().SetValue(SettingId::SaveLocalCopy, 0);
    services.Store().SetValue(SettingId::Destination, SampleHost::Destination::Email);
    CMessenger::BroadcastToAll(Notice::CurrentShortcutChanged);
    const HWND setup = Item(page, 1888);
    EXPECT_FALSE(IsWindowEnabled(setup));
    const HWND localCopy = Item(page, 1160);
    ClickClient(localCopy, {8, CentreOf(localCopy).y});
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::SaveLocalCopy) == 1; }));
    // Checked as soon as the setting is stored, so the button must be enabled in the same handling
    // of the click.
    EXPECT_TRUE(IsWindowEnabled(setup));

    // Enter, Esc and Delete in a field leave the page where it is.
    services.Store().SetValue(SettingId::Destination, Quelto::kDestinationFile);
    CMessenger::BroadcastToAll(Notice::CurrentShortcutChanged);
    const HWND folder = Item(page, 1159);
    ClickClient(folder, CentreOf(folder));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return GetFocus() == folder; }));
    for (const WORD key : {VK_RETURN, VK_ESCAPE, VK_DELETE})
        PressKey(key);
    // Nothing is expected to happen, so there is no condition to wait for. Pumping for a while
    // gives a wrong reaction, such as a page closing, the time to show.
    PumpAWhile();
    EXPECT_TRUE(Shown(page.Handle()));
    EXPECT_TRUE(Shown(panel->Handle()));
}

TEST_F(DetailTabsTest, LocalCopyCancelPutsBackItsSettingsAndLeavesTheStoresEditAlone)
{
    std::wstring folderBefore;
    services.Store().GetString(folderBefore, SettingId::SaveToFolder);
    // Both settings start from 0, so a value changed in the dialog can be told from one that was
    // put back.
    services.Store().SetValue(SettingId::ShowSaveAsDialog, 0);
    services.Store().SetValue(SettingId::AfterSaving, 0);
    // An edit of the store is running (as an open rollout keeps one) with a change of its own.
    services.Store().BeginEdit();
    const int orient = Stored(SettingId::AutoOrient);
    // Turns 0 into 1 and 1 into 0, so the value surely changes whatever it was.
    services.Store().SetValue(SettingId::AutoOrient, 1 - orient);

    // Escape comes first: it leaves both settings at 0, and the same clicks can switch them on
    // again in the second round. With Enter first, ShowSaveAsDialog would start from 1.
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
        CLocalCopyDlg dialog;
        // Each step waits for the setting that the step before it changes. The closing key is sent
        // only when both changes are in the store, so cancel has something to undo.
        const INT_PTR result =
            RunModal(dialog, frame.Handle(),
                     {{Always, [](HWND window) { ClickBox(GetDlgItem(window, 1161)); }},
                      {[&] { return Stored(SettingId::ShowSaveAsDialog) == 1; },
                       [](HWND window) { ClickBox(GetDlgItem(window, 1158)); }},
                      {[&] { return Stored(SettingId::AfterSaving) != 0; }, [key](HWND) { PressKey(key); }}});
        if (key == VK_ESCAPE) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(Stored(SettingId::ShowSaveAsDialog), 0);
            EXPECT_EQ(Stored(SettingId::AfterSaving), 0);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(Stored(SettingId::ShowSaveAsDialog), 1);
            EXPECT_NE(Stored(SettingId::AfterSaving), 0);
        }
        std::wstring folder;
        services.Store().GetString(folder, SettingId::SaveToFolder);
        EXPECT_EQ(folder, folderBefore);
    }
    // The running edit still undoes everything, its own change too.
    services.Store().CancelEdit();
    EXPECT_EQ(Stored(SettingId::AutoOrient), orient);
    EXPECT_EQ(Stored(SettingId::ShowSaveAsDialog), 0);
}

TEST_F(DetailTabsTest, CustomSizeSwitchesItsFiguresWithTheUnitAndStoresInchesOnlyOnOk)
{
    services.Store().SetFloat(SettingId::CustomWidth, 8.5f);
    services.Store().SetFloat(SettingId::CustomHeight, 11.0f);
    services.Store().SetValue(SettingId::PageSizeUnits, static_cast<int>(Quelto::MeasureUnit::Inches));
    // Selecting everything first makes the typed text replace the old figure and not join it.
    const auto replace = [](HWND field, const wchar_t* text) {
        SetFocus(field);
        SendMessageW(field, EM_SETSEL, 0, -1);
        TypeText(text);
    };
    // Filled from inside the dialog's loop, because the field is gone once the dialog has closed.
    std::wstring shownInCentimetres;
    {
        CPageSizeDlg dialog;
        // The steps run in turn: change the unit, read the converted width and retype it, type the
        // height, confirm. 8.5 inches * 2.54 = 21.59 cm, and 35.56 / 2.54 = 14 inches. Each typed
        // text must be complete in its field before the next step moves the focus.
        const INT_PTR result = RunModal(dialog, frame.Handle(),
                                        {{Always,
                                          [](HWND window) {
                                              SetFocus(GetDlgItem(window, 2131));
                                              PressKey(VK_DOWN);
                                          }},
                                         {[&] { return Stored(SettingId::PageSizeUnits) == 1; },
                                          [&](HWND window) {
                                              shownInCentimetres = TextOf(GetDlgItem(window, 2129));
                                              replace(GetDlgItem(window, 2129), L"21.59");
                                          }},
                                         // 35.56 cm is 14 inches, the highest the device takes.
                                         {[&] { return TextOf(GetDlgItem(g_running->Handle(), 2129)) == L"21.59"; },
                                          [&](HWND window) { replace(GetDlgItem(window, 2130), L"35.56"); }},
                                         {[&] { return TextOf(GetDlgItem(g_running->Handle(), 2130)) == L"35.56"; },
                                          [](HWND) { PressKey(VK_RETURN); }}});
        EXPECT_EQ(result, IDOK);
    }
    EXPECT_EQ(shownInCentimetres, L"21.59");
    // The width went to centimetres and back and must still be 8.5. The float comparison allows
    // for the last few bits of rounding.
    EXPECT_FLOAT_EQ(services.Store().GetFloat(SettingId::CustomWidth), 8.5f);
    EXPECT_FLOAT_EQ(services.Store().GetFloat(SettingId::CustomHeight), 14.0f);
    // The height stands exactly at the limit, so it must be accepted without a message.
    EXPECT_TRUE(services.director.Take().empty());

    // Cancel puts back the unit and the size.
    {
        CPageSizeDlg dialog;
        const INT_PTR result =
            RunModal(dialog, frame.Handle(),
                     {{Always,
                       [](HWND window) {
                           // Goes from centimetres, confirmed in the first dialog, back to inches.
                           // Escape is pressed only after that change is stored, so there is a
                           // unit to put back.
                           SetFocus(GetDlgItem(window, 2131));
                           PressKey(VK_UP);
                       }},
                      {[&] { return Stored(SettingId::PageSizeUnits) == 0; }, [](HWND) { PressKey(VK_ESCAPE); }}});
        EXPECT_EQ(result, IDCANCEL);
    }
    EXPECT_EQ(Stored(SettingId::PageSizeUnits), static_cast<int>(Quelto::MeasureUnit::Centimetres));
    EXPECT_FLOAT_EQ(services.Store().GetFloat(SettingId::CustomHeight), 14.0f);
}

TEST_F(DetailTabsTest, OutputPageSizeShowsTheScanAreaForItsSizeAndKeepsTheCustomSizeOnlyAfterOk)
{
    CDetailTab& page = Open(CDetailPanel::Kind::BeforeScan, DetailTabId::Scan);
    CFeatureDlg& rollout = RolloutOf(page, 1912);
    OpenRolloutByMouse(rollout, 1912, page);
    const HWND output = GetDlgItem(rollout.Handle(), 1913);
    // The scan area comes first and shows the fields, then the other size must hide them again.
    // Each field is checked in both states.
    for (const int size : {SampleHost::PageSize::ScanArea, SampleHost::PageSize::SameAsInput}) {
        services.Store().SetValue(SettingId::OutputPageSize, size);
        // The value was stored behind the rollout's back, so the rollout is told of it here as it
        // would be of a change in one of its controls.
        rollout.UpdateUpward(static_cast<int>(SettingId::OutputPageSize));
        for (const UINT id : {kCaptionClickCommand, 1877u, 1878u, 1879u, 1880u, 1881u})
            EXPECT_EQ(Shown(GetDlgItem(rollout.Handle(), static_cast<int>(id))), size == SampleHost::PageSize::ScanArea)
                << size << " " << id;
        EXPECT_EQ(rollout.HeaderText(), TextOf(output));
    }

    // The custom size, cancelled in its dialog, is not kept; confirmed, it is.
    const int before = Stored(SettingId::InputPageSize);
    // The handler's answer decides whether the new size is kept: true lets it through, false
    // refuses it.
    auto& veto = dynamic_cast<CNotifyHandler&>(rollout);
    // Escape runs first, while the old size is still stored. After Enter the custom size stays,
    // and a refusal could no longer be seen.
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
        g_endKey = key;
        // Started before OnNotify, which opens the dialog and does not return until it is closed.
        // The timer presses the key from inside that loop, so key and timer must be ready
        // beforehand.
        SetTimer(nullptr, 0, kPickStepMs, EndActiveDialog);
        const bool answer = veto.OnNotify(1021, Quelto::kCustomPageSize);
        EXPECT_EQ(answer, key == VK_RETURN);
        EXPECT_EQ(Stored(SettingId::InputPageSize), key == VK_RETURN ? Quelto::kCustomPageSize : before);
    }
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !rollout.IsOpen(); }));
}

TEST_F(DetailTabsTest, ColorDropoutPicksAColourFromTheViewerAndPutsTheImageModeBack)
{
    services.Store().SetValue(SettingId::ImageMode, ColorMode::Grayscale);
    CDetailTab& page = Open(CDetailPanel::Kind::AfterScan, DetailTabId::Image);
    CFeatureDlg& rollout = RolloutOf(page, 1085);
    // Closing a closed rollout leaves the image mode alone.
    rollout.Collapse();
    EXPECT_EQ(Stored(SettingId::ImageMode), ColorMode::Grayscale);
    EXPECT_EQ(rollout.HeaderText(), L"Disabled");

    OpenRolloutByMouse(rollout, 1085, page);
    // Opening the rollout switches the image mode to colour for as long as it is open. Closing it
    // at the end must bring back Grayscale.
    EXPECT_EQ(Stored(SettingId::ImageMode), ColorMode::Color);
    EXPECT_EQ(Stored(SettingId::ViewerClosed), 0);
    // The id 1900 is not unique in this rollout, so GetDlgItem might return another control.
    const HWND pick = ButtonWithId(rollout.Handle(), 1900);
    ASSERT_NE(pick, nullptr);
    // The pick button stays disabled until the box of its dropout is ticked.
    EXPECT_FALSE(IsWindowEnabled(pick));
    ClickBox(GetDlgItem(rollout.Handle(), 1890));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::DropoutSecondEnabled) == 1; }));
    EXPECT_TRUE(IsWindowEnabled(pick));
    EXPECT_EQ(rollout.HeaderText(), L"Dropout 1 Color");

    recorder.notices.clear();
    ClickClient(pick, CentreOf(pick));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return recorder.Count(Notice::ColorPick) == 1; }));
    EXPECT_EQ(recorder.notices.back().second, Quelto::NoticeArg::ColorPickStart);
    // The viewer's side: colours while the pointer moves, then the commit.
    CMessenger::BroadcastToAll(Notice::ColorPick, 0x102030);
    CMessenger::BroadcastToAll(Notice::ColorPick, 0x405060);
    EXPECT_NE(Stored(SettingId::DropoutSecondColor), 0x405060);
    CMessenger::BroadcastToAll(Notice::ColorPick, Quelto::NoticeArg::ColorPickCommit);
    EXPECT_EQ(Stored(SettingId::DropoutSecondColor), 0x405060);
    // The pick was started for the second dropout, so the first one's colour must not move.
    EXPECT_EQ(Stored(SettingId::DropoutFirstColor), 0xFF0000);

    PressKey(VK_RETURN);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !rollout.IsOpen(); }));
    // Enter undoes the switched image mode but keeps the picked colour: only the mode was
    // temporary.
    EXPECT_EQ(Stored(SettingId::ImageMode), ColorMode::Grayscale);
    EXPECT_EQ(Stored(SettingId::DropoutSecondColor), 0x405060);
}

TEST_F(DetailTabsTest, ApplyStoresATypedAngleExactlyAndPutsBackWhatIsNotOne)
{
    CDetailTab& page = Open(CDetailPanel::Kind::AfterScan, DetailTabId::ManageImages);
    const HWND angle = Item(page, 1861);
    const HWND apply = Item(page, 1864);
    const HWND save = Item(page, 1882);
    ASSERT_NE(angle, nullptr);
    struct Case
    {
        const wchar_t* typed;
        // In thousandths of a degree: 8.03 is stored as 8030. The typed value is first rounded to
        // two decimals, so -0.005 becomes -0.01 and is stored as -10.
        int stored;
        bool message;
    };
    int clicks = 0;
    // The order of the cases matters. After "-0.005" the store holds -10, which each entry that is
    // not applied must leave there. An empty field and a lone "-" are put back silently, while
    // ".", "1-2" and 99 bring the message.
    for (const Case& c :
         {Case{L"8.03", 8030, false}, Case{L"-0.005", -10, false}, Case{L".", -10, true}, Case{L"", -10, false},
          Case{L"-", -10, false}, Case{L"1-2", -10, true}, Case{L"99", -10, true}, Case{L"0", 0, false}}) {
        SetFocus(angle);
        SendMessageW(angle, EM_SETSEL, 0, -1);
        if (*c.typed != 0)
            TypeText(c.typed);
        else
            PressKey(VK_DELETE);
        // Waits for the typed text to arrive, so that the click cannot apply a half-typed angle.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return TextOf(angle) == c.typed; })) << c.typed;
        // Empties the list, so the messages taken after the click belong to this case.
        services.director.Take();
        const int previous = Stored(SettingId::StraightenAngle);
        // Each click elsewhere on the button, so that two in a row are not a double click.
        POINT at = CentreOf(apply);
        at.x += (clicks++ % 2 == 0) ? -10 : 10;
        ClickClient(apply, at);
        // Applied: stored anew, or the stored angle put back into the field.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] {
            // Either change shows that the click was handled. An accepted angle changes the store;
            // a refused one leaves the store alone but replaces the field's text.
            return Stored(SettingId::StraightenAngle) != previous || TextOf(angle) != c.typed;
        })) << c.typed;
        EXPECT_EQ(Stored(SettingId::StraightenAngle), c.stored) << c.typed;
        const auto messages = services.director.Take();
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(messages.front().text, L"You must enter a number between -45 and 45 for Straighten.");
            // The field is rewritten from the stored -10, with two decimals.
            EXPECT_EQ(TextOf(angle), L"-0.01");
        }
        // Save as Scan Area only for an image that is not straightened, at once.
        if (c.stored != 0) {
            EXPECT_FALSE(IsWindowEnabled(save)) << c.typed;
        }
    }
}

TEST_F(DetailTabsTest, LiveSelectionFiguresFollowADragInTheMeasuringUnit)
{
    CDetailTab& page = Open(CDetailPanel::Kind::AfterScan, DetailTabId::ManageImages);
    // The third number of the rectangle is shown as it stands: the second figure is worked out
    // from 301, not from 301 - 150.
    services.Store().SetRectValue(SettingId::LiveSelectionRect, {150, 0, 301, 100});
    CMessenger::BroadcastToAll(Notice::SelectionFiguresChanged);
    // The viewer scale is in thousandths, so 1000 means full size. With 200 pixels per unit and a
    // scale of 500, one unit is 100 pixels, and 150 pixels would read "1.50".
    const float scale = static_cast<float>(Stored(SettingId::ScanPixelsPerUnit)) *
                        (static_cast<float>(g_images->GetProperty(Quelto::ImageProperty::ViewerScale)) / 1000);
    // The figures below are divided by this, so zero ends the test first.
    ASSERT_NE(scale, 0.0f);
    for (const auto& [id, pixels] : {std::pair{1877u, 150.0f}, std::pair{1879u, 301.0f}}) {
        wchar_t expected[32] = {};
        swprintf(expected, 32, L"%0.2f", static_cast<double>(pixels / scale));
        EXPECT_EQ(TextOf(Item(page, id)), expected) << id;
    }
    // Shown, not stored.
    EXPECT_EQ(Stored(SettingId::SelectionWidth), 0);
}

TEST_F(DetailTabsTest, ARightToLeftSliderRowKeepsItsCaptionAndEndTextsOverTheSlider)
{
    // This test builds its own mirrored frame and panel, since Open uses the ordinary frame. The
    // panel is declared after the frame and so is destroyed before it.
    OrvanTests::CPanelFrame mirrored(true);
    ASSERT_TRUE(mirrored.Open({kFrameAt.x + 40, kFrameAt.y}, kFrameSize));
    auto rtlPanel = std::make_unique<CDetailPanel>(&mirrored);
    rtlPanel->width = kFrameSize.cx;
    rtlPanel->height = kFrameSize.cy;
    ASSERT_TRUE(rtlPanel->Create(mirrored.Handle()));
    rtlPanel->ShowPanel(true);
    rtlPanel->SelectTab(rtlPanel->Header(DetailTabId::Document));
    const CDetailTab& page = *rtlPanel->Page(DetailTabId::Document);
    CFeatureDlg& rollout = RolloutOf(page, 1083);
    OpenRolloutByMouse(rollout, 1083, page);
    const HWND slider = GetDlgItem(rollout.Handle(), 1847);
    ASSERT_NE(slider, nullptr);
    // Paints the rollout and its children at once. The pixels are then read from the screen and
    // not from the window, so the short pumping after it gives the picture time to get there.
    RedrawWindow(rollout.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpAWhile(100);

    // Ink of the caption above the slider and of "Less" and "More" below it, in screen pixels, across the
    // whole body but for the slider's field and spin (which stand beside it).
    RECT at{};
    // Everything from here on is in screen coordinates, to match the pixels read from the screen.
    GetWindowRect(slider, &at);
    RECT body{};
    GetWindowRect(rollout.Handle(), &body);
    std::vector<RECT> beside;
    for (const int id : {1848, 1849}) {
        RECT r{};
        GetWindowRect(GetDlgItem(rollout.Handle(), id), &r);
        // Grown by 2 pixels on each side, so that the edges of the field and the spin are not
        // taken for text.
        InflateRect(&r, 2, 2);
        beside.push_back(r);
    }
    const int slack = Scaled(12);
    const HDC screen = GetDC(nullptr);
    // Scans a band across the body, returns the ink pixels left or right of the slider and adds
    // the others to the counter passed in. A column counts as outside only beyond the slack of 12
    // scaled pixels.
    const auto inkOutside = [&](int top, int bottom, int& inside) {
        int outside = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = body.left + Scaled(4); x < body.right - Scaled(4); ++x) {
                const POINT point{x, y};
                if (std::any_of(beside.begin(), beside.end(), [&](const RECT& r) { return PtInRect(&r, point); }))
                    continue;
                const COLORREF pixel = GetPixel(screen, x, y);
                // A pixel with both red and green above 235 is background. Anything darker in
                // either channel is ink; blue is not looked at.
                if (GetRValue(pixel) > 235 && GetGValue(pixel) > 235)
                    continue;
                (x < at.left - slack || x > at.right + slack ? outside : inside) += 1;
            }
        return outside;
    };
    int captionInk = 0;
    int endInk = 0;
    // The band runs from 20 to 2 scaled pixels above the slider. The gap keeps the slider's own
    // edge out of the count.
    EXPECT_EQ(inkOutside(at.top - Scaled(20), at.top - Scaled(2), captionInk), 0);
    EXPECT_EQ(inkOutside(at.bottom + Scaled(4), at.bottom + Scaled(20), endInk), 0);
    ReleaseDC(nullptr, screen);
    // No ink outside would also hold if nothing had been drawn at all. These two checks make sure
    // that the texts were really there.
    EXPECT_GT(captionInk, 0);
    EXPECT_GT(endInk, 0);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !rollout.IsOpen(); }));
}

} // namespace
