// The horizontal slider of the adjustment settings: the system trackbar, with its own keyboard (arrows,
// Page Up/Down, Home, End) and mouse behaviour and its WM_HSCROLL notifications to the parent, painted over
// by a channel picture split at the thumb (blue to the left, grey to the right, light grey when disabled)
// and a thumb picture that lightens under the mouse. Three kinds: straight channel with a round thumb,
// a wedge widening to the right with a round thumb, and an arch with a narrow thumb that leans along it.
//
// The painted thumb follows the trackbar's range and position, whoever set them (SetPos, the keyboard, a
// drag, a page step). Its centre
// travels from S(13) to width - S(13); fraction (value - minimum) / (maximum - minimum) is 0 for an empty
// range. A press on the painted thumb starts a drag without a jump; elsewhere it is the trackbar's page step.
// UI thread only.
#pragma once

#include "framework/Controls.h"
#include "uikit/Painting.h"
#include "uikit/controls/ControlBounds.h"
#include "uikit/controls/HoverControl.h"

#include <optional>

enum class SliderKind
{
    Straight,
    Wedge,
    Arch
};

// Where the painted thumb stands, decided without a window.
struct SliderGeometry
{
    int leftLimit = 0;  // thumb centre at the minimum
    int rightLimit = 0; // thumb centre at the maximum

    // (value - minimum) / (maximum - minimum); 0 when the range is empty.
    static double Fraction(int value, int minimum, int maximum) noexcept;
    int ThumbX(double fraction) const noexcept;
    // The arch thumb's lean at the fraction: -S(10) at the left end, S(10) at the right.
    static int ArchSkew(double fraction) noexcept;
};

class CLumoraSlider : public CHoverControl<CTrackBar>
{
public:
    CLumoraSlider() noexcept : CHoverControl(HoverErase::Always) {}

    bool Create(HWND parent, UINT id, SliderKind kind, const ControlBounds& bounds);

    // The trackbar's range and the painted thumb's.
    void SetRange(int minimum, int maximum);
    // The trackbar's position; the painted thumb follows at once.
    void SetPos(int value);

    void Draw(HDC dc);

    int ThumbX() const noexcept { return m_thumbX; }
    double Fraction() const noexcept { return m_fraction; }
    // The painted thumb's centre, in client coordinates.
    POINT ThumbCentre() const noexcept;
    SliderKind Kind() const noexcept { return m_kind; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;

private:
    // Reads the trackbar's range and position into the painted thumb.
    void FollowTrackBar();
    void PaintNow();
    void DrawChannel(Gdiplus::Graphics& graphics);
    void DrawThumb(Gdiplus::Graphics& graphics);

    SliderKind m_kind = SliderKind::Straight;
    SIZE m_size{};
    BitmapPtr m_backBuffer;
    BitmapPtr m_channel;
    int m_channelRowHeight = 0;
    int m_channelWidth = 0;
    BitmapPtr m_thumb;
    int m_thumbFrameWidth = 0;
    int m_thumbHeight = 0;
    SliderGeometry m_geometry;
    int m_thumbX = 0;
    double m_fraction = 0.0;
    bool m_redirecting = false;
    // What the back buffer shows. Scaling the channel and the thumb is most of a paint: a paint of the same
    // look copies the buffer again without drawing it anew.
    struct Look
    {
        double fraction;
        bool enabled;
        bool hovering;
        bool mirrored;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> m_drawnLook;
};
