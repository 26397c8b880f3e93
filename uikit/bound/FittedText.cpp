/*
 * Shortens a text to a pixel width by estimate rather than by trying each length: FitToWidth
 * supplies the device context's measuring, and FittedLength turns one or two measurements into a
 * count of characters to keep.
 */
#include "uikit/bound/FittedText.h"

#include <algorithm>

std::optional<std::size_t> FittedLength(std::wstring_view text, int maxWidth,
                                        const std::function<int(std::wstring_view)>& measure)
{
    const int width = measure(text);
    if (width <= maxWidth)
        return std::nullopt;
    const std::size_t counted = text.find_last_not_of(L" *") + 1; // 0 for a blank text
    if (counted == 0)
        return std::nullopt;
    const int n = static_cast<int>(counted);
    const int length = static_cast<int>(text.size());

    // The average width per counted character plus one, which also keeps the divisor above zero,
    // gives the first guess: 100 wide over 10 characters with maxWidth 55 gives 55 / 11 = 5. A
    // negative maxWidth is clamped to 0.
    int kept = std::clamp(maxWidth / (width / n + 1), 0, length);
    const int keptWidth = measure(text.substr(0, static_cast<std::size_t>(kept)));
    const int average = keptWidth / n;
    if (keptWidth > maxWidth && average > 0)
        kept = std::max(0, kept - (keptWidth - maxWidth) / average);
    return static_cast<std::size_t>(kept);
}

std::wstring FitToWidth(HWND window, const std::wstring& text, int maxWidth, bool& cut)
{
    cut = false;
    const HDC dc = GetDC(window);
    if (dc == nullptr)
        return text;
    const auto measure = [dc](std::wstring_view part) {
        SIZE size{};
        GetTextExtentPoint32W(dc, part.data(), static_cast<int>(part.size()), &size);
        return static_cast<int>(size.cx);
    };
    const std::optional<std::size_t> kept = FittedLength(text, maxWidth, measure);
    ReleaseDC(window, dc);
    if (!kept)
        return text;
    cut = true;
    return text.substr(0, *kept);
}
