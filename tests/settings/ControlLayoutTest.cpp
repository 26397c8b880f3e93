// Where the layout puts controls, read against the US-English metrics at 96 and 144 dpi.
#include "settings/ControlLayout.h"
#include "uikit/Services.h"

#include <gtest/gtest.h>

// Stands outside the unnamed namespace on purpose. EXPECT_EQ compares inside gtest's templates,
// where the operator is found through the namespace of its argument types, and that lookup does
// not reach into an unnamed namespace.
bool operator==(const ControlBounds& a, const ControlBounds& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

namespace {

class ControlLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { SetScreenDpi(96); }
    // The screen scale outlives a test, and one test here raises it to 144, so it is put back for
    // whatever runs next.
    void TearDown() override { SetScreenDpi(96); }
};

// Reads the metric at the scale in force at the moment of the call. Expected values must therefore
// be taken after SetScreenDpi, not before it.
int M(MetricId id)
{
    return Metric(id);
}

TEST_F(ControlLayoutTest, RolloutButtonRowIsExactlyTenAndOtherRowsFollowThePitch)
{
    const LayoutRect ok = GetControlLayout(LayoutKind::RolloutBody, 1, kRolloutButtonRow, 1);
    EXPECT_EQ(ok, (LayoutRect{M(MetricId::RolloutX1), M(MetricId::RolloutButtonRow), M(MetricId::RolloutWidth1),
                              M(MetricId::ControlHeight)}));
    EXPECT_EQ(GetControlLayout(LayoutKind::RolloutBody, 2, 10.0, 1).x, M(MetricId::RolloutX2));
    // 9.99 and 10.5 lie close to the button row but are ordinary rows. The product is cut to whole
    // pixels before the top is added: 56 * 2.4 = 134.4 gives 134, and with the top of 80 the row
    // stands at 214.
    for (double row : {9.99, 10.5, 2.4}) {
        EXPECT_EQ(GetControlLayout(LayoutKind::RolloutBody, 0, row, 0).y,
                  static_cast<int>(M(MetricId::RolloutRowPitch) * row) + M(MetricId::RolloutTop))
            << row;
    }
    // English at 96 dpi: the pitch is 56 and row 0 stands at 80.
    EXPECT_EQ(GetControlLayout(LayoutKind::RolloutBody, 0, 1.5, 0).y, 80 + 84);
}

TEST_F(ControlLayoutTest, TabRowsArePitchedAndBodyRowsAreWhole)
{
    // The settings body drops the fraction, so 2.4 lands on row 2. The detail tab below multiplies
    // its pitch by the full 2.4.
    EXPECT_EQ(GetControlLayout(LayoutKind::SettingsBody, 0, 2.4, 0).y, M(MetricId::SettingsBodyRow2));
    EXPECT_EQ(GetControlLayout(LayoutKind::DetailTab, 0, 2.4, 0).y,
              static_cast<int>(M(MetricId::DetailTabRowPitch) * 2.4) + M(MetricId::DetailTabTop));
    EXPECT_EQ(GetControlLayout(LayoutKind::DetailTab, 3, 1.5, 4),
              GetControlLayout(LayoutKind::DetailTabAfterScan, 3, 1.5, 4));
    // Columns 3 and 4 have no metric of their own. They are fixed offsets from the second column
    // and the first.
    EXPECT_EQ(GetControlLayout(LayoutKind::DetailTab, 3, 0, 0).x, M(MetricId::DetailTabX2) - 5);
    EXPECT_EQ(GetControlLayout(LayoutKind::DetailTab, 4, 0, 0).x, M(MetricId::DetailTabX) + 10);
    EXPECT_EQ(GetControlLayout(LayoutKind::SettingsBody, 1, 0, 1).width, M(MetricId::SettingsBodyWidth) + 50);
}

TEST_F(ControlLayoutTest, UnlistedKindsAndChoicesFallBack)
{
    for (int kind : {5, 8, 9, 13, -1}) {
        // A kind outside the list is laid out as the settings body, in position as well as in
        // size.
        EXPECT_EQ(GetControlLayout(static_cast<LayoutKind>(kind), 1, 3, 1),
                  GetControlLayout(LayoutKind::SettingsBody, 1, 3, 1))
            << kind;
    }
    // A column that the kind does not have, above or below its range, means the first column.
    EXPECT_EQ(GetControlLayout(LayoutKind::RolloutBody, 7, 0, 0).x, M(MetricId::RolloutX));
    EXPECT_EQ(GetControlLayout(LayoutKind::AdjustmentsStrip, -1, 0, 0).x, M(MetricId::AdjustmentsX));
    // Choices are truncated toward zero: 1.9 is column 1, -0.5 is column 0.
    EXPECT_EQ(GetControlLayout(LayoutKind::AdjustmentsStrip, 1.9, 0, 0).x, M(MetricId::AdjustmentsX1));
    EXPECT_EQ(GetControlLayout(LayoutKind::AdjustmentsStrip, -0.5, 0, 0).x, M(MetricId::AdjustmentsX));
}

TEST_F(ControlLayoutTest, FixedDialogsIgnoreWhatTheyDoNotUse)
{
    for (LayoutKind kind : {LayoutKind::MultiPickDialog, LayoutKind::ShortcutNameDialog})
        EXPECT_EQ(GetControlLayout(kind, 0, 0, 0), GetControlLayout(kind, 3, 7.5, 2));
    // This dialog does use the row, so both calls pass row 2 and differ only in the column and
    // width choices.
    EXPECT_EQ(GetControlLayout(LayoutKind::PageSizeDialog, 0, 2, 0),
              GetControlLayout(LayoutKind::PageSizeDialog, 4, 2, 5));
    EXPECT_EQ(GetControlLayout(LayoutKind::JobReservationDialog, 0, 3, 0),
              (LayoutRect{30, 205, 250, M(MetricId::ControlHeight)}));
    EXPECT_EQ(GetControlLayout(LayoutKind::MultiPickDialog, 0, 0, 0).y,
              M(MetricId::MultiPickMessageHeight) + M(MetricId::CaptionHeight) + 120);
    EXPECT_EQ(GetControlLayout(LayoutKind::LocalCopyDialog, 0, 1.5, 0),
              (LayoutRect{53, 155, 320, M(MetricId::ControlHeight)}));
}

TEST_F(ControlLayoutTest, FixedSizesScaleWithTheScreen)
{
    // Must come before the layout call and before M() is read. At 144 dpi sizes grow by 1.5: x 30
    // becomes 45, and width 250 becomes 375.
    SetScreenDpi(144);
    const LayoutRect pin = GetControlLayout(LayoutKind::JobReservationDialog, 0, 1, 0);
    EXPECT_EQ(pin.y, 187);
    EXPECT_EQ(pin.x, 45);
    EXPECT_EQ(pin.width, 375);
    EXPECT_EQ(pin.height, M(MetricId::ControlHeight));
    EXPECT_EQ(pin.height, 42); // 28 at 96 dpi
}

} // namespace
