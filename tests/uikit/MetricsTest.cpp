// The layout metrics of the languages: named ids, scaling at common resolutions, the language mapping and
// the font faces.
#include <windows.h>

#include "uikit/CommonUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Windows language ids in decimal, 1033 being US English. The ids 1026, 2057 and 3082 are absent
// because they borrow another language's table, which a test of its own checks.
constexpr LANGID kLanguages[] = {1025, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036,
                                 1037, 1038, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1048, 1049,
                                 1050, 1051, 1053, 1054, 1055, 1057, 1060, 2052, 2070};

class Metrics : public ::testing::Test
{
protected:
    void TearDown() override { SetScreenDpi(96); }

    // Makes a new object on each call, and it lives until the end of the expression. The metric
    // therefore reflects the resolution set just before.
    static int English(MetricId id) { return Quelto::CreateCommonUI(1033)->Metric(id); }
};

TEST_F(Metrics, NamedIdsAt96DotsPerInch)
{
    SetScreenDpi(96);
    // The sums show how a derived value is put together from base values: the detail panel starts
    // at 1024 - 2 - 504 = 518, and the thumbnail strip starts 16 to the left of the viewer's 154.
    const struct
    {
        MetricId id;
        int value;
    } cases[] = {
        {MetricId::FrameGrey, 180},
        {MetricId::CaptionHeight, 60},
        {MetricId::ButtonBandHeight, 58},
        {MetricId::MessageBoxWidth, 377},
        {MetricId::MessageBoxHeight, 235},
        {MetricId::DialogButtonWidth, 72},
        {MetricId::DialogButtonHeight, 30},
        {MetricId::DetailPanelX, 1024 - 2 - 504},
        {MetricId::MainSurfaceHeight, 476 + 46 + 60 + 58},
        {MetricId::ViewerLeft, 1024 - 12 - 504 - 354},
        {MetricId::ThumbStripLeft, 1024 - 12 - 504 - 354 - 4 - 12},
        {MetricId::MultiPickPagesCaptionWidth, 450 - 170},
        {MetricId::ButtonExtraHeight, 0},
        {MetricId::Zero110, 0},
        {MetricId::DeviceRowTextWidth, 290},
    };
    for (const auto& c : cases)
        EXPECT_EQ(English(c.id), c.value) << "metric " << static_cast<int>(c.id);
}

TEST_F(Metrics, ScaleEachSizeByItselfTruncatingAt120And144)
{
    // 120 dots per inch is a factor of 1.25, so a caption of 60 becomes 75.
    SetScreenDpi(120);
    EXPECT_EQ(English(MetricId::CaptionHeight), 75);
    EXPECT_EQ(English(MetricId::RolloutHeaderHeight), 32) << "26 * 1.25 = 32.5, truncated";
    // The parts are scaled before they are subtracted, which gives 648. Scaling the finished 518
    // would give 647.5, truncated to 647.
    EXPECT_EQ(English(MetricId::DetailPanelX), 1280 - 2 - 630);
    EXPECT_EQ(English(MetricId::NavButtonTop), 75 + 18) << "S(15) = 18.75 truncated, not S(75)";
    EXPECT_EQ(English(MetricId::FrameGrey), 180) << "a grey level, never scaled";

    SetScreenDpi(144);
    EXPECT_EQ(English(MetricId::MessageBoxWidth), 565);
    EXPECT_EQ(English(MetricId::MessageBoxHeight), 352);
    EXPECT_EQ(English(MetricId::RolloutHeaderHeight), 39);
    EXPECT_EQ(English(MetricId::FrameGrey), 180);
    // 13 * 1.5 = 19.5 and 3 * 1.5 = 4.5. Rounding would give 20 and 5, so these two tell
    // truncation from rounding.
    EXPECT_EQ(Scaled(13), 19);
    EXPECT_EQ(Scaled(3), 4);
}

TEST_F(Metrics, IdsOutsideTheTableGiveZeroInEveryLanguage)
{
    for (const LANGID language : kLanguages) {
        const auto ui = Quelto::CreateCommonUI(language);
        // The list takes in zero, a negative id and a high one, and also 109 to 111, which lie
        // between ids that do have values.
        for (const int id : {0, -5, 218, 109, 110, 111})
            EXPECT_EQ(ui->GetMetric(id), 0) << language << " id " << id;
    }
}

TEST_F(Metrics, DerivedIdsFollowTheirBaseIdsInEveryLanguage)
{
    // At this resolution a scaled 2 would be 3, so the first check below holds only if the gap
    // beside the detail panel stays at 2 pixels.
    SetScreenDpi(144);
    for (const LANGID language : kLanguages) {
        const auto ui = Quelto::CreateCommonUI(language);
        const auto m = [&](MetricId id) { return ui->Metric(id); };
        EXPECT_EQ(m(MetricId::DetailPanelX), m(MetricId::MainSurfaceWidth) - 2 - m(MetricId::DetailPanelWidth));
        EXPECT_EQ(m(MetricId::MainPanelTop), m(MetricId::MainHeadingHeight) + m(MetricId::CaptionHeight));
        EXPECT_EQ(m(MetricId::ThumbStripHeight), m(MetricId::MainPanelHeight) + m(MetricId::MainHeadingHeight));
    }
}

TEST_F(Metrics, LanguagesWithoutATableOfTheirOwnBehaveAsTheirNeighbours)
{
    // The table below holds references to these two objects, so they must live as long as it does.
    const auto spanish = Quelto::CreateCommonUI(1034);
    const auto english = Quelto::CreateCommonUI(1033);
    const struct
    {
        LANGID language;
        const Quelto::ICommonUI& as;
    } cases[] = {{3082, *spanish}, {2057, *english}, {1026, *english}};
    for (const auto& c : cases) {
        const auto ui = Quelto::CreateCommonUI(c.language);
        // The range runs one past each end, so the ids without a metric are compared as well.
        // ASSERT stops at the first difference instead of reporting hundreds of them.
        for (int id = 0; id <= kLastMetricId + 1; ++id)
            ASSERT_EQ(ui->GetMetric(id), c.as.GetMetric(id)) << c.language << " id " << id;
        EXPECT_EQ(ui->GetFontFaceName(), c.as.GetFontFaceName());
    }
    // If Spanish and English agreed everywhere, the comparison for 3082 could not show which of
    // the two it follows.
    EXPECT_NE(spanish->Metric(MetricId::MultiPickPagesCaptionWidth),
              english->Metric(MetricId::MultiPickPagesCaptionWidth));
}

// The expected numbers are those at 96, the resolution that the fixture leaves behind after each
// test.
TEST_F(Metrics, TranslationsDifferFromEnglishWhereTheirRowsSay)
{
    const auto german = Quelto::CreateCommonUI(1031);
    const auto japanese = Quelto::CreateCommonUI(1041);
    const auto arabic = Quelto::CreateCommonUI(1025);
    const auto french = Quelto::CreateCommonUI(1036);
    EXPECT_EQ(german->Metric(MetricId::NavButtonWidth), 66);
    EXPECT_EQ(german->Metric(MetricId::DeviceConfigApplyX), 500);
    EXPECT_EQ(japanese->Metric(MetricId::ButtonExtraHeight), 4);
    EXPECT_EQ(arabic->Metric(MetricId::NavTextY), 3);
    EXPECT_EQ(french->Metric(MetricId::DeviceConfigAddressWidth), 300) << "shared by every translation";
    EXPECT_EQ(french->Metric(MetricId::ButtonExtraHeight), 0);
    EXPECT_EQ(English(MetricId::DeviceConfigApplyX), 525);
}

// Only these base ids may differ from English; the derived ids follow from them.
bool MayDiffer(int id)
{
    // Both ends are included, so in(13, 13) stands for the single id 13 and in(49, 51) for three
    // ids.
    const auto in = [id](int first, int last) { return id >= first && id <= last; };
    return in(13, 13) || in(37, 37) || in(40, 40) || in(43, 43) || in(45, 45) || in(49, 51) || in(53, 53) ||
           in(56, 56) || in(58, 58) || in(80, 81) || in(83, 84) || in(91, 92) || in(96, 108) || in(112, 121) ||
           in(125, 149) || in(151, 152) || in(155, 156) || in(158, 158) || in(160, 160) || in(165, 174) ||
           in(177, 177) || in(179, 179) || in(187, 187) || in(190, 190) || in(202, 203) || in(209, 210) || in(212, 213);
}

TEST_F(Metrics, EveryLanguageWidensOnlyWhatMayDifferAndKeepsItsButtonsApart)
{
    SetScreenDpi(96);
    const auto english = Quelto::CreateCommonUI(1033);
    // These ids are computed from others, so a translation that widens a base id moves them too.
    // They are left out of the comparison for that reason.
    const std::set<int> derived = {9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 30, 157};
    for (const LANGID language : kLanguages) {
        const auto ui = Quelto::CreateCommonUI(language);
        for (int id = 1; id <= kLastMetricId; ++id) {
            if (!MayDiffer(id) && !derived.contains(id)) {
                EXPECT_EQ(ui->GetMetric(id), english->GetMetric(id)) << language << " id " << id;
            }
        }
        // Buttons placed from the same edge keep a gap between them, however wide a translation made them.
        using M = MetricId;
        const auto m = [&ui](M id) { return ui->Metric(id); };
        // Offsets count from the common edge to a button's far side. Taking off the width gives
        // its near side, which must lie beyond the far side of the next button.
        EXPECT_GT(m(M::MessageBoxRetryOffset) - m(M::MessageBoxRetryWidth), m(M::MessageBoxLastButtonOffset))
            << language;
        // A last button wider than its own offset would stick out over the edge. Equality is
        // allowed, as it then just touches.
        EXPECT_GE(m(M::MessageBoxLastButtonOffset), m(M::DialogButtonWidth)) << language;
        EXPECT_GT(m(M::FixButtonOffset) - m(M::FixCloseButtonWidth), m(M::CloseButtonOffset)) << language;
        // These positions count from the left instead, so the end of one button is its x plus its
        // width, and it must come before the next x.
        EXPECT_LT(m(M::DevicePickerSelectX) + m(M::DevicePickerSelectWidth), m(M::DevicePickerCancelX)) << language;
        EXPECT_LE(m(M::DevicePickerCancelX) + m(M::DialogButtonWidth), m(M::DevicePickerWidth)) << language;
    }
}

TEST_F(Metrics, EachLanguageNamesItsFace)
{
    // The list has neighbours that share a face, such as 1028 and 1049, as well as languages with
    // one that no other case here has, such as 1041 and 2052.
    const struct
    {
        LANGID language;
        const wchar_t* face;
    } cases[] = {{1033, L"Orvan Sans"},   {1025, L"Orvan Sans"},           {1028, L"MS Shell Dlg"},
                 {1049, L"MS Shell Dlg"}, {1037, L"Microsoft Sans Serif"}, {1054, L"Microsoft Sans Serif"},
                 {1041, L"Arial"},        {1042, L"Malgun Gothic"},        {2052, L"SimHei"}};
    for (const auto& c : cases)
        EXPECT_EQ(Quelto::CreateCommonUI(c.language)->GetFontFaceName(), c.face) << c.language;
}

} // namespace
