#include "mainwindow/shortcuts/CaptionStrip.h"

#include "uikit/Services.h"

void ClearCaptionStrip(Gdiplus::Graphics& graphics, int width)
{
    // The separator lies 3 pixels above the strip's end; a 2-pixel frame edge is kept at the left and top.
    const int frameEdge = Scaled(2);
    const int height = Metric(MetricId::CaptionHeight) - Scaled(4) - frameEdge;
    const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    graphics.FillRectangle(&white, frameEdge, frameEdge, width - Scaled(40) - frameEdge, height);
}
