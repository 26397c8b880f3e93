#include "hostbridge/devices/DeviceList.h"

#include <algorithm>

bool ListsStoredDevice(const SearchOutcome& outcome)
{
    if (outcome.currentAddress.empty())
        return false;
    if (!outcome.addressSearch || outcome.typed == outcome.currentAddress || outcome.typed == outcome.currentHostName)
        return true;
    return std::any_of(outcome.found.begin(), outcome.found.end(),
                       [&](const DeviceRecord& found) { return found.ipAddress == outcome.currentAddress; });
}

std::vector<DeviceRecord> ListedDevices(const SearchOutcome& outcome)
{
    std::vector<DeviceRecord> rows;
    if (ListsStoredDevice(outcome))
        rows.push_back(outcome.stored.value_or(DeviceRecord{}));
    for (const DeviceRecord& found : outcome.found) {
        if (outcome.currentAddress.empty() || found.ipAddress != outcome.currentAddress)
            rows.push_back(found);
    }
    return rows;
}

bool TruncateToWidth(std::wstring& text, int width, const std::function<int(const std::wstring&)>& measure)
{
    const int extent = measure(text);
    if (extent <= width)
        return false;
    const std::size_t lastKept = text.find_last_not_of(L" *");
    const int counted = lastKept == std::wstring::npos ? 0 : static_cast<int>(lastKept + 1);
    const int average = std::max(1, counted > 0 ? extent / counted : 0);
    const int keep = std::max(0, width / (average + 1));
    text.erase(std::min(text.size(), static_cast<std::size_t>(keep)));

    const int cutExtent = measure(text);
    if (cutExtent > width) {
        const int cutAverage = std::max(1, counted > 0 ? cutExtent / counted : 0);
        const int drop = (cutExtent - width) / cutAverage;
        text.erase(static_cast<std::size_t>(std::max(0, static_cast<int>(text.size()) - drop)));
    }
    return true;
}

std::wstring FittedRowText(const DeviceRecord& record, int width,
                           const std::function<int(const std::wstring&)>& measure)
{
    std::wstring text = DeviceDisplayName(record);
    if (TruncateToWidth(text, width, measure))
        text += L"...";
    return text;
}

std::wstring BoundedTipText(const std::wstring& text, std::size_t bufferCharacters)
{
    if (bufferCharacters == 0)
        return {};
    return text.substr(0, std::min(text.size(), bufferCharacters - 1));
}

std::wstring EmbeddedLeftToRight(const std::wstring& text)
{
    return L"\x202A" + text + L"\x202C";
}
