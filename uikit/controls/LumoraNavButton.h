// The main window's More/Less button, which shows or hides the detailed settings: a blue word and a blue
// chevron on grey 240, all pre-rendered at creation in four looks (More and Less, for the settings and for
// the adjustments), each normal, under the mouse and disabled. The owner chooses the look (ShowLook); until
// it does, the button draws nothing. A focused button shows its hover picture. Its command is always
// kNavButtonCommand. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"

#include <array>

inline constexpr UINT kNavButtonCommand = 1000;

enum class NavLook
{
    MoreSettings, // "More", chevron at the right
    MoreAdjustments,
    LessSettings, // "Less", chevron at the left
    LessAdjustments
};

class CLumoraNavButton : public CHoverControl<CButton>
{
public:
    CLumoraNavButton() noexcept : CHoverControl(HoverErase::Always) {}

    // False, and no window, when a chevron bitmap is missing.
    bool Create(HWND parent, const ControlBounds& bounds);

    void ShowLook(NavLook look);
    bool HasLook() const noexcept { return m_current != nullptr; }

    bool EnableButton(bool enable);
    void Paint(HDC dc);

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    struct Pictures
    {
        BitmapPtr normal;
        BitmapPtr disabled;
        BitmapPtr hover;
    };

    SIZE m_size{};
    std::array<Pictures, 4> m_looks;
    const Pictures* m_current = nullptr;
};
