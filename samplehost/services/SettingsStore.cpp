/*
 * Holds the settings' values in maps by kind (integers, floats, texts) and works out the derived
 * ones from the current page on each read. A write runs under the lock: it stores the value if it
 * differs, lets Changed queue notices in a local list, then releases the lock and hands the list
 * to Send. The mutex is not recursive, so helpers such as ReadInteger, StoreInteger, Changed and
 * ApplyLocked expect the caller to hold it, and code that holds it must not call the public
 * getters. A changed integer can alter what other settings allow, so one write may correct several
 * values and queue notices for each.
 */
#include "samplehost/services/SettingsStore.h"

#include "samplehost/services/FileNames.h"
#include "samplehost/services/SelectionShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace SampleHost {

using Quelto::Notice;

namespace {

using S = SettingId;

bool IsSelectionFigure(SettingId id)
{
    return id == S::SelectionX || id == S::SelectionY || id == S::SelectionWidth || id == S::SelectionHeight;
}

// Settings read from others (the page's selection, its turns, the resolution), never stored.
bool IsDerived(SettingId id)
{
    return IsSelectionFigure(id) || id == S::StraightenAngle || id == S::PageRotation || id == S::ScanPixelsPerUnit ||
           id == S::FileNamePreview;
}

std::wstring NumberText(int value)
{
    return std::to_wstring(value);
}

// Two decimals for display, so 1.5 becomes "1.50". The shortcut file has its own, more exact
// format.
std::wstring FloatText(float value)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%.2f", static_cast<double>(value));
    return text;
}

// Stores a value and answers whether that was a change.
template <class Value>
bool StoreIfChanged(Value& stored, const Value& value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

// A token that changes with the items: the id, the choices and the allowed values, hashed.
Quelto::ChoiceListToken ListToken(SettingId id, std::size_t choiceCount, const std::optional<std::vector<int>>& allowed)
{
    // Mixes in the manner of FNV-1a, but takes a whole 64-bit value per step instead of a byte.
    // The result depends on order, so the same allowed values listed in another order give another
    // token.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::int64_t value) {
        hash ^= static_cast<std::uint64_t>(value);
        hash *= 1099511628211ull;
    };
    mix(static_cast<int>(id));
    mix(static_cast<std::int64_t>(choiceCount));
    // -1 keeps "no restriction" apart from an empty list, which mixes in 0.
    mix(allowed ? static_cast<std::int64_t>(allowed->size()) : -1);
    if (allowed) {
        for (int value : *allowed)
            mix(value);
    }
    const auto token = static_cast<Quelto::ChoiceListToken>(hash);
    // Tested after the cast, so a hash that becomes 0 by narrowing is also replaced and 0 is not
    // handed out as a token.
    return token != 0 ? token : 1;
}

} // namespace

// The constructing thread is recorded as the UI thread, and Send drops notices raised on any
// other.
CSettingsStore::CSettingsStore(LANGID language)
    : m_language(language), m_uiThread(GetCurrentThreadId()), m_values(Defaults(false))
{
    // Defaults leaves window state out, so its integers are added here. Window-state floats and
    // texts get no entry and read as 0 or empty until they are written.
    for (const SettingDef& def : SettingCatalog()) {
        if (def.windowState && def.kind == SettingKind::Integer)
            m_values.integers[def.id] = def.defaultInt;
    }
    m_values.integers[S::ImageMode] = ImageModeOf(m_values.integers[S::ColorMode]);
}

// Besides giving default values, the ids in the result tell Snapshot what to copy. Leaving a
// setting out here therefore also leaves it out of snapshots and of what CancelEdit restores.
SettingValues CSettingsStore::Defaults(bool shortcutOnly)
{
    SettingValues values;
    for (const SettingDef& def : SettingCatalog()) {
        if (def.windowState || IsDerived(def.id) || (shortcutOnly && !def.inShortcut))
            continue;
        switch (def.kind) {
        case SettingKind::Integer:
            values.integers[def.id] = def.defaultInt;
            break;
        case SettingKind::Float:
            values.floats[def.id] = def.defaultFloat;
            break;
        case SettingKind::Text:
            values.texts[def.id] = def.defaultText;
            break;
        default:
            break;
        }
    }
    return values;
}

// ---- Reading. ----

int CSettingsStore::ReadInteger(SettingId id) const
{
    switch (id) {
    // Pixels per inch, or per centimetre when PageSizeUnits is 1: a resolution of 300 gives 300 or
    // lround(118.11) = 118. The lower bound of 1 keeps the result usable as a divisor. at() throws
    // on a missing entry, so the catalogue has to define PageSizeUnits as an integer.
    case S::ScanPixelsPerUnit: {
        const bool centimetres = m_values.integers.at(S::PageSizeUnits) == 1;
        const int resolution = PageResolution();
        return std::max(1, centimetres ? static_cast<int>(std::lround(resolution / 2.54)) : resolution);
    }
    case S::SelectionX:
    case S::SelectionY:
    case S::SelectionWidth:
    case S::SelectionHeight:
        return SelectionFigure(id);
    case S::StraightenAngle:
        // Thousandths of a degree: a selection at 1.25 degrees reads as 1250. The page's own angle
        // counts only while there is no selection.
        return m_page.selection ? static_cast<int>(std::lround(m_page.selection->angleDegrees * 1000.0))
                                : m_page.straightenAngle;
    case S::PageRotation:
        return m_page.quarterTurns;
    default:
        break;
    }
    // An id with no stored integer reads as 0 and is not added to the map.
    const auto it = m_values.integers.find(id);
    return it != m_values.integers.end() ? it->second : 0;
}

// The reader takes no lock, because the catalogue's rules call it while the store already holds
// it. It captures this, so it must be used under the lock and not outlive the store.
IntegerReader CSettingsStore::Reader() const
{
    return [this](SettingId id) { return ReadInteger(id); };
}

int CSettingsStore::GetValue(SettingId id)
{
    std::lock_guard lock(m_lock);
    return ReadInteger(id);
}

void CSettingsStore::GetString(std::wstring& out, SettingId id)
{
    // Handled before the lock is taken, since ComposeFileName locks for itself and a second lock
    // on the same thread would deadlock.
    if (id == S::FileNamePreview) {
        ComposeFileName(out);
        return;
    }
    std::lock_guard lock(m_lock);
    const auto it = m_values.texts.find(id);
    out = it != m_values.texts.end() ? it->second : std::wstring();
}

float CSettingsStore::GetFloat(SettingId id)
{
    std::lock_guard lock(m_lock);
    const auto it = m_values.floats.find(id);
    return it != m_values.floats.end() ? it->second : 0.0f;
}

std::optional<std::vector<int>> CSettingsStore::GetAllowedValues(SettingId id)
{
    std::lock_guard lock(m_lock);
    const SettingDef* def = FindSetting(id);
    if (def && def->allowed)
        return def->allowed(Reader());
    // nullopt means that no rule limits the setting, which differs from a rule that returns an
    // empty list.
    return std::nullopt;
}

bool CSettingsStore::IsEnabled(SettingId id)
{
    std::lock_guard lock(m_lock);
    const SettingDef* def = FindSetting(id);
    if (!def)
        return false;
    return !def->enabled || def->enabled(Reader());
}

Quelto::ChoiceListToken CSettingsStore::GetValueList(SettingId id)
{
    const SettingDef* def = FindSetting(id);
    // No lock is held here because GetAllowedValues takes it.
    return ListToken(id, def ? def->choices.size() : 0, GetAllowedValues(id));
}

int CSettingsStore::GetChangeState()
{
    std::lock_guard lock(m_lock);
    return m_changeState;
}

std::vector<Quelto::Choice> CSettingsStore::GetChoices(SettingId id)
{
    std::vector<Quelto::Choice> choices;
    if (const SettingDef* def = FindSetting(id)) {
        for (const ChoiceDef& choice : def->choices) {
            // Text::Count marks a choice without a text of its own, which is shown as its number:
            // value 300 becomes "300".
            choices.push_back({choice.value, choice.text == Text::Count
                                                 ? NumberText(choice.value)
                                                 : std::wstring(HostText(choice.text, m_language))});
        }
    }
    return choices;
}

bool CSettingsStore::GetRange(SettingId id, int& low, int& high)
{
    const SettingDef* def = FindSetting(id);
    // On false, low and high keep what the caller put in them.
    if (!def || !def->range)
        return false;
    low = def->range->first;
    high = def->range->second;
    return true;
}

// Returns a reference to out itself, so the result lives as long as the caller's string.
const std::wstring& CSettingsStore::GetValueText(std::wstring& out, SettingId id)
{
    const SettingDef* def = FindSetting(id);
    if (!def) {
        out.clear();
        return out;
    }
    switch (def->kind) {
    case SettingKind::Text:
        GetString(out, id);
        return out;
    case SettingKind::Float:
        out = FloatText(GetFloat(id));
        return out;
    case SettingKind::Integer:
        break;
    default:
        out.clear();
        return out;
    }
    const int value = GetValue(id);
    // The number is the fallback for a value that matches none of the choices.
    out = NumberText(value);
    for (const Quelto::Choice& choice : GetChoices(id)) {
        if (choice.value == value)
            out = choice.text;
    }
    return out;
}

bool CSettingsStore::IsSupported(SettingId id)
{
    return FindSetting(id) != nullptr &&
           std::find(m_unsupported.begin(), m_unsupported.end(), id) == m_unsupported.end();
}

void CSettingsStore::GetRectValue(Quelto::PixelRect& out, SettingId id)
{
    std::lock_guard lock(m_lock);
    out = id == S::LiveSelectionRect ? m_liveSelection : Quelto::PixelRect{};
}

void CSettingsStore::ComposeFileName(std::wstring& out)
{
    std::lock_guard lock(m_lock);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // Reader's values and the base name are read under one lock, so the name comes from a single
    // state of the settings. Indexing the map adds an empty base name if there was none.
    out = ComposedFileName(m_values.texts[S::BaseFileName], Reader(), now);
}

bool CSettingsStore::PagesPresent() const
{
    std::lock_guard lock(m_lock);
    return m_pagesPresent;
}

SettingValues CSettingsStore::Snapshot(bool shortcutOnly) const
{
    std::lock_guard lock(m_lock);
    SettingValues snapshot;
    // Only the ids of these defaults are used. at() finds each of them because the constructor
    // filled m_values from Defaults(false), which contains the shortcut set, and entries are not
    // erased.
    const SettingValues defaults = Defaults(shortcutOnly);
    for (const auto& [id, unused] : defaults.integers)
        snapshot.integers[id] = m_values.integers.at(id);
    for (const auto& [id, unused] : defaults.floats)
        snapshot.floats[id] = m_values.floats.at(id);
    for (const auto& [id, unused] : defaults.texts)
        snapshot.texts[id] = m_values.texts.at(id);
    return snapshot;
}

// ---- Writing. ----

void CSettingsStore::Changed(SettingId id, Notices& notices)
{
    // Callers store the new value before they call this, as the slider case below reads it back.
    ++m_changeState;
    notices.emplace_back(Notice::SettingChanged, static_cast<int>(id));
    switch (id) {
    case S::ViewerClosed:
        notices.emplace_back(Notice::ViewerShownOrHidden, 0);
        break;
    case S::Destination:
        notices.emplace_back(Notice::DestinationChanged, 0);
        break;
    // While the slider is dragged, zoom changes queue just SettingChanged. Writing SliderDragging
    // back to 0 then queues the picture notice, so the page image is announced once at the end of
    // the drag.
    case S::ViewerZoom:
    case S::SliderDragging:
        if (ReadInteger(S::SliderDragging) == 0)
            notices.emplace_back(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
        break;
    default:
        break;
    }
}

void CSettingsStore::StoreInteger(SettingId id, int value, Notices& notices)
{
    const SettingDef* def = FindSetting(id);
    if (!def || def->kind != SettingKind::Integer)
        return;
    // Clamped before the comparison: with a range of 0 to 100 and 100 stored, writing 150 becomes
    // 100 and counts as no change.
    if (def->range)
        value = std::clamp(value, def->range->first, def->range->second);
    if (IsSelectionFigure(id) || id == S::StraightenAngle) {
        WriteSelectionFigure(id, value, notices);
        return;
    }
    // Quarter turns live in the page's settings and not in the integer map, so this path compares
    // and stores for itself and skips the revalidation.
    if (id == S::PageRotation) {
        if (m_page.quarterTurns == value)
            return;
        m_page.quarterTurns = value;
        Changed(id, notices);
        notices.emplace_back(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
        return;
    }
    // Worked out in ReadInteger, so a write is ignored.
    if (id == S::ScanPixelsPerUnit)
        return;
    if (!StoreIfChanged(m_values.integers[id], value))
        return;
    Changed(id, notices);
    // The new value may have changed which values other settings allow.
    RevalidateAll(notices);
}

void CSettingsStore::SetValue(SettingId id, int value)
{
    Notices notices;
    {
        // The inner block ends the lock before Send, which locks again and calls receivers that
        // may read the store. The other writers follow the same pattern.
        std::lock_guard lock(m_lock);
        StoreInteger(id, value, notices);
    }
    Send(notices);
}

void CSettingsStore::SetString(SettingId id, const std::wstring& text)
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        const SettingDef* def = FindSetting(id);
        // The file-name preview is composed, never stored.
        if (!def || def->kind != SettingKind::Text || id == S::FileNamePreview)
            return;
        if (!StoreIfChanged(m_values.texts[id], text))
            return;
        // No revalidation follows, because the rules for allowed values are handed an integer
        // reader and cannot see texts or floats.
        Changed(id, notices);
    }
    Send(notices);
}

void CSettingsStore::SetFloat(SettingId id, float value)
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        const SettingDef* def = FindSetting(id);
        // NaN differs even from itself, so StoreIfChanged would report a change every time it was
        // written. Infinities are refused too.
        if (!def || def->kind != SettingKind::Float || !std::isfinite(value))
            return;
        if (!StoreIfChanged(m_values.floats[id], value))
            return;
        Changed(id, notices);
    }
    Send(notices);
}

void CSettingsStore::SetRectValue(SettingId id, Quelto::PixelRect rect)
{
    if (id != S::LiveSelectionRect)
        return;
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        // Kept outside the value maps, so snapshots do not contain it and CancelEdit leaves it as
        // it is.
        if (!StoreIfChanged(m_liveSelection, rect))
            return;
        Changed(id, notices);
    }
    Send(notices);
}

void CSettingsStore::RevalidateLocked(SettingId id, Notices& notices)
{
    const SettingDef* def = FindSetting(id);
    if (!def || !def->allowed)
        return;
    const std::optional<std::vector<int>> allowed = def->allowed(Reader());
    // Without a rule, or with nothing allowed, there is no value to move to and the stored one
    // stays.
    if (!allowed || allowed->empty())
        return;
    int& stored = m_values.integers[id];
    if (std::find(allowed->begin(), allowed->end(), stored) != allowed->end())
        return;
    // The nearest allowed value below, else the lowest.
    int best = *std::min_element(allowed->begin(), allowed->end());
    // With 100, 200 and 600 allowed, a stored 300 starts from best = 100 and ends at 200; a stored
    // 50 stays at 100. The list need not be sorted.
    for (int value : *allowed) {
        if (value <= stored && value > best)
            best = value;
    }
    // Stored directly and not through StoreInteger, which would start another RevalidateAll from
    // within this one.
    stored = best;
    Changed(id, notices);
}

void CSettingsStore::RevalidateAll(Notices& notices)
{
    // One pass in catalogue order: a rule sees corrections made to settings listed before its own.
    for (const SettingDef& def : SettingCatalog()) {
        if (def.allowed)
            RevalidateLocked(def.id, notices);
    }
}

void CSettingsStore::Revalidate(SettingId id)
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        RevalidateLocked(id, notices);
    }
    Send(notices);
}

void CSettingsStore::Resync()
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        RevalidateAll(notices);
    }
    Send(notices);
}

void CSettingsStore::SetPagesPresent(bool present)
{
    std::lock_guard lock(m_lock);
    m_pagesPresent = present;
}

void CSettingsStore::ApplyLocked(const SettingValues& values, Notices& notices)
{
    // StoreInteger clamps each value and revalidates after each change, so the rules run against a
    // mix of new values and ones not yet replaced.
    for (const auto& [id, value] : values.integers)
        StoreInteger(id, value, notices);
    for (const auto& [id, value] : values.floats) {
        if (StoreIfChanged(m_values.floats[id], value))
            Changed(id, notices);
    }
    for (const auto& [id, value] : values.texts) {
        if (StoreIfChanged(m_values.texts[id], value))
            Changed(id, notices);
    }
}

void CSettingsStore::Apply(const SettingValues& values)
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        ApplyLocked(values, notices);
    }
    Send(notices);
}

void CSettingsStore::BeginEdit()
{
    // Snapshot locks for itself, so it has to finish before the lock below is taken.
    SettingValues snapshot = Snapshot(false);
    std::lock_guard lock(m_lock);
    m_editState = std::move(snapshot);
}

void CSettingsStore::CancelEdit()
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        if (!m_editState)
            return;
        // The snapshot is kept, so a later CancelEdit returns to the same state until BeginEdit
        // replaces it. Window state and the page's own settings are not in it and stay as they
        // are.
        ApplyLocked(*m_editState, notices);
    }
    Send(notices);
}

void CSettingsStore::PrepareScan()
{
    Notices notices;
    {
        std::lock_guard lock(m_lock);
        // Goes through StoreInteger, so a scan that leaves the image mode unchanged sends no
        // notice.
        StoreInteger(S::ImageMode, ImageModeOf(ReadInteger(S::ColorMode)), notices);
    }
    Send(notices);
}

// ---- Notices. ----

void CSettingsStore::SetBroadcaster(Quelto::IMessageBroadcaster* broadcaster)
{
    // The store does not own the broadcaster; a null pointer stops the sending.
    std::lock_guard lock(m_lock);
    m_broadcaster = broadcaster;
}

void CSettingsStore::Broadcast(Notice code, int argument)
{
    Send({{code, argument}});
}

void CSettingsStore::Send(const Notices& notices)
{
    // Notices raised on another thread are dropped, not queued for later, though the stored values
    // remain.
    if (notices.empty() || GetCurrentThreadId() != m_uiThread)
        return;
    for (const auto& [code, argument] : notices) {
        // Read again for every notice, since a receiver may take the broadcaster away while the
        // list is being sent. The call itself is made without the lock so that receivers can use
        // the store.
        Quelto::IMessageBroadcaster* broadcaster = nullptr;
        {
            std::lock_guard lock(m_lock);
            broadcaster = m_broadcaster;
        }
        if (broadcaster)
            broadcaster->Broadcast(code, argument);
    }
}

} // namespace SampleHost
