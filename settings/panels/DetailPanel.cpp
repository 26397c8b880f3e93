#include "settings/panels/DetailPanel.h"

#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "settings/tabs/DetailTabs.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

struct HeaderRow
{
    DetailTabId tab;
    UINT captionId;
    UINT controlId;
    int height;
    std::unique_ptr<CDetailTab> (*makePage)(CWnd& panel, int panelKind);
};

const HeaderRow kHeaderRows[] = {
    {DetailTabId::Scan, IDS_SCAN, 1016, 120, MakeScanDetail},
    {DetailTabId::Image, IDS_TAB_IMAGE, 1017, 120, MakeImageDetail},
    {DetailTabId::Document, IDS_ITEM_TYPE_DOCUMENT, 1018, 110, MakePageDetail},
    {DetailTabId::Destination, IDS_DESTINATION, 1020, 80, MakeDestinationDetail},
    {DetailTabId::ManageImages, IDS_TAB_MANAGE_IMAGES, 1173, 80, MakeManageImgDetail},
};

constexpr int kTabWidth = 150;
constexpr int kTabX = 20;
constexpr int kPageX = 170;
constexpr COLORREF kSeparator = RGB(160, 160, 160);

bool Wanted(CDetailPanel::Kind kind, DetailTabId tab)
{
    switch (tab) {
    case DetailTabId::Scan:
        return kind == CDetailPanel::Kind::BeforeScan;
    case DetailTabId::ManageImages:
        return kind == CDetailPanel::Kind::AfterScan;
    case DetailTabId::Destination:
        return !g_host->IsTwainMode();
    default:
        return true;
    }
}

void AddStyle(HWND window, LONG style, bool on)
{
    const LONG current = GetWindowLongW(window, GWL_STYLE);
    SetWindowLongW(window, GWL_STYLE, on ? current | style : current & ~style);
}

} // namespace

CDetailPanel::CDetailPanel(CWnd* parent) : CSyncDialogEx(ChildPanelFrame(), parent) {}

CDetailPanel::~CDetailPanel()
{
    // A header paints its page's summary, and destroying a page moves the focus, which repaints a header at
    // once: each header lets go of its page before the pages go, and no header is current after them.
    for (auto& header : m_headers)
        if (header)
            header->SetPage(nullptr);
    for (auto& page : m_pages)
        page.reset();
    m_current = nullptr;
    for (auto& header : m_headers)
        header.reset();
    DestroyWindow();
}

bool CDetailPanel::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_tabWidth = Scaled(kTabWidth);
    m_tabX = Scaled(kTabX);
    m_pageX = Scaled(kPageX);
    m_tabColumn = {m_tabX, 0, Scaled(kPageX), height};
    const int pageWidth = width - m_pageX;

    int y = 0;
    for (const HeaderRow& row : kHeaderRows) {
        if (!Wanted(kind, row.tab))
            continue;
        const std::size_t i = Index(row.tab);
        const PageMaker& maker = pageMakers[i];
        m_pages[i] = maker ? maker(*this) : row.makePage(*this, static_cast<int>(kind));
        m_headers[i] = std::make_unique<CBroadcastInfoTab>();
        const int rowHeight = Scaled(row.height);
        m_headers[i]->Create(Framework::LoadText(row.captionId), Handle(), row.controlId, m_tabX, y, m_tabWidth,
                             rowHeight);
        y += rowHeight + 1;
        if (row.tab != DetailTabId::ManageImages)
            m_tabBottoms.push_back(y - 1);
    }
    for (const HeaderRow& row : kHeaderRows) {
        const std::size_t i = Index(row.tab);
        if (!m_pages[i])
            continue;
        m_pages[i]->CreatePage(row.controlId, m_pageX, 0, pageWidth, height);
        m_headers[i]->SetPage(m_pages[i].get());
    }
    CBroadcastInfoTab* first = Header(kind == Kind::BeforeScan ? DetailTabId::Scan : DetailTabId::Image);
    if (first != nullptr)
        AddStyle(first->Handle(), WS_GROUP | WS_TABSTOP, true);
    m_built = true;
    SelectTab(first);
    Sync();
    return true;
}

bool CDetailPanel::InAddingPages() const
{
    return g_settings->GetValue(SettingId::ScreenMode) == static_cast<int>(Quelto::ScreenMode::AddingPages);
}

void CDetailPanel::SelectTab(CBroadcastInfoTab* header)
{
    if (header != m_current) {
        Broadcast(Notice::DetailTabSelected);
        if (m_current != nullptr) {
            m_current->SetSelected(false);
            if (m_current->Page() != nullptr)
                m_current->Page()->Show(false);
            m_current->Repaint();
            AddStyle(m_current->Handle(), WS_TABSTOP, false);
        }
        m_current = header;
    }
    if (m_current != nullptr) {
        const Quelto::DetailView view = m_current == Header(DetailTabId::ManageImages)
                                            ? Quelto::DetailView::ManageImages
                                            : Quelto::DetailView::Settings;
        if (g_settings->GetValue(SettingId::DetailView) != static_cast<int>(view))
            g_settings->SetValue(SettingId::DetailView, static_cast<int>(view));
        m_current->SetSelected(true);
        if (m_current->Page() != nullptr)
            m_current->Page()->Show(true);
        m_current->Repaint();
        AddStyle(m_current->Handle(), WS_TABSTOP, true);
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

void CDetailPanel::ShowPanel(bool show)
{
    if (show == m_shown)
        return;
    m_shown = show;
    if (show) {
        const bool adding = InAddingPages();
        if (CBroadcastInfoTab* destination = Header(DetailTabId::Destination)) {
            ShowWindow(destination->Handle(), adding ? SW_HIDE : SW_SHOW);
            if (adding && m_current == destination)
                m_current = Header(DetailTabId::Scan);
        }
        Sync();
    }
    EnableMessages(show);
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    if (show) {
        SelectTab(m_current);
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (m_current != nullptr) {
        m_current->SetSelected(false);
        if (m_current->Page() != nullptr)
            m_current->Page()->Show(false);
        m_current->Repaint();
    }
}

bool CDetailPanel::NeedsRefresh()
{
    for (DetailTabId tab : {DetailTabId::Scan, DetailTabId::Image, DetailTabId::Document, DetailTabId::Destination}) {
        if (CDetailTab* page = Page(tab))
            page->Sync();
        if (CBroadcastInfoTab* header = Header(tab))
            header->Repaint();
    }
    return false;
}

void CDetailPanel::RepaintHeaders() const
{
    for (const auto& header : m_headers)
        if (header)
            header->Repaint();
}

void CDetailPanel::OnUpdate(int)
{
    if (CBroadcastInfoTab* document = Header(DetailTabId::Document)) {
        const bool off = g_settings->GetValue(SettingId::ItemType) == Quelto::kPhotoItemType ||
                         g_host->IsPageProcessingOff() || g_host->IsPageProcessingBlocked();
        const bool enabled = IsWindowEnabled(document->Handle()) != FALSE;
        if (off && enabled) {
            EnableWindow(document->Handle(), FALSE);
            if (m_current == document)
                SelectTab(Header(DetailTabId::Image));
        } else if (!off && !enabled) {
            EnableWindow(document->Handle(), TRUE);
        }
    }
    const int changeState = g_settings->GetChangeState();
    if (changeState != m_lastChangeState) {
        m_lastChangeState = changeState;
        NeedsRefresh();
    }
    InvalidateRect(Handle(), nullptr, FALSE);
    RepaintHeaders();
}

void CDetailPanel::OnMessage(Notice code, int)
{
    if (!m_built || Handle() == nullptr)
        return;
    switch (code) {
    case Notice::RolloutOpened:
        m_rolloutOpen = true;
        break;
    case Notice::RolloutClosed:
        m_rolloutOpen = false;
        // Back to the tab's header, unless the panel went out of sight meanwhile.
        if (m_current != nullptr && IsWindowVisible(m_current->Handle()) && IsWindowEnabled(m_current->Handle()))
            SetFocus(m_current->Handle());
        break;
    case Notice::Resync:
        Sync();
        break;
    case Notice::ViewerShownOrHidden:
        if (g_settings->GetValue(SettingId::ViewerClosed) == 1 && m_current == Header(DetailTabId::ManageImages))
            SelectTab(Header(DetailTabId::Image));
        break;
    case Notice::CurrentShortcutChanged:
        NeedsRefresh();
        break;
    case Notice::SettingChanged:
        if (m_current != nullptr)
            m_current->Repaint();
        break;
    default:
        break;
    }
    for (const auto& header : m_headers)
        if (header)
            header->SetInactive(m_rolloutOpen);
}

bool CDetailPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == kSaveShortcutSettingsCommand) {
        SaveShortcutSettings();
        return true;
    }
    for (const HeaderRow& row : kHeaderRows)
        if (row.controlId == id && Header(row.tab) != nullptr) {
            if (HIWORD(wParam) == BN_CLICKED)
                SelectTab(Header(row.tab));
            return true;
        }
    return CSyncDialogEx::OnCommand(wParam, lParam);
}

LRESULT CDetailPanel::OnNcHitTest(POINT screenPoint)
{
    const LRESULT hit = CSyncDialogEx::OnNcHitTest(screenPoint);
    const bool button = (GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000);
    if (hit == HTCLIENT && m_rolloutOpen && button) {
        Broadcast(Notice::ClickOutsideRollout);
        return HTNOWHERE;
    }
    return hit;
}

bool CDetailPanel::OnEraseBkgnd(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    CMemoryDC memory(dc);
    CGdiBitmap bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
    CSelection bitmapSelection(memory, bitmap.Get());
    const CGdiBrush ground(CreateSolidBrush(kPanelGround));
    FillRect(memory, &client, ground.Get());
    const CGdiPen pen(CreatePen(PS_SOLID, 1, kSeparator));
    {
        CSelection penSelection(memory, pen.Get());
        const bool destinationHidden = InAddingPages() && Header(DetailTabId::Destination) != nullptr;
        for (std::size_t i = 0; i < m_tabBottoms.size(); ++i) {
            // The Destination separator is the last one and goes with its hidden header.
            if (destinationHidden && i + 1 == m_tabBottoms.size())
                continue;
            MoveToEx(memory, m_tabX, m_tabBottoms[i], nullptr);
            LineTo(memory, m_tabX + m_tabWidth + 1, m_tabBottoms[i]);
        }
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    return true;
}
