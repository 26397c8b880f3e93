// Proves that the public headers compile on their own terms: after <windows.h> (lean, without
// min/max), and that every pure virtual operation of every interface can be implemented by a host.
// HeadersBeforeWindows.cpp covers the other order. The program also runs: it checks a few facts
// that a host relies on and answers 0 when they hold.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "OrvanScanUI/ImageAnalysis.h"
#include "OrvanScanUI/OrvanScanUI.h"

#include "AnalysisLayout.h"

#include <cstddef>
#include <cstring>

// Declared by hand to match the definition in HeadersBeforeWindows.cpp; if the two signatures
// drift apart, the program no longer links.
int UseDirectorDeclaredBeforeWindows();

namespace {

using namespace Quelto;

// Like the other classes here, it compiles as a complete type only while no pure virtual is left
// open, and override turns a changed signature in the header into an error instead of a new,
// unrelated function.
class Broadcaster final : public IMessageBroadcaster
{
public:
    void Broadcast(Notice code, int argument) override
    {
        m_last = code;
        m_argument = argument;
    }

    // Starts at a notice that main does not send, so main's check passes only after Broadcast has
    // run.
    Notice m_last = Notice::Unused19;
    int m_argument = 0;
};

// Answers with fixed values except for three things it keeps: the broadcaster, one record and one
// rectangle. The setting id is ignored throughout, so a record or rectangle stored under one id
// replaces that stored under another.
class Settings final : public IScanSettings
{
public:
    void SetValue(SettingId, int) override {}
    int GetValue(SettingId) override { return 0; }
    void GetString(std::wstring& out, SettingId) override { out.clear(); }
    void SetString(SettingId, const std::wstring&) override {}
    // nullopt means no list at all, which a caller can tell apart from a list with no entries.
    std::optional<std::vector<int>> GetAllowedValues(SettingId) override { return std::nullopt; }
    bool IsEnabled(SettingId) override { return true; }
    ChoiceListToken GetValueList(SettingId) override { return 1; }
    int GetChangeState() override { return 0; }
    float GetFloat(SettingId) override { return 0.0f; }
    std::vector<Choice> GetChoices(SettingId) override { return {{1, L"One"}}; }
    void BeginEdit() override {}
    void CancelEdit() override {}
    bool GetRange(SettingId, int&, int&) override { return false; }
    void SetBroadcaster(IMessageBroadcaster* broadcaster) override { m_broadcaster = broadcaster; }
    // Returns the caller's own string, unchanged, so the reference lives exactly as long as that
    // string.
    const std::wstring& GetValueText(std::wstring& out, SettingId) override { return out; }
    void SetFloat(SettingId, float) override {}
    bool IsSupported(SettingId) override { return true; }
    void SetRecord(SettingId, const void* data, std::size_t size) override
    {
        // A size other than that of SelectionGeometry is ignored without a report, and the data is
        // not read; copying it would overrun the record or fill it in part.
        if (size == sizeof(m_record))
            std::memcpy(&m_record, data, size);
    }
    bool GetRecord(SettingId, void* buffer, std::size_t size) override
    {
        // On a wrong size the buffer stays untouched and the answer is false. With the right size
        // but nothing stored yet, the caller gets the record's initial state and true.
        if (size != sizeof(m_record))
            return false;
        std::memcpy(buffer, &m_record, size);
        return true;
    }
    void SetRectValue(SettingId, PixelRect rect) override { m_rect = rect; }
    void GetRectValue(PixelRect& out, SettingId) override { out = m_rect; }
    void Revalidate(SettingId) override {}
    void Resync() override {}
    void SetPagesPresent(bool) override {}
    void ComposeFileName(std::wstring& out) override { out = L"Scan.pdf"; }
    bool IsScanAreaSaveBlocked() override { return false; }

    // Borrowed from the caller: it is neither called nor freed here.
    IMessageBroadcaster* m_broadcaster = nullptr;
    SelectionGeometry m_record;
    PixelRect m_rect;
};

// An empty list that stays empty: the count is 0, the current index is -1, and adding is refused
// with an error, so the answers agree with one another.
class Shortcuts final : public IScanShortcuts
{
public:
    int GetCount() override { return 0; }
    int GetCurrentIndex() override { return -1; }
    void SetCurrentIndex(int) override {}
    // Assigning a fresh record replaces whatever the caller had in it. The index is not looked at,
    // so any value is accepted.
    void GetShortcut(CShortcutSettings& out, int) override { out = {}; }
    void GetCurrentShortcut(CShortcutSettings& out) override { out = {}; }
    void GetBaseShortcut(CShortcutSettings& out, int) override { out = {}; }
    std::wstring GetCurrentName() override { return {}; }
    int GetShortcutValue(SettingId) override { return 0; }
    HRESULT AddShortcut(const CShortcutSettings&) override { return HostError::ShortcutLimitReached; }
    void SelectNewShortcut() override {}
    void DeleteShortcut(int) override {}
    void RenameCurrent(const std::wstring&) override {}
    bool IsCurrentUserDefined() override { return false; }
    void RestoreCurrentDefaults() override {}
    bool IsModified(int) override { return false; }
    bool IsStored(int) override { return true; }
    void SaveShortcut(int) override {}
    void RevertShortcut(int) override {}
    void RevertCurrent() override {}
    void DiscardChanges(int) override {}
    bool CanSaveCurrent() override { return true; }
    void SaveCurrentSettings() override {}
    void SetPosition(int, int) override {}
    bool IsTemporaryMode() override { return false; }
    void SaveSelectionAsScanArea() override {}
    void SaveDropoutColors() override {}
    void CommitJobReservation() override {}
};

// Holds no pictures. Both getters answer null and properties that are set are dropped, so this
// class creates no GDI+ object and needs no GDI+ start-up.
class Images final : public IScanImages
{
public:
    Gdiplus::Image* GetImage(int) override { return nullptr; }
    Gdiplus::Bitmap* GetCurrentImage() override { return nullptr; }
    int GetProperty(ImageProperty) override { return 0; }
    void SetProperty(ImageProperty, int) override {}
    void SetArea(ImageProperty, PixelRect) override {}
    void UndoSelection() override {}
};

// A search that finds nothing: the count stays 0, and the text getters return an empty string for
// any index instead of checking its range.
class Discovery final : public IDeviceDiscovery
{
public:
    void Initialize() override {}
    void Search(const std::wstring&, DiscoveryMode, const std::wstring&) override {}
    int GetCount() override { return 0; }
    std::wstring GetModelName(int) override { return {}; }
    std::wstring GetHostName(int) override { return {}; }
    std::wstring GetIpAddress(int) override { return {}; }
    std::wstring GetServices(int) override { return {}; }
    std::wstring GetNetworkType(int) override { return {}; }
    std::wstring GetSerialNumber(int) override { return {}; }
    std::wstring GetMacAddress(int) override { return {}; }
    std::wstring GetGuid(int) override { return {}; }
    std::wstring GetManufacturer(int) override { return {}; }
};

// A host with no device and no pages. It owns its settings, shortcuts, images and discovery by
// value and hands out their addresses, so those pointers are good only while the Host lives, and
// callers must not delete them.
class Host final : public IScanAppHostSide
{
public:
    int GetDeviceCount() override { return 0; }
    std::wstring GetCurrentDeviceName() override { return {}; }
    // Matches the device count of 0: no index has a name, and OpenDevice reports the device as
    // offline for each of them.
    std::optional<std::wstring> GetDeviceName(int) override { return std::nullopt; }
    HRESULT OpenDevice(int) override { return HostError::DeviceOffline; }
    bool IsDuplexAutomatic() override { return true; }
    std::wstring GetDeviceIdText() override { return {}; }
    std::wstring GetDeviceIdSuffix() override { return {}; }
    int GetMaxAdfResolution() override { return 600; }
    bool ReportsDirtyFeeder() override { return false; }
    bool IsTwainMode() override { return false; }
    bool CanAddPages() override { return true; }
    HRESULT Scan(int) override { return 0; }
    HRESULT SaveCopy(bool, FileType, const std::wstring&, const std::wstring&) override { return SaveResult::Saved; }
    std::wstring GetFileExtension(FileType) override { return L".pdf"; }
    int GetPageCount() override { return 0; }
    HRESULT SendToDestination(int) override { return 0; }
    void FinishTwoSidedScan() override {}
    void SetSecondSidePass(bool) override {}
    void SetMultipickRecovery(bool) override {}
    bool ConfirmRecovery(int) override { return false; }
    int GetMultipickPageNumber() override { return 0; }
    void SetFirstPageNumber(int) override {}
    HRESULT DoAfterScanAction(int, int, bool) override { return 0; }
    bool IsFpMode() override { return false; }
    bool SuppressOpenErrors() override { return false; }
    // Using the number itself gives different pages different keys.
    int GetPageImageKey(int pageNumber) override { return pageNumber; }
    IScanSettings* GetSettings() override { return &m_settings; }
    IScanShortcuts* GetShortcuts() override { return &m_shortcuts; }
    IScanImages* GetImages() override { return &m_images; }
    IDeviceDiscovery* GetDeviceDiscovery() override { return &m_discovery; }
    void ClearPages() override {}
    void NotifyUIReady() override {}
    // Differs on purpose from the text Instance::LoadString gives, so that the string shows which
    // of the two was called.
    void LoadString(std::wstring& out, UINT) override { out = L"host text"; }
    LANGID GetUILanguage() override { return 1033; }
    void SelectIniFile(const std::wstring&) override {}
    bool WriteIniValue(const std::wstring&, const std::wstring&, const std::wstring&) override { return true; }
    bool IsSaveMode() override { return false; }
    std::wstring GetTitleText() override { return {}; }
    bool IsImageProcessingOff() override { return false; }
    bool IsPageProcessingOff() override { return false; }
    bool IsPageProcessingBlocked() override { return false; }
    void RunAcquisition() override {}
    void CancelOcr() override {}
    int PrepareTransfer() override { return 0; }
    void EndScanJob() override {}
    void ResetScanJob() override {}
    bool HasUnsavedScan() override { return false; }
    int GetTransferPageCount() override { return 0; }
    int GetCurrentPageIndex() override { return 0; }
    int SetCurrentPageIndex(int) override { return 0; }
    void AppendPage() override {}
    void MovePage(int, int) override {}
    void MarkPageDeleted(int, bool) override {}
    bool IsPageMarkedDeleted(int) override { return false; }
    void SetPageSelected(int, bool) override {}
    bool IsPageSelected(int) override { return false; }
    bool IsPageHidden(int) override { return false; }
    int GetHiddenPageCount() override { return 0; }
    int GetSelectablePageCount() override { return 0; }
    bool IsPageSizeShown() override { return false; }
    int GetPageWidth(int) override { return 0; }
    int GetPageHeight(int) override { return 0; }
    void Rotate(RotateDirection) override {}
    void DeleteSelection() override {}
    void AfterDeleteSelection() override {}
    bool FindPlaceholderPage(int&) override { return false; }
    void AddPlaceholderPage() override {}
    void SetInsertAtPlaceholder(bool) override {}
    bool IsCustomPageSizeValid(float, float, MeasureUnit) override { return true; }
    bool IsCustomWidthValid(float) override { return true; }
    bool IsCustomHeightValid(float) override { return true; }
    // All four outputs are written, with fixed limits of 1.0 to 8.5 for the width and 1.0 to 14.0
    // for the height.
    void GetCustomPageSizeLimits(float& minWidth, float& maxWidth, float& minHeight, float& maxHeight) override
    {
        minWidth = minHeight = 1.0f;
        maxWidth = 8.5f;
        maxHeight = 14.0f;
    }
    bool IsResolutionTooHigh(int) override { return false; }
    int GetDefaultResolution(FileType) override { return 200; }
    void ConfigureDestination(const std::wstring&) override {}

private:
    Settings m_settings;
    Shortcuts m_shortcuts;
    Images m_images;
    Discovery m_discovery;
};

// A host's own progress handler, and the instance's two faces as the library implements them.
class ProgressHandler final : public IScanAppProgress
{
public:
    void BeginProgress(ProgressKind, HWND) override {}
    void EndProgress() override {}
    // GoOn whatever the progress value, so this handler does not ask for a stop.
    int SetProgress(int) override { return ProgressAnswer::GoOn; }
    int SetProgressEx(int, int) override { return ProgressAnswer::GoOn; }
};

// One object behind two unrelated interfaces. Where both bases declare the same signature, the
// single override here serves both, and main reaches the object through a reference to each face.
class Instance final : public IScanAppUISide, public IScanAppUIDirector
{
public:
    // The host is borrowed, not owned, so it must outlive the instance; main sees to that by
    // declaring the host first.
    explicit Instance(IScanAppHostSide* host) : m_host(host) {}

    void BeginProgress(ProgressKind, HWND) override {}
    void EndProgress() override {}
    int SetProgress(int) override { return ProgressAnswer::GoOn; }
    int SetProgressEx(int, int) override { return ProgressAnswer::GoOn; }
    void NotifyPagesChanged() override {}
    void ShowProcessing() override {}
    // Shows no window and answers as if the user had cancelled, so the program can run unattended.
    int RunMainDialog(HWND) override { return IDCANCEL; }
    HRESULT ScanAndSave(bool, bool, int) override { return RoadResult::Success; }
    bool BringAppToFront(bool) override { return false; }
    bool CloseFpModeWindow() override { return false; }
    void ReportInternalError(HRESULT) override {}
    HWND GetMainWindow() override { return nullptr; }
    HRESULT SelectDevice(const std::wstring&, bool) override { return RoadResult::Stopped; }
    void SetHostMode(int) override {}
    int GetReserved() override { return 0; }
    void RunScanInMainWindow() override {}
    void UpdateAddPagesButton() override {}
    void LoadString(std::wstring& out, UINT) override { out = L"library text"; }
    void StartBusy() override {}
    void StopBusy() override {}
    bool IsCancelled() override { return false; }
    void ConfigureDevices() override {}

    IScanAppHostSide* GetHost() override { return m_host; }
    // The title is a member because the interface returns a reference; a string built inside the
    // function would be gone before the caller could read it.
    const std::wstring& GetTitle() override { return m_title; }
    void SetProgressHandler(IScanAppProgress*, ProgressKind) override {}
    void ReportError(HWND, HRESULT, UINT, const wchar_t*) override {}
    int MessageBox(HWND, const std::wstring&, const wchar_t*, UINT) override { return IDOK; }
    int MessageBoxId(HWND, UINT, const wchar_t*, UINT) override { return IDOK; }
    HRESULT PerformScan(int) override { return RoadResult::Success; }
    HRESULT SaveAndSendToDestination() override { return RoadResult::Success; }

private:
    IScanAppHostSide* m_host;
    std::wstring m_title = L"Orvan Scan";
};

// The export types must match the declarations exactly.
static_assert(std::is_same_v<decltype(&CreateUIInstance), CreateUIInstanceFunction>);
// decltype does not evaluate its operand, so these checks need the declarations but not the DLL at
// link time.
static_assert(std::is_same_v<decltype(&DestroyUIInstance), DestroyUIInstanceFunction>);

// The cast is needed because 0x80210003 does not fit a signed 32-bit number and is an unsigned
// literal; as an HRESULT it becomes negative, which is what the FAILED macro tests.
static_assert(HostError::FeederEmpty == static_cast<HRESULT>(0x80210003));
static_assert(HostError::FeederEmpty < 0, "host failures are negative");
// Pins the numeric values, since settings and notices also travel as plain ints. If an edit to
// either enum shifts these numbers, the build stops here.
static_assert(static_cast<int>(SettingId::SelectionGeometry) == 123);
static_assert(static_cast<int>(Notice::RebuildShortcutList) == 25);
// Takes one file type from each side, so an answer that is the same for both fails.
static_assert(HoldsSeveralPages(FileType::SearchablePdf) && !HoldsSeveralPages(FileType::Jpeg));

// Checks what a new shortcut holds before a host touches it, and that a long name is cut to fit.
bool ShortcutDefaultsHold()
{
    CShortcutSettings shortcut;
    // 200 characters are meant to exceed the capacity, so the stored name must stop at
    // kShortcutNameCapacity - 1, which leaves one place for the terminator.
    shortcut.SetDisplayName(std::wstring(200, L'x'));
    // The view reads text620 up to its first null and compares characters; comparing the array
    // with the literal directly would compare addresses.
    return std::wstring_view(shortcut.text620) == L"Base" && shortcut.fileType == 16 && shortcut.values1680[0] == 1 &&
           shortcut.values1680[15] == 0 && shortcut.value2068 == 1 &&
           shortcut.DisplayName().size() == kShortcutNameCapacity - 1;
}

// Sends a record through the interface and back, then also checks the default bounds, which are
// not set here and so must come from the type itself.
bool SelectionRoundTrips(IScanSettings& settings)
{
    SelectionGeometry stored;
    // Moves the record away from its defaults. Without this, a GetRecord that copied nothing and
    // returned true could go unnoticed, since the record read into starts with the same defaults.
    stored.angleDegrees = 30.0;
    stored.corners[2] = {5.0f, 6.0f};
    settings.SetRecord(SettingId::SelectionGeometry, &stored, sizeof stored);
    SelectionGeometry read;
    // The store hands back the bytes it was given, padding and all.
    return settings.GetRecord(SettingId::SelectionGeometry, &read, sizeof read) &&
           std::memcmp(&read, &stored, sizeof read) == 0 && // NOLINT(bugprone-suspicious-memory-comparison)
           read.bounds == FloatRect{0.0f, 0.0f, 1.0f, 1.0f};
}

// A C caller and the DLL (C++) must agree on every record that crosses the analysis exports.
bool AnalysisRecordsAgreeWithC()
{
    // Zeroed first, so a size the C side failed to fill would stay 0 and could not match, as no
    // sizeof is 0.
    analysis_layout c{};
    analysis_layout_in_c(&c);
    // The offset is compared as well because equal sizes do not prove equal layout: two members of
    // the same size could trade places and leave the total unchanged.
    return c.image_descriptor_size == sizeof(image_descriptor) && c.skew_settings_size == sizeof(skew_settings) &&
           c.skew_buffer_image_size == sizeof(skew_buffer_image) && c.orient_params_size == sizeof(orient_params) &&
           c.orient_result_size == sizeof(orient_result) && c.autotone_params_size == sizeof(autotone_params) &&
           c.autotone_result_size == sizeof(autotone_result) && c.multiphoto_region_size == sizeof(multiphoto_region) &&
           c.multiphoto_result_size == sizeof(multiphoto_result) &&
           c.multiphoto_point_count_offset == offsetof(multiphoto_region, point_count);
}

} // namespace

// Building is most of the proof; running adds the checks below. The exit code is 0 when all of
// them hold and 1 otherwise, without telling which one failed.
int main()
{
    // Declared before the instance so that it is destroyed after it, as the instance keeps a
    // pointer to it.
    Host host;
    Instance instance(&host);
    Broadcaster broadcaster;
    host.GetSettings()->SetBroadcaster(&broadcaster);
    // Called directly, since Settings only stores the pointer. The argument is a plain int, so the
    // scoped enum needs a cast.
    broadcaster.Broadcast(Notice::SettingChanged, static_cast<int>(SettingId::FileType));

    // From here on the calls go through the interfaces, as a host would make them, and not through
    // the concrete class.
    IScanAppUIDirector& director = instance;
    IScanAppUISide& side = instance;
    std::wstring text;
    // Instance ignores the id; what counts is that the call arrives at its LoadString, which the
    // text confirms below.
    side.LoadString(text, 2002);
    // Both calls answer IDOK without opening a window. The second is made only if the first gave
    // the right answer.
    const bool answered = director.MessageBox(nullptr, text, nullptr, MB_OK | MB_ICONERROR) == IDOK &&
                          director.MessageBoxId(nullptr, 2002, nullptr, kMessageBoxFixClose) == IDOK;

    ProgressHandler handler;
    // Instance drops the handler, so this shows only that a host's own class is accepted as an
    // IScanAppProgress.
    director.SetProgressHandler(&handler, ProgressKind::SavePages);

    // Evaluation stops at the first check that fails. UseDirectorDeclaredBeforeWindows answers
    // IDOK because its MessageBoxId passes the call on to its MessageBox, which ties the two
    // include orders together in one program.
    const bool ok = answered && text == L"library text" && broadcaster.m_last == Notice::SettingChanged &&
                    ShortcutDefaultsHold() && SelectionRoundTrips(*host.GetSettings()) &&
                    UseDirectorDeclaredBeforeWindows() == IDOK && AnalysisRecordsAgreeWithC();
    return ok ? 0 : 1;
}
