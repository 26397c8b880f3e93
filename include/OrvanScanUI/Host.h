// IScanAppHostSide, the host object: the scan engine that loads the library, hands this object to
// CreateUIInstance and implements it.
//
// The host owns the object and the four services it hands out (settings, shortcuts, images,
// discovery); it keeps them alive until DestroyUIInstance has returned. The library calls the host
// on the UI thread (the thread that called CreateUIInstance), except RunAcquisition, which the main
// window calls on its scan worker thread while the UI thread waits. Results typed HRESULT are 0 on
// success and a host code otherwise (Results.h). Pages are indexed from 0, except in
// GetPageImageKey, which counts them from 1.
//
// The first block of operations stands in the fixed order of the host's virtual table; the others
// follow it, grouped by subject.
#pragma once

#include "OrvanScanUI/Platform.h"
#include "OrvanScanUI/SettingId.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Quelto {

class IScanSettings;
class IScanShortcuts;
class IScanImages;
class IDeviceDiscovery;

// The scan modes of IScanAppHostSide::Scan and IScanAppUIDirector::PerformScan.
namespace ScanMode {
inline constexpr int NewScan = 0;
// Pages are added to those already scanned (also the mode of a rescan and of a second-side pass).
inline constexpr int AddingPages = 1;
} // namespace ScanMode

enum class RotateDirection : int
{
    Left = 0,
    Right = 1,
};

// The device id text that the diagnostic tool is given is at most this long.
inline constexpr std::size_t kMaxDeviceIdTextLength = 24;

class IScanAppHostSide
{
public:
    // Devices.
    virtual int GetDeviceCount() = 0;
    // The open device's name; empty when there is none.
    virtual std::wstring GetCurrentDeviceName() = 0;
    // nullopt when the index names no device.
    virtual std::optional<std::wstring> GetDeviceName(int index) = 0;
    virtual HRESULT OpenDevice(int index) = 0;

    // True when the device turns two-sided stacks itself (no manual second pass).
    virtual bool IsDuplexAutomatic() = 0;
    // The two parts of the device id handed to the diagnostic tool; the first is cut to
    // kMaxDeviceIdTextLength characters.
    virtual std::wstring GetDeviceIdText() = 0;
    virtual std::wstring GetDeviceIdSuffix() = 0;
    virtual int GetMaxAdfResolution() = 0;
    // True when a feeder jam should be explained as a dirty feeder.
    virtual bool ReportsDirtyFeeder() = 0;
    // True when the user interface serves the TWAIN data source rather than the stand-alone
    // application.
    virtual bool IsTwainMode() = 0;

    // Scanning and saving.
    virtual bool CanAddPages() = 0;
    // One scan in a ScanMode.
    virtual HRESULT Scan(int scanMode) = 0;
    // Saves the pages into folder under name: into one file, or into one file a page when
    // severalFiles. SaveResult::Saved and SaveResult::SavedWithoutAllOptions are success.
    virtual HRESULT SaveCopy(bool severalFiles, FileType type, const std::wstring& name,
                             const std::wstring& folder) = 0;
    // The file name extension of a file type, with its dot.
    virtual std::wstring GetFileExtension(FileType type) = 0;
    virtual int GetPageCount() = 0;
    // Hands the pages to a destination (SettingId::Destination); negative is failure.
    virtual HRESULT SendToDestination(int destination) = 0;
    // The manual two-sided pass: finishing it after a good second pass, and marking it.
    virtual void FinishTwoSidedScan() = 0;
    virtual void SetSecondSidePass(bool on) = 0;
    // Multipick recovery: marking it, and asking whether to scan again.
    virtual void SetMultipickRecovery(bool on) = 0;
    virtual bool ConfirmRecovery(int step) = 0;
    // The number of the page at which the multipick occurred.
    virtual int GetMultipickPageNumber() = 0;
    // The number the next scanned page gets (page count + 1 before a scan).
    virtual void SetFirstPageNumber(int pageNumber) = 0;
    // The after-saving action (SettingId::AfterSaving); non-negative is success.
    virtual HRESULT DoAfterScanAction(int choice, int destination, bool localCopy) = 0;
    // True in FP mode: " (FP)" in the title, several files and no overwrite question when saving.
    virtual bool IsFpMode() = 0;
    // True when a failure to open a device must not be shown.
    virtual bool SuppressOpenErrors() = 0;
    // The key of a page's thumbnail for IScanImages::GetImage; pageNumber counts from 1.
    virtual int GetPageImageKey(int pageNumber) = 0;

    // Services, kept by the library for the life of the instance.
    virtual IScanSettings* GetSettings() = 0;
    virtual IScanShortcuts* GetShortcuts() = 0;
    virtual IScanImages* GetImages() = 0;
    virtual IDeviceDiscovery* GetDeviceDiscovery() = 0;

    // Removes every page (before retrying a scan that found the feeder empty).
    virtual void ClearPages() = 0;
    // Called once, while the instance is being constructed.
    virtual void NotifyUIReady() = 0;
    // The host's text of a string id, into out.
    virtual void LoadString(std::wstring& out, UINT stringId) = 0;
    // The language of the user interface; selects its layout metrics and font.
    virtual LANGID GetUILanguage() = 0;

    // The host's ini service: the file that later writes go to, and one write.
    virtual void SelectIniFile(const std::wstring& path) = 0;
    virtual bool WriteIniValue(const std::wstring& section, const std::wstring& key, const std::wstring& value) = 0;

    // ---- Operations without a fixed place: modes and texts. ----

    // In TWAIN mode: true when Save only stores the shortcuts and closes.
    virtual bool IsSaveMode() = 0;
    // The text of the main window's second caption label.
    virtual std::wstring GetTitleText() = 0;
    // Flags that disable rollout headers, tab headers and Save as Scan Area.
    virtual bool IsImageProcessingOff() = 0;
    virtual bool IsPageProcessingOff() = 0;
    virtual bool IsPageProcessingBlocked() = 0;

    // ---- The acquisition and the scan job. ----

    // Performs the acquisition; called only on the main window's scan worker thread.
    virtual void RunAcquisition() = 0;
    // Asks the host to cancel the running scan or text recognition.
    virtual void CancelOcr() = 0;
    // Asked by Save in TWAIN mode: negative an error, 0 the window may close, positive stay open.
    virtual int PrepareTransfer() = 0;
    virtual void EndScanJob() = 0;
    virtual void ResetScanJob() = 0;
    // True while scanned pages exist that were not saved.
    virtual bool HasUnsavedScan() = 0;

    // ---- Pages. ----

    // The pages that Save would deliver (those not marked deleted).
    virtual int GetTransferPageCount() = 0;
    virtual int GetCurrentPageIndex() = 0;
    // Nonzero: the page could not be made current.
    virtual int SetCurrentPageIndex(int index) = 0;
    virtual void AppendPage() = 0;
    virtual void MovePage(int from, int to) = 0;
    virtual void MarkPageDeleted(int index, bool marked) = 0;
    virtual bool IsPageMarkedDeleted(int index) = 0;
    virtual void SetPageSelected(int index, bool selected) = 0;
    virtual bool IsPageSelected(int index) = 0;
    virtual bool IsPageHidden(int index) = 0;
    virtual int GetHiddenPageCount() = 0;
    virtual int GetSelectablePageCount() = 0;
    // The page's size in scan pixels, and whether it is shown.
    virtual bool IsPageSizeShown() = 0;
    virtual int GetPageWidth(int index) = 0;
    virtual int GetPageHeight(int index) = 0;
    // Rotates the current page image.
    virtual void Rotate(RotateDirection direction) = 0;
    // Deletes the current page's current selection area, and the page with its last one.
    virtual void DeleteSelection() = 0;
    // Called at the end of every Delete Selection command.
    virtual void AfterDeleteSelection() = 0;

    // The "New Image" placeholder page of adding pages: whether it exists and where, adding it
    // (after the library wrote its image), and whether the next scan's pages go in its place.
    virtual bool FindPlaceholderPage(int& index) = 0;
    virtual void AddPlaceholderPage() = 0;
    virtual void SetInsertAtPlaceholder(bool insert) = 0;

    // ---- The device's limits. Widths and heights are in inches, as SettingId::CustomWidth and
    // CustomHeight hold them, whatever SettingId::PageSizeUnits shows. ----

    virtual bool IsCustomPageSizeValid(float width, float height, MeasureUnit shownUnits) = 0;
    virtual bool IsCustomWidthValid(float width) = 0;
    virtual bool IsCustomHeightValid(float height) = 0;
    virtual void GetCustomPageSizeLimits(float& minWidth, float& maxWidth, float& minHeight, float& maxHeight) = 0;
    virtual bool IsResolutionTooHigh(int pixelsPerInch) = 0;
    virtual int GetDefaultResolution(FileType type) = 0;

    // Runs the host's set-up of a destination (the text of SettingId::DestinationId).
    virtual void ConfigureDestination(const std::wstring& destinationId) = 0;

protected:
    ~IScanAppHostSide() = default;
};

} // namespace Quelto
