/*
 * Builds a child panel of controls bound to settings, paints the cards beneath them and keeps
 * dependent controls in step. Building has a fixed order: the cards are measured from the finished
 * controls, and the titles are placed from the cards. After that, a changed setting arrives in
 * OnUpdate, which syncs the controls that depend on it, and news from other panels arrives in
 * OnMessage. The screen mode is read from the store only when the panel is shown; syncing and
 * painting use that copy.
 */
#include "settings/panels/SettingsBody.h"

#include "resources/ResourceIds.h"
#include "settings/ControlFactories.h"
#include "settings/SettingControlIds.h"
#include "settings/dialogs/PageSizeDlg.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

constexpr UINT kShowViewerId = 1025;
// Shared by the three titles, which are reached through their members and not by id.
constexpr UINT kTitleId = static_cast<UINT>(-1);

constexpr int kCardX = 20;
constexpr int kCardMargin = 40; // the card is the panel's width less this
constexpr int kCardAbove = 48;  // room for the title above the first control
constexpr int kCardBelow = 10;
constexpr int kTitleBelowCardTop = 5;
constexpr int kTitleHeight = 20;
constexpr float kTitlePoints = 11.0f;

Placement Body(double column, double row, double width = 0)
{
    return {LayoutKind::SettingsBody, column, row, width};
}

bool InAddingPages(int screenMode)
{
    return screenMode == static_cast<int>(Quelto::ScreenMode::AddingPages);
}

// Accepts controls that were not created for this mode or device.
void ShowIf(const CWnd* control, bool show)
{
    if (control != nullptr && control->Handle() != nullptr)
        ShowWindow(control->Handle(), show ? SW_SHOW : SW_HIDE);
}

} // namespace

CSettingsBody::CSettingsBody(CWnd* parent)
    : CSyncDialogEx(ChildPanelFrame(), parent),
      runCustomPageSize(RunCustomPageSize),
      m_groundBrush(CreateSolidBrush(kPanelGround))
{}

// Left to themselves, the members would be destroyed only after this body has run, and so after
// DestroyWindow. The explicit resets put the controls first.
CSettingsBody::~CSettingsBody()
{
    // The controls go before the body's window; the veto handler goes with the Page Size box.
    m_autoOrient.reset();
    m_showViewer.reset();
    m_itemType.reset();
    m_colorMode.reset();
    m_pageSize.reset();
    m_pageSides.reset();
    m_source.reset();
    m_fileType.reset();
    m_sendTo.reset();
    DestroyWindow();
}

bool CSettingsBody::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    const bool twain = g_host->IsTwainMode();
    m_itemType =
        CreateBoundComboBox(this, Framework::LoadText(IDS_ITEM_TYPE), SettingId::ItemType, kItemTypeId, Body(0, 0));
    m_pageSize = CreateBoundComboBox(this, Framework::LoadText(IDS_PAGE_SIZE), SettingId::InputPageSize,
                                     kInputPageSizeId, Body(0, 1));
    // Routes the box's choices through OnNotify, which can refuse the custom size.
    m_pageSize->notifyHandler = this;
    // An unsupported setting leaves its pointer null. Later code must go through SyncEach, ShowIf
    // or a test of its own before using it.
    if (g_settings->IsSupported(SettingId::Source))
        m_source = CreateBoundComboBox(this, Framework::LoadText(IDS_SOURCE), SettingId::Source, kSourceId, Body(0, 2));
    if (g_settings->IsSupported(SettingId::PageSides))
        m_pageSides = CreateBoundComboBox(this, Framework::LoadText(IDS_PAGE_SIDES), SettingId::PageSides, kPageSidesId,
                                          Body(1, 0));
    m_autoOrient = CreateBoundCheckBox(this, Framework::LoadText(IDS_AUTO_ORIENT), SettingId::AutoOrient, kAutoOrientId,
                                       Body(1, 1));
    g_settings->SetValue(SettingId::ImagePageInitialized, 0);
    m_colorMode =
        CreateBoundComboBox(this, Framework::LoadText(IDS_COLOR_MODE), SettingId::ColorMode, kColorModeId, Body(0, 3));
    // In TWAIN mode neither box exists, so m_destinationCard stays all zero and DestinationShown
    // is false.
    if (!twain) {
        m_fileType =
            CreateBoundComboBox(this, Framework::LoadText(IDS_FILE_TYPE), SettingId::FileType, kFileTypeId, Body(0, 4));
        m_sendTo =
            CreateBoundComboBox(this, Framework::LoadText(IDS_SEND_TO), SettingId::Destination, kSendToId, Body(1, 4));
    }
    if (!g_host->IsSaveMode()) {
        m_showViewer = CreateBoundCheckBox(this, Framework::LoadText(IDS_SHOW_VIEWER_AFTER_SCAN),
                                           SettingId::ShowViewerAfterScan, kShowViewerId, Body(0, 5, 1));
        // It stands on the grey ground, outside the cards.
        m_showViewer->SetBackgroundColour(kPanelGround);
    }
    // Needs the controls' final rectangles, and CreateTitles needs the cards; keep this order.
    ComputeCards();
    CreateTitles();
    Sync();
    // Set last: OnMessage drops what arrives while the controls are still being made and synced
    // for the first time.
    m_initialised = true;
    return true;
}

// Derives each card from the first and last control on it, so a changed layout row moves the card
// along. At 96 dpi, a first control with top 100 and a last one with bottom 250 give y 52 and
// height 250 + 10 - 52 = 208; the card ends at 260. A panel 400 wide gives a card 360 wide at x
// 20.
void CSettingsBody::ComputeCards()
{
    const int x = Scaled(kCardX);
    const int width = Metric(MetricId::DetailPanelWidth) - Scaled(kCardMargin);
    const auto card = [&](const CWnd* first, const CWnd* last) {
        const RECT top = PlaceOf(first, Handle());
        const RECT bottom = PlaceOf(last, Handle());
        const int y = top.top - Scaled(kCardAbove);
        return Card{x, y, width, bottom.bottom + Scaled(kCardBelow) - y};
    };
    // Source is the lowest control of this card where it exists; otherwise the card ends at Page
    // Size and is shorter.
    m_scanCard = card(m_itemType.get(), m_source ? static_cast<const CWnd*>(m_source.get()) : m_pageSize.get());
    m_imageCard = card(m_colorMode.get(), m_colorMode.get());
    if (m_fileType)
        m_destinationCard = card(m_fileType.get(), m_fileType.get());
}

void CSettingsBody::CreateTitles()
{
    const int x = Metric(MetricId::SettingsBodyX);
    const auto title = [&](CLumoraLabel& label, UINT textId, const Card& card) {
        label.Create(Handle(), kTitleId, Framework::LoadText(textId), true,
                     {x, card.y + Scaled(kTitleBelowCardTop), card.width - x, Scaled(kTitleHeight)}, kTitlePoints);
    };
    title(m_scanTitle, IDS_SCAN, m_scanCard);
    title(m_imageTitle, IDS_TAB_IMAGE, m_imageCard);
    // Created in every mode; painting hides it where the card is not shown.
    title(m_destinationTitle, IDS_DESTINATION, m_destinationCard);
}

// The screen mode is the copy taken by ShowPanel, while the TWAIN mode is asked of the host each
// time.
bool CSettingsBody::DestinationShown() const
{
    return !InAddingPages(m_screenMode) && !g_host->IsTwainMode();
}

void CSettingsBody::ShowPanel(bool show)
{
    if (show) {
        // Read before Sync, because NeedsRefresh decides by it which controls to sync.
        m_screenMode = g_settings->GetValue(SettingId::ScreenMode);
        Sync();
        // TWAIN mode needs no test here: File Type and Send To are null then, and ShowIf skips
        // them.
        const bool destination = !InAddingPages(m_screenMode);
        ShowIf(m_fileType.get(), destination);
        ShowIf(m_sendTo.get(), destination);
        ShowIf(m_showViewer.get(), destination);
    }
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    // A hidden panel gets no messages. What it misses is made up by the Sync on the next showing.
    EnableMessages(show);
    if (show && !IsWindowVisible(Handle()))
        InvalidateRect(Handle(), nullptr, FALSE);
}

bool CSettingsBody::NeedsRefresh()
{
    SyncEach({m_itemType.get(), m_colorMode.get(), m_pageSize.get(), m_source.get(), m_pageSides.get()});
    // While pages are being added, ShowPanel has hidden these three, so they are not synced.
    if (!InAddingPages(m_screenMode))
        SyncEach({m_sendTo.get(), m_fileType.get(), m_showViewer.get()});
    SyncEach({m_autoOrient.get()});
    return false;
}

// Each case syncs the controls whose contents hang on the changed setting. Color Mode and File
// Type depend on each other, so each syncs the other one. A new dependency between controls
// belongs here.
void CSettingsBody::OnUpdate(int settingId)
{
    switch (static_cast<SettingId>(settingId)) {
    case SettingId::Destination:
        SyncEach({m_fileType.get()});
        BroadcastToAll(Notice::Resync);
        break;
    case SettingId::InputPageSize:
        SyncEach({m_autoOrient.get(), m_pageSides.get()});
        break;
    case SettingId::Source:
        BroadcastToAll(Notice::PageSizeChanged);
        SyncEach({m_pageSides.get(), m_pageSize.get()});
        break;
    case SettingId::ItemType:
        SyncEach({m_pageSides.get(), m_autoOrient.get(), m_pageSize.get()});
        break;
    case SettingId::PageSides:
        SyncEach({m_pageSize.get()});
        break;
    case SettingId::ColorMode:
        SyncEach({m_fileType.get()});
        break;
    case SettingId::FileType:
        SyncEach({m_colorMode.get()});
        break;
    default:
        break;
    }
    const int changeState = g_settings->GetChangeState();
    // Sends the notice only when the state differs from the last one seen. As the member starts at
    // -1, states of 0, 0 and 1 in three updates send it on the first and the third.
    if (changeState != m_lastChangeState) {
        m_lastChangeState = changeState;
        Broadcast(Notice::SettingsStateChanged, settingId);
    }
}

void CSettingsBody::OnMessage(Notice code, int argument)
{
    if (!m_initialised)
        return;
    // A new shortcut can change every setting, so the whole panel is synced; a change of Job
    // Reservation touches Source alone.
    if (code == Notice::CurrentShortcutChanged)
        Sync();
    else if (code == Notice::SettingChanged && argument == static_cast<int>(SettingId::JobReservation))
        SyncEach({m_source.get()});
}

// True lets the choice stand, false refuses it. Other controls and the other page sizes pass at
// once; only the custom size has to go through the dialog.
bool CSettingsBody::OnNotify(int controlId, int value)
{
    if (controlId != static_cast<int>(kInputPageSizeId) || value != Quelto::kCustomPageSize)
        return true;
    // The first test matters: calling an empty std::function throws.
    if (runCustomPageSize && runCustomPageSize(Handle())) {
        g_settings->SetValue(SettingId::InputPageSize, Quelto::kCustomPageSize);
        return true;
    }
    // Brings the box back to the stored size after a cancelled or missing dialog.
    SyncEach({m_pageSize.get()});
    return false;
}

bool CSettingsBody::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSaveShortcutSettingsCommand) {
        SaveShortcutSettings();
        return true;
    }
    return CSyncDialogEx::OnCommand(wParam, lParam);
}

void CSettingsBody::OnSize(UINT type, int width, int height)
{
    CSyncDialogEx::OnSize(type, width, height);
    // The back buffer follows the panel's size as the main window gives it.
    m_backBuffer.reset();
}

bool CSettingsBody::OnEraseBkgnd(HDC)
{
    // OnPaint covers the whole client area, so the background is not erased separately.
    return true;
}

void CSettingsBody::OnPaint()
{
    // Done before BeginPaint: hiding a title uncovers part of the panel, and that area then still
    // belongs to this painting. When nothing changes, ShowWindow causes no new paint, so this does
    // not loop.
    ShowIf(&m_destinationTitle, DestinationShown());
    PAINTSTRUCT paint{};
    // BeginPaint and EndPaint run for an empty panel too; otherwise the area stays invalid and
    // WM_PAINT keeps coming.
    const HDC dc = BeginPaint(Handle(), &paint);
    RECT client{};
    GetClientRect(Handle(), &client);
    if (client.right > 0 && client.bottom > 0) {
        // Kept between paintings and made again at the current client size after OnSize has
        // dropped it.
        if (!m_backBuffer)
            m_backBuffer = std::make_unique<Gdiplus::Bitmap>(client.right, client.bottom, PixelFormat32bppARGB);
        FillPanelGround(*m_backBuffer);
        {
            Gdiplus::Graphics graphics(m_backBuffer.get());
            CRtlMirrorTransform mirror(Handle(), &graphics);
            PaintCard(graphics, m_scanCard);
            PaintCard(graphics, m_imageCard);
            if (DestinationShown())
                PaintCard(graphics, m_destinationCard);
        }
        CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
        scope.Graphics().DrawImage(m_backBuffer.get(), 0, 0, client.right, client.bottom);
    }
    EndPaint(Handle(), &paint);
}

HBRUSH CSettingsBody::OnCtlColor(HDC dc, HWND control, UINT message)
{
    // The brush stays the panel's own and must live as long as the window. The controls' colours
    // are left to the base class.
    if (message == WM_CTLCOLORDLG)
        return m_groundBrush.Get();
    return CSyncDialogEx::OnCtlColor(dc, control, message);
}
