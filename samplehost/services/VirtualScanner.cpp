// The virtual scanner of CSampleHost: a scan reads its request from the settings on the UI
// thread, the acquisition feeds pages on the scan worker, and SaveCopy and the destinations deliver
// them. The rest of the host object is in SampleHost.cpp.
#include "samplehost/services/SampleHost.h"

#include "samplehost/imaging/FileWriters.h"
#include "samplehost/imaging/Files.h"
#include "samplehost/services/FileTypes.h"

#include <OrvanScanUI/Results.h>

#include <algorithm>
#include <cwchar>

namespace SampleHost {

using S = Quelto::SettingId;

namespace {

// Pads to at least four digits: "Scan" and 7 give "Scan_0007", while 12345 is written in full. The
// buffer has room for the underscore, any 32-bit int and the terminator.
std::wstring NumberedName(const std::wstring& name, int number)
{
    wchar_t suffix[16];
    std::swprintf(suffix, 16, L"_%04d", number);
    return name + suffix;
}

} // namespace

// ---- Scanning. ----

bool CSampleHost::CanAddPages()
{
    return m_images.Count() > 0;
}

// Gathers the settings into one value that the acquisition works from. Auto exposure counts only
// while its setting is enabled, and two-sided only with the feeder, so a leftover PageSides value
// has no effect on the flatbed.
CSampleHost::ScanRequest CSampleHost::ReadRequest()
{
    ScanRequest request;
    ScanAdjustments& a = request.adjustments;
    a.resolution = std::clamp(m_settings.GetValue(S::Resolution), 50, kMaxScanResolution);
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

// Runs one scan call from start to end: opens a device if none is open, takes the request, lets
// the acquisition run and then makes the first new page current. Pages added before a stop or an
// error are not taken back here.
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
    // The pass over the second sides must not overwrite these numbers, because FinishTwoSidedScan
    // needs to know where the fronts lie and how many there are.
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
    // Set before the work starts, so that Scan does not run a failed or cancelled acquisition a
    // second time.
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
    // m_multipickPage counts from 1: page 2 gives index 1, so recovery starts again at the sheet
    // that failed. With fewer sheets in the feeder the clamp makes first equal to count and the
    // loop does not run.
    const int first = m_multipickRecovery ? std::clamp(m_multipickPage - 1, 0, count) : 0;
    // With manual duplex the backs come from another call to Scan with m_secondSidePass set, so
    // this one feeds the fronts alone.
    const bool backsToo = request.twoSided && !m_config.manualDuplex;
    for (int i = first; i < count; ++i) {
        if (m_cancelRequested) {
            m_cancelled = true;
            return;
        }
        // The percentage covers the sheets of this run only: with first 1 and count 5, index 3
        // reports 2 * 100 / 4 = 50.
        if (m_ui &&
            m_ui->SetProgress((i - first) * 100 / std::max(1, count - first)) == Quelto::ProgressAnswer::Cancelled) {
            m_cancelled = true;
            return;
        }
        // Sheets count from 0 here, so i == 1 is the second one. The jam and the multipick both
        // strike there, and not in the pass over the second sides.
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

// Acquire looks at the flag before each sheet, so the sheet being fed is still finished. Scan
// clears it at the start.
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
    // Interleaves only when the backs match the fronts in number and lie directly behind them:
    // fronts at 0 to 2 need three backs from 3 on. Otherwise the pages stay in the order they were
    // scanned.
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

    // All pages are edited before the first file is written, so a failed edit leaves no partial
    // set of files on disk.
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

    // Three pages in a type that holds one page each give three files even when one was asked for;
    // a single page gets a number only if severalFiles is set.
    const bool oneFile = !severalFiles && (Quelto::HoldsSeveralPages(type) || edited.size() == 1);
    if (oneFile) {
        std::vector<Gdiplus::Bitmap*> pages;
        pages.reserve(edited.size());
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
            // Starts as a name clash so that the loop is entered. number goes up after a success
            // too: with Scan_0001 taken, two pages become Scan_0002 and Scan_0003. Any error other
            // than a taken name ends the search, and if the numbers run out at 99999 the clash
            // itself is returned.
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
    // Reached only when every file was written; an earlier return leaves the pages unmarked,
    // though m_savedFiles then lists the numbered files that were finished.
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
    // Page numbers start at 1 and image indices at 0.
    return m_images.KeyOf(pageNumber - 1);
}

} // namespace SampleHost
