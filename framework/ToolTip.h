// Tooltips, two ways.
//
// By tool: a CToolTip that its window owns, with tools added by window or by rectangle and a fixed text;
// the owner relays its mouse messages to it from PreTranslateMessage (RelayEvent).
//
// By hit test: a window that calls CWnd::EnableToolTips answers CWnd::OnToolHitTest; the layer's modal
// loops pass every mouse message to FilterToolTipMessage, which asks the window under the pointer for its
// tool, keeps that one tool in the thread's own tooltip and relays the message to it. The text comes by
// TTN_NEEDTEXTW to the tool's window, unless the hit test gave one.
//
// Both live on the thread of the windows they serve.
#pragma once

#include "framework/Wnd.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

class CToolTip : public CWnd
{
public:
    // A tooltip window owned by the top-level window of owner; style adds to WS_POPUP | TTS_ALWAYSTIP.
    bool Create(HWND owner, DWORD style = 0);

    // A tool that is a whole window.
    bool AddTool(HWND tool, const std::wstring& text);
    // A tool that is a rectangle of a window's client area, with an id of the caller's choosing.
    bool AddTool(HWND window, UINT_PTR id, const RECT& rect, const std::wstring& text);
    void RemoveTool(HWND tool);

    void SetMaxTipWidth(int width);
    void Activate(bool active);
    void RelayEvent(const MSG& message);
};

namespace Framework {

// The hit-test tooltips' part of a modal loop: call it for each message before it is dispatched.
void FilterToolTipMessage(const MSG& message);

} // namespace Framework
