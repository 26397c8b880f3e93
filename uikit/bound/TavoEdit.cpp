/*
 * An edit field for one setting, whose kind decides how the stored value is shown, checked and
 * written back. Each change of the text arrives as EN_CHANGE and runs a live check, which may
 * store the value while the user types; leaving the field runs Commit, which settles the text.
 * Three flags keep these paths apart: m_changeSuppressed marks text set by the code,
 * m_reloadSuspended keeps a store write from rewriting the text being typed, and
 * m_notificationsBlocked silences the field while a message box is up or its window goes. m_typed
 * tells Commit's caller whether there is an edit to settle.
 */
#include "uikit/bound/TavoEdit.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/bound/EditInput.h"

#include <OrvanScanUI/Instance.h>

#include <algorithm>
#include <cmath>

namespace {

using Quelto::SettingId;

constexpr int kTextLimit = 150;
constexpr UINT kErrorStyle = MB_ICONERROR;
constexpr UINT kCancelButtonId = IDCANCEL;

// The caption's line above the field, a little to the left of it. When the field is enabled or disabled,
// the caption is repainted over the field's width and as far again to the right as a long caption runs.
constexpr int kCaptionHeight = 20;
constexpr int kCaptionIndent = 2;
constexpr int kCaptionOverhang = 82;
// A caption is one line that is never cut.
constexpr float kUnboundedWidth = 10000.0f;
const Gdiplus::Color kEnabledText(255, 0, 0, 0);
const Gdiplus::Color kDisabledText(255, 140, 140, 140);

// Relies on the numeric order of the setting ids: an id added between first and last joins the
// group.
bool Between(SettingId id, SettingId first, SettingId last)
{
    return ToInt(id) >= ToInt(first) && ToInt(id) <= ToInt(last);
}

bool IsEdgeMargin(SettingId id)
{
    return Between(id, SettingId::EdgeEraseTop, SettingId::EdgeEraseRight);
}

bool IsScanArea(SettingId id)
{
    return Between(id, SettingId::ScanAreaX, SettingId::ScanAreaHeight);
}

bool IsSelectionFigure(SettingId id)
{
    return Between(id, SettingId::SelectionX, SettingId::SelectionHeight);
}

// True when the given unit setting stands at centimetres, whatever else it could hold.
bool IsOn(SettingId unit)
{
    return g_settings->GetValue(unit) == static_cast<int>(Quelto::MeasureUnit::Centimetres);
}

} // namespace

CTavoEdit::CTavoEdit(CSync* parent, EditKind kind) noexcept
    : CBoundNode(parent, static_cast<SettingId>(0)), m_kind(kind)
{}

CTavoEdit::~CTavoEdit()
{
    // The field's last focus change as its window goes is no edit of the user's.
    m_notificationsBlocked = true;
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoEdit::Create(const std::wstring& caption, HWND parent, SettingId setting, UINT controlId,
                       const ControlBounds& bounds)
{
    // The setting is bound before the window exists, since the reload at the end reads the store
    // through it.
    BindSetting(setting, controlId);
    m_decimalSeparator = UserDecimalSeparator();
    const bool created = CLumoraEdit::Create(parent, controlId, bounds);
    if (created && m_kind != EditKind::Text) {
        // Figures read left to right in every language; a field laid out right to left shows "0.00" as "00.0".
        const LONG exStyle = GetWindowLongW(Handle(), GWL_EXSTYLE);
        SetWindowLongW(Handle(), GWL_EXSTYLE, exStyle & ~(WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
    }
    m_editRect = bounds.Rect();
    // At a scale of 1, a field at (100, 50) of 60 by 20 gives an area from 100 to 242 across and
    // from 30 to 70 down: the field, the caption line above it and the overhang.
    m_captionArea = {bounds.x, bounds.y - Scaled(kCaptionHeight), bounds.x + bounds.width + Scaled(kCaptionOverhang),
                     bounds.y + bounds.height};
    m_parent = parent;
    m_caption = caption;
    m_captionAt = {static_cast<float>(bounds.x - Scaled(kCaptionIndent)),
                   static_cast<float>(bounds.y - Scaled(kCaptionHeight))};
    // The limit holds for what the user enters; a longer stored text can still be shown.
    SetLimitText(kTextLimit);
    // Only the reload: the node waits for its owner's first sync.
    NeedsRefresh();
    return created;
}

// Each group of measurements has its own unit setting. Page sizes are not among them: they are
// kept as floats and converted in ShowInchFloat and CheckPlainFloat.
bool CTavoEdit::IsCentimetres() const
{
    const SettingId id = Setting();
    if (IsEdgeMargin(id))
        return IsOn(SettingId::EdgeEraseUnits);
    if (id == SettingId::MisfeedLength)
        return IsOn(SettingId::MisfeedLengthUnits);
    if (IsScanArea(id))
        return IsOn(SettingId::ScanAreaUnits);
    return false;
}

// Decides whether a range message is written with decimals. Scan area and selection figures have
// them in either unit, edge margins and the misfeed length only in centimetres.
bool CTavoEdit::IsMeasurementInMessages() const
{
    const SettingId id = Setting();
    return (IsEdgeMargin(id) && IsOn(SettingId::EdgeEraseUnits)) ||
           (id == SettingId::MisfeedLength && IsOn(SettingId::MisfeedLengthUnits)) || IsScanArea(id) ||
           IsSelectionFigure(id);
}

bool CTavoEdit::HasRange(int& low, int& high) const
{
    return Store().GetRange(Setting(), low, high);
}

void CTavoEdit::ShowText(const std::wstring& text)
{
    // Setting the text makes the control send EN_CHANGE before SetText returns. Without the flag,
    // a value just read from the store would be checked and stored as if the user had typed it.
    m_changeSuppressed = true;
    SetText(text);
    m_changeSuppressed = false;
    // Text set by the code is no edit, so leaving the field afterwards commits nothing.
    m_typed = false;
}

// Only changes what is shown; neither the store nor the values kept for the field follow.
void CTavoEdit::SetValueText(float value)
{
    ShowText(EditInput::FormatDecimal(value, m_decimalSeparator));
}

void CTavoEdit::ShowStoredMeasurement()
{
    // The store holds thousandths, and the conversion to the shown unit comes before the division:
    // 1500 shown thousandths are formatted as 1.5.
    const int shown = EditInput::ShownThousandths(Store().GetValue(Setting()), IsCentimetres());
    ShowText(EditInput::FormatDecimal(shown / 1000.0, m_decimalSeparator));
}

void CTavoEdit::ShowInchFloat()
{
    // m_inchFloat stays in inches, and only the text is converted: 8.5 is shown as 21.59 in
    // centimetres. Switching the unit back and forth therefore adds no rounding to the kept value.
    const float shown = IsOn(SettingId::PageSizeUnits) ? m_inchFloat * EditInput::kCentimetresPerInch : m_inchFloat;
    ShowText(EditInput::FormatDecimal(shown, m_decimalSeparator));
}

// Converts the range in place, so call it once for each range read. The result tells the caller
// that typed values are in centimetres too and must be converted back before they are stored.
bool CTavoEdit::ToShownRange(int& low, int& high) const
{
    const bool centimetres = IsCentimetres();
    if (centimetres) {
        low = EditInput::CentimetreEnd(low);
        high = EditInput::CentimetreEnd(high);
    }
    return centimetres;
}

bool CTavoEdit::NeedsRefresh()
{
    // Set while the field's own write is being passed on. A reload now would reformat a half-typed
    // figure and clear m_typed, and Commit would then be skipped.
    if (m_reloadSuspended)
        return false;
    const bool wasEnabled = IsWindowEnabled(Handle()) != FALSE;
    const bool enabled = Store().IsEnabled(Setting());
    switch (m_kind) {
    case EditKind::WholeNumber:
        m_number = Store().GetValue(Setting());
        ShowText(std::to_wstring(m_number));
        break;
    case EditKind::Measurement:
    case EditKind::Angle:
        ShowStoredMeasurement();
        break;
    case EditKind::PageSize:
        m_inchFloat = Store().GetFloat(Setting());
        ShowInchFloat();
        break;
    case EditKind::Text:
    case EditKind::Code: {
        std::wstring stored;
        Store().GetString(stored, Setting());
        // An equal text is left untouched, which keeps the caret and the selection where they are.
        if (Text() != stored)
            ShowText(stored);
        m_typed = false;
        break;
    }
    }
    bool changed = false;
    if (enabled != wasEnabled) {
        EnableWindow(Handle(), enabled);
        if (m_parent != nullptr)
            InvalidateRect(m_parent, &m_captionArea, TRUE);
        // Only a change of the enabled state is reported; a new value is shown but not counted.
        changed = true;
    }
    SyncDependants();
    return changed;
}

// The caption has no window of its own, so it is drawn on the graphics of the caller and has to
// check the field's visibility itself.
void CTavoEdit::DrawCaption(Gdiplus::Graphics& graphics) const
{
    if (!IsWindowVisible(Handle()))
        return;
    TextStyle style;
    style.color = IsWindowEnabled(Handle()) ? kEnabledText : kDisabledText;
    const float height = static_cast<float>(Scaled(kCaptionHeight));
    if (m_parent != nullptr && (GetWindowLongW(m_parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0) {
        RECT client{};
        GetClientRect(m_parent, &client);
        style.rightToLeft = true;
        // A mirrored parent counts its children's positions from the right edge. With a client
        // width of 400 and a field at 100, the rectangle runs from 0 to 300, so that the caption
        // starts 100 from the right, level with the field.
        const float right = static_cast<float>(client.right - m_editRect.left);
        DrawUiText(graphics, m_caption, Gdiplus::RectF(0.0f, m_captionAt.Y, right, height), style);
        return;
    }
    DrawUiText(graphics, m_caption, Gdiplus::RectF(m_captionAt.X, m_captionAt.Y, kUnboundedWidth, height), style);
}

void CTavoEdit::OnShowWindow(bool show, UINT status)
{
    // The companion is a separate window and has to be shown or hidden along with the field.
    if (m_companion != nullptr && IsWindow(m_companion->Handle()))
        ShowWindow(m_companion->Handle(), show ? SW_SHOW : SW_HIDE);
    CLumoraEdit::OnShowWindow(show, status);
}

void CTavoEdit::ShowMessage(const std::wstring& text)
{
    if (g_director == nullptr)
        return;
    // The box takes the focus from the field. Unblocked, that EN_KILLFOCUS would start Commit in
    // the middle of the check that is reporting the error, and the returning EN_SETFOCUS would
    // overwrite m_folderOnEntry.
    m_notificationsBlocked = true;
    g_director->MessageBox(Handle(), text, nullptr, kErrorStyle);
    m_notificationsBlocked = false;
}

void CTavoEdit::ShowMessageId(UINT stringId)
{
    if (g_director == nullptr)
        return;
    m_notificationsBlocked = true;
    g_director->MessageBoxId(Handle(), stringId, nullptr, kErrorStyle);
    m_notificationsBlocked = false;
}

void CTavoEdit::ShowRangeMessage(int low, int high, bool decimals)
{
    const std::optional<std::wstring> format = Framework::TryLoadText(IDS_ERROR_NUMBER_OUT_OF_RANGE);
    // Without the format text there is no message, but the callers still put the stored value
    // back.
    if (!format)
        return;
    // Measurement ranges are in thousandths, so an upper end of 8500 is reported as 8.5; a whole
    // number's 600 stays 600.
    const double scale = decimals || m_kind == EditKind::Measurement ? 1000.0 : 1.0;
    ShowMessage(EditInput::RangeMessage(*format, m_caption, low / scale, high / scale, decimals, m_decimalSeparator));
}

void CTavoEdit::FocusBack()
{
    SetFocus(Handle());
}

// Stores a value while the user is still typing. The text stays as typed, because NeedsRefresh
// returns at once until the change has been passed on.
void CTavoEdit::StoreLive(int value)
{
    m_reloadSuspended = true;
    Store().SetValue(Setting(), value);
    PropagateChange();
    m_reloadSuspended = false;
}

bool CTavoEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (m_notificationsBlocked || message != WM_COMMAND)
        return CLumoraEdit::OnChildNotify(message, wParam, lParam, result);
    switch (HIWORD(wParam)) {
    case EN_CHANGE:
        // The field takes its changes over: the parent never hears of them.
        if (!m_changeSuppressed)
            OnTextChanged();
        return true;
    case EN_SETFOCUS:
        // The folder to fall back on if the path typed from now on turns out to be unusable.
        if (Setting() == SettingId::SaveToFolder)
            m_folderOnEntry = Text();
        return CLumoraEdit::OnChildNotify(message, wParam, lParam, result);
    case EN_KILLFOCUS:
        // An angle is not committed here, and neither is a field whose text the user has not
        // changed since it was last shown.
        if (m_kind == EditKind::Angle || !m_typed)
            return CLumoraEdit::OnChildNotify(message, wParam, lParam, result);
        // A true result ends the notification here; otherwise it goes on to the base class.
        if (Commit())
            return true;
        return CLumoraEdit::OnChildNotify(message, wParam, lParam, result);
    default:
        return CLumoraEdit::OnChildNotify(message, wParam, lParam, result);
    }
}

void CTavoEdit::OnTextChanged()
{
    m_typed = true;
    const SettingId id = Setting();
    // Lets exactly one change of an edge margin or scan area field pass unchecked, without
    // counting it as typed; the flag clears itself.
    if ((IsEdgeMargin(id) || IsScanArea(id)) && skipNextChange) {
        skipNextChange = false;
        m_typed = false;
        return;
    }
    int low = 0;
    int high = 0;
    // Without a range, low and high stay 0; the choice of the check takes this into account.
    const bool ranged = HasRange(low, high);
    switch (EditInput::LiveCheckFor(m_kind, ranged)) {
    case EditInput::LiveCheck::WholeNumber:
        CheckWholeNumber(low, high);
        break;
    case EditInput::LiveCheck::Measurement:
        CheckMeasurement(low, high);
        break;
    case EditInput::LiveCheck::PlainFloat:
        CheckPlainFloat();
        break;
    case EditInput::LiveCheck::Text:
        CheckText();
        break;
    case EditInput::LiveCheck::None:
        break;
    }
}

void CTavoEdit::CheckWholeNumber(int low, int high)
{
    // Each good figure is stored at once, so the stored value is the last good one. With a range
    // of 1 to 999, typing 1, 12 and 120 stores each of them; a further 0 makes 1200, which brings
    // the message and puts 120 back.
    const EditInput::WholeNumber typed = EditInput::ReadWholeNumber(Text());
    if (!typed.bad && typed.value >= low && typed.value <= high) {
        if (Store().GetValue(Setting()) != typed.value)
            StoreLive(typed.value);
        return;
    }
    ShowRangeMessage(low, high, false);
    ShowText(std::to_wstring(Store().GetValue(Setting())));
    FocusBack();
}

void CTavoEdit::CheckMeasurement(int low, int high)
{
    const std::wstring text = Text();
    // The user may empty the field in order to type a new figure, so an empty text is no error
    // here.
    if (text.empty())
        return;
    const EditInput::DecimalNumber typed = EditInput::ReadMeasurement(text, m_decimalSeparator);
    const SettingId id = Setting();
    if (IsScanArea(id)) {
        // The scan area's range is tested when the field is left.
        m_numberCheckSkipped = typed.bad;
        if (!typed.bad)
            return;
    }
    // The typed value and the range are compared in the unit shown. In centimetres, 2.54 becomes
    // 2540 and is held against the converted ends; only an accepted value is turned back into
    // inches for the store.
    int value = EditInput::ToThousandths(typed.value);
    const bool centimetres = ToShownRange(low, high);
    // A range with equal ends leaves nothing to choose. The text stays as typed and nothing is
    // stored.
    if (low == high) {
        ShowMessageId(IDS_ERROR_INVALID_VALUE);
        return;
    }
    if (typed.bad || value < low || value > high) {
        ShowRangeMessage(low, high, IsMeasurementInMessages() || EditInput::HasFractionalEnd(low, high));
        ShowStoredMeasurement();
        FocusBack();
        return;
    }
    if (centimetres && !IsScanArea(id))
        value = EditInput::InchThousandths(value);
    if (Store().GetValue(id) != value)
        StoreLive(value);
}

// Keeps the size in m_inchFloat and does not write it to the store. There is no range check; an
// unreadable text is replaced by the last good size.
void CTavoEdit::CheckPlainFloat()
{
    const std::wstring text = Text();
    if (text.empty())
        return;
    const EditInput::DecimalNumber typed = EditInput::ReadPlainFloat(text, m_decimalSeparator);
    if (typed.bad) {
        ShowInchFloat();
        ShowMessageId(IDS_ERROR_VALUE_NOT_SUPPORTED);
        FocusBack();
        return;
    }
    const float shown = static_cast<float>(typed.value);
    // With centimetres shown, a typed 21.59 is kept as 8.5.
    m_inchFloat = IsOn(SettingId::PageSizeUnits) ? shown / EditInput::kCentimetresPerInch : shown;
}

void CTavoEdit::CheckText()
{
    const std::wstring text = Text();
    if (text.empty())
        return;
    std::wstring stored;
    Store().GetString(stored, Setting());
    // A forbidden character undoes the whole change: the last stored name comes back, not the
    // typed text without that character.
    if (Setting() == SettingId::BaseFileName && EditInput::HasForbiddenFileNameCharacter(text)) {
        ShowText(stored);
        ShowMessageId(IDS_ERROR_FILENAME_CHARACTERS);
    } else if (EditInput::IsAcceptedText(text, GetACP()) && text != stored &&
               text.find_first_not_of(L' ') != std::wstring::npos) {
        m_reloadSuspended = true;
        Store().SetString(Setting(), text);
        m_reloadSuspended = false;
    }
    // The ancestors are told even when nothing was stored; only an emptied field returns before
    // this. The reload stays suspended so that the typed text survives.
    m_reloadSuspended = true;
    PropagateChange();
    m_reloadSuspended = false;
}

bool CTavoEdit::Commit()
{
    const SettingId id = Setting();
    if (IsScanArea(id)) {
        // During EN_KILLFOCUS this is the window that gets the focus. Leaving for the cancel
        // button, or for another program, where it is null, must not bring up a range error.
        const HWND next = GetFocus();
        if (next != nullptr && static_cast<UINT>(GetDlgCtrlID(next)) != kCancelButtonId)
            CheckNumberOnLeave();
    }
    // Read only after the check above, which may have replaced the text with the stored value.
    std::wstring text = Text();
    switch (m_kind) {
    case EditKind::WholeNumber: {
        const EditInput::WholeNumber typed = EditInput::ReadWholeNumber(text);
        // StoreLive does not touch m_number, so a figure already stored while typing still counts
        // as changed here, and the ancestors are told once more with the reload allowed.
        const bool changed = typed.value != m_number;
        m_number = typed.value;
        if (changed && !typed.bad) {
            int low = 0;
            int high = 0;
            if (!HasRange(low, high) || (typed.value >= low && typed.value <= high))
                Store().SetValue(id, typed.value);
        }
        // Whatever was typed, the field ends up showing what the store holds; a figure that is
        // unreadable or out of range thus disappears.
        m_number = Store().GetValue(id);
        ShowText(std::to_wstring(m_number));
        if (changed)
            PropagateChange();
        return false;
    }
    case EditKind::Measurement: {
        int low = 0;
        int high = 0;
        // Only edge margins and scan area figures are written here. Any other measurement, and an
        // empty text, just falls back to the stored value.
        if (!text.empty() && (IsEdgeMargin(id) || IsScanArea(id)) && HasRange(low, high)) {
            const EditInput::DecimalNumber typed = EditInput::ReadMeasurement(text, m_decimalSeparator);
            const int value = EditInput::ToThousandths(typed.value);
            const bool centimetres = ToShownRange(low, high);
            if (!typed.bad && value >= low && value <= high)
                Store().SetValue(id, centimetres ? EditInput::InchThousandths(value) : value);
        }
        ShowStoredMeasurement();
        return true;
    }
    case EditKind::PageSize: {
        // Rounded through a float, as the value kept from it is.
        const auto typed = static_cast<float>(EditInput::ReadPlainFloat(text, m_decimalSeparator).value);
        // Only tidies the text. The typed size is already in the shown unit, so it is formatted
        // without conversion, and CheckPlainFloat has kept it in inches.
        ShowText(EditInput::FormatDecimal(typed, m_decimalSeparator));
        return true;
    }
    case EditKind::Code: {
        std::wstring stored;
        Store().GetString(stored, id);
        // Tested only on leaving, as the digits arrive one by one and a shorter code is normal
        // until then.
        if (!EditInput::IsFourDigitCode(text)) {
            ShowMessageId(IDS_ERROR_PIN_FOUR_DIGITS);
            ShowText(stored);
            return false;
        }
        if (text != stored) {
            Store().SetString(id, text);
            PropagateChange();
        }
        m_typed = false;
        return false;
    }
    case EditKind::Text: {
        if (id == SettingId::BaseFileName) {
            std::wstring stored;
            Store().GetString(stored, id);
            // The name was stored while typing, so the stored text is taken, without its leading
            // blanks. Two blanks before a name erase two characters; with blanks only, the search
            // finds nothing and the smaller value, the size, erases all.
            stored.erase(0, std::min(stored.size(), stored.find_first_not_of(L' ')));
            Store().SetString(id, stored);
            if (stored.empty()) {
                m_typed = false;
                return true;
            }
            text = stored;
        }
        // Has to come before the comparison with the store, since it may replace the text with the
        // checked path or with the earlier folder.
        if (id == SettingId::SaveToFolder)
            CommitFolder(text);
        std::wstring stored;
        Store().GetString(stored, id);
        if (text != stored) {
            Store().SetString(id, text);
            PropagateChange();
        }
        // Read back after the write, so that the field shows what the store actually kept.
        Store().GetString(stored, id);
        ShowText(stored);
        return false;
    }
    case EditKind::Angle:
        return false;
    }
    return false;
}

void CTavoEdit::CommitFolder(std::wstring& text)
{
    if (const std::optional<std::wstring> checked = EditInput::CheckFolderPath(text)) {
        text = *checked;
        return;
    }
    ShowMessageId(IDS_ERROR_SAVE_FOLDER_PATH);
    // Still the folder from before the edit: EN_SETFOCUS is not handled while the message box is
    // up.
    text = m_folderOnEntry;
}

void CTavoEdit::CheckNumberOnLeave()
{
    int low = 0;
    int high = 0;
    const std::wstring text = Text();
    if (m_numberCheckSkipped || !HasRange(low, high) || text.empty())
        return;
    int value = EditInput::ToThousandths(EditInput::ReadMeasurement(text, m_decimalSeparator).value);
    const bool centimetres = IsOn(SettingId::ScanAreaUnits);
    // Whole hundredths of a centimetre.
    const auto toCentimetres = [](int end) {
        // For an end of 1005: 1005 * 2.54 / 10 is 255.27, rounded to 255, which gives 2550, or
        // 2.55 centimetres.
        return EditInput::AddHalfAndTruncate(
            static_cast<float>(std::lround(static_cast<float>(end) * EditInput::kCentimetresPerInch / 10.0f)) * 10.0f);
    };
    if (centimetres) {
        low = toCentimetres(low);
        high = toCentimetres(high);
    }
    if (value >= low && value <= high) {
        if (Store().GetValue(Setting()) != value) {
            if (centimetres)
                value = EditInput::AddHalfAndTruncate(
                    static_cast<float>(std::lround(value / EditInput::kCentimetresPerInch / 10.0f)) * 10.0f);
            StoreLive(value);
        }
        return;
    }
    // The scan area's range error appears here and not while typing, so a figure may pass through
    // values outside the range on its way.
    ShowRangeMessage(low, high, true);
    ShowStoredMeasurement();
    FocusBack();
}

bool CTavoEdit::PreTranslateMessage(MSG& message)
{
    if (message.hwnd == Handle()) {
        // A character other than a digit or backspace enters the code as 0: a typed x becomes 0.
        // Text that arrives without WM_CHAR, as from the context menu's Paste, is left to the test
        // in Commit.
        if (m_kind == EditKind::Code && message.message == WM_CHAR && message.wParam != VK_BACK &&
            (message.wParam < L'0' || message.wParam > L'9'))
            message.wParam = L'0';
        // Caught as a key press, before Return or Tab can move the focus or press a button;
        // returning true uses up the key, so the user stays in the field.
        if (Setting() == SettingId::SaveToFolder && message.message == WM_KEYDOWN &&
            (message.wParam == VK_RETURN || message.wParam == VK_TAB) && m_typed &&
            !EditInput::CheckFolderPath(Text())) {
            ShowMessageId(IDS_ERROR_SAVE_FOLDER_PATH);
            ShowText(m_folderOnEntry);
            // CheckText may already have stored parts of the unusable path while it was typed, so
            // the store has to be set back as well as the text.
            Store().SetString(Setting(), m_folderOnEntry);
            FocusBack();
            return true;
        }
    }
    return CLumoraEdit::PreTranslateMessage(message);
}
