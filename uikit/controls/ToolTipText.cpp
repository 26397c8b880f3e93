#include "uikit/controls/ToolTipText.h"

void CToolTipText::Answer(NMHDR& header, const std::wstring& text)
{
    if (header.code == TTN_NEEDTEXTA) {
        auto& request = reinterpret_cast<NMTTDISPINFOA&>(header);
        const int wide = static_cast<int>(text.size());
        const int bytes = WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
        m_narrow.assign(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
        if (bytes > 0)
            WideCharToMultiByte(CP_ACP, 0, text.data(), wide, m_narrow.data(), bytes, nullptr, nullptr);
        request.lpszText = m_narrow.data();
        request.szText[0] = '\0';
        request.hinst = nullptr;
        return;
    }
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    m_wide = text;
    request.lpszText = m_wide.data();
    request.szText[0] = L'\0';
    request.hinst = nullptr;
}

void CToolTipText::ShowPrefixes(HWND toolTip) noexcept
{
    if (!toolTip || !IsWindow(toolTip))
        return;
    if (const LONG style = GetWindowLongW(toolTip, GWL_STYLE); style != 0 && !(style & TTS_NOPREFIX))
        SetWindowLongW(toolTip, GWL_STYLE, style | TTS_NOPREFIX);
}
