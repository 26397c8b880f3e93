/*
 * Turns a layout kind and three placement numbers into a rectangle. GetControlLayout asks Place,
 * which picks the function for the kind of window; that function looks up x, y and width as a
 * Spot, and the common control height is added at the end. Column and width numbers are choices
 * from lists of metrics, while a row is either such a choice or a multiple of a pitch, depending
 * on the window. Nothing is stored, so equal input gives equal output as long as the metrics and
 * the scale stay the same.
 */
#include "settings/ControlLayout.h"

#include "uikit/Services.h"

#include <algorithm>
#include <initializer_list>

namespace {

using M = MetricId;

// Picks by a whole-number choice: choices 1.. take the listed metrics, anything else the first.
int Pick(int choice, M other, std::initializer_list<M> listed)
{
    // Choice 3 takes the third listed metric, at begin() + 2. Choice 0, a negative one or one past
    // the end takes the fallback, so the index stays inside the list.
    if (choice >= 1 && choice <= static_cast<int>(listed.size()))
        return Metric(*(listed.begin() + (choice - 1)));
    return Metric(other);
}

// A whole number of rows or columns, as the choices are read: truncated toward zero.
int Whole(double choice)
{
    // 2.5 becomes 2 and -0.5 becomes 0.
    return static_cast<int>(choice);
}

// A row between or on the rows of a pitch.
int Pitched(int pitch, double row, int top)
{
    // The product is truncated before the top is added: with pitch 50, row 2.5 and top 80 the
    // result is 125 + 80 = 205.
    return static_cast<int>(pitch * row) + top;
}

// Has no height, because GetControlLayout supplies the same one for each kind.
struct Spot
{
    int x;
    int y;
    int width;
};

Spot SettingsBody(int column, int row, int width)
{
    return {
        column == 1 ? Metric(M::SettingsBodyX1) : Metric(M::SettingsBodyX),
        Pick(row, M::SettingsBodyRow0,
             {M::SettingsBodyRow1, M::SettingsBodyRow2, M::SettingsBodyRow3, M::SettingsBodyRow4, M::SettingsBodyRow5}),
        width == 1 ? Metric(M::SettingsBodyWidth) + Scaled(50) : Metric(M::SettingsBodyWidth)};
}

Spot AdjustmentsStrip(int column, int row, int width)
{
    return {Pick(column, M::AdjustmentsX, {M::AdjustmentsX1, M::AdjustmentsX2}),
            Pick(row, M::AdjustmentsRow0,
                 {M::AdjustmentsRow1, M::AdjustmentsRow2, M::AdjustmentsRow3, M::AdjustmentsRow4, M::AdjustmentsRow5}),
            Pick(width, M::AdjustmentsWidth, {M::AdjustmentsWidth1, M::AdjustmentsWidth2})};
}

Spot DetailTab(int column, double row, int width)
{
    int x = Metric(M::DetailTabX);
    switch (column) {
    case 1:
        x = Metric(M::DetailTabX1);
        break;
    case 2:
        x = Metric(M::DetailTabX2);
        break;
    case 3:
        // Columns 3 and 4 have no metric of their own: they stand 5 to the left of column 2 and 10
        // to the right of column 0. An unlisted column keeps the x of column 0.
        x = Metric(M::DetailTabX2) - Scaled(5);
        break;
    case 4:
        x = Metric(M::DetailTabX) + Scaled(10);
        break;
    case 5:
        x = Metric(M::DetailTabX5);
        break;
    }
    return {x, Pitched(Metric(M::DetailTabRowPitch), row, Metric(M::DetailTabTop)),
            Pick(width, M::DetailTabWidth,
                 {M::DetailTabWidth1, M::DetailTabWidth2, M::DetailTabWidth3, M::DetailTabWidth4, M::DetailTabWidth5,
                  M::DetailTabWidth6})};
}

Spot RolloutBody(int column, double row, int width)
{
    // The exact comparison works because 10 has an exact double value, and so does a sum such as
    // 9.5 + 0.5. A row of 9.9 is multiplied by the pitch instead.
    const int y = row == kRolloutButtonRow ? Metric(M::RolloutButtonRow)
                                           : Pitched(Metric(M::RolloutRowPitch), row, Metric(M::RolloutTop));
    return {
        Pick(column, M::RolloutX, {M::RolloutX1, M::RolloutX2, M::RolloutX3, M::RolloutX4, M::RolloutX5, M::RolloutX6}),
        y,
        Pick(width, M::RolloutWidth,
             {M::RolloutWidth1, M::RolloutWidth2, M::RolloutWidth3, M::RolloutWidth4, M::RolloutWidth5,
              M::RolloutWidth6})};
}

Spot MultiPickDialog()
{
    // Ignores the column, row and width of the placement; the one control stands below the heights
    // of the caption and the message.
    return {Scaled(30), Metric(M::MultiPickMessageHeight) + Metric(M::CaptionHeight) + Scaled(120),
            Metric(M::MultiPickChoiceWidth)};
}

// The fields reach to the dialog's right margin when the language's field width stops short of it, so
// that a unit's name such as "Centimetres" is not cut.
Spot PageSizeDialog(int row)
{
    constexpr int kRightMargin = 24;
    const int toMargin = Metric(M::PageSizeWidth) - Metric(M::PageSizeFieldX) - Scaled(kRightMargin);
    // For a dialog 400 wide with its fields at 150, at a scale of 1, toMargin is 400 - 150 - 24 =
    // 226. A field width of 180 is raised to 226, and one of 240 stays.
    return {Metric(M::PageSizeFieldX), Pick(row, M::PageSizeRow0, {M::PageSizeRow1, M::PageSizeRow2}),
            std::max(Metric(M::PageSizeFieldWidth), toMargin)};
}

Spot ShortcutNameDialog()
{
    return {Metric(M::ShortcutNameComboX), Metric(M::ShortcutNameComboY), Metric(M::ShortcutNameWidth) - Scaled(25)};
}

Spot LocalCopyDialog(int column, double row, int width)
{
    return {column == 1 ? Metric(M::LocalCopyX1) : Scaled(53), Pitched(Scaled(50), row, Scaled(80)),
            width == 1 ? Metric(M::DetailTabWidth2) : Scaled(320)};
}

Spot JobReservationDialog(int row)
{
    // The steps are uneven, 50 and then 30, so a table stands in for a pitch. Row 3 gives 205; a
    // row outside 0 to 4 gives 75. A longer table needs the upper bound below raised with it.
    static constexpr int kRows[] = {75, 125, 175, 205, 235};
    return {Scaled(30), Scaled(row >= 1 && row <= 4 ? kRows[row] : kRows[0]), Scaled(250)};
}

Spot Place(LayoutKind kind, double column, double row, double width)
{
    // The row goes on untruncated to the detail tabs, the rollouts and the local-copy dialog,
    // since they place controls between rows; the others get it through Whole.
    switch (kind) {
    case LayoutKind::AdjustmentsStrip:
        return AdjustmentsStrip(Whole(column), Whole(row), Whole(width));
    case LayoutKind::DetailTab:
    case LayoutKind::DetailTabAfterScan:
        return DetailTab(Whole(column), row, Whole(width));
    case LayoutKind::RolloutBody:
        return RolloutBody(Whole(column), row, Whole(width));
    case LayoutKind::MultiPickDialog:
        return MultiPickDialog();
    case LayoutKind::PageSizeDialog:
        return PageSizeDialog(Whole(row));
    case LayoutKind::ShortcutNameDialog:
        return ShortcutNameDialog();
    case LayoutKind::LocalCopyDialog:
        return LocalCopyDialog(Whole(column), row, Whole(width));
    case LayoutKind::JobReservationDialog:
        return JobReservationDialog(Whole(row));
    case LayoutKind::SettingsBody:
    default:
        return SettingsBody(Whole(column), Whole(row), Whole(width));
    }
}

} // namespace

LayoutRect GetControlLayout(LayoutKind kind, double column, double row, double widthChoice)
{
    const Spot place = Place(kind, column, row, widthChoice);
    return {place.x, place.y, place.width, Metric(MetricId::ControlHeight)};
}
