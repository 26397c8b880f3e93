#include "uikit/dialogs/MessageBoxLayout.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Instance.h>

#include <algorithm>

namespace {

constexpr UINT kButtonSetMask = 0x0F;
constexpr UINT kIconMask = 0xF0;

UINT ButtonSetBits(UINT style) noexcept
{
    return style & kButtonSetMask;
}

// The growth of one side of the box for a text longer than that side: the scaled overhang counted in lines
// of the text's height, taken as 96-dpi pixels. Never negative (below 96 dpi the scaled text may be shorter).
int Growth(SIZE text, int side)
{
    const int lineHeight = std::max(1, Scaled(text.cy));
    return std::max(0, (Scaled(text.cx) - side) / lineHeight * ScreenDpi() / 96);
}

} // namespace

bool MessageButtonSet::AnswerTo(UINT command, int& answer) const noexcept
{
    switch (command) {
    case IDOK:
        answer = okAnswer;
        return true;
    case kSecondButtonCommand:
        answer = secondAnswer;
        return true;
    case IDCANCEL:
        answer = cancelAnswer;
        return true;
    default:
        return false;
    }
}

MessageButtonSet ButtonSetOfStyle(UINT style)
{
    const MessageButton ok{IDS_OK, IDOK};
    switch (ButtonSetBits(style)) {
    case MB_OK:
        return {{ok}, IDOK, 0, 0};
    case MB_OKCANCEL:
        return {{ok, {IDS_CANCEL, kSecondButtonCommand}}, IDOK, IDCANCEL, 0};
    case MB_ABORTRETRYIGNORE:
        return {
            {{IDS_ABORT, IDOK}, {IDS_RETRY, kSecondButtonCommand}, {IDS_IGNORE, IDCANCEL}}, IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {{{IDS_YES, IDOK}, {IDS_NO, kSecondButtonCommand}, {IDS_CANCEL, IDCANCEL}}, IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {{{IDS_YES, IDOK}, {IDS_NO, kSecondButtonCommand}}, IDYES, IDNO, 0};
    case MB_RETRYCANCEL:
        return {{{IDS_RETRY, IDOK}, {IDS_CANCEL, kSecondButtonCommand}}, IDRETRY, IDCANCEL, 0};
    case MB_CANCELTRYCONTINUE:
        return {{{IDS_CANCEL, IDOK}, {IDS_RETRY, kSecondButtonCommand}, {IDS_CONTINUE, IDCANCEL}},
                IDCANCEL,
                IDRETRY,
                IDCONTINUE};
    case Quelto::kMessageBoxFixClose:
        // Close carries the cancel command, so Close and Esc both answer IDCANCEL.
        return {{{IDS_FIX, IDOK}, {IDS_MESSAGE_CLOSE, IDCANCEL}}, IDOK, IDCANCEL, IDCANCEL, true};
    default:
        return {};
    }
}

MessageIcon IconOfStyle(UINT style) noexcept
{
    switch (style & kIconMask) {
    case MB_ICONERROR:
        return MessageIcon::Error;
    case MB_ICONWARNING:
        return MessageIcon::Warning;
    case MB_ICONINFORMATION:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

SIZE MessageBoxSize(SIZE textExtent, bool fixClose)
{
    int width = Metric(MetricId::MessageBoxWidth);
    int height = Metric(MetricId::MessageBoxHeight);
    if (textExtent.cx > width)
        width += Growth(textExtent, width);
    // The height grows when the text is longer than the box is high, which a wrapped text needs.
    if (textExtent.cx > height)
        height += Growth(textExtent, height) + Scaled(15);
    if (fixClose)
        width += Metric(MetricId::FixCloseExtraWidth);
    return {width, height};
}

std::vector<ControlBounds> MessageButtonBounds(UINT style, SIZE box)
{
    const int y = box.cy - Scaled(43);
    const int height = Metric(MetricId::DialogButtonHeight);
    const auto at = [&](int x, int width) { return ControlBounds{box.cx - x, y, width, height}; };
    const int last = Metric(MetricId::MessageBoxLastButtonOffset);
    const int dialogButton = Metric(MetricId::DialogButtonWidth);
    const int narrow = Metric(MetricId::MessageBoxNarrowButtonWidth);
    switch (ButtonSetBits(style)) {
    case MB_ABORTRETRYIGNORE:
    case MB_YESNOCANCEL:
    case MB_CANCELTRYCONTINUE:
        return {at(Scaled(180) + last, Scaled(72)), at(Scaled(90) + last, Scaled(72)), at(last, dialogButton)};
    case MB_OKCANCEL:
        return {at(Metric(MetricId::MessageBoxOkOffset), narrow), at(last, dialogButton)};
    case MB_RETRYCANCEL:
        return {at(Metric(MetricId::MessageBoxRetryOffset), Metric(MetricId::MessageBoxRetryWidth)),
                at(last, dialogButton)};
    case MB_YESNO:
        return {at(Scaled(180), narrow), at(Scaled(90), narrow)};
    case MB_OK:
        return {at(Scaled(90), Scaled(72))};
    case Quelto::kMessageBoxFixClose: {
        const int width = Metric(MetricId::FixCloseButtonWidth);
        return {at(Metric(MetricId::FixButtonOffset), width), at(Metric(MetricId::CloseButtonOffset), width)};
    }
    default:
        return {};
    }
}

MessageTextBounds MessageTextPlaces(bool withHeading, SIZE box)
{
    const int caption = Metric(MetricId::CaptionHeight);
    const int band = Metric(MetricId::ButtonBandHeight);
    const auto height = [](int value) { return std::max(0, value); };
    MessageTextBounds places;
    if (withHeading) {
        places.heading = {Scaled(73), caption + Scaled(23), box.cx - Scaled(100),
                          height(box.cy - Scaled(125) - band - caption)};
        places.message = {Scaled(35), caption + Scaled(80), box.cx - Scaled(60),
                          height(box.cy - band - caption - Metric(MetricId::MessageBoxHeadingSpace))};
    } else {
        places.message = {Scaled(73), caption + Scaled(23), box.cx - Scaled(100),
                          height(box.cy - Scaled(25) - band - caption)};
    }
    return places;
}

POINT MessageIconPlace()
{
    return {Scaled(18), Metric(MetricId::CaptionHeight) + Scaled(12)};
}
