#include "samplehost/services/SampleHost.h"

#include "samplehost/imaging/FileWriters.h"
#include "samplehost/services/FileTypes.h"

#include <OrvanScanUI/Results.h>

#include <algorithm>
#include <cwchar>

namespace SampleHost {

using S = Quelto::SettingId;

namespace {

constexpr float kMinPageInches = 1.0f;
constexpr float kMaxPageWidthInches = 8.5f;
constexpr float kMaxPageHeightInches = 14.0f;
constexpr int kMaxResolution = 600;

LANGID LanguageOf(const HostConfig& config)
{
    return config.language ? config.language : GetUserDefaultUILanguage();
}

std::wstring Formatted(std::wstring_view format, int number)
{
    std::wstring text(format);
    const std::size_t slot = text.find(L"%d");
    if (slot != std::wstring::npos)
        text.replace(slot, 2, std::to_wstring(number));
    return text;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    const wchar_t last = folder.back();
    return (last == L'\\' || last == L'/') ? folder + name : folder + L"\\" + name;
}

std::wstring NumberedName(const std::wstring& name, int number)
{
    wchar_t suffix[16];
    std::swprintf(suffix, 16, L"_%04d", number);
    return name + suffix;
}

} // namespace

CSampleHost::CSampleHost(HostConfig config, CPageFeeder feeder)
    : m_config(std::move(config)),
      m_settings(LanguageOf(m_config)),
      m_shortcuts(m_settings, m_config.shortcutFile),
      m_images(m_settings),
      m_feeder(std::move(feeder))
{
    if (!m_config.outFolder.empty())
        m_settings.SetString(S::SaveToFolder, m_config.outFolder);
}

CSampleHost::~CSampleHost()
{
    m_settings.SetBroadcaster(nullptr);
}

// ---- Devices. ----

int CSampleHost::GetDeviceCount()
{
    return std::max(0, m_config.devices);
}

std::wstring CSampleHost::GetCurrentDeviceName()
{
    std::wstring name;
    if (m_openDevice >= 0)
        name = GetDeviceName(m_openDevice).value_or(name);
    return name;
}

std::optional<std::wstring> CSampleHost::GetDeviceName(int index)
{
    if (index < 0 || index >= GetDeviceCount())
        return std::nullopt;
    return Formatted(HostText(Text::DeviceName, m_settings.Language()), index + 1);
}

HRESULT CSampleHost::OpenDevice(int index)
{
    if (index < 0 || index >= GetDeviceCount())
        return E_INVALIDARG;
    if (m_config.fault == Fault::Unreachable)
        return Quelto::HostError::DeviceOffline;
    m_openDevice = index;
    return S_OK;
}

bool CSampleHost::IsDuplexAutomatic()
{
    return !m_config.manualDuplex;
}

std::wstring CSampleHost::GetDeviceIdText()
{
    return std::wstring(L"ORVAN-VIRTUAL-SCANNER-")
        .append(std::to_wstring(std::max(m_openDevice, 0) + 1))
        .substr(0, Quelto::kMaxDeviceIdTextLength);
}

std::wstring CSampleHost::GetDeviceIdSuffix()
{
    return L"LOOPBACK";
}

int CSampleHost::GetMaxAdfResolution()
{
    return kMaxFeederResolution;
}

bool CSampleHost::ReportsDirtyFeeder()
{
    return false;
}

bool CSampleHost::IsTwainMode()
{
    return m_config.twain;
}

// ---- Scanning. ----

bool CSampleHost::CanAddPages()
{
    return m_images.Count() > 0;
}

CSampleHost::ScanRequest CSampleHost::ReadRequest()
{
    ScanRequest request;
    ScanAdjustments& a = request.adjustments;
    a.resolution = std::clamp(m_settings.GetValue(S::Resolution), 50, kMaxResolution);
    a.colorMode = m_settings.GetValue(S::ColorMode);
    a.autoExposure = m_settings.IsEnabled(S::AutoExposure) && m_settings.GetValue(S::AutoExposure) != 0;
    a.brightness = m_settings.GetValue(S::Brightness);
    a.contrast = m_settings.GetValue(S::Contrast);
    a.midtone = m_settings.GetValue(S::Midtone);
    a.threshold = m_settings.GetValue(S::Threshold);
    a.straightenContent = m_settings.GetValue(S::StraightenContent) != 0;
    a.autoOrient = m_settings.GetValue(S::AutoOrient) != 0;
    request.feeder = m_settings.GetValue(S::Source) != Source::Flatbed;
    request.twoSided = request.feeder && m_settings.GetValue(S::PageSides) != 0;
    return request;
}

HRESULT CSampleHost::Scan(int)
{
    if (m_openDevice < 0) {
        const HRESULT opened = OpenDevice(0);
        if (FAILED(opened))
            return opened;
    }
    m_settings.PrepareScan();
    m_request = ReadRequest();
    m_images.BeginScanCall();
    m_cancelRequested = false;
    m_cancelled = false;
    m_acquired = false;
    m_acquisitionResult = S_OK;

    if (m_ui) {
        m_ui->BeginProgress(Quelto::ProgressKind::Scan, nullptr);
        if (m_ui->GetMainWindow())
            m_ui->RunScanInMainWindow();
    }
    // No main window ran it (none is open, or the open dialog is not the main window).
    if (!m_acquired)
        RunAcquisition();
    if (m_ui)
        m_ui->EndProgress();

    const int first = m_images.FirstPageOfLastScan();
    if (first >= 0)
        m_images.SetCurrent(first);
    if (!m_secondSidePass) {
        m_frontFirst = first;
        m_frontCount = m_images.LastScanCount();
    }
    if (m_ui) {
        m_ui->NotifyPagesChanged();
        m_ui->UpdateAddPagesButton();
    }
    if (m_cancelled)
        return Quelto::RoadResult::Stopped;
    return m_acquisitionResult;
}

void CSampleHost::RunAcquisition()
{
    m_acquired = true;
    Acquire();
}

void CSampleHost::Acquire()
{
    const ScanRequest request = m_request;
    if (m_config.fault == Fault::NoPaper && request.feeder) {
        m_acquisitionResult = Quelto::HostError::FeederEmpty;
        return;
    }
    const int count = request.feeder ? m_feeder.Count() : 1;
    const int first = m_multipickRecovery ? std::clamp(m_multipickPage - 1, 0, count) : 0;
    const bool backsToo = request.twoSided && !m_config.manualDuplex;
    for (int i = first; i < count; ++i) {
        if (m_cancelRequested) {
            m_cancelled = true;
            return;
        }
        if (m_ui &&
            m_ui->SetProgress((i - first) * 100 / std::max(1, count - first)) == Quelto::ProgressAnswer::Cancelled) {
            m_cancelled = true;
            return;
        }
        if (i == 1 && !m_secondSidePass && m_config.fault == Fault::Jam) {
            m_acquisitionResult = Quelto::HostError::FeederJammed;
            return;
        }
        // The two sheets stuck together at the second page are caught again after a reload unless the user
        // chose to scan on without detection (for the rest of the job, or for that one page).
        const bool detecting =
            !m_multipickRecovery || m_settings.GetValue(S::MultipickRecovery) == MultipickHandling::NormalDetection;
        if (i == 1 && !m_secondSidePass && detecting && m_config.fault == Fault::Multipick) {
            m_multipickPage = i + 1;
            m_acquisitionResult = Quelto::HostError::MultipleFeed;
            return;
        }
        const ScanAdjustments& adjust = request.adjustments;
        for (int side = 0; side < (backsToo ? 2 : 1); ++side) {
            int originalResolution = adjust.resolution;
            const bool back = m_secondSidePass || side == 1;
            BitmapPtr original = back ? m_feeder.BackSide(i, adjust.resolution, originalResolution)
                                      : m_feeder.Original(i, adjust.resolution, originalResolution);
            BitmapPtr page = original ? AdjustScan(*original, originalResolution, adjust, m_config.analysis) : nullptr;
            if (!page) {
                m_acquisitionResult = Quelto::HostError::OutOfMemory;
                return;
            }
            m_images.AddScanned(std::move(page), adjust.resolution, adjust.colorMode);
        }
    }
    if (m_ui)
        m_ui->SetProgress(100);
}

void CSampleHost::CancelOcr()
{
    m_cancelRequested = true;
}

void CSampleHost::ClearPages()
{
    m_images.DropLastScan();
}

void CSampleHost::FinishTwoSidedScan()
{
    const int backs = m_images.LastScanCount();
    if (m_frontFirst >= 0 && backs == m_frontCount && m_images.FirstPageOfLastScan() == m_frontFirst + m_frontCount)
        m_images.InterleaveSides(m_frontFirst, m_frontCount);
}

void CSampleHost::SetSecondSidePass(bool on)
{
    m_secondSidePass = on;
}

void CSampleHost::SetMultipickRecovery(bool on)
{
    m_multipickRecovery = on;
}

bool CSampleHost::ConfirmRecovery(int)
{
    return true;
}

// The recovery dialog counts the pages scanned successfully as page count + 1 - this number: the job's
// first page number, so that the count is the job's pages before the multipick.
int CSampleHost::GetMultipickPageNumber()
{
    return m_firstPageNumber;
}

void CSampleHost::SetFirstPageNumber(int pageNumber)
{
    m_firstPageNumber = pageNumber;
}

// ---- Saving and sending. ----

HRESULT CSampleHost::SaveCopy(bool severalFiles, Quelto::FileType type, const std::wstring& name,
                              const std::wstring& folder)
{
    m_savedFiles.clear();
    if (!IsWrittenType(type))
        return Quelto::HostError::OcrNotInstalled;
    const std::vector<TransferPage> transfer = m_images.TransferPages();
    if (transfer.empty() || name.empty())
        return E_INVALIDARG;

    std::vector<BitmapPtr> edited;
    for (const TransferPage& page : transfer) {
        PageEdits edits;
        edits.quarterTurns = page.settings.quarterTurns;
        edits.selection = page.settings.selection;
        edits.selectionScale = page.settings.selectionScale;
        edits.straightenAngle = page.settings.straightenAngle;
        BitmapPtr bitmap = ApplyPageEdits(*page.image, edits);
        if (!bitmap)
            return Quelto::HostError::OutOfMemory;
        edited.push_back(std::move(bitmap));
    }
    const int quality = m_settings.GetValue(S::FileSizeQuality);
    const std::wstring extension = FileExtension(type);

    const bool oneFile = !severalFiles && (Quelto::HoldsSeveralPages(type) || edited.size() == 1);
    if (oneFile) {
        std::vector<Gdiplus::Bitmap*> pages;
        for (const BitmapPtr& bitmap : edited)
            pages.push_back(bitmap.get());
        const std::wstring path = JoinPath(folder, name + extension);
        const HRESULT result = WritePages(pages, type, path, quality, true);
        if (FAILED(result))
            return result;
        m_savedFiles.push_back(path);
    } else {
        // One file a page, numbered on from the first number that no file has.
        int number = 1;
        for (const BitmapPtr& bitmap : edited) {
            HRESULT result = HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);
            std::wstring path;
            for (; result == HRESULT_FROM_WIN32(ERROR_FILE_EXISTS) && number < 100000; ++number) {
                path = JoinPath(folder, NumberedName(name, number) + extension);
                result = WritePages({bitmap.get()}, type, path, quality, false);
            }
            if (FAILED(result))
                return result;
            m_savedFiles.push_back(path);
        }
    }
    m_images.MarkSaved();
    return Quelto::SaveResult::Saved;
}

std::wstring CSampleHost::GetFileExtension(Quelto::FileType type)
{
    return FileExtension(type);
}

HRESULT CSampleHost::SendToDestination(int destination)
{
    switch (destination) {
    case Quelto::kDestinationFile:
        return S_OK;
    case Destination::Email:
        return Quelto::HostError::NoEmailApplication;
    default:
        return Quelto::HostError::NoDefaultApplication;
    }
}

HRESULT CSampleHost::DoAfterScanAction(int, int, bool)
{
    return S_OK;
}

bool CSampleHost::IsFpMode()
{
    return false;
}

bool CSampleHost::SuppressOpenErrors()
{
    return false;
}

int CSampleHost::GetPageImageKey(int pageNumber)
{
    return m_images.KeyOf(pageNumber - 1);
}

// ---- Services, texts and the ini service. ----

Quelto::IScanSettings* CSampleHost::GetSettings()
{
    return &m_settings;
}

Quelto::IScanShortcuts* CSampleHost::GetShortcuts()
{
    return &m_shortcuts;
}

Quelto::IScanImages* CSampleHost::GetImages()
{
    return &m_images;
}

Quelto::IDeviceDiscovery* CSampleHost::GetDeviceDiscovery()
{
    return &m_discovery;
}

void CSampleHost::NotifyUIReady()
{
    m_uiReady = true;
}

void CSampleHost::LoadString(std::wstring& out, UINT stringId)
{
    if (const auto text = ServedString(stringId, m_settings.Language()))
        out = *text;
}

LANGID CSampleHost::GetUILanguage()
{
    return m_settings.Language();
}

void CSampleHost::SelectIniFile(const std::wstring& path)
{
    m_iniFile = path;
}

bool CSampleHost::WriteIniValue(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    return !m_iniFile.empty() &&
           WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), m_iniFile.c_str()) != FALSE;
}

bool CSampleHost::IsSaveMode()
{
    return false;
}

std::wstring CSampleHost::GetTitleText()
{
    return std::wstring(HostText(Text::TitleText, m_settings.Language()));
}

bool CSampleHost::IsImageProcessingOff()
{
    return false;
}

bool CSampleHost::IsPageProcessingOff()
{
    return false;
}

bool CSampleHost::IsPageProcessingBlocked()
{
    return false;
}

// ---- The scan job and the pages. ----

int CSampleHost::PrepareTransfer()
{
    return m_images.TransferCount() > 0 ? 0 : -1;
}

void CSampleHost::EndScanJob() {}

void CSampleHost::ResetScanJob()
{
    m_images.Clear();
}

bool CSampleHost::HasUnsavedScan()
{
    return m_images.Unsaved();
}

int CSampleHost::GetPageCount()
{
    return m_images.Count();
}

int CSampleHost::GetTransferPageCount()
{
    return m_images.TransferCount();
}

int CSampleHost::GetCurrentPageIndex()
{
    return m_images.CurrentIndex();
}

int CSampleHost::SetCurrentPageIndex(int index)
{
    return m_images.SetCurrent(index) ? 0 : 1;
}

void CSampleHost::AppendPage()
{
    m_images.AppendCopyOfCurrent();
}

void CSampleHost::MovePage(int from, int to)
{
    m_images.Move(from, to);
}

void CSampleHost::MarkPageDeleted(int index, bool marked)
{
    m_images.MarkDeleted(index, marked);
}

bool CSampleHost::IsPageMarkedDeleted(int index)
{
    return m_images.IsMarkedDeleted(index);
}

void CSampleHost::SetPageSelected(int index, bool selected)
{
    m_images.Select(index, selected);
}

bool CSampleHost::IsPageSelected(int index)
{
    return m_images.IsSelected(index);
}

bool CSampleHost::IsPageHidden(int)
{
    return false;
}

int CSampleHost::GetHiddenPageCount()
{
    return 0;
}

int CSampleHost::GetSelectablePageCount()
{
    return m_images.Count();
}

bool CSampleHost::IsPageSizeShown()
{
    return true;
}

int CSampleHost::GetPageWidth(int index)
{
    return m_images.PageSize(index).cx;
}

int CSampleHost::GetPageHeight(int index)
{
    return m_images.PageSize(index).cy;
}

void CSampleHost::Rotate(Quelto::RotateDirection direction)
{
    if (m_images.CurrentIndex() >= 0)
        m_settings.TurnCurrentPage(direction == Quelto::RotateDirection::Right ? 1 : -1);
}

void CSampleHost::DeleteSelection()
{
    // Leaving add-pages mode removes the placeholder; otherwise the current page's selection goes,
    // and the page itself once it has none left.
    int placeholder = -1;
    if (m_images.FindPlaceholder(placeholder)) {
        m_images.Remove(placeholder);
        return;
    }
    if (!m_settings.IsScanAreaSaveBlocked())
        m_settings.ClearCurrentSelection();
    else if (m_images.CurrentIndex() >= 0)
        m_images.Remove(m_images.CurrentIndex());
}

void CSampleHost::AfterDeleteSelection() {}

bool CSampleHost::FindPlaceholderPage(int& index)
{
    return m_images.FindPlaceholder(index);
}

void CSampleHost::AddPlaceholderPage()
{
    // The library has just written the "New Image" picture to the temporary folder.
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    BitmapPtr image = length > 0 ? LoadImageFile(JoinPath(folder, L"NewImage.jpg")) : nullptr;
    if (!image)
        image = NewBitmap(850, 1100);
    m_images.AddPlaceholder(std::move(image));
}

void CSampleHost::SetInsertAtPlaceholder(bool insert)
{
    m_insertAtPlaceholder = insert;
}

// ---- The device's limits, in inches. ----

bool CSampleHost::IsCustomPageSizeValid(float width, float height, Quelto::MeasureUnit)
{
    return IsCustomWidthValid(width) && IsCustomHeightValid(height);
}

bool CSampleHost::IsCustomWidthValid(float width)
{
    return width >= kMinPageInches && width <= kMaxPageWidthInches;
}

bool CSampleHost::IsCustomHeightValid(float height)
{
    return height >= kMinPageInches && height <= kMaxPageHeightInches;
}

void CSampleHost::GetCustomPageSizeLimits(float& minWidth, float& maxWidth, float& minHeight, float& maxHeight)
{
    minWidth = kMinPageInches;
    maxWidth = kMaxPageWidthInches;
    minHeight = kMinPageInches;
    maxHeight = kMaxPageHeightInches;
}

bool CSampleHost::IsResolutionTooHigh(int pixelsPerInch)
{
    const bool feeder = m_settings.GetValue(S::Source) == Source::Feeder;
    return pixelsPerInch > (feeder ? kMaxFeederResolution : kMaxResolution);
}

int CSampleHost::GetDefaultResolution(Quelto::FileType type)
{
    return type == Quelto::FileType::Jpeg || type == Quelto::FileType::Png ? 300 : 200;
}

void CSampleHost::ConfigureDestination(const std::wstring&) {}

} // namespace SampleHost
