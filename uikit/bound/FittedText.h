// Cutting a caption to a width, for the one-line summaries of collapsed rollouts: as many leading
// characters as fit, estimated from the average character width and corrected once. Trailing blanks and
// asterisks do not count towards the average. Any text and any width give a count from 0 to the text's
// length; an empty or blank text is never cut.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The number of leading characters to keep, or nothing when the text fits. measure gives the width of a
// leading part of the text in pixels.
std::optional<std::size_t> FittedLength(std::wstring_view text, int maxWidth,
                                        const std::function<int(std::wstring_view)>& measure);

// The text cut to the width as measured on the window's device context with its default font; cut tells
// whether anything was taken off.
std::wstring FitToWidth(HWND window, const std::wstring& text, int maxWidth, bool& cut);
