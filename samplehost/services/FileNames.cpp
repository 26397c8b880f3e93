/*
 * Builds a file name by asking the reader for each switch and format, appending the parts that are
 * on and closing with the extension.
 */
#include "samplehost/services/FileNames.h"

#include "samplehost/services/FileTypes.h"

#include <cwchar>

namespace SampleHost {

using S = SettingId;

namespace {

std::wstring TwoDigits(int value)
{
    wchar_t text[8];
    std::swprintf(text, 8, L"%02d", value);
    return text;
}

std::wstring DatePart(const SYSTEMTIME& now, int format)
{
    const std::wstring year = std::to_wstring(now.wYear);
    const std::wstring month = TwoDigits(now.wMonth);
    const std::wstring day = TwoDigits(now.wDay);
    switch (format) {
    case 1:
        return day + L"-" + month + L"-" + year;
    case 2:
        return month + L"-" + day + L"-" + year;
    default:
        return year + L"-" + month + L"-" + day;
    }
}

std::wstring TimePart(const SYSTEMTIME& now, int format)
{
    // Hyphens stand between the figures because Windows allows no colon in a file name: 14:05:09
    // becomes 14-05-09 in format 0 and 14-05 in the others.
    std::wstring text = TwoDigits(now.wHour) + L"-" + TwoDigits(now.wMinute);
    if (format == 0)
        text += L"-" + TwoDigits(now.wSecond);
    return text;
}

} // namespace

std::wstring ComposedFileName(const std::wstring& baseName, const IntegerReader& read, const SYSTEMTIME& now)
{
    std::wstring name;
    // Skipping empty parts here keeps stray underscores out: with an empty base name the result
    // starts with the date.
    auto append = [&name](const std::wstring& part) {
        if (part.empty())
            return;
        if (!name.empty())
            name += L"_";
        name += part;
    };
    if (read(S::FileNameUseBase))
        append(baseName);
    if (read(S::FileNameUseDate))
        append(DatePart(now, read(S::FileNameDateFormat)));
    if (read(S::FileNameUseTime))
        append(TimePart(now, read(S::FileNameTimeFormat)));
    if (name.empty())
        name = L"Scan";
    return name + FileExtension(static_cast<Quelto::FileType>(read(S::FileType)));
}

} // namespace SampleHost
