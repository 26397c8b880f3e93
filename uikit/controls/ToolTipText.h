// The answer of a control to its tooltip's text requests. The tooltip asks with TTN_NEEDTEXTW or, from a
// tooltip that works in narrow characters, TTN_NEEDTEXTA; each gets the text in its own character set, in a
// buffer that the control keeps until the next request or its end.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

class CToolTipText
{
public:
    static bool IsRequest(const NMHDR& header) noexcept
    {
        return header.code == TTN_NEEDTEXTW || header.code == TTN_NEEDTEXTA;
    }

    // Points the request at a fresh copy of the text (narrow text, in the ANSI code page, for a narrow
    // request). The request must be one (IsRequest).
    void Answer(NMHDR& header, const std::wstring& text);

    // For a control's WM_NOTIFY: when it is a text request, answers it with text() and shows ampersands as
    // they are (the asking tooltip gets TTS_NOPREFIX); true when it was one.
    template <typename TextSource>
    bool TryAnswer(NMHDR& header, LRESULT& result, TextSource&& text)
    {
        if (!IsRequest(header))
            return false;
        ShowPrefixes(header.hwndFrom);
        Answer(header, text());
        result = 0;
        return true;
    }

private:
    static void ShowPrefixes(HWND toolTip) noexcept;

    std::wstring m_wide;
    std::string m_narrow;
};
