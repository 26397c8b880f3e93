// Reading a straighten angle typed in degrees: digits with at most one decimal separator (the user's, which
// may be several characters long) and at most one sign, only in front. The angle is rounded to hundredths
// of a degree, half away from zero, in decimal arithmetic, and given in thousandths (so "8.03" is 8030,
// "-0.005" is -10). Plain values, no window.
#pragma once

#include <string_view>

struct AngleText
{
    enum class Kind
    {
        Nothing, // empty, or a lone sign: the field is put back without a word
        Invalid, // not a number
        Angle    // thousandths holds the angle (saturated far outside any range for a huge text)
    };
    Kind kind = Kind::Nothing;
    int thousandths = 0;
};

AngleText ReadAngleText(std::wstring_view text, std::wstring_view decimalSeparator);
