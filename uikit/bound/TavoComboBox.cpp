/*
 * Keeps a drop-down list in step with one setting. All known choices stay in m_choices;
 * RebuildItems picks those on show into m_items, and SyncItems carries them over to the window's
 * list, so that a list index is also an index into m_items. NeedsRefresh brings the store's list,
 * value and enabled state into the box, while OnChildNotify takes a user's pick the other way.
 * Both record the value in m_lastValue before they tell the ancestors, so that a reread during
 * that walk does not report it again.
 */
#include "uikit/bound/TavoComboBox.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/bound/EditInput.h"
#include "uikit/bound/FittedText.h"

#include <OrvanScanUI/Host.h>

#include <algorithm>

namespace {

using Quelto::SettingId;

// SettingId::Source: the document feeder, named after the job reservation while that is on.
constexpr int kFeederSource = 2;
constexpr COLORREF kCaptionEnabled = RGB(0, 0, 0);
constexpr COLORREF kCaptionDisabled = RGB(140, 140, 140);

bool IsPageSize(SettingId id)
{
    return id == SettingId::InputPageSize || id == SettingId::OutputPageSize;
}

// Without a host the text is empty, not an error.
std::wstring HostText(UINT id)
{
    std::wstring text;
    if (g_host != nullptr)
        g_host->LoadString(text, id);
    return text;
}

} // namespace

CTavoComboBox::CTavoComboBox(CSync* parent, bool withLabel) noexcept
    : CBoundNode(parent, static_cast<SettingId>(-1)), m_withLabel(withLabel)
{}

CTavoComboBox::~CTavoComboBox()
{
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoComboBox::Create(const std::wstring& caption, HWND parent, SettingId setting, UINT controlId,
                           const ControlBounds& bounds)
{
    BindSetting(setting, controlId);
    m_decimalSeparator = UserDecimalSeparator();
    for (Quelto::Choice& choice : Store().GetChoices(setting))
        AddChoice(choice.value, std::move(choice.text));
    const bool created = CLumoraComboBox::Create(parent, controlId, bounds);
    // SyncItems does nothing before this is set, as there is no window to fill until then.
    m_created = true;
    if (m_withLabel) {
        auto label = std::make_unique<CLumoraLabel>();
        // The label is a sibling of the box, not its child. At a scale of 1, a box at y = 100 gets
        // a label from 80 to 99, which leaves one pixel free above the box.
        label->Create(parent, static_cast<UINT>(-1), caption, false,
                      {bounds.x, bounds.y - Scaled(20), bounds.width, Scaled(20) - Scaled(1)});
        m_label = &Own(std::move(label));
    }
    SyncItems();
    Sync();
    m_currentText = Text() + L"\n";
    return created;
}

void CTavoComboBox::SetPos(int x, int y)
{
    SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // As a sibling window the label does not move with the box and has to be moved separately.
    if (m_label != nullptr && IsWindow(m_label->Handle()))
        SetWindowPos(m_label->Handle(), nullptr, x, y - Scaled(18), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Only adds to the known choices. The box shows the choice after the next RebuildItems, which
// NeedsRefresh runs when the store's list token differs from the one kept.
void CTavoComboBox::AddChoice(int value, std::wstring text)
{
    m_choices.push_back({value, std::move(text)});
}

void CTavoComboBox::SelectByValue(int value)
{
    if (const int index = IndexOfValue(value); index >= 0)
        SetCurSel(index);
}

std::wstring CTavoComboBox::GetFittedText()
{
    bool cut = false;
    m_currentText = FitToWidth(Handle(), m_currentText, Metric(MetricId::ComboCaptionFitWidth), cut);
    // The newline at the end of m_currentText is lost with the part cut off, so only a cut text
    // needs a new one.
    if (cut)
        m_currentText += L"...\n";
    return m_currentText;
}

// The index is valid in m_items and in the window's list alike; -1 means that the value is not on
// show.
int CTavoComboBox::IndexOfValue(int value) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [value](const Quelto::Choice& item) { return item.value == value; });
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

std::wstring CTavoComboBox::CustomPageSizeText() const
{
    const bool inches = Store().GetValue(SettingId::PageSizeUnits) == static_cast<int>(Quelto::MeasureUnit::Inches);
    float width = Store().GetFloat(SettingId::CustomWidth);
    float height = Store().GetFloat(SettingId::CustomHeight);
    // The stored sizes are in inches whatever the unit shown: a width of 8.5 becomes 21.59 for
    // centimetres.
    if (!inches) {
        width *= EditInput::kCentimetresPerInch;
        height *= EditInput::kCentimetresPerInch;
    }
    const std::wstring unit = HostText(inches ? IDS_UNIT_INCHES : IDS_UNIT_CENTIMETRES);
    const std::wstring format = HostText(IDS_CUSTOM_PAGE_SIZE);
    std::wstring text =
        TarnUtils::Format(format.c_str(), static_cast<double>(width), static_cast<double>(height), unit.c_str());
    std::wstring shown;
    // The formatted numbers have a point, which is replaced by the user's separator: 8.50 becomes
    // 8,50 where that is a comma. The separator is a string, so it may be longer than one
    // character.
    for (wchar_t c : text)
        shown += c == L'.' ? m_decimalSeparator : std::wstring(1, c);
    return shown;
}

std::wstring CTavoComboBox::SpecialText(const Quelto::Choice& choice) const
{
    if (Setting() == SettingId::InputPageSize && choice.value == Quelto::kCustomPageSize)
        return CustomPageSizeText();
    if (Setting() == SettingId::Source && choice.value == kFeederSource &&
        Store().GetValue(SettingId::JobReservation) != 0)
        return HostText(IDS_SOURCE_ADF);
    return choice.text;
}

void CTavoComboBox::RebuildItems()
{
    m_items.clear();
    const std::optional<std::vector<int>> allowed = Store().GetAllowedValues(Setting());
    if (allowed) {
        // The allowed values come in the choices' order; one that is not a choice ends the matching.
        auto next = allowed->begin();
        // One pass over both lists is enough because they share their order. With the choices 1,
        // 2, 3, 4 and the allowed values 2, 4, the pass skips 1, takes 2, skips 3 and takes 4.
        for (Quelto::Choice& choice : m_choices) {
            if (next == allowed->end())
                break;
            if (choice.value != *next)
                continue;
            choice.text = SpecialText(choice);
            m_items.push_back(choice);
            ++next;
        }
    } else if (Setting() != SettingId::FileType || Store().GetValue(SettingId::FileTypesOffered) != 0) {
        for (Quelto::Choice& choice : m_choices) {
            choice.text = SpecialText(choice);
            m_items.push_back(choice);
        }
    }
    SyncItems();
}

// Changes only the entries that differ, instead of emptying the list. To get from A, B, C to A, C,
// it keeps A, inserts C before B, which gives A, C, B, C, and then deletes from the end until two
// entries are left.
void CTavoComboBox::SyncItems()
{
    if (!m_created)
        return;
    const HWND box = Handle();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::wstring shown = index < GetCount() ? ItemText(index) : std::wstring();
        if (shown != m_items[i].text || index >= GetCount())
            SendMessageW(box, CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(m_items[i].text.c_str()));
    }
    // Backwards, so that a deletion does not shift the entries still to be deleted.
    for (int index = GetCount() - 1; index >= static_cast<int>(m_items.size()); --index)
        SendMessageW(box, CB_DELETESTRING, index, 0);

    // The dropped list is as wide as its widest item.
    const HDC dc = GetDC(box);
    if (dc == nullptr)
        return;
    // The text must be measured in the box's own font; a fresh device context has the system font
    // selected.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int widest = 0;
    for (const Quelto::Choice& item : m_items) {
        SIZE size{};
        GetTextExtentPoint32W(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx + metrics.tmAveCharWidth));
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    // Room for the borders, a scroll bar and a little air is added. At a scale of 1, a text of 120
    // with an average character of 6, edges of 2 and a scroll bar of 17 gives 126 + 4 + 17 + 5 =
    // 152.
    SendMessageW(box, CB_SETDROPPEDWIDTH,
                 widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + Scaled(5), 0);
}

bool CTavoComboBox::NeedsRefresh()
{
    const bool enabled = Store().IsEnabled(Setting());
    // A disabled box that has built its list, or has no choices to build one from, only follows
    // the stored value. The list token is left as it is, so a list that changed meanwhile is
    // rebuilt once the setting is enabled.
    if (!enabled && (m_listToken || m_choices.empty())) {
        const int selected = GetCurSel();
        const int stored = Store().GetValue(Setting());
        if (selected >= 0 && selected < static_cast<int>(m_items.size()) && m_items[selected].value != stored)
            SelectByValue(stored);
        EnableWindow(Handle(), FALSE);
        return false;
    }

    bool listChanged = false;
    const Quelto::ChoiceListToken token = Store().GetValueList(Setting());
    if (m_listToken != token) {
        m_listToken = token;
        RebuildItems();
        listChanged = true;
    }
    int value = Store().GetValue(Setting());
    int index = IndexOfValue(value);
    // With items 1 and 2 and a stored 5, the store gets 1. With no items the store keeps its
    // value, and the index of -1 clears the selection.
    if (index < 0 && !m_items.empty()) {
        index = 0;
        value = m_items.front().value;
        Store().SetValue(Setting(), value);
    }
    SetCurSel(index);
    // A disabled setting builds its items once and then shows them disabled at once.
    EnableWindow(Handle(), enabled);

    // m_lastValue is empty at first, so the first pass to get here counts as a change. A new list
    // alone is told upward but not returned as a change.
    const bool changed = m_lastValue != value;
    if (changed || listChanged) {
        m_lastValue = value;
        UpdateUpward(ToInt(Setting()));
    }
    return changed;
}

void CTavoComboBox::OnUpdate(int)
{
    m_currentText = Text() + L"\n";
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool CTavoComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE)
        return CLumoraComboBox::OnChildNotify(message, wParam, lParam, result);
    const int index = GetCurSel();
    // No selection, or an entry without an item behind it, stores nothing.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return false;
    const int value = m_items[index].value;
    // The handler is asked before anything is stored; without one, every pick is allowed. After a
    // refusal the store keeps its value, and the next NeedsRefresh selects that again.
    const bool allowed = notifyHandler == nullptr || notifyHandler->OnNotify(static_cast<int>(BoundControlId()), value);
    if (allowed && IsPageSize(Setting()) && value == Quelto::kCustomPageSize) {
        // The custom size may just have changed: its text follows, in the items and the list.
        const std::wstring text = CustomPageSizeText();
        m_items[index].text = text;
        for (Quelto::Choice& choice : m_choices) {
            if (choice.value == Quelto::kCustomPageSize) {
                choice.text = text;
                break;
            }
        }
        // A list entry's text cannot be changed in place, so the entry is deleted and inserted
        // anew. That drops the selection, which is set again below; SyncItems finds the texts
        // equal and only adapts the dropped width.
        SendMessageW(Handle(), CB_DELETESTRING, index, 0);
        SendMessageW(Handle(), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
        SyncItems();
        SetCurSel(index);
    }
    if (allowed) {
        Store().SetValue(Setting(), value);
        // Told upward once, below: a reread during that walk finds nothing new.
        m_lastValue = value;
    }
    // The edge-erase units' owner converts its margins itself and tells nobody.
    if (Setting() != SettingId::EdgeEraseUnits)
        UpdateUpward(ToInt(Setting()));
    return false;
}

void CTavoComboBox::OnPaint()
{
    // The caption's colour is derived from the box's enabled state at each paint, so the code that
    // enables or disables the box need not touch the label.
    if (m_label != nullptr && IsWindow(m_label->Handle()))
        m_label->SetTextColour(IsWindowEnabled(Handle()) ? kCaptionEnabled : kCaptionDisabled);
    CLumoraComboBox::OnPaint();
}

void CTavoComboBox::OnShowWindow(bool show, UINT status)
{
    // The label does not disappear with the box by itself, being a window next to it.
    if (m_label != nullptr && IsWindow(m_label->Handle()))
        ShowWindow(m_label->Handle(), show ? SW_SHOW : SW_HIDE);
    CLumoraComboBox::OnShowWindow(show, status);
}
