/*
 * Turns typed text into numbers and stored numbers back into text, and decides which codes, names
 * and folder paths are acceptable. The readers report a value and a bad flag separately, so a
 * caller gets a number even from faulty text. Decimal text passes through WithPoint on the way in
 * and ReplacePoint on the way out, so the conversion itself works with a point. CheckFolderPath
 * takes a path to the disk only after CleanFolderPath has accepted it. No state is kept between
 * calls.
 */
#include "uikit/bound/EditInput.h"

#include "foundation/utils/Text.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace EditInput {

namespace {

// ASCII digits only, since ReadWholeNumber gets each digit's value by subtracting L'0'.
bool IsDigit(wchar_t c) noexcept
{
    return c >= L'0' && c <= L'9';
}

bool IsSign(wchar_t c) noexcept
{
    return c == L'+' || c == L'-';
}

// The text with each decimal separator read as ".", so that the C library reads it.
std::wstring WithPoint(std::wstring_view text, std::wstring_view separator)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        // An empty separator would match at every position without moving i, so the loop would not
        // end.
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            out += L'.';
            i += separator.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

double ReadDouble(const std::wstring& pointText)
{
    double value = 0.0;
    // swscanf stops at the first character that cannot continue the number, so "1.2.3" gives 1.2;
    // text with no leading number gives 0.
    if (swscanf(pointText.c_str(), L"%lf", &value) != 1)
        return 0.0;
    return value;
}

std::wstring ReplacePoint(const std::wstring& text, std::wstring_view separator)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'.')
            out += separator;
        else
            out += c;
    }
    return out;
}

// The search resumes behind the inserted text, so one pass does not rescan a replacement: four
// backslashes become two, not one, and CleanFolderPath has to repeat the pass. from must not be
// empty, as an empty match would be found again and again.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsDriveLetter(wchar_t c) noexcept
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// "X:\..." or a network path "\\server\...".
bool IsFullyQualified(std::wstring_view path) noexcept
{
    if (path.starts_with(L"\\\\"))
        return path.size() > 2;
    return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
}

std::wstring TrimmedLeft(std::wstring_view text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(first));
}

} // namespace

WholeNumber ReadWholeNumber(std::wstring_view text)
{
    WholeNumber number;
    std::size_t signs = 0;
    while (signs < text.size() && IsSign(text[signs]))
        ++signs;
    // Blanks count as bad here although the reading below skips them: " 12" is bad with value 12.
    // A lone sign or an empty text is not bad and gives 0.
    number.bad = signs > 1 || !std::all_of(text.begin() + signs, text.end(), IsDigit);

    // The value as the C library's reading gives it: blanks, one sign, the leading digits.
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && IsSign(text[i]))
        negative = text[i++] == L'-';
    long long value = 0;
    // The cap is one above INT_MAX so that -2147483648 can still be reached, and it keeps long
    // digit runs from overflowing. Typing 99999999999 ends at 2147483648 here and becomes
    // 2147483647 below.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = std::min<long long>(value * 10 + (text[i] - L'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    number.value = static_cast<int>(std::max<long long>(value, INT_MIN));
    return number;
}

DecimalNumber ReadMeasurement(std::wstring_view text, std::wstring_view separator)
{
    DecimalNumber number;
    int separators = 0;
    int plus = 0;
    int minus = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            ++separators;
            i += separator.size();
            continue;
        }
        // With "," as the separator a typed point is bad, yet the value still reads it: "1.5" is
        // bad with value 1.5.
        const wchar_t c = text[i];
        if (IsSign(c)) {
            (c == L'+' ? plus : minus)++;
            if (i != 0)
                number.bad = true;
        } else if (!IsDigit(c)) {
            number.bad = true;
        }
        ++i;
    }
    if (separators > 1 || plus + minus > 1)
        number.bad = true;
    number.value = ReadDouble(WithPoint(text, separator));
    return number;
}

DecimalNumber ReadPlainFloat(std::wstring_view text, std::wstring_view separator)
{
    DecimalNumber number;
    int separators = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            ++separators;
            i += separator.size();
            continue;
        }
        // A sign is no digit and so makes the text bad, but the value keeps it: "-3" is bad with
        // value -3.
        if (!IsDigit(text[i]))
            number.bad = true;
        ++i;
    }
    if (separators > 1)
        number.bad = true;
    number.value = ReadDouble(WithPoint(text, separator));
    return number;
}

int ToThousandths(double value) noexcept
{
    // Without the nudge a product just below a whole number would lose one in the truncation. 0.29
    // becomes 290.1 and then 290, -0.29 becomes -290, and 0 goes to -0.1 and back to 0.
    const double nudged = value > 0 ? value + 0.0001 : value - 0.0001;
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined.
    const double thousandths = std::clamp(nudged * 1000.0, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(thousandths);
}

int AddHalfAndTruncate(double value) noexcept
{
    // 2.5 gives 3, but -2.3 becomes -1.8 and gives -1. The sum must fit an int, as nothing clamps
    // it here.
    return static_cast<int>(value + 0.5); // NOLINT(bugprone-incorrect-roundings): the truncation is the point
}

int ShownThousandths(int stored, bool centimetres) noexcept
{
    if (!centimetres)
        return stored;
    const float product = static_cast<float>(stored) * kCentimetresPerInch;
    // 1000 becomes 2540 - 0.5 and is cut to 2539; InchThousandths takes 2539 back to 999.6 + 0.5,
    // so 1000 again.
    return static_cast<int>(static_cast<double>(product) - 0.5);
}

int InchThousandths(int shownCentimetres) noexcept
{
    // In double: the float constant holds 2.54 to seven figures only, too few for large values.
    return AddHalfAndTruncate(shownCentimetres / 2.54);
}

int CentimetreEnd(int end) noexcept
{
    const float product = static_cast<float>(end) * kCentimetresPerInch;
    return AddHalfAndTruncate(static_cast<double>(product));
}

std::wstring FormatDecimal(double value, std::wstring_view separator)
{
    return ReplacePoint(TarnUtils::Format(L"%0.2f", value), separator);
}

bool HasFractionalEnd(int low, int high) noexcept
{
    return low % 1000 != 0 || high % 1000 != 0;
}

std::wstring RangeMessage(const std::wstring& format, const std::wstring& caption, double low, double high,
                          bool decimals, std::wstring_view separator)
{
    const std::size_t firstText = format.find(L"%s");
    const std::size_t firstNumber = format.find(L"%d");
    // The arguments are matched to the placeholders by position, so their order must follow the
    // language's sentence.
    const bool captionFirst = firstText != std::wstring::npos && firstText < firstNumber;
    if (decimals) {
        std::wstring texts = format;
        ReplaceAll(texts, L"%d", L"%s");
        const std::wstring lowText = FormatDecimal(low, separator);
        const std::wstring highText = FormatDecimal(high, separator);
        return captionFirst ? TarnUtils::Format(texts.c_str(), caption.c_str(), lowText.c_str(), highText.c_str())
                            : TarnUtils::Format(texts.c_str(), lowText.c_str(), highText.c_str(), caption.c_str());
    }
    // Whole ends drop their fraction: 8.5 is shown as 8.
    const int lowWhole = static_cast<int>(low);
    const int highWhole = static_cast<int>(high);
    return captionFirst ? TarnUtils::Format(format.c_str(), caption.c_str(), lowWhole, highWhole)
                        : TarnUtils::Format(format.c_str(), lowWhole, highWhole, caption.c_str());
}

LiveCheck LiveCheckFor(EditKind kind, bool ranged) noexcept
{
    switch (kind) {
    case EditKind::WholeNumber:
        return ranged ? LiveCheck::WholeNumber : LiveCheck::None;
    case EditKind::Measurement:
        return ranged ? LiveCheck::Measurement : LiveCheck::None;
    case EditKind::PageSize:
        return LiveCheck::PlainFloat;
    case EditKind::Text:
        return LiveCheck::Text;
    case EditKind::Angle:
    case EditKind::Code:
        return LiveCheck::None;
    }
    return LiveCheck::None;
}

bool IsFourDigitCode(std::wstring_view text) noexcept
{
    return text.size() == 4 && std::all_of(text.begin(), text.end(), IsDigit);
}

bool HasForbiddenFileNameCharacter(std::wstring_view text) noexcept
{
    return text.find_first_of(L"\\/:*?\"<>|") != std::wstring_view::npos;
}

bool IsAcceptedText(std::wstring_view text, unsigned codePage) noexcept
{
    if (codePage != 1252)
        return true;
    return std::none_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x00C0; });
}

bool IsReservedDeviceName(std::wstring_view name) noexcept
{
    // The name counts up to its first dot, without the blanks around it: " NUL .tar.gz" is reduced
    // to "nul".
    std::wstring base(name.substr(0, name.find(L'.')));
    base.erase(base.find_last_not_of(L' ') + 1);
    base.erase(0, std::min(base.size(), base.find_first_not_of(L' ')));
    TarnUtils::ToLowerInPlace(base);
    static constexpr std::array<std::wstring_view, 4> kNames = {L"con", L"prn", L"aux", L"nul"};
    if (std::find(kNames.begin(), kNames.end(), base) != kNames.end())
        return true;
    // Exactly one digit from 1 to 9 must follow, so "com0" and "com10" are not reserved.
    return base.size() == 4 && (base.starts_with(L"com") || base.starts_with(L"lpt")) && base[3] >= L'1' &&
           base[3] <= L'9';
}

std::optional<std::wstring> CleanFolderPath(std::wstring_view path)
{
    std::wstring clean(path);
    std::replace(clean.begin(), clean.end(), L'/', L'\\');
    // Taken before the runs are collapsed, which would leave a network path one leading backslash;
    // the slashes are already turned, so "//server/share" counts as well.
    const bool network = clean.starts_with(L"\\\\");
    ReplaceAll(clean, L"\\\\", L"\\");
    while (clean.find(L"\\\\") != std::wstring::npos)
        ReplaceAll(clean, L"\\\\", L"\\");
    if (network)
        clean.insert(0, 1, L'\\');
    while (!clean.empty() && clean.back() == L'\\')
        clean.pop_back();
    // A drive's root keeps its backslash: "C:" alone names the folder that is current on the drive.
    if (clean.size() == 2 && IsDriveLetter(clean[0]) && clean[1] == L':')
        return clean + L'\\';
    // Only a whole path names one folder; a relative one would depend on whoever resolves it.
    if (!IsFullyQualified(clean))
        return std::nullopt;

    const std::size_t slash = clean.rfind(L'\\');
    const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
    std::wstring last = clean.substr(start);
    // When the part holds only dots and blanks, find_last_not_of returns npos and npos + 1 is 0,
    // so all of it is erased: "C:\a\.." ends empty here and is refused.
    last.erase(last.find_last_not_of(L". ") + 1);
    last = TrimmedLeft(last);
    if (last.empty())
        return std::nullopt;
    clean.replace(start, std::wstring::npos, last);

    // No part of the path may name a device.
    for (std::size_t at = 0; at <= clean.size();) {
        const std::size_t end = std::min(clean.find(L'\\', at), clean.size());
        if (IsReservedDeviceName(std::wstring_view(clean).substr(at, end - at)))
            return std::nullopt;
        at = end + 1;
    }
    return clean;
}

std::optional<std::wstring> CheckFolderPath(std::wstring_view path)
{
    if (path.find_first_not_of(L' ') == std::wstring_view::npos)
        return std::wstring();
    std::optional<std::wstring> clean = CleanFolderPath(path);
    if (!clean)
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A file of that name is refused; creation is tried only when the query fails.
    if (GetFileAttributesExW(clean->c_str(), GetFileExInfoStandard, &data))
        return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? clean : std::nullopt;
    // Long and reserved-looking names need the literal form; a network path takes its UNC spelling there.
    const std::wstring literal = clean->starts_with(L"\\\\") ? L"\\\\?\\UNC\\" + clean->substr(2) : L"\\\\?\\" + *clean;
    // CreateDirectoryW makes the last part only, so a missing parent ends in nothing. The caller
    // gets the cleaned path, not the literal spelling.
    if (CreateDirectoryW(literal.c_str(), nullptr))
        return clean;
    return std::nullopt;
}

} // namespace EditInput
