// CSampleHost, the host object of the sample host: a scan engine with a virtual scanner. It owns
// the four services it hands out and implements every operation of IScanAppHostSide for real:
// the scanner feeds the pages of a folder or its own drawn pages, applies the scan settings, and
// SaveCopy writes BMP, JPEG, PNG, multi-page TIFF and PDF files.
//
// Threads: everything runs on the UI thread (the thread that made the host) except
// RunAcquisition, which the main window runs on its scan worker while the UI thread waits.
// The acquisition reads only the scan request that Scan prepared and the feeder, and adds pages to
// the image store, which locks. Cancelling is an atomic flag.
//
// Lifetime: the host outlives the user-interface instance; DestroyUIInstance must have returned
// before the host goes (the destructor also takes the broadcaster away from the settings store).
// A test makes one with its defaults: `SampleHost::CSampleHost host{SampleHost::HostConfig{}};`
#pragma once

#include "samplehost/imaging/AnalysisExports.h"
#include "samplehost/imaging/GdiplusSession.h"
#include "samplehost/imaging/PageFeeder.h"
#include "samplehost/imaging/Processing.h"
#include "samplehost/services/DeviceDiscovery.h"
#include "samplehost/services/ImageStore.h"
#include "samplehost/services/SettingsStore.h"
#include "samplehost/services/ShortcutManager.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>

#include <atomic>
#include <string>
#include <vector>

namespace SampleHost {

// The failures that the virtual scanner can be told to show.
enum class Fault
{
    None,
    NoPaper,     // the feeder is empty
    Jam,         // the feeder jams after the first page
    Multipick,   // two sheets are pulled in at the second page
    Unreachable, // the device cannot be reached
};

struct HostConfig
{
    // Where files are saved unless the settings say otherwise; empty: the user's Documents.
    std::wstring outFolder;
    // The user interface's language; 0: the user's own.
    LANGID language = 0;
    bool twain = false;
    int devices = 1;
    // The user turns the stack for two-sided scans (else the device scans both sides itself).
    bool manualDuplex = false;
    Fault fault = Fault::None;
    // The shortcut file; empty: the shortcuts live in memory only.
    std::wstring shortcutFile;
    // The DLL's analysis exports, for Straighten Content, Auto Orient and Auto Exposure.
    AnalysisExports analysis;
};

class CSampleHost final : public Quelto::IScanAppHostSide
{
public:
    explicit CSampleHost(HostConfig config, CPageFeeder feeder = CPageFeeder());
    CSampleHost(const CSampleHost&) = delete;
    CSampleHost& operator=(const CSampleHost&) = delete;
    ~CSampleHost();

    // The instance that reports progress and runs the acquisition in its main window; null when none.
    void AttachUserInterface(Quelto::IScanAppUISide* ui) { m_ui = ui; }

    CSettingsStore& Settings() { return m_settings; }
    CShortcutManager& Shortcuts() { return m_shortcuts; }
    CImageStore& Images() { return m_images; }
    // The files that the last SaveCopy wrote.
    const std::vector<std::wstring>& SavedFiles() const { return m_savedFiles; }
    // True once the user interface has asked the running scan to stop; any thread.
    bool CancelRequested() const { return m_cancelRequested; }

    // ---- IScanAppHostSide. ----
    int GetDeviceCount() override;
    std::wstring GetCurrentDeviceName() override;
    std::optional<std::wstring> GetDeviceName(int index) override;
    HRESULT OpenDevice(int index) override;
    bool IsDuplexAutomatic() override;
    std::wstring GetDeviceIdText() override;
    std::wstring GetDeviceIdSuffix() override;
    int GetMaxAdfResolution() override;
    bool ReportsDirtyFeeder() override;
    bool IsTwainMode() override;
    bool CanAddPages() override;
    HRESULT Scan(int scanMode) override;
    HRESULT SaveCopy(bool severalFiles, Quelto::FileType type, const std::wstring& name,
                     const std::wstring& folder) override;
    std::wstring GetFileExtension(Quelto::FileType type) override;
    int GetPageCount() override;
    HRESULT SendToDestination(int destination) override;
    void FinishTwoSidedScan() override;
    void SetSecondSidePass(bool on) override;
    void SetMultipickRecovery(bool on) override;
    bool ConfirmRecovery(int step) override;
    int GetMultipickPageNumber() override;
    void SetFirstPageNumber(int pageNumber) override;
    HRESULT DoAfterScanAction(int choice, int destination, bool localCopy) override;
    bool IsFpMode() override;
    bool SuppressOpenErrors() override;
    int GetPageImageKey(int pageNumber) override;
    Quelto::IScanSettings* GetSettings() override;
    Quelto::IScanShortcuts* GetShortcuts() override;
    Quelto::IScanImages* GetImages() override;
    Quelto::IDeviceDiscovery* GetDeviceDiscovery() override;
    void ClearPages() override;
    void NotifyUIReady() override;
    void LoadString(std::wstring& out, UINT stringId) override;
    LANGID GetUILanguage() override;
    void SelectIniFile(const std::wstring& path) override;
    bool WriteIniValue(const std::wstring& section, const std::wstring& key, const std::wstring& value) override;
    bool IsSaveMode() override;
    std::wstring GetTitleText() override;
    bool IsImageProcessingOff() override;
    bool IsPageProcessingOff() override;
    bool IsPageProcessingBlocked() override;
    void RunAcquisition() override;
    void CancelOcr() override;
    int PrepareTransfer() override;
    void EndScanJob() override;
    void ResetScanJob() override;
    bool HasUnsavedScan() override;
    int GetTransferPageCount() override;
    int GetCurrentPageIndex() override;
    int SetCurrentPageIndex(int index) override;
    void AppendPage() override;
    void MovePage(int from, int to) override;
    void MarkPageDeleted(int index, bool marked) override;
    bool IsPageMarkedDeleted(int index) override;
    void SetPageSelected(int index, bool selected) override;
    bool IsPageSelected(int index) override;
    bool IsPageHidden(int index) override;
    int GetHiddenPageCount() override;
    int GetSelectablePageCount() override;
    bool IsPageSizeShown() override;
    int GetPageWidth(int index) override;
    int GetPageHeight(int index) override;
    void Rotate(Quelto::RotateDirection direction) override;
    void DeleteSelection() override;
    void AfterDeleteSelection() override;
    bool FindPlaceholderPage(int& index) override;
    void AddPlaceholderPage() override;
    void SetInsertAtPlaceholder(bool insert) override;
    bool IsCustomPageSizeValid(float width, float height, Quelto::MeasureUnit shownUnits) override;
    bool IsCustomWidthValid(float width) override;
    bool IsCustomHeightValid(float height) override;
    void GetCustomPageSizeLimits(float& minWidth, float& maxWidth, float& minHeight, float& maxHeight) override;
    bool IsResolutionTooHigh(int pixelsPerInch) override;
    int GetDefaultResolution(Quelto::FileType type) override;
    void ConfigureDestination(const std::wstring& destinationId) override;

private:
    // What one scan call asks of the scanner, read on the UI thread before the acquisition.
    struct ScanRequest
    {
        ScanAdjustments adjustments;
        bool feeder = true;
        bool twoSided = false;
    };

    ScanRequest ReadRequest();
    void Acquire();

    CGdiplusSession m_gdiplus;
    const HostConfig m_config;
    CSettingsStore m_settings;
    CShortcutManager m_shortcuts;
    CImageStore m_images;
    CDeviceDiscovery m_discovery;
    const CPageFeeder m_feeder;
    Quelto::IScanAppUISide* m_ui = nullptr;

    int m_openDevice = -1;
    ScanRequest m_request;
    std::atomic<bool> m_cancelRequested{false};
    bool m_cancelled = false;
    bool m_acquired = false;
    HRESULT m_acquisitionResult = S_OK;
    bool m_secondSidePass = false;
    bool m_multipickRecovery = false;
    int m_multipickPage = 0;
    int m_frontFirst = -1;
    int m_frontCount = 0;
    int m_firstPageNumber = 1;
    bool m_insertAtPlaceholder = false;
    bool m_uiReady = false;
    std::wstring m_iniFile;
    std::vector<std::wstring> m_savedFiles;
};

} // namespace SampleHost
