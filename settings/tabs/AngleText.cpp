#include "settings/tabs/AngleText.h"

#include <algorithm>

namespace {

// Far beyond any angle range, and still safe to multiply by ten.
constexpr long long kSaturatedHundredths = 100'000'000;

} // namespace

AngleText ReadAngleText(std::wstring_view text, std::wstring_view decimalSeparator)
{
    if (text.empty() || text == L"+" || text == L"-")
        return {};
    const std::wstring_view separator = decimalSeparator.empty() ? std::wstring_view(L".") : decimalSeparator;
    bool negative = false;
    bool separatorSeen = false;
    bool digitSeen = false;
    long long whole = 0;
    int fractionDigits = 0;
    int fraction = 0;   // the first two decimals, as hundredths
    int roundDigit = 0; // the third decimal
    for (std::size_t i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (text.substr(i).starts_with(separator)) {
            if (separatorSeen)
                return {AngleText::Kind::Invalid};
            separatorSeen = true;
            i += separator.size();
            continue;
        }
        if ((c == L'+' || c == L'-') && i == 0) {
            negative = c == L'-';
        } else if (c >= L'0' && c <= L'9') {
            digitSeen = true;
            const int digit = c - L'0';
            if (!separatorSeen) {
                whole = std::min(whole * 10 + digit, kSaturatedHundredths);
            } else if (fractionDigits < 2) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else if (fractionDigits == 2) {
                roundDigit = digit;
                ++fractionDigits;
            }
        } else {
            return {AngleText::Kind::Invalid};
        }
        ++i;
    }
    if (!digitSeen)
        return {AngleText::Kind::Invalid};
    for (; fractionDigits < 2; ++fractionDigits)
        fraction *= 10;
    long long hundredths = std::min(whole * 100 + fraction + (roundDigit >= 5 ? 1 : 0), kSaturatedHundredths);
    if (negative)
        hundredths = -hundredths;
    return {AngleText::Kind::Angle, static_cast<int>(hundredths * 10)};
}
