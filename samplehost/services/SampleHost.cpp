/*
 * Answers the scan library's host calls for a virtual scanner, mostly by passing them on to the
 * settings, shortcut and image stores that it owns. Device answers come from the HostConfig given
 * at construction, and page calls go to the image store, which does the index checks. Results are
 * translated here into the library's conventions, such as 0 for success in the page and transfer
 * calls. Several queries have fixed answers because this host does not offer the feature behind
 * them.
 */
#include "samplehost/services/SampleHost.h"

#include "samplehost/imaging/Files.h"
#include "samplehost/services/FileTypes.h"

#include <OrvanScanUI/Results.h>

#include <algorithm>

namespace SampleHost {

using S = Quelto::SettingId;

namespace {

constexpr float kMinPageInches = 1.0f;
constexpr float kMaxPageWidthInches = 8.5f;
constexpr float kMaxPageHeightInches = 14.0f;

// A configured language of 0 means that the user's Windows display language applies.
LANGID LanguageOf(const HostConfig& config)
{
    return config.language ? config.language : GetUserDefaultUILanguage();
}

// Replaces the first %d as plain text instead of using a printf call, so a text without the slot
// comes back unchanged and other percent signs do no harm.
std::wstring Formatted(std::wstring_view format, int number)
{
    std::wstring text(format);
    const std::size_t slot = text.find(L"%d");
    if (slot != std::wstring::npos)
        text.replace(slot, 2, std::to_wstring(number));
    return text;
}

} // namespace

// The config parameter is moved from first, so the later members read m_config. C++ initialises
// members in the order of their declaration, so m_config must stay declared ahead of them, and
// m_settings ahead of the two stores that refer to it.
CSampleHost::CSampleHost(HostConfig config, CPageFeeder feeder)
    : m_config(std::move(config)),
      m_settings(LanguageOf(m_config)),
      m_shortcuts(m_settings, m_config.shortcutFile),
      m_images(m_settings),
      m_feeder(std::move(feeder))
{
    // An empty folder leaves the settings store's own value in place.
    if (!m_config.outFolder.empty())
        m_settings.SetString(S::SaveToFolder, m_config.outFolder);
}

CSampleHost::~CSampleHost()
{
    // Runs before the members are destroyed, so the broadcaster is already detached while the
    // stores are torn down.
    m_settings.SetBroadcaster(nullptr);
}

// ---- Devices. ----

int CSampleHost::GetDeviceCount()
{
    // A negative configured count reads as no devices, which makes the range checks below reject
    // every index.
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
    // Indices count from 0 but the names from 1, so index 0 is shown as device 1.
    return Formatted(HostText(Text::DeviceName, m_settings.Language()), index + 1);
}

HRESULT CSampleHost::OpenDevice(int index)
{
    // The index is tested before the simulated fault, so a bad index gives E_INVALIDARG even when
    // the device is set to be unreachable. Either failure leaves the previously opened device in
    // place.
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
    // With no device open the text is that of device 1. It is cut at the end to the library's
    // limit, so the number would be the first part to go.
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
    // For an id that is not served, out keeps what the caller put there.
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
    // Fails until SelectIniFile has supplied a path. An empty value is stored as an empty string;
    // Windows deletes a key only for a null pointer, which c_str() does not return.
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
    // A job of nothing but a placeholder and pages marked deleted has nothing to deliver and gives
    // -1.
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
    // The bool is turned into a status code: 0 is success and 1 a bad index.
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
    // Counts the whole list, including the placeholder and pages marked deleted, unlike
    // GetTransferPageCount.
    return m_images.Count();
}

bool CSampleHost::IsPageSizeShown()
{
    return true;
}

int CSampleHost::GetPageWidth(int index)
{
    // An odd number of quarter turns swaps width and height, and a bad index gives 0.
    return m_images.PageSize(index).cx;
}

int CSampleHost::GetPageHeight(int index)
{
    return m_images.PageSize(index).cy;
}

void CSampleHost::Rotate(Quelto::RotateDirection direction)
{
    // The turn is made in the live settings, which belong to the current page, so without one
    // there is nothing to turn. The page's own record catches up at the next ChangePages.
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
    // This is the test that also makes the image store report a selection count of 0. A page with
    // a selection therefore survives the first call, which takes just the selection.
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
    // A missing temporary folder or an unreadable picture must not stop add-pages mode, so a plain
    // bitmap stands in.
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
    // Both sides are compared in inches and the limits themselves are allowed: 8.5 by 14 passes,
    // 8.6 by 14 does not.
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
    // The same constants as in the checks above, so the range offered and the range accepted
    // agree.
    minWidth = kMinPageInches;
    maxWidth = kMaxPageWidthInches;
    minHeight = kMinPageInches;
    maxHeight = kMaxPageHeightInches;
}

bool CSampleHost::IsResolutionTooHigh(int pixelsPerInch)
{
    // Only an explicit feeder choice brings in the feeder's limit; the automatic source is held to
    // the general one. A resolution equal to the limit is accepted.
    const bool feeder = m_settings.GetValue(S::Source) == Source::Feeder;
    return pixelsPerInch > (feeder ? kMaxFeederResolution : kMaxScanResolution);
}

int CSampleHost::GetDefaultResolution(Quelto::FileType type)
{
    // JPEG and PNG start at 300 pixels per inch, the other file types at 200.
    return type == Quelto::FileType::Jpeg || type == Quelto::FileType::Png ? 300 : 200;
}

void CSampleHost::ConfigureDestination(const std::wstring&) {}

} // namespace SampleHost
