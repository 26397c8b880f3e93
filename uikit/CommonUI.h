// The layout metrics and the typeface of the user-interface language.
//
// Every window is built in code and laid out from numbers that depend on the language, since translated
// texts differ in length. Quelto::ICommonUI answers a metric by id and names the language's face; one object
// is made from the host's UI language when the instance starts and kept in the service pointer g_commonUI
// (uikit/Services.h). Every metric is given for 96 dots per inch and comes back scaled to ScreenDpi, read at
// each call, except MetricId::FrameGrey, a grey level. Ids outside 1 to 217 give 0. Nothing caches answers.
//
// ScreenDpi is process-wide: the screen's horizontal dots per inch, 96 until a window that lays itself out
// reads the screen (RefreshScreenDpi) when it is constructed. Scaled (n) is n * ScreenDpi / 96 in integers,
// truncated toward zero: the one scaling rule for every size of the user interface. Any thread may read and
// set it (the progress and busy dialogs set it on their own threads).
#pragma once

#include <windows.h>

#include <memory>
#include <string>

// The metric ids, named for the windows that read them. The values are the ids themselves.
enum class MetricId : int
{
    // Shared by every borderless window.
    FrameGrey = 1,        // grey level 180 of frames and separator lines; not scaled
    ButtonBandHeight = 2, // the white band at the bottom that holds the buttons
    CaptionHeight = 3,    // the caption strip at the top, by which the window is dragged

    // Main window geometry.
    MainSurfaceWidth = 4,
    MainHeadingHeight = 5,
    MainPanelHeight = 6,
    DetailPanelWidth = 7,
    WideDetailPanelWidth = 8,
    MainPanelTop = 9,      // MainHeadingHeight + CaptionHeight
    DetailPanelX = 10,     // MainSurfaceWidth - 2 - DetailPanelWidth
    WideDetailPanelX = 11, // MainSurfaceWidth - 2 - WideDetailPanelWidth
    NavButtonHeight = 12,
    NavButtonWidth = 13,
    NavButtonTop = 14,            // CaptionHeight + S(15)
    DetailPanelContentX = 15,     // DetailPanelX + S(30)
    WideDetailPanelContentX = 16, // WideDetailPanelX + S(30)
    MainSurfaceHeight = 17,       // panel, heading, caption and button band
    ShortcutAreaWidth = 18,       // DetailPanelX - 2
    ShortcutAreaHeight = 19,      // MainPanelHeight + MainHeadingHeight
    ShortcutAreaTop = 20,         // CaptionHeight
    ShortcutAreaLeft = 21,
    ViewerWidth = 22,
    ViewerHeight = 23,     // ShortcutAreaHeight
    ViewerTop = 24,        // CaptionHeight
    ViewerLeft = 25,       // MainSurfaceWidth - S(12) - WideDetailPanelWidth - ViewerWidth
    ThumbStripRight = 26,  // MainSurfaceWidth - 4
    ThumbStripLeft = 27,   // ViewerLeft - 4 - S(12)
    ThumbStripHeight = 28, // ShortcutAreaHeight
    ThumbnailSize = 29,
    ThumbStripTop = 30, // CaptionHeight
    ThumbStripLeftWithoutViewer = 31,
    MessageBoxNarrowButtonWidth = 32, // also the Yes / No buttons' width
    MainButtonHeight = 33,
    MainImageButtonHeight = 34,
    Unused35 = 35,
    Unused36 = 36,

    // Device picker.
    DevicePickerWidth = 37,
    DevicePickerHeight = 38,

    RolloutHeaderHeight = 39,

    // Progress dialog.
    ProgressWidth = 40,
    ProgressHeight = 41,
    ProgressHeaderHeight = 42,

    // Scan Shortcut name dialog.
    ShortcutNameWidth = 43,
    ShortcutNameHeight = 44,

    // Custom page-size dialog.
    PageSizeWidth = 45,
    PageSizeHeight = 46,

    // Prompt for changed shortcuts.
    PromptWidth = 47,
    PromptHeight = 48,

    MessageBoxHeight = 49,
    ControlHeight = 50, // every laid-out control; also the title labels of several dialogs

    // Control layout of the detail tabs (both detail panels).
    DetailTabX = 51,
    DetailTabX1 = 52,
    DetailTabX2 = 53,
    DetailTabRowPitch = 54,
    DetailTabTop = 55,
    DetailTabWidth = 56,
    DetailTabWidth1 = 57,
    DetailTabWidth2 = 58,

    // Control layout of the basic settings body.
    SettingsBodyX = 59,
    SettingsBodyX1 = 60,
    SettingsBodyWidth = 61,
    SettingsBodyRow0 = 62,
    SettingsBodyRow1 = 63,
    SettingsBodyRow2 = 64,
    SettingsBodyRow3 = 65,
    SettingsBodyRow4 = 66,
    SettingsBodyRow5 = 67,

    // Control layout of the adjustments strip.
    AdjustmentsX = 68,
    AdjustmentsX1 = 69,
    AdjustmentsX2 = 70,
    AdjustmentsWidth = 71,
    AdjustmentsWidth1 = 72,
    AdjustmentsWidth2 = 73,
    AdjustmentsRow0 = 74,
    AdjustmentsRow1 = 75,
    AdjustmentsRow2 = 76,
    AdjustmentsRow3 = 77,
    AdjustmentsRow4 = 78,
    AdjustmentsRow5 = 79,

    // Control layout inside an open rollout.
    RolloutX = 80,
    RolloutX1 = 81,
    RolloutX2 = 82,
    RolloutWidth = 83,
    RolloutWidth1 = 84,
    RolloutTop = 85,
    RolloutRowPitch = 86,
    RolloutButtonRow = 87, // the OK / Cancel row

    // Control layout of the Scan Shortcut name dialog's combo box.
    ShortcutNameComboX = 88,
    ShortcutNameComboY = 89,

    MessageBoxWidth = 90, // also the progress dialog in job-reservation mode

    // Control layout of the custom page-size dialog.
    PageSizeFieldWidth = 91,
    PageSizeFieldX = 92,
    PageSizeRow0 = 93,
    PageSizeRow1 = 94,
    PageSizeRow2 = 95,

    DevicePickerSelectWidth = 96,
    DialogButtonWidth = 97,
    ShortcutNewButtonWidth = 98,

    // Main window buttons.
    MainSaveButtonWidth = 99,
    MainExitButtonWidth = 100,
    MainBackButtonWidth = 101,

    PageSizeTitleX = 102,
    DevicePickerSelectX = 103,
    DevicePickerCancelX = 104,
    MainSaveButtonStep = 105,
    MainBackButtonStep = 106,
    PageSizeCaptionX = 107,
    ShortcutModifiedX = 108,
    Zero109 = 109, // 0 in every language
    Zero110 = 110,
    Zero111 = 111,
    PlaceholderTitleFontHeight = 112,
    PlaceholderTextFontHeight = 113,
    ShortcutNameOkWidth = 114,

    // Message box buttons.
    MessageBoxRetryOffset = 115,
    MessageBoxRetryWidth = 116,
    MessageBoxLastButtonOffset = 117,
    MessageBoxOkOffset = 118,

    RolloutWidth2 = 119,
    ProgressCancelWidth = 120,
    ProgressCancelOffset = 121,
    MessageBoxHeadingSpace = 122,
    MainHeadingWidth = 123,
    MainSubheadingWidth = 124,
    NavMoreTextX = 125,
    NavLessTextX = 126,
    ViewerCaptionX = 127,
    FixCloseExtraWidth = 128,
    ViewerHintTextX = 129,
    ViewerHintWidth = 130,
    ProgressButtonHeight = 131,
    FixCloseButtonWidth = 132,
    FixButtonOffset = 133,
    RolloutWidth3 = 134,
    Unused135 = 135,
    CloseButtonOffset = 136,
    PageSizeOkX = 137,
    PageSizeCancelX = 138,
    ComboCaptionFitWidth = 139,
    CheckBoxCaptionFitWidth = 140,
    RolloutWidth4 = 141,
    RolloutWidth5 = 142,
    ShortcutModifiedWidth = 143,
    DetailTabWidth3 = 144,
    Unused145 = 145,
    ManageImagesApplyWidth = 146,
    ManageImagesApplyOffset = 147,

    // Multipick dialog.
    MultiPickNoticeWidth = 148,
    MultiPickNoticeHeight = 149,
    MultiPickContinueOffset = 150,
    MultiPickContinueWidth = 151,
    MultiPickStopWidth = 152,
    MultiPickStopOffset = 153,
    MultiPickOkWidth = 154,
    MultiPickRecoveryWidth = 155,
    MultiPickRecoveryHeight = 156,
    MultiPickPagesCaptionWidth = 157, // MultiPickRecoveryWidth - S(a width of the language's own)
    MultiPickMessageHeight = 158,

    DetailTabWidth4 = 159,
    DetailTabWidth5 = 160,
    RolloutX3 = 161,
    RolloutX4 = 162,
    RolloutX5 = 163,
    RolloutX6 = 164,
    RolloutWidth6 = 165,
    DetailTabX5 = 166,
    DetailTabWidth6 = 167,
    LocalCopyX1 = 168,
    MultiPickChoiceWidth = 169,
    NavTextY = 170,
    DialogButtonHeight = 171,
    ButtonExtraHeight = 172, // added to every factory-made push button

    // Job-reservation dialog.
    JobReservationWidth = 173,
    JobReservationHeight = 174,

    // Device configuration dialog.
    DeviceConfigWidth = 175,
    DeviceConfigHeight = 176,
    DeviceConfigApplyX = 177,
    DeviceConfigCancelX = 178,
    DeviceConfigOkX = 179, // also the Search button
    DeviceConfigShowAllX = 180,
    DeviceConfigFooterButtonY = 181,
    DeviceConfigSearchRowY = 182,
    DeviceConfigButtonHeight = 183,
    DeviceConfigApplyWidth = 184,
    DeviceConfigCancelWidth = 185,
    DeviceConfigOkWidth = 186,
    DeviceConfigShowAllWidth = 187,
    DeviceConfigAddressX = 188,
    DeviceConfigAddressY = 189,
    DeviceConfigAddressWidth = 190,
    DeviceConfigSpinnerX = 191,
    DeviceConfigSpinnerY = 192,
    DeviceConfigSpinnerWidth = 193,
    DeviceConfigSpinnerHeight = 194,
    DeviceConfigFindCaptionX = 195,
    DeviceConfigListCaptionX = 196,
    DeviceConfigDetailsCaptionX = 197,
    DeviceConfigProgressLabelX = 198,
    DeviceConfigFindCaptionY = 199,
    DeviceConfigListCaptionY = 200,
    DeviceConfigProgressLabelY = 201,
    DeviceConfigLabelWidth = 202,
    DeviceConfigLabelHeight = 203,
    DeviceDetailsX = 204,
    DeviceDetailsY = 205,
    DeviceDetailsWidth = 206,
    DeviceDetailsHeight = 207,

    // Device details pane.
    DeviceDetailsCaptionX = 208,
    DeviceDetailsValueX = 209,
    DeviceDetailsStatusTextX = 210,
    DeviceDetailsFirstRowY = 211,
    DeviceDetailsCaptionWidth = 212,
    DeviceDetailsValueWidth = 213,
    DeviceDetailsStatusTextWidth = 214,
    DeviceDetailsRowHeight = 215,
    DeviceDetailsStatusRowHeight = 216,

    DeviceRowTextWidth = 217, // a device row's text is cut to this width
};

inline constexpr int kFirstMetricId = 1;
inline constexpr int kLastMetricId = 217;

namespace Quelto {

class ICommonUI
{
public:
    virtual ~ICommonUI() = default;

    // The metric for the current ScreenDpi, in pixels (FrameGrey: the grey level); 0 outside 1 to 217.
    virtual int GetMetric(int id) const = 0;
    // The language's face name, a fresh string on every call.
    virtual std::wstring GetFontFaceName() const = 0;

    int Metric(MetricId id) const { return GetMetric(static_cast<int>(id)); }
};

// The object of a UI language: the 31 languages of the interface by their exact ids, 3082 (Spanish, modern
// sort) as 1034, any other as US English (1033). Null only when it could not be allocated.
std::unique_ptr<ICommonUI> CreateCommonUI(LANGID language);

} // namespace Quelto

// The process-wide screen resolution, horizontal dots per inch.
int ScreenDpi() noexcept;
void SetScreenDpi(int dpi) noexcept;
// Reads the screen's LOGPIXELSX; the value stays when no screen DC can be had.
void RefreshScreenDpi() noexcept;

// n * ScreenDpi / 96, truncated toward zero.
int Scaled(int n) noexcept;
