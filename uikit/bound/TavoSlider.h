// A numeric setting as a slider, with an optional caption above it, end icons left and right (the two
// halves of one bitmap) and end texts below. Every move of the thumb, by mouse or keyboard, is stored at
// once, also while it is dragged; then the ancestors are told and the dependants (the group's edit and spin)
// show the new value. A slider that reports dragging writes SliderDragging 1 at its first move and 0 when
// the drag ends. The group's edit and spin are its companions: shown, hidden, enabled and destroyed with it.
//
// Straighten works in tenths: the thumb stands at a tenth of the stored value. The thumb is placed by the
// first reload whatever the stored value. The caption, icons and texts are painted by the owning panel
// (DrawCaption), in its client coordinates. UI thread.
#pragma once

#include "uikit/Painting.h"
#include "uikit/bound/BoundNode.h"
#include "uikit/controls/LumoraSlider.h"

#include <objidl.h>

#include <gdiplus.h>

#include <optional>
#include <string>

class CTavoSliderCtrl : public CLumoraSlider, public CBoundNode
{
public:
    explicit CTavoSliderCtrl(CSync* parent) noexcept : CBoundNode(parent, static_cast<Quelto::SettingId>(0)) {}
    ~CTavoSliderCtrl() override;

    // rect is the slider with its icons (left, top, right, bottom); the caption goes S(20) above it and the
    // end texts S(4) below. iconBitmapId 0: no icons.
    bool Create(const std::wstring& caption, SliderKind style, bool reportsDragging, HWND parent,
                const std::wstring& lowText, const std::wstring& highText, UINT iconBitmapId, Quelto::SettingId setting,
                UINT controlId, const RECT& rect);

    void DrawCaption(Gdiplus::Graphics& graphics) const;
    // The same straight onto the parent's DC, whose right-to-left layout is undone for the drawing.
    void DrawCaptionMirrored(HDC dc) const;

    // The slider and its companions, then a repaint of the whole area in the parent.
    void ShowAll(bool show);
    // Unless a drag is under way, enables or disables the slider and its companions; repaints in any case.
    void EnableAll(bool enable);

    bool Dragging() const noexcept { return m_dragging; }
    int Low() const noexcept { return m_low; }
    int High() const noexcept { return m_high; }
    // Slider, caption, icons and texts, in the parent's client coordinates.
    const RECT& WholeArea() const noexcept { return m_wholeArea; }

protected:
    void Refresh() override;
    bool NeedsRefresh() override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnScroll(UINT code, int position);
    void MoveThumb(int position);
    void PlaceThumb(int position);
    int Stored(int position) const noexcept { return m_tenths ? position * 10 : position; }
    bool ParentIsRightToLeft() const noexcept;

    bool m_dragging = false;
    bool m_reportsDragging = false;
    bool m_tenths = false;
    std::optional<int> m_lastValue;
    int m_low = 0;
    int m_high = 100;
    int m_pageStep = 20;
    HWND m_parent = nullptr;
    std::wstring m_caption;
    Gdiplus::PointF m_captionAt;
    Gdiplus::Rect m_leftIcon;
    Gdiplus::Rect m_rightIcon;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
    BitmapPtr m_icons;
    BitmapPtr m_greyIcons;
    std::wstring m_lowText;
    std::wstring m_highText;
    Gdiplus::PointF m_lowTextAt;
    Gdiplus::PointF m_highTextAt;
    float m_highTextWidth = 0.0f;
    float m_lowTextWidth = 0.0f;
    RECT m_wholeArea{};
};
