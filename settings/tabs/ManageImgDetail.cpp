// The Manage Images tab of the after-scan panel: works on the selection areas of the current page, each of
// which becomes a final image. New and delete selection, rotate, straighten by slider or by a typed angle
// confirmed with Apply, the selection's figures (which follow a drag live), and Save as Scan Area. The
// selection record itself is the viewer's; this page reaches it through settings, the host and the bus.
#include "settings/tabs/AngleText.h"
#include "settings/tabs/DetailTabs.h"
#include "settings/tabs/RowsTab.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/dialogs/LumoraMessageDlg.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/ScanShortcut.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <cwchar>

namespace {

using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;

// These ids go to the controls when BuildRows creates them. Clicks are matched by window handle in
// CRowsTab::OnCommand, not by these numbers.
constexpr UINT kNewSelectionId = 1022;
constexpr UINT kDeleteSelectionId = 1023;
constexpr UINT kRotateLeftId = 1079;
constexpr UINT kRotateRightId = 1110;
constexpr UINT kStraightenId = 1860;
constexpr UINT kApplyId = 1864;
constexpr UINT kSaveAsScanAreaId = 1882;
constexpr UINT kXId = 1877;
constexpr UINT kYId = 1878;
constexpr UINT kWidthId = 1879;
constexpr UINT kHeightId = 1880;
constexpr int kRotateCaptionAbove = 24;
constexpr int kApplyBelowSlider = 35;
constexpr int kRightToLeftCaptionInset = 33;
constexpr float kRotatePoints = 10.0f;
// Up to and including this resolution a selection can be saved as a scan area from any source.
// Above it, source 1 is refused in UpdateControls.
constexpr int kHighResolution = 300;
constexpr int kFlatbedSource = 1;
// Divisor for two values kept in thousandths: the straighten angle, where 2500 is 2.5 degrees, and
// the viewer scale, where 500 is one half.
constexpr float kPerMille = 1000.0f;

// Names the after-scan layout outright instead of asking Kind(), so this page's rows keep the same
// places whatever panel kind the constructor was given.
Placement After(double column, double row, double width)
{
    return {LayoutKind::DetailTabAfterScan, column, row, width};
}

// Buttons, slider and number fields are made in BuildRows and owned by CRowsTab; this class keeps
// plain pointers to them. UpdateControls is the one place that rereads the four figures and
// decides which buttons are enabled, and nearly every notice ends there. Its pointers are used
// unchecked, so it must not run before BuildRows.
class CManageImgDetail final : public CRowsTab
{
public:
    CManageImgDetail(CWnd& panel, int panelKind) : CRowsTab(panel, panelKind), m_separator(UserDecimalSeparator()) {}
    // The rotate buttons are members and not in the lists that CRowsTab empties, so their windows
    // are destroyed here. This body runs before the base destructor, which takes down the
    // remaining rows.
    ~CManageImgDetail() override
    {
        m_rotateRight.DestroyWindow();
        m_rotateLeft.DestroyWindow();
    }

    void Show(bool show) override
    {
        // The flag is cleared before the base class shows the page, so code that runs during the
        // showing already reads 0. Hiding the page leaves the flag alone.
        if (show)
            g_settings->SetValue(SettingId::ViewerClosed, 0);
        CDetailTab::Show(show);
    }

    // The tab header shows no summary for this page.
    void UpdateSummary() override { m_summary.clear(); }

protected:
    // Rows are given as fractions, so 5.6 lies between the fifth and sixth row steps of the
    // layout. Controls come first, then tooltips, painted captions and click actions, because
    // those three record the pointers and skip a null one without a word.
    void BuildRows() override
    {
        m_newSelection = KeepButton(CreateImageButton(this, Framework::LoadText(IDS_CREATE_NEW_SELECTION),
                                                      IDB_NEW_SELECTION_ICON, kNewSelectionId, After(0, 0.2, 0)));
        m_deleteSelection =
            KeepButton(CreateImageButton(this, Framework::LoadText(IDS_DELETE_SELECTION), IDB_DELETE_SELECTION_ICON,
                                         kDeleteSelectionId, After(0, 1.0, 0)));
        // Only the corner of this rectangle is used; the image button is given no width or height
        // from the layout.
        const LayoutRect left = GetControlLayout(After(0, 2.4, 0));
        m_rotateLeft.Create(Handle(), kRotateLeftId, IDB_ROTATE_LEFT_BUTTON, false, {left.x, left.y});
        // The Rotate caption is no control: OnPaint draws it. Only its corner is kept here, a
        // scaled 24 pixels above the top of the button row.
        const LayoutRect captionAt = GetControlLayout(After(0, 2.4, 1));
        m_rotateCaption = {static_cast<float>(captionAt.x),
                           static_cast<float>(captionAt.y - Scaled(kRotateCaptionAbove))};
        const LayoutRect right = GetControlLayout(After(1, 2.4, 1));
        m_rotateRight.Create(Handle(), kRotateRightId, IDB_ROTATE_RIGHT_BUTTON, false, {right.x, right.y});

        // The factory also fills in m_angleEdit, the field for the typed angle. Nothing else
        // assigns it, and Apply depends on it.
        m_straighten = Keep(CreateBoundSlider(this, Framework::LoadText(IDS_STRAIGHTEN), SettingId::StraightenAngle,
                                              kStraightenId, m_angleEdit, After(0, 3.9, 3)));
        // Apply has no layout place of its own and is set from the slider's rectangle. With a
        // slider at x 20, 200 wide, and an offset of 60, its left edge is 20 + 200 - 60 = 160. It
        // takes the slider's height and sits a scaled 35 pixels below the slider's top.
        const LayoutRect slider = GetControlLayout(After(0, 3.9, 3));
        m_apply = KeepButton(std::make_unique<CLumoraButton>());
        m_apply->Create(Handle(), kApplyId, Framework::LoadText(IDS_APPLY), ButtonKind::Secondary,
                        {slider.x + slider.width - Metric(MetricId::ManageImagesApplyOffset),
                         slider.y + Scaled(kApplyBelowSlider), Metric(MetricId::ManageImagesApplyWidth),
                         slider.height});

        const auto figure = [&](UINT captionId, SettingId setting, UINT id, double column, double row) {
            return Keep(
                CreateBoundNumberEdit(this, Framework::LoadText(captionId), setting, id, After(column, row, 4)));
        };
        m_x = figure(IDS_SCAN_AREA_X, SettingId::SelectionX, kXId, 0, 5.6);
        m_y = figure(IDS_SCAN_AREA_Y, SettingId::SelectionY, kYId, 3, 5.6);
        m_width = figure(IDS_WIDTH, SettingId::SelectionWidth, kWidthId, 0, 6.5);
        m_height = figure(IDS_HEIGHT, SettingId::SelectionHeight, kHeightId, 3, 6.5);
        m_saveAsScanArea =
            KeepButton(CreateButton(this, ButtonKind::Secondary, Framework::LoadText(IDS_SAVE_AS_SCAN_AREA),
                                    kSaveAsScanAreaId, After(4, 7.2, 5)));

        // These calls only note control and text. CRowsTab::OnInitDialog attaches them once
        // BuildRows has returned, so a tooltip added later would not appear.
        AddTooltip(m_newSelection, IDS_TIP_ADD_SELECTION);
        AddTooltip(m_deleteSelection, IDS_TIP_REMOVE_SELECTION);
        AddTooltip(&m_rotateLeft, IDS_TIP_ROTATE_LEFT);
        AddTooltip(&m_rotateRight, IDS_TIP_ROTATE_RIGHT);
        AddTooltip(m_straighten, IDS_TIP_STRAIGHTEN);
        AddTooltip(m_apply, IDS_TIP_APPLY_ANGLE);
        AddTooltip(m_saveAsScanArea, IDS_TIP_SAVE_AS_SCAN_AREA);
        PaintCaptionOf(m_straighten);
        for (const CTavoEdit* edit : {m_x, m_y, m_width, m_height})
            PaintCaptionOf(edit);

        // The final true makes Enter on the focused button run the action as well. Only the new
        // and delete buttons ask for it.
        OnClick(
            m_newSelection, [this] { OnCreateNewSelection(); }, true);
        OnClick(
            m_deleteSelection, [this] { OnDeleteSelection(); }, true);
        OnClick(&m_rotateLeft, [this] { Rotate(Quelto::RotateDirection::Left); });
        OnClick(&m_rotateRight, [this] { Rotate(Quelto::RotateDirection::Right); });
        OnClick(m_apply, [this] { OnApplyStraighten(); });
        OnClick(m_saveAsScanArea, [this] { OnSaveAsScanArea(); });
    }

    // True is returned once for each change in the number of areas, since the new count is stored
    // at the same time. The stored count starts at 0, so the first call on a page with areas
    // reports a change. The base version is not called: this page sets no refresh order, so there
    // it would have nothing to reread.
    bool NeedsRefresh() override
    {
        const int count = g_images->GetProperty(ImageProperty::SelectionAreaCount);
        const bool changed = count != m_lastAreaCount;
        m_lastAreaCount = count;
        SyncEach({m_straighten});
        UpdateControls();
        return changed;
    }

    void OnUpdate(int settingId) override
    {
        // A new angle has to show in the viewer at once, hence the broadcast before this page's
        // own controls are brought up to date.
        if (settingId == static_cast<int>(SettingId::StraightenAngle)) {
            Broadcast(Notice::PaintViewerNow);
            // Save as Scan Area follows the angle at once.
            UpdateControls();
        }
        UpdateSummary();
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void OnMessage(Notice code, int argument) override
    {
        // Before the rows exist the control pointers are null, and the handlers below use them
        // without a check.
        if (!IsBuilt())
            return;
        switch (code) {
        case Notice::CurrentShortcutChanged:
            Sync();
            UpdateSummary();
            break;
        case Notice::Resync:
        case Notice::PagePropertiesChanged:
            Sync();
            break;
        case Notice::PageImageChanged:
            OnPageImageChanged(argument);
            break;
        // The argument is the id of the setting that changed. The four figures matter because
        // UpdateControls rereads them, the angle because anything but 0 rules out Save as Scan
        // Area. Other settings are ignored here.
        case Notice::SettingChanged:
            switch (static_cast<SettingId>(argument)) {
            case SettingId::SelectionX:
            case SettingId::SelectionY:
            case SettingId::SelectionWidth:
            case SettingId::SelectionHeight:
            case SettingId::StraightenAngle:
                UpdateControls();
                break;
            default:
                break;
            }
            break;
        // Sent while a drag is under way, when the stored figures do not yet hold the rectangle on
        // screen. The live one is read instead.
        case Notice::SelectionFiguresChanged:
            ShowLiveFigures();
            break;
        default:
            break;
        }
    }

    void OnPaint() override
    {
        // The base class must paint first: its BeginPaint and EndPaint pair validates the window.
        // The Rotate caption then goes on top through a separate GetDC, which is not clipped to
        // the region that was being repainted.
        CRowsTab::OnPaint();
        const HDC dc = GetDC(Handle());
        {
            // The braces end the paint scope before ReleaseDC gives back the device context it
            // draws on.
            CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
            TextStyle style;
            style.points = kRotatePoints;
            scope.Graphics().SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
            // The width of 10000 is simply more than any caption needs, so the text is not cut or
            // wrapped whatever the translation.
            Gdiplus::RectF at(m_rotateCaption.X, m_rotateCaption.Y, 10000.0f, static_cast<float>(Scaled(20)));
            // On a mirrored page the stored x is not used. The rectangle runs from 0 to the
            // client's right edge less the inset: at a scale of 1, a client 400 wide gives a
            // rectangle 367 wide, and the text is set to run from right to left.
            if ((GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0) {
                RECT client{};
                GetClientRect(Handle(), &client);
                style.rightToLeft = true;
                at = {0.0f, m_rotateCaption.Y, static_cast<float>(client.right - Scaled(kRightToLeftCaptionInset)),
                      static_cast<float>(Scaled(20))};
            }
            DrawUiText(scope.Graphics(), Framework::LoadText(IDS_ROTATE), at, style);
        }
        ReleaseDC(Handle(), dc);
    }

private:
    // Only a replaced image rereads the straighten slider too. A change of geometry refreshes the
    // figures and button states and leaves the slider as it is.
    void OnPageImageChanged(int argument)
    {
        if (argument == Quelto::NoticeArg::PageImageReplaced) {
            UpdateControls();
            SyncEach({m_straighten});
        } else if (argument == static_cast<int>(SettingId::SelectionX)) {
            SyncEach({m_width});
        } else if (argument == static_cast<int>(SettingId::SelectionY)) {
            SyncEach({m_height});
        } else if (argument == static_cast<int>(SettingId::SelectionGeometry)) {
            UpdateControls();
        }
    }

    // As the adjustments strip's rotate buttons do.
    void Rotate(Quelto::RotateDirection direction)
    {
        // The host turns the image before the notice goes out, so whoever rereads the page on
        // hearing it finds the turned one. The argument is the one on which OnPageImageChanged
        // rereads figures, buttons and slider.
        g_host->Rotate(direction);
        Broadcast(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
    }

    void UpdateControls()
    {
        SyncEach({m_x, m_y, m_width, m_height});
        // All of these must hold at once. At an angle of 0 and with nothing blocked, resolution
        // 300 on source 1 is allowed, 600 on source 1 is not, and 600 on another source is. A
        // stored angle of 500, half a degree, refuses it in every case.
        const bool saveAllowed = !g_settings->IsScanAreaSaveBlocked() &&
                                 g_settings->GetValue(SettingId::StraightenAngle) == 0 &&
                                 !g_host->IsPageProcessingOff() && !g_host->IsPageProcessingBlocked() &&
                                 (g_settings->GetValue(SettingId::Resolution) <= kHighResolution ||
                                  g_settings->GetValue(SettingId::Source) != kFlatbedSource);
        // While pages are selected, all four buttons go off, including Save as Scan Area when its
        // own conditions hold. The rotate buttons, the slider and the figures are not touched.
        const bool pagesPicked = AnyPageSelected();
        m_newSelection->EnableButton(!pagesPicked);
        m_deleteSelection->EnableButton(!pagesPicked);
        m_apply->EnableButton(!pagesPicked);
        m_saveAsScanArea->EnableButton(!pagesPicked && saveAllowed);
        // Repaints the buttons now instead of when the message queue runs empty, so their new
        // state does not lag behind a run of notices.
        for (const CLumoraButton* button : {m_newSelection, m_deleteSelection, m_apply, m_saveAsScanArea})
            UpdateWindow(button->Handle());
    }

    // The figures of the rectangle being dragged, shown without storing them.
    void ShowLiveFigures()
    {
        Quelto::PixelRect rect{};
        g_settings->GetRectValue(rect, SettingId::LiveSelectionRect);
        // Viewer pixels for one unit of the figures: scan pixels per unit times the viewer's
        // scale. With 300 pixels per unit and a viewer scale of 500 this is 150, so a rectangle
        // starting at x 75 shows 0.5.
        const float scale = static_cast<float>(g_settings->GetValue(SettingId::ScanPixelsPerUnit)) *
                            (static_cast<float>(g_images->GetProperty(ImageProperty::ViewerScale)) / kPerMille);
        // Either factor can be 0, and the divisions below would then give no usable number. The
        // figures already shown stay.
        if (scale == 0.0f)
            return;
        m_x->SetValueText(static_cast<float>(rect.x) / scale);
        m_y->SetValueText(static_cast<float>(rect.y) / scale);
        m_width->SetValueText(static_cast<float>(rect.width) / scale);
        m_height->SetValueText(static_cast<float>(rect.height) / scale);
    }

    void OnCreateNewSelection()
    {
        // Every page is deselected first and a single notice follows, so listeners see the
        // finished state and not one step for each page. Sync then rereads this page, where the
        // buttons depend on the page selection.
        const int count = g_host->GetPageCount();
        for (int i = 0; i < count; ++i)
            g_host->SetPageSelected(i, false);
        Broadcast(Notice::PageActionFinished, Quelto::NoticeArg::AllPagesDeselected);
        Sync();
    }

    // With several areas the current one goes without a question. The last one is deleted only
    // after a Yes, and with none there is nothing to delete. In each case AfterDeleteSelection is
    // called at the end, even when the user answered No.
    void OnDeleteSelection()
    {
        const int areas = g_images->GetProperty(ImageProperty::SelectionAreaCount);
        if (areas > 1) {
            // The deletion comes before the notices, because listeners reread counts and figures
            // when they hear them.
            g_host->DeleteSelection();
            Broadcast(Notice::Resync);
            Broadcast(Notice::PageListChanged);
            Broadcast(Notice::PageImageChanged);
            Sync();
        } else if (areas == 1) {
            const std::wstring title = Framework::LoadText(IDS_CONFIRM_DELETE);
            if (g_director->MessageBoxId(Handle(), IDS_ASK_DELETE_LAST_SELECTION, title.c_str(),
                                         MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                g_host->DeleteSelection();
                Broadcast(Notice::Resync);
                Broadcast(Notice::PageImageChanged);
                // Sent only on this branch: it tells listeners that the page has no selection area
                // left, which the other notices do not say.
                Broadcast(Notice::PageActionFinished, Quelto::NoticeArg::LastSelectionAreaRemoved);
                Broadcast(Notice::PageListChanged);
                Sync();
            }
            // The page may have gone with its last area and the tab with it: no focus to a hidden button.
            if (IsWindowVisible(m_deleteSelection->Handle()) && IsWindowEnabled(m_deleteSelection->Handle()))
                SetFocus(m_deleteSelection->Handle());
        }
        g_host->AfterDeleteSelection();
    }

    // Low, high and the typed value are all in thousandths of a degree. With a range of -10000 to
    // 10000, a typed 2.5 becomes 2500 and is stored, while 12 becomes 12000, brings up the range
    // message and puts the stored angle back in the field.
    void OnApplyStraighten()
    {
        int low = 0;
        int high = 0;
        // Without a range nothing can be checked, so the typed text stays and nothing is stored.
        if (!g_settings->GetRange(SettingId::StraightenAngle, low, high))
            return;
        const AngleText typed = ReadAngleText(m_angleEdit->Text(), m_separator);
        if (typed.kind == AngleText::Kind::Angle && typed.thousandths >= low && typed.thousandths <= high) {
            // An unchanged angle is not written again. Slider and field are still synced below, as
            // the field may hold the number just as it was typed.
            if (g_settings->GetValue(SettingId::StraightenAngle) != typed.thousandths)
                g_settings->SetValue(SettingId::StraightenAngle, typed.thousandths);
            m_straighten->Sync();
            m_angleEdit->Sync();
            UpdateUpward(static_cast<int>(SettingId::StraightenAngle));
            return;
        }
        // An empty entry is no error: it gets no message, but the stored angle is shown again as
        // after a wrong one.
        if (typed.kind != AngleText::Kind::Nothing)
            ShowRangeMessage(low, high);
        ShowStoredAngle();
        SetFocus(Handle());
    }

    // Translations may name the setting before or after the limits, and the arguments must follow
    // the order of the placeholders or Format would read a number as a string. A format without %s
    // gives npos for the name, which is never smaller, so the limits go first. Limits are shown in
    // whole degrees: 15000 becomes 15.
    void ShowRangeMessage(int low, int high)
    {
        const std::wstring format = Framework::LoadText(IDS_ERROR_NUMBER_OUT_OF_RANGE);
        const std::wstring caption = Framework::LoadText(IDS_STRAIGHTEN);
        const std::size_t name = format.find(L"%s");
        const std::size_t number = format.find(L"%d");
        const std::wstring text = name < number
                                      ? TarnUtils::Format(format.c_str(), caption.c_str(), low / 1000, high / 1000)
                                      : TarnUtils::Format(format.c_str(), low / 1000, high / 1000, caption.c_str());
        g_director->MessageBox(Handle(), text, nullptr, MB_OK | MB_ICONERROR);
    }

    void ShowStoredAngle()
    {
        // A stored 2500 gives "2.50", and with a comma as separator "2,50", the form that
        // ReadAngleText is asked to read back with the same separator.
        const float degrees = static_cast<float>(g_settings->GetValue(SettingId::StraightenAngle)) / kPerMille;
        std::wstring text = TarnUtils::Format(L"%0.2f", static_cast<double>(degrees));
        if (const std::size_t dot = text.find(L'.'); dot != std::wstring::npos)
            text.replace(dot, 1, m_separator);
        // The flag must be set before the text, because SetWindowTextW raises the field's change
        // notification while the call is still running.
        m_angleEdit->skipNextChange = true;
        SetWindowTextW(m_angleEdit->Handle(), text.c_str());
    }

    void OnSaveAsScanArea()
    {
        // The shortcut is read only after the save, so the message names the one that is current
        // once saving is done. The name is copied into a string of its own because Format needs it
        // null-terminated.
        g_shortcuts->SaveSelectionAsScanArea();
        Quelto::CShortcutSettings record;
        g_shortcuts->GetCurrentShortcut(record);
        const std::wstring name(record.DisplayName());
        CLumoraMessageDlg message(TarnUtils::Format(Framework::LoadText(IDS_SCAN_AREA_SAVED).c_str(), name.c_str()),
                                  MB_ICONINFORMATION);
        message.DoModal(Handle());
    }

    // Read once at construction and used both for reading and for showing the angle, so the two
    // agree. A change of the user's regional settings does not reach a page that already exists.
    std::wstring m_separator;
    // Plain pointers, null until BuildRows has run. The controls belong to CRowsTab's lists and
    // live until its destructor.
    CLumoraButton* m_newSelection = nullptr;
    CLumoraButton* m_deleteSelection = nullptr;
    CLumoraImgButton m_rotateLeft;
    CLumoraImgButton m_rotateRight;
    Gdiplus::PointF m_rotateCaption;
    CTavoSliderCtrl* m_straighten = nullptr;
    CTavoEdit* m_angleEdit = nullptr;
    CLumoraButton* m_apply = nullptr;
    CTavoEdit* m_x = nullptr;
    CTavoEdit* m_y = nullptr;
    CTavoEdit* m_width = nullptr;
    CTavoEdit* m_height = nullptr;
    CLumoraButton* m_saveAsScanArea = nullptr;
    // The number of areas at the last NeedsRefresh, which is the only method that reads or writes
    // it.
    int m_lastAreaCount = 0;
};

} // namespace

// The page class is local to this file, so this function is how a panel gets one.
std::unique_ptr<CDetailTab> MakeManageImgDetail(CWnd& panel, int panelKind)
{
    return std::make_unique<CManageImgDetail>(panel, panelKind);
}
