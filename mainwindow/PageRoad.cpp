// The two page commands of the bottom bar: add pages, with the "New Image" placeholder page that marks
// where the next scan's pages go, and delete, which marks the current or the selected pages (never unmarks).
// The placeholder is a picture drawn once at start and written to the temporary folder as "NewImage.jpg"
// each time pages are to be added; the host loads it from there.
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"

#include "foundation/logging/LogSource.h"
#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Fonts.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

#include <string_view>
#include <vector>

namespace {

const TarnLogging::CLogSourceFile kLogSource;

using Quelto::ScreenMode;

constexpr wchar_t kPlaceholderName[] = L"NewImage.jpg";
constexpr COLORREF kTitleColour = RGB(1, 150, 216);
constexpr COLORREF kTextColour = RGB(0, 0, 0);
// Lines of the placeholder picture, in its own pixels.
constexpr int kTitleY = 40;
constexpr int kFromScannerY = 110;
constexpr int kClickScanY = 350;

// The picture's fonts are sized for its own pixels: the 96-dpi value of a metric, whatever the screen.
int MetricAt96(MetricId id)
{
    const int dpi = std::max(1, ScreenDpi());
    return (Metric(id) * 96 + dpi - 1) / dpi;
}

void DrawCentredLine(HDC dc, SIZE picture, int y, std::wstring_view text, HFONT font, COLORREF colour)
{
    const CSelection selected(dc, font);
    SetTextColor(dc, colour);
    const UINT align = SetTextAlign(dc, TA_CENTER | TA_TOP);
    DrawGdiLine(dc, picture.cx / 2, y, ETO_CLIPPED, {0, 0, picture.cx, picture.cy}, text);
    SetTextAlign(dc, align);
}

std::optional<CLSID> JpegEncoder()
{
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return std::nullopt;
    std::vector<unsigned char> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return std::nullopt;
    for (UINT i = 0; i < count; ++i)
        if (encoders[i].MimeType && std::wstring_view(encoders[i].MimeType) == L"image/jpeg")
            return encoders[i].Clsid;
    return std::nullopt;
}

} // namespace

void COrvanScanUIDlg::DrawPlaceholder()
{
    BitmapPtr picture = LoadResourceBitmap(IDB_PLACEHOLDER_PAGE);
    if (!picture)
        return;
    const SIZE size{static_cast<LONG>(picture->GetWidth()), static_cast<LONG>(picture->GetHeight())};
    {
        Gdiplus::Graphics graphics(picture.get());
        const HDC dc = graphics.GetHDC();
        if (!dc)
            return;
        SetBkMode(dc, TRANSPARENT);
        const CGdiFont title = CreateUiGdiFont(MetricAt96(MetricId::PlaceholderTitleFontHeight), FontWeight::Bold);
        const CGdiFont text = CreateUiGdiFont(MetricAt96(MetricId::PlaceholderTextFontHeight));
        DrawCentredLine(dc, size, kTitleY, Framework::LoadText(IDS_PLACEHOLDER_NEW_IMAGE), title.Get(), kTitleColour);
        DrawCentredLine(dc, size, kFromScannerY, Framework::LoadText(IDS_PLACEHOLDER_FROM_SCANNER), text.Get(),
                        kTextColour);
        DrawCentredLine(dc, size, kClickScanY, Framework::LoadText(IDS_PLACEHOLDER_CLICK_SCAN), text.Get(),
                        kTextColour);
        graphics.ReleaseHDC(dc);
    }
    m_placeholder = std::move(picture);
}

// Writes the placeholder as a new file (whatever stood under its name is removed first); true only when
// the file now holds the picture.
bool COrvanScanUIDlg::WritePlaceholder() const
{
    if (!m_placeholder)
        return false;
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH)
        return false;
    std::wstring path(folder, length);
    if (path.back() != L'\\')
        path += L'\\';
    path += kPlaceholderName;
    if (!DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    const std::optional<CLSID> encoder = JpegEncoder();
    const bool written = encoder && m_placeholder->Save(path.c_str(), &*encoder, nullptr) == Gdiplus::Ok;
    if (!written) {
        auto trace = kLogSource.Trace();
        trace.LogFormat(TarnLogging::kLineFailure, L"the placeholder page could not be written");
    }
    return written;
}

// The placeholder goes only by its own index: DeleteSelection acts on the current page, which could be a
// real one.
void COrvanScanUIDlg::RemovePlaceholder()
{
    int index = -1;
    if (!g_host || !g_host->FindPlaceholderPage(index) || index < 0)
        return;
    if (g_host->SetCurrentPageIndex(index) != 0)
        return;
    g_host->DeleteSelection();
}

void COrvanScanUIDlg::OnAddPage()
{
    if (m_scanInProgress || m_busy || !g_host || !g_settings)
        return;
    auto trace = kLogSource.Trace();
    ResetZoom();
    SetMode(ScreenMode::AddingPages);
    g_settings->BeginEdit();
    m_detailsHome = false;
    SwitchPanelsAnimated(0);
    if (WritePlaceholder())
        g_host->AddPlaceholderPage();
    BroadcastPagesChanged();
    for (int i = 0; i < MainWindow::PageCount(); ++i)
        g_host->SetPageSelected(i, false);
    UpdateControls();
    UpdateDetailsButton();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void COrvanScanUIDlg::OnDeletePage()
{
    if (m_scanInProgress || m_busy || !g_host || g_host->GetTransferPageCount() == 0)
        return;
    const int count = MainWindow::PageCount();
    bool anySelected = false;
    for (int i = 0; i < count; ++i) {
        if (!g_host->IsPageSelected(i))
            continue;
        anySelected = true;
        if (!g_host->IsPageMarkedDeleted(i))
            g_host->MarkPageDeleted(i, true);
    }
    if (!anySelected) {
        const int current = MainWindow::CurrentPage();
        if (current >= 0 && current < count && !g_host->IsPageMarkedDeleted(current))
            g_host->MarkPageDeleted(current, true);
    }
    if (m_strip)
        InvalidateRect(m_strip->Handle(), nullptr, FALSE);
    UpdateControls();
}
