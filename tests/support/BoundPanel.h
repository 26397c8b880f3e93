// A panel for tests of settings-bound controls: a modeless, visible white popup that is a refresh node (the
// controls' parent node) and a messenger. Like the product's panels it paints the captions of its
// controls, and it syncs the controls it follows when the store reports a changed setting. It records the
// updates that reach it from its controls. UI thread.
#pragma once

#include "uikit/Messenger.h"
#include "uikit/Sync.h"

#include "ShowAt.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <functional>
#include <vector>

namespace OrvanTests {

class CBoundPanel final : public CSyncDialogEx, public CMessenger
{
public:
    // exStyle: WS_EX_LAYOUTRTL for a panel laid out right to left, whose children take that layout too.
    explicit CBoundPanel(DWORD exStyle = 0) : CSyncDialogEx(Frame(exStyle)) {}
    ~CBoundPanel() override { DestroyWindow(); }

    // Shows the panel with its client area at the screen point, in pixels, and syncs its node.
    bool Open(POINT at, SIZE client)
    {
        if (!Create(nullptr))
            return false;
        ShowClientAt(Handle(), at, client);
        Sync();
        return true;
    }

    // Painters of captions, called in order on every paint.
    std::vector<std::function<void(Gdiplus::Graphics&)>> painters;
    // Nodes synced when the store reports a changed setting.
    std::vector<CSync*> followers;
    // The setting ids that reached the panel as updates from below.
    std::vector<int> updates;

protected:
    void OnUpdate(int settingId) override { updates.push_back(settingId); }

    void OnMessage(Quelto::Notice code, int) override
    {
        if (code != Quelto::Notice::SettingChanged)
            return;
        for (CSync* node : followers)
            node->Sync();
    }

    bool OnEraseBkgnd(HDC) override { return true; }

    void OnPaint() override
    {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(Handle(), &paint);
        {
            Gdiplus::Graphics graphics(dc);
            graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
            for (const auto& painter : painters)
                painter(graphics);
        }
        EndPaint(Handle(), &paint);
    }

private:
    static DialogFrame Frame(DWORD exStyle)
    {
        DialogFrame frame;
        frame.exStyle = exStyle;
        frame.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
        frame.width = 100;
        frame.height = 100;
        frame.caption = L"Bound controls";
        return frame;
    }
};

} // namespace OrvanTests
