#include "hostbridge/devices/DeviceConfigDlg.h"

#include "hostbridge/devices/Reachability.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/utils/Text.h"
#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Discovery.h>
#include <OrvanScanUI/Instance.h>

#include <algorithm>

namespace {

// Posted by the search worker as its last act: the outcome waits in m_outcome.
constexpr UINT kSearchDone = WM_APP + 1;
constexpr int kListLeft = 40;
constexpr int kListTop = 240;
constexpr int kListRightInset = 40; // from the middle plus S(30)
constexpr int kVisibleRows = 6;
constexpr int kEmptyLabelDx = 250;
constexpr int kEmptyLabelDy = 70;
constexpr int kPointerX = 420;
constexpr int kPointerDepth = 20;
constexpr BYTE kPointerSelectedGrey = 240;
constexpr BYTE kPointerOtherGrey = 255;
constexpr int kMarkerRightInset = 53;
constexpr int kMarkerTop = 6;
constexpr int kMarkerGap = 4;
constexpr int kRowTextX = 20;
constexpr int kMaxTipWidth = 300;
constexpr float kCaptionPoints = 11.0f;
constexpr UINT kQuestionStyle = MB_YESNO | MB_ICONWARNING;

void ShowIf(HWND window, bool show)
{
    ShowWindow(window, show ? SW_SHOWNORMAL : SW_HIDE);
}

int ShowMessage(HWND owner, const std::wstring& text, UINT style)
{
    return g_director ? g_director->MessageBox(owner, text, nullptr, style) : IDCANCEL;
}

} // namespace

CDeviceConfigDlg::CDeviceConfigDlg(InstallSite site, TarnWinApi::IRegistryApi& registry)
    : m_site(std::move(site)), m_registry(registry)
{
    RefreshScreenDpi();
    if (g_discovery)
        g_discovery->Initialize();
}

CDeviceConfigDlg::~CDeviceConfigDlg()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool CDeviceConfigDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    SetFrameSize(Metric(MetricId::DeviceConfigWidth), Metric(MetricId::DeviceConfigHeight));
    SetCaption(Framework::LoadText(IDS_SELECT_DEVICE));
    if (g_director)
        SetText(g_director->GetTitle());
    CreateControls();
    ReadCurrentDevice();
    if (m_currentAddress.empty())
        StartSearch(true);
    ShowConfiguredDevice();
    m_ok.EnableButton(false);
    m_apply.EnableButton(false);
    if (m_toolTip.Create(Handle())) {
        m_toolTip.AddTool(m_cancel, Framework::LoadText(IDS_TIP_EXIT));
        m_toolTip.AddTool(m_ok, Framework::LoadText(IDS_OK));
        m_toolTip.AddTool(m_search, Framework::LoadText(IDS_SEARCH));
        m_toolTip.AddTool(m_showAll, Framework::LoadText(IDS_SHOW_ALL_DEVICES));
        m_toolTip.SetMaxTipWidth(kMaxTipWidth);
        m_toolTip.Activate(true);
    }
    return true;
}

void CDeviceConfigDlg::CreateControls()
{
    const int width = Metric(MetricId::DeviceConfigWidth);
    const int footerY = Metric(MetricId::DeviceConfigFooterButtonY);
    const int searchY = Metric(MetricId::DeviceConfigSearchRowY);
    const int buttonHeight = Metric(MetricId::DeviceConfigButtonHeight);

    const RECT listRect{Scaled(kListLeft), Scaled(kListTop), width / 2 + Scaled(30) - Scaled(kListRightInset),
                        Scaled(kListTop) + kVisibleRows * CDeviceListBox::RowHeight()};
    m_list.Create(
        Handle(), IDC_DEVICE_CONFIG_LIST, listRect, [this](int row, bool whole) { return RowText(row, whole); },
        CDeviceListBox::Look{RGB(150, 207, 250), kRowTextX},
        [this](const DRAWITEMSTRUCT& item) { AfterRowDrawn(item); });
    m_cancel.Create(
        Handle(), IDC_DEVICE_CONFIG_CANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
        {Metric(MetricId::DeviceConfigCancelX), footerY, Metric(MetricId::DeviceConfigCancelWidth), buttonHeight});
    m_apply.Create(
        Handle(), IDC_DEVICE_APPLY, Framework::LoadText(IDS_APPLY), ButtonKind::Secondary,
        {Metric(MetricId::DeviceConfigApplyX), footerY, Metric(MetricId::DeviceConfigApplyWidth), buttonHeight});
    m_ok.Create(Handle(), IDC_DEVICE_OK, Framework::LoadText(IDS_OK), ButtonKind::Primary,
                {Metric(MetricId::DeviceConfigOkX), footerY, Metric(MetricId::DeviceConfigOkWidth), buttonHeight});
    m_address.Create(Handle(), IDC_DEVICE_ADDRESS,
                     {Metric(MetricId::DeviceConfigAddressX), Metric(MetricId::DeviceConfigAddressY),
                      Metric(MetricId::DeviceConfigAddressWidth), buttonHeight});
    const std::wstring cue = Framework::LoadText(IDS_DEVICE_ADDRESS_CUE);
    SendMessageW(m_address, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(cue.c_str()));
    m_address.SetFixedToolTip(cue);
    m_search.Create(Handle(), IDC_DEVICE_SEARCH, Framework::LoadText(IDS_SEARCH), ButtonKind::Primary,
                    {Metric(MetricId::DeviceConfigOkX), searchY, Metric(MetricId::DeviceConfigOkWidth), buttonHeight});
    m_showAll.Create(
        Handle(), IDC_DEVICE_SHOW_ALL, Framework::LoadText(IDS_SHOW_ALL_DEVICES), ButtonKind::Secondary,
        {Metric(MetricId::DeviceConfigShowAllX), searchY, Metric(MetricId::DeviceConfigShowAllWidth), buttonHeight});
    m_spinner.Create(Handle(),
                     {Metric(MetricId::DeviceConfigSpinnerX), Metric(MetricId::DeviceConfigSpinnerY),
                      Metric(MetricId::DeviceConfigSpinnerWidth), Metric(MetricId::DeviceConfigSpinnerHeight)});
    const int detailsX = Metric(MetricId::DeviceDetailsX);
    const int detailsY = Metric(MetricId::DeviceDetailsY);
    m_details.Create(Handle(), RECT{detailsX, detailsY, detailsX + Metric(MetricId::DeviceDetailsWidth),
                                    detailsY + Metric(MetricId::DeviceDetailsHeight)});
    ShowWindow(m_details, SW_SHOWNA);

    const int labelWidth = Metric(MetricId::DeviceConfigLabelWidth);
    const int labelHeight = Metric(MetricId::DeviceConfigLabelHeight);
    const int listCaptionX = Metric(MetricId::DeviceConfigListCaptionX);
    const int listCaptionY = Metric(MetricId::DeviceConfigListCaptionY);
    m_listCaption.Create(Handle(), kCaptionClickCommand, Framework::LoadText(IDS_SELECT_DEVICE), true,
                         {listCaptionX, listCaptionY, labelWidth, labelHeight}, kCaptionPoints);
    m_detailsCaption.Create(Handle(), kCaptionClickCommand, Framework::LoadText(IDS_DEVICE_DETAILS), true,
                            {Metric(MetricId::DeviceConfigDetailsCaptionX), listCaptionY, labelWidth, labelHeight},
                            kCaptionPoints);
    m_progressLabel.Create(Handle(), kCaptionClickCommand, std::wstring(), false,
                           {Metric(MetricId::DeviceConfigProgressLabelX), Metric(MetricId::DeviceConfigProgressLabelY),
                            labelWidth, labelHeight});
    m_findCaption.Create(Handle(), kCaptionClickCommand, Framework::LoadText(IDS_FIND_DEVICE), true,
                         {Metric(MetricId::DeviceConfigFindCaptionX), Metric(MetricId::DeviceConfigFindCaptionY),
                          labelWidth, labelHeight},
                         kCaptionPoints);
    m_emptyLabel.Create(
        Handle(), kCaptionClickCommand, Framework::LoadText(IDS_NO_DEVICE_CONFIGURED), true,
        {listCaptionX + Scaled(kEmptyLabelDx), listCaptionY + Scaled(kEmptyLabelDy), labelWidth, labelHeight},
        kCaptionPoints);
    m_marker.Create(m_list, IDC_DEVICE_MARKER, IDB_DEVICE_MARKER, false, POINT{-100, -100});
    m_marker.EnableButton(false);
    ShowWindow(m_progressLabel, SW_HIDE);
}

void CDeviceConfigDlg::ReadCurrentDevice()
{
    m_currentAddress = ReadStoredValue(m_registry, L"IP Address");
    m_currentHostName = ReadStoredValue(m_registry, L"HostName");
}

void CDeviceConfigDlg::ShowConfiguredDevice()
{
    if (m_currentAddress.empty()) {
        ShowList(false);
        m_emptyLabel.SetText(Framework::LoadText(IDS_NO_DEVICE_CONFIGURED));
        ShowWindow(m_emptyLabel, SW_SHOWNORMAL);
        return;
    }
    SetSearchControlsEnabled(true);
    DeviceRecord stored = ReadStoredDevice(m_registry);
    stored.available = PingDevice(TarnUtils::NarrowAnsi(stored.ipAddress));
    ShowRows({stored});
}

void CDeviceConfigDlg::SetSearchControlsEnabled(bool on)
{
    m_search.EnableButton(on);
    m_showAll.EnableButton(on);
    m_cancel.EnableButton(on);
    EnableWindow(m_list, on ? TRUE : FALSE);
    ShowList(on);
}

void CDeviceConfigDlg::ShowList(bool show)
{
    for (HWND window : {m_list.Handle(), m_details.Handle(), m_listCaption.Handle(), m_detailsCaption.Handle()})
        ShowIf(window, show);
    if (!show)
        ShowWindow(m_marker, SW_HIDE);
    InvalidateRect(Handle(), nullptr, FALSE);
}

void CDeviceConfigDlg::StartSearch(bool allDevices)
{
    InvalidateRect(Handle(), nullptr, TRUE);
    SearchOutcome outcome;
    outcome.addressSearch = !allDevices;
    outcome.typed = m_address.Text();
    if ((outcome.addressSearch && outcome.typed.empty()) || m_searching)
        return;

    m_searching = true;
    ShowWindow(m_marker, SW_HIDE);
    m_ok.EnableButton(false);
    m_apply.EnableButton(false);
    SetSearchControlsEnabled(false);
    ShowWindow(m_emptyLabel, SW_HIDE);
    m_progressLabel.SetText(Framework::LoadText(IDS_SEARCHING_FOR_DEVICES));
    ShowWindow(m_progressLabel, SW_SHOWNORMAL);
    m_spinner.Start();
    KeepFocusUsable(m_address);

    if (m_worker.joinable())
        m_worker.join(); // the last search's worker, which has posted its outcome and ended
    const std::wstring searchText = TarnUtils::Trimmed(outcome.typed);
    try {
        m_worker = std::thread([this, dialog = Handle(), outcome, searchText, stored = m_currentAddress]() mutable {
            outcome.currentAddress = std::move(stored);
            RunSearch(dialog, std::move(outcome), searchText);
        });
    } catch (const std::system_error&) {
        // No worker: the search ends at once with nothing found.
        const std::lock_guard lock(m_outcomeLock);
        m_outcome = outcome;
        PostMessageW(Handle(), kSearchDone, 0, 0);
    }
}

void CDeviceConfigDlg::RunSearch(HWND dialog, SearchOutcome outcome, const std::wstring& searchText)
{
    try {
        if (g_discovery) {
            g_discovery->Search(outcome.addressSearch ? searchText : std::wstring(),
                                outcome.addressSearch ? Quelto::DiscoveryMode::ByAddress
                                                      : Quelto::DiscoveryMode::AllDevices,
                                outcome.currentAddress);
            const int count = std::max(0, g_discovery->GetCount());
            for (int i = 0; i < count; ++i)
                outcome.found.push_back(ReadFoundDevice(*g_discovery, i));
        }
        outcome.currentAddress = ReadStoredValue(m_registry, L"IP Address");
        outcome.currentHostName = ReadStoredValue(m_registry, L"HostName");
        if (ListsStoredDevice(outcome)) {
            DeviceRecord stored = ReadStoredDevice(m_registry);
            stored.available = PingDevice(TarnUtils::NarrowAnsi(stored.ipAddress));
            outcome.stored = std::move(stored);
        }
    } catch (...) {
        // What was found so far is shown; the search's own failures go no further than its count.
    }
    const std::lock_guard lock(m_outcomeLock);
    m_outcome = std::move(outcome);
    PostMessageW(dialog, kSearchDone, 0, 0);
}

void CDeviceConfigDlg::FinishSearch()
{
    std::optional<SearchOutcome> outcome;
    {
        const std::lock_guard lock(m_outcomeLock);
        outcome = std::exchange(m_outcome, std::nullopt);
    }
    if (!outcome)
        return;
    if (m_worker.joinable())
        m_worker.join();
    m_searching = false;
    ShowWindow(m_progressLabel, SW_HIDE);
    m_spinner.Stop();
    SetSearchControlsEnabled(true);

    m_currentAddress = outcome->currentAddress;
    m_currentHostName = outcome->currentHostName;
    ShowRows(ListedDevices(*outcome));
    KeepFocusUsable(m_records.empty() ? m_address.Handle() : m_list.Handle());
    if (m_pendingEnd)
        EndDialog(*m_pendingEnd);
}

void CDeviceConfigDlg::ShowRows(std::vector<DeviceRecord> records)
{
    ShowWindow(m_marker, SW_HIDE);
    m_list.ResetContent();
    m_records = std::move(records);
    for (const DeviceRecord& record : m_records)
        m_list.AddString(DeviceDisplayName(record));
    if (m_records.empty()) {
        ShowList(false);
        m_emptyLabel.SetText(Framework::LoadText(IDS_NO_DEVICES_FOUND));
        ShowWindow(m_emptyLabel, SW_SHOWNORMAL);
        return;
    }
    m_list.SetCurSel(0);
    m_selectedRow = 0;
    ShowList(true);
    ShowDeviceDetails(0);
    ShowWindow(m_emptyLabel, SW_HIDE);
}

void CDeviceConfigDlg::ShowDeviceDetails(int row)
{
    if (row >= 0 && row < static_cast<int>(m_records.size()))
        m_details.Show(m_records[static_cast<std::size_t>(row)]);
}

bool CDeviceConfigDlg::SelectionIsCurrent() const
{
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_records.size()))
        return true; // nothing to make current
    return m_records[static_cast<std::size_t>(m_selectedRow)].ipAddress == m_currentAddress;
}

void CDeviceConfigDlg::OnSelChange()
{
    const int row = m_list.GetCurSel();
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    m_selectedRow = row;
    ShowDeviceDetails(row);
    const bool commit = !SelectionIsCurrent();
    m_ok.EnableButton(commit);
    m_apply.EnableButton(commit);
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool CDeviceConfigDlg::MakeCurrentDevice()
{
    const DeviceRecord record = m_records[static_cast<std::size_t>(m_selectedRow)];
    const std::wstring name = DeviceDisplayName(record);
    if (!WriteStoredDevice(m_registry, record)) {
        ShowMessage(Handle(), TarnUtils::Format(Framework::LoadText(IDS_ERROR_DEVICE_NOT_STORED).c_str(), name.c_str()),
                    MB_OK | MB_ICONERROR);
        return false;
    }
    m_currentAddress = record.ipAddress;
    m_currentHostName = record.hostName;
    const InstallResult installed =
        InstallDevice(PlanInstallation(m_site, record.modelName), g_director ? g_director->GetHost() : nullptr);
    if (installed.failed)
        ShowMessage(Handle(),
                    TarnUtils::Format(Framework::LoadText(IDS_ERROR_DEVICE_NOT_INSTALLED).c_str(), name.c_str(),
                                      installed.failedAt.c_str()),
                    MB_OK | MB_ICONERROR);
    else
        ShowMessage(Handle(), name + L" " + Framework::LoadText(IDS_DEVICE_SET_AS_CURRENT), MB_OK | MB_ICONINFORMATION);
    m_list.RedrawRows();
    return true;
}

void CDeviceConfigDlg::OnOkButton()
{
    if (!SelectionIsCurrent() && !MakeCurrentDevice())
        return;
    OnCancelButton();
}

void CDeviceConfigDlg::OnApply()
{
    if (!SelectionIsCurrent() && MakeCurrentDevice()) {
        m_apply.EnableButton(false);
        KeepFocusUsable(m_ok);
    }
}

void CDeviceConfigDlg::OnCancelButton()
{
    if (m_searching) {
        EndWhenIdle(IDCANCEL);
        return;
    }
    if (SelectionIsCurrent()) {
        EndDialog(IDCANCEL);
        return;
    }
    const std::wstring name = DeviceDisplayName(m_records[static_cast<std::size_t>(m_selectedRow)]);
    const std::wstring question =
        TarnUtils::Format(Framework::LoadText(IDS_ASK_CANCEL_UNSAVED_DEVICE).c_str(), name.c_str());
    if (ShowMessage(Handle(), question, kQuestionStyle) == IDYES)
        EndDialog(IDCANCEL);
}

void CDeviceConfigDlg::EndWhenIdle(INT_PTR result)
{
    if (m_searching)
        m_pendingEnd = result;
    else
        EndDialog(result);
}

void CDeviceConfigDlg::OnFrameClose()
{
    OnCancelButton();
}

void CDeviceConfigDlg::OnOK()
{
    EndWhenIdle(IDOK);
}

void CDeviceConfigDlg::OnCancel()
{
    EndWhenIdle(IDCANCEL);
}

bool CDeviceConfigDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // An owner-drawn button reports a quick second click as a double click; it is a click all the same.
    const bool clicked = HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED;
    switch (LOWORD(wParam)) {
    case IDC_DEVICE_SEARCH:
        if (clicked)
            StartSearch(false);
        return true;
    case IDC_DEVICE_SHOW_ALL:
        if (clicked)
            StartSearch(true);
        return true;
    case IDC_DEVICE_OK:
        if (clicked)
            OnOkButton();
        return true;
    case IDC_DEVICE_APPLY:
        if (clicked)
            OnApply();
        return true;
    case IDC_DEVICE_CONFIG_CANCEL:
        if (clicked)
            OnCancelButton();
        return true;
    case IDC_DEVICE_CONFIG_LIST:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            OnSelChange();
        return true;
    default:
        return CBorderlessDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CDeviceConfigDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kSearchDone:
        FinishSearch();
        return 0;
    case WM_MOUSEWHEEL:
        return TRUE;
    default:
        return CBorderlessDialog::WindowProc(message, wParam, lParam);
    }
}

bool CDeviceConfigDlg::PreTranslateMessage(MSG& message)
{
    if (m_list.IsArrowKeyFor(message))
        OnMessage(Quelto::Notice::KeyPressed, static_cast<int>(message.wParam));
    if (m_toolTip.Handle())
        m_toolTip.RelayEvent(message);
    return CBorderlessDialog::PreTranslateMessage(message);
}

void CDeviceConfigDlg::OnMessage(Quelto::Notice code, int argument)
{
    if (code != Quelto::Notice::KeyPressed || !IsWindowVisible(Handle()))
        return;
    // The list moves its own selection with the same key next and reports it; this keeps the details with it.
    const int next = m_list.FollowArrowKey(argument, m_selectedRow, static_cast<int>(m_records.size()));
    if (next == m_selectedRow)
        return;
    m_selectedRow = next;
    if (argument == VK_DOWN)
        ShowDeviceDetails(m_selectedRow);
}

std::wstring CDeviceConfigDlg::RowText(int row, bool whole) const
{
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return {};
    const DeviceRecord& record = m_records[static_cast<std::size_t>(row)];
    if (whole)
        return DeviceDisplayName(record);
    // The text, with its "...", stays inside the row, and in the current device's row clear of its marker at
    // the right end; the other rows keep that room for their text.
    const bool marked = !m_currentAddress.empty() && record.ipAddress == m_currentAddress;
    const int rightEnd = m_list.ClientRect().right - (marked ? Scaled(kMarkerRightInset) + Scaled(kMarkerGap) : 0);
    const int room = rightEnd - Scaled(kRowTextX) - m_list.TextWidth(L"...");
    return FittedRowText(record, std::min(Metric(MetricId::DeviceRowTextWidth), room),
                         [this](const std::wstring& text) { return m_list.TextWidth(text); });
}

std::optional<RECT> CDeviceConfigDlg::RowRectInDialog(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_records.size()) || !IsWindowVisible(m_list))
        return std::nullopt;
    const RECT item = m_list.ItemRect(row);
    const RECT client = m_list.ClientRect();
    RECT visible{};
    if (!IntersectRect(&visible, &item, &client))
        return std::nullopt;
    RECT inDialog = item;
    MapWindowPoints(m_list, Handle(), reinterpret_cast<POINT*>(&inDialog), 2);
    return inDialog;
}

void CDeviceConfigDlg::PaintPointer(HDC dc, const RECT& row, BYTE grey) const
{
    const int x = Scaled(kPointerX);
    const POINT corners[3] = {{x, row.top}, {x, row.bottom}, {x - Scaled(kPointerDepth), (row.top + row.bottom) / 2}};
    const CGdiBrush brush(CreateSolidBrush(RGB(grey, grey, grey)));
    const CSelection brushSelection(dc, brush.Get());
    const CSelection pen(dc, GetStockObject(NULL_PEN));
    Polygon(dc, corners, 3);
}

void CDeviceConfigDlg::AfterRowDrawn(const DRAWITEMSTRUCT& item)
{
    const int row = static_cast<int>(item.itemID);
    if (const std::optional<RECT> place = RowRectInDialog(row)) {
        const CClientDC dc(Handle());
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        PaintPointer(dc, *place, selected ? kPointerSelectedGrey : kPointerOtherGrey);
    }
    PlaceMarker();
}

void CDeviceConfigDlg::PlaceMarker()
{
    const auto current = std::find_if(m_records.begin(), m_records.end(), [&](const DeviceRecord& record) {
        return !m_currentAddress.empty() && record.ipAddress == m_currentAddress;
    });
    const int row = static_cast<int>(current - m_records.begin());
    const RECT client = m_list.ClientRect();
    RECT item{};
    RECT visible{};
    if (current == m_records.end() || !IsWindowVisible(m_list) ||
        !IntersectRect(&visible, &(item = m_list.ItemRect(row)), &client)) {
        ShowWindow(m_marker, SW_HIDE);
        return;
    }
    const POINT place{item.right - Scaled(kMarkerRightInset), item.top + Scaled(kMarkerTop)};
    RECT now{};
    GetWindowRect(m_marker, &now);
    MapWindowPoints(nullptr, m_list, reinterpret_cast<POINT*>(&now), 2);
    if (now.left != place.x || now.top != place.y)
        SetWindowPos(m_marker, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!IsWindowVisible(m_marker))
        ShowWindow(m_marker, SW_SHOWNA);
}

void CDeviceConfigDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    const std::optional<RECT> place = RowRectInDialog(m_selectedRow);
    if (!place)
        return;
    const int x = Scaled(kPointerX);
    const Gdiplus::Point corners[3] = {{x, static_cast<INT>(place->top)},
                                       {x, static_cast<INT>(place->bottom)},
                                       {x - Scaled(kPointerDepth), static_cast<INT>((place->top + place->bottom) / 2)}};
    const Gdiplus::SolidBrush grey(
        Gdiplus::Color(255, kPointerSelectedGrey, kPointerSelectedGrey, kPointerSelectedGrey));
    graphics.FillPolygon(&grey, corners, 3);
}
