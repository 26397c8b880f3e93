// The busy indicator: two copies of a blue quarter ring (bitmap 292) turning about the control's centre while
// the owner waits, white while stopped. Start turns it 20 degrees every 50 ms on a window timer of its own
// thread; Stop ends the timer and leaves it white; the angle carries over to the next run. Escape pressed
// on it is swallowed. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"

class CLumoraSpinner : public CStatic
{
public:
    CLumoraSpinner();

    bool Create(HWND parent, const ControlBounds& bounds);

    void Start();
    void Stop();
    bool Running() const noexcept { return m_running; }
    // Degrees: 20 more each tick; above 360 it starts again from 0 at the next tick.
    float Angle() const noexcept { return m_angle; }

    void Draw(HDC dc);
    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnTimer(UINT_PTR id) override;

private:
    SIZE m_size{};
    BitmapPtr m_backBuffer;
    BitmapPtr m_arc;
    float m_angle = 0.0f;
    bool m_running = false;
};
