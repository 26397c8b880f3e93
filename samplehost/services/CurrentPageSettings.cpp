// The current page's own settings in CSettingsStore: its selection record with the figures read
// from it in thousandths of an inch, the undo history of its selection, its quarter turns, and the
// swap of another page's settings. The rest of the store is in SettingsStore.cpp.
#include "samplehost/services/SettingsStore.h"

#include "samplehost/services/SelectionShape.h"

#include <algorithm>
#include <cstring>

namespace SampleHost {

using Quelto::Notice;
using S = SettingId;

// The page's own resolution comes first, then the setting. The result is at least 1, so
// ThousandthsPerViewerPixel can divide by it.
int CSettingsStore::PageResolution() const
{
    return m_page.resolution > 0 ? m_page.resolution : std::max(1, m_values.integers.at(S::Resolution));
}

double CSettingsStore::ThousandthsPerViewerPixel() const
{
    // Viewer pixels -> scan pixels -> thousandths of an inch.
    const double scale = std::max(1, m_page.selectionScale) / 1000.0;
    // A scale of 250 means 0.25 viewer pixels to a scan pixel. At 300 pixels per inch that makes
    // 75 viewer pixels an inch, or about 13.33 thousandths each.
    return 1000.0 / (scale * PageResolution());
}

int CSettingsStore::SelectionFigure(SettingId id) const
{
    if (!m_page.selection)
        return 0;
    const Quelto::SelectionGeometry& g = *m_page.selection;
    const double figure = id == S::SelectionX       ? g.x
                          : id == S::SelectionY     ? g.y
                          : id == S::SelectionWidth ? g.width
                                                    : g.height;
    // At 13.33 thousandths a pixel, a width of 150 viewer pixels reads as 2000, two inches.
    return static_cast<int>(std::lround(figure * ThousandthsPerViewerPixel()));
}

bool CSettingsStore::GetRecord(SettingId id, void* buffer, std::size_t size)
{
    std::lock_guard lock(m_lock);
    // The size has to match the record exactly. On a refusal the buffer stays untouched.
    if (id != S::SelectionGeometry || size != Quelto::kSelectionGeometrySize || !buffer || !m_page.selection)
        return false;
    std::memcpy(buffer, &*m_page.selection, size);
    return true;
}

bool CSettingsStore::IsScanAreaSaveBlocked()
{
    std::lock_guard lock(m_lock);
    return !m_page.selection;
}

PageSettings CSettingsStore::CurrentPageSettings() const
{
    std::lock_guard lock(m_lock);
    // The copy is made before the guard releases the lock, so the caller gets one consistent
    // state, undo history included.
    return m_page;
}

void CSettingsStore::WriteSelectionFigure(SettingId id, int value, Notices& notices)
{
    // Without a selection the angle belongs to the page itself: it is stored as it comes and adds
    // nothing to the undo history.
    if (id == S::StraightenAngle && !m_page.selection) {
        if (m_page.straightenAngle == value)
            return;
        m_page.straightenAngle = value;
        Changed(id, notices);
        return;
    }
    // A figure written while nothing is selected starts from an all-zero selection, so the first
    // one written creates the record.
    Quelto::SelectionGeometry g = m_page.selection.value_or(MakeSelection(0, 0, 0, 0, 0));
    // The reverse of SelectionFigure: 2000 thousandths at 13.33 a pixel give 150 viewer pixels.
    const double pixels = value / ThousandthsPerViewerPixel();
    double x = g.x, y = g.y, width = g.width, height = g.height, angle = g.angleDegrees;
    switch (id) {
    case S::SelectionX:
        x = pixels;
        break;
    case S::SelectionY:
        y = pixels;
        break;
    case S::SelectionWidth:
        width = pixels;
        break;
    case S::SelectionHeight:
        height = pixels;
        break;
    default:
        // The angle arrives in thousandths of a degree: 1500 becomes 1.5.
        angle = value / 1000.0;
        break;
    }
    const Quelto::SelectionGeometry changed = MakeSelection(x, y, width, height, angle);
    const bool figureOfOrigin = id == S::SelectionX || id == S::SelectionY;
    StoreSelection(changed, Notice::PageImageChanged,
                   figureOfOrigin ? static_cast<int>(id) : static_cast<int>(S::SelectionGeometry), id, notices);
}

// The common path for setting, clearing and undoing a selection. It takes no lock and sends
// nothing: SetRecord, ClearCurrentSelection and UndoSelectionChange hold m_lock around it and send
// the collected notices afterwards.
void CSettingsStore::StoreSelection(std::optional<Quelto::SelectionGeometry> selection, Notice code, int argument,
                                    SettingId id, Notices& notices)
{
    const auto bytes = [](const std::optional<Quelto::SelectionGeometry>& g) {
        return g ? std::string(reinterpret_cast<const char*>(&*g), sizeof(*g)) : std::string();
    };
    // Storing the same bytes again, or clearing when nothing is selected, leaves no undo step and
    // no notice.
    if (bytes(m_page.selection) == bytes(selection))
        return;
    constexpr std::size_t kMostUndoableChanges = 50;
    if (m_page.selectionHistory.size() == kMostUndoableChanges)
        m_page.selectionHistory.erase(m_page.selectionHistory.begin());
    // The earlier value may be "no selection", so an undo can also lead back to an unselected
    // page.
    m_page.selectionHistory.push_back(m_page.selection);
    m_page.selection = selection;
    // The selection is in viewer pixels, so the scale in force now is kept with it. Without a
    // source the earlier scale stays.
    if (m_viewerScale)
        m_page.selectionScale = std::max(1, m_viewerScale());
    Changed(id, notices);
    notices.emplace_back(code, argument);
}

void CSettingsStore::SetRecord(SettingId id, const void* data, std::size_t size)
{
    if (id != S::SelectionGeometry || size != Quelto::kSelectionGeometrySize || !data)
        return;
    Quelto::SelectionGeometry record;
    std::memcpy(&record, data, size);
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        StoreSelection(record, Notice::PageImageChanged, static_cast<int>(S::SelectionGeometry), id, notices);
    }
    // Sent once the block has released m_lock, so that a receiver can read the store while it
    // handles the notice.
    Send(notices);
}

void CSettingsStore::SwapInPageSettings(const PageSettings& page)
{
    {
        std::lock_guard lock(m_lock);
        // Replaces the page's whole state, its undo history too, and announces it with one notice
        // instead of one a setting.
        m_page = page;
        ++m_changeState;
    }
    Send({{Notice::PagePropertiesChanged, 0}});
}

void CSettingsStore::TurnCurrentPage(int quarterTurns)
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        // Reset directly, not through StoreSelection, and the history goes too: no undo can bring
        // back a rectangle made for the earlier orientation.
        m_page.selection.reset();
        m_page.selectionHistory.clear();
        // The remainder is taken twice because it can be negative in C++: from 0, a turn of -1
        // gives -1, then 3; from 3, a turn of 1 gives 0.
        StoreInteger(S::PageRotation, ((m_page.quarterTurns + quarterTurns) % 4 + 4) % 4, notices);
    }
    Send(notices);
}

// Unlike a turn, this goes through StoreSelection, so the cleared selection can be brought back by
// an undo.
void CSettingsStore::ClearCurrentSelection()
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        StoreSelection(std::nullopt, Notice::PageImageChanged, static_cast<int>(S::SelectionGeometry),
                       S::SelectionGeometry, notices);
    }
    Send(notices);
}

int CSettingsStore::UndoableSelectionChanges() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_page.selectionHistory.size());
}

void CSettingsStore::ForgetSelectionChanges()
{
    std::lock_guard lock(m_lock);
    m_page.selectionHistory.clear();
}

void CSettingsStore::UndoSelectionChange()
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        if (m_page.selectionHistory.empty())
            return;
        const std::size_t before = m_page.selectionHistory.size();
        // Copied out of the history, because StoreSelection changes that vector while it works.
        const std::optional<Quelto::SelectionGeometry> previous = m_page.selectionHistory.back();
        StoreSelection(previous, Notice::PageImageChanged, static_cast<int>(S::SelectionGeometry), S::SelectionGeometry,
                       notices);
        // Storing pushed the undone selection; an undo is not itself undoable.
        m_page.selectionHistory.resize(before - 1);
    }
    Send(notices);
}

void CSettingsStore::SetViewerScaleSource(std::function<int()> source)
{
    std::lock_guard lock(m_lock);
    m_viewerScale = std::move(source);
}

} // namespace SampleHost
