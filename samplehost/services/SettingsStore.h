// CSettingsStore, the sample host's settings store: every value that the user interface shows or
// changes, with the choices, ranges and dependencies of SettingCatalog.h.
//
// Threads: the store is built and written on the UI thread. Getters may also be called from other
// threads (the progress dialog's thread and the acquisition read a few values), so every operation
// takes the store's lock; notices are collected under it and broadcast after it is released, on the
// UI thread only, and only for a real change.
//
// Notices sent: SettingChanged(id) after any setting; ViewerShownOrHidden after ViewerClosed;
// DestinationChanged after Destination; PageImageChanged(PageImageReplaced) when the picture
// changes (zoom, end of a slider drag, quarter turns); PageImageChanged(60, 61 or 123) when the
// selection changes; PagePropertiesChanged when another page's settings are swapped in.
//
// The current page's own settings (its selection record, its straighten angle without a
// selection, its quarter turns and scan resolution) are held here while the page is current and
// swapped by the page store (SwapInPageSettings). SelectionX..SelectionHeight and StraightenAngle
// are read from and written to the selection record, in thousandths of an inch of the scan.
#pragma once

#include "samplehost/services/SettingCatalog.h"
#include "samplehost/services/SettingValues.h"

#include <OrvanScanUI/Bus.h>
#include <OrvanScanUI/SelectionGeometry.h>
#include <OrvanScanUI/Settings.h>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace SampleHost {

// The settings that belong to one page rather than to the scan.
struct PageSettings
{
    std::optional<Quelto::SelectionGeometry> selection;
    // The selections before the last changes, the latest last: what UndoSelection returns to.
    std::vector<std::optional<Quelto::SelectionGeometry>> selectionHistory;
    // Viewer pixels per scan pixel, in thousandths, when the selection was stored.
    int selectionScale = 1000;
    // Straighten angle in thousandths of a degree while the page has no selection.
    int straightenAngle = 0;
    int quarterTurns = 0;
    // The page's scan resolution; 0 while no page is current (the Resolution setting then counts).
    int resolution = 0;
};

class CSettingsStore final : public Quelto::IScanSettings
{
public:
    explicit CSettingsStore(LANGID language);
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;
    ~CSettingsStore() = default;

    // IScanSettings.
    void SetValue(SettingId id, int value) override;
    int GetValue(SettingId id) override;
    void GetString(std::wstring& out, SettingId id) override;
    void SetString(SettingId id, const std::wstring& text) override;
    std::optional<std::vector<int>> GetAllowedValues(SettingId id) override;
    bool IsEnabled(SettingId id) override;
    Quelto::ChoiceListToken GetValueList(SettingId id) override;
    int GetChangeState() override;
    float GetFloat(SettingId id) override;
    std::vector<Quelto::Choice> GetChoices(SettingId id) override;
    void BeginEdit() override;
    void CancelEdit() override;
    bool GetRange(SettingId id, int& low, int& high) override;
    void SetBroadcaster(Quelto::IMessageBroadcaster* broadcaster) override;
    const std::wstring& GetValueText(std::wstring& out, SettingId id) override;
    void SetFloat(SettingId id, float value) override;
    bool IsSupported(SettingId id) override;
    void SetRecord(SettingId id, const void* data, std::size_t size) override;
    bool GetRecord(SettingId id, void* buffer, std::size_t size) override;
    void SetRectValue(SettingId id, Quelto::PixelRect rect) override;
    void GetRectValue(Quelto::PixelRect& out, SettingId id) override;
    void Revalidate(SettingId id) override;
    void Resync() override;
    void SetPagesPresent(bool present) override;
    void ComposeFileName(std::wstring& out) override;
    bool IsScanAreaSaveBlocked() override;

    // ---- For the host's other services. ----

    // The stored values that are not window state; shortcutOnly also leaves out what no shortcut keeps.
    SettingValues Snapshot(bool shortcutOnly) const;
    // The catalogue's defaults, in the same form.
    static SettingValues Defaults(bool shortcutOnly);
    // Writes every value of the set, with the notices of each real change.
    void Apply(const SettingValues& values);

    // The current page's settings, and swapping in another page's (with PagePropertiesChanged).
    PageSettings CurrentPageSettings() const;
    void SwapInPageSettings(const PageSettings& page);
    // Changes the current page's quarter turns (with the notices of a changed picture); the
    // selection, drawn on the unturned picture, goes.
    void TurnCurrentPage(int quarterTurns);

    // Removes the current page's selection (Delete Selection).
    void ClearCurrentSelection();

    // The current page's selection changes that can be undone, forgetting them, and undoing one.
    int UndoableSelectionChanges() const;
    void ForgetSelectionChanges();
    void UndoSelectionChange();

    // Where the store learns the current viewer scale (viewer pixels per scan pixel, thousandths).
    void SetViewerScaleSource(std::function<int()> source);

    // A device without these features: IsSupported answers false for them (they keep their values).
    void SetUnsupported(std::vector<SettingId> ids) { m_unsupported = std::move(ids); }

    // Derives the image mode from the colour mode, as a scan starts.
    void PrepareScan();

    bool PagesPresent() const;
    LANGID Language() const { return m_language; }

    // Broadcasts through the library's broadcaster: on the UI thread only, never after it was
    // taken away.
    void Broadcast(Quelto::Notice code, int argument);

private:
    std::vector<SettingId> m_unsupported;

    using Notices = std::vector<std::pair<Quelto::Notice, int>>;

    int ReadInteger(SettingId id) const;
    IntegerReader Reader() const;
    void StoreInteger(SettingId id, int value, Notices& notices);
    void StoreSelection(std::optional<Quelto::SelectionGeometry> selection, Quelto::Notice code, int argument,
                        SettingId id, Notices& notices);
    void WriteSelectionFigure(SettingId id, int value, Notices& notices);
    int SelectionFigure(SettingId id) const;
    int PageResolution() const;
    double ThousandthsPerViewerPixel() const;
    void RevalidateLocked(SettingId id, Notices& notices);
    void RevalidateAll(Notices& notices);
    void Changed(SettingId id, Notices& notices);
    void Send(const Notices& notices);
    void ApplyLocked(const SettingValues& values, Notices& notices);

    const LANGID m_language;
    const DWORD m_uiThread;
    mutable std::mutex m_lock;
    SettingValues m_values;
    Quelto::PixelRect m_liveSelection{};
    PageSettings m_page;
    std::optional<SettingValues> m_editState;
    std::function<int()> m_viewerScale;
    Quelto::IMessageBroadcaster* m_broadcaster = nullptr;
    int m_changeState = 0;
    bool m_pagesPresent = false;
};

} // namespace SampleHost
