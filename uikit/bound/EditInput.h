// What a settings-bound edit decides about its text, as plain functions over values: reading whole numbers,
// measurements and plain floats as the user types them, showing stored values, the range message, the
// four-digit code, the characters a file name or a text setting may hold, and the save-to folder's path.
//
// Measurements are kept in thousandths of an inch and may be shown in centimetres; shown numbers have two
// decimals and the user's decimal separator. Nothing here touches a window or the settings store; only
// CheckFolderPath looks at (and creates) a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the field's text means.
enum class EditKind : int
{
    Text = 0,        // GetString / SetString
    WholeNumber = 1, // GetValue / SetValue
    Measurement = 2, // thousandths of an inch, shown with two decimals in inches or centimetres
    PageSize = 3,    // GetFloat in inches, shown in the page-size unit; the owner stores the inch float
    Angle = 4,       // thousandths, shown only
    Code = 5,        // four digits, GetString / SetString
};

namespace EditInput {

// In float, as the page size and the fields' float conversions use it.
inline constexpr float kCentimetresPerInch = 2.54f;

// The check that each change of the text goes through. The whole-number and measurement checks need the
// setting's range and belong to their own kinds; a plain float and a text are checked as if they had no
// range, and an angle or a code not at all (a code is checked when it is left).
enum class LiveCheck
{
    None,
    WholeNumber,
    Measurement,
    PlainFloat,
    Text,
};
LiveCheck LiveCheckFor(EditKind kind, bool ranged) noexcept;

// A whole number as typed: the value that the text's leading digits give (leading blanks and one sign
// allowed, an empty text is 0), and whether the text holds anything else.
struct WholeNumber
{
    int value = 0;
    bool bad = false;
};
WholeNumber ReadWholeNumber(std::wstring_view text);

// A decimal number as typed into a measurement field: digits, at most one separator, at most one sign and
// only in front. The value is what the text reads as, 0 when nothing can be read.
struct DecimalNumber
{
    double value = 0.0;
    bool bad = false;
};
DecimalNumber ReadMeasurement(std::wstring_view text, std::wstring_view separator);

// A plain float as typed: digits and at most one separator, no sign. The value is what the text reads as.
DecimalNumber ReadPlainFloat(std::wstring_view text, std::wstring_view separator);

// A typed value in thousandths, a little away from zero so that 0.29 stays 290.
int ToThousandths(double value) noexcept;

// The rounding of every unit conversion of the fields, and of the viewer's selection when it is scaled: a half
// added, then truncated toward zero. The stores hold values converted so, which lround would differ from below
// zero.
int AddHalfAndTruncate(double value) noexcept;

// Stored thousandths of an inch as shown: in centimetres trunc(v * 2.54 - 0.5), else v.
int ShownThousandths(int stored, bool centimetres) noexcept;
// Shown centimetre thousandths back to thousandths of an inch, rounded.
int InchThousandths(int shownCentimetres) noexcept;
// A range end given in thousandths of an inch, in shown centimetre thousandths, rounded.
int CentimetreEnd(int end) noexcept;

// "%0.2f" with the decimal separator.
std::wstring FormatDecimal(double value, std::wstring_view separator);

// The text of the range message. format is the language's "You must enter a number between %d and %d for
// %s."; the caption goes first when the format names it before the first number. The ends are given as
// shown (a measurement's already in inches or centimetres): with two decimals when asked, else whole.
std::wstring RangeMessage(const std::wstring& format, const std::wstring& caption, double low, double high,
                          bool decimals, std::wstring_view separator);

// The ends of a thousandths range read as whole numbers would lose their fraction.
bool HasFractionalEnd(int low, int high) noexcept;

// The job-reservation code: exactly four ASCII digits.
bool IsFourDigitCode(std::wstring_view text) noexcept;

// The characters a base file name may not hold: \ / : * ? " < > |
bool HasForbiddenFileNameCharacter(std::wstring_view text) noexcept;

// Whether a text setting takes the text under the ANSI code page: under 1252 no character may be U+00C0
// or above; other code pages take every text.
bool IsAcceptedText(std::wstring_view text, unsigned codePage) noexcept;

// A name that the system keeps for a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9), also with an extension.
bool IsReservedDeviceName(std::wstring_view name) noexcept;

// The folder path as it would be stored: "/" as "\", runs of backslashes as one (a leading "\\" of a
// network path kept), no trailing backslash, and the last part without leading blanks and trailing dots
// and blanks; a drive's root as "X:\". Nothing when the path is not a whole one (a drive and its root, or
// a network path), or when the last part is empty or a reserved device name.
std::optional<std::wstring> CleanFolderPath(std::wstring_view path);

// The save-to folder check: the cleaned path when it is an existing folder or could be created as one
// (one level), else nothing. An empty path is the user's Documents folder and comes back empty.
std::optional<std::wstring> CheckFolderPath(std::wstring_view path);

} // namespace EditInput
