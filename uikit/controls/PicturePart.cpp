#include "uikit/controls/PicturePart.h"

void DrawPicturePart(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::Rect& to, int sourceX,
                     int sourceY, int sourceWidth, int sourceHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || to.Width <= 0 || to.Height <= 0)
        return;
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&picture, to, sourceX, sourceY, sourceWidth, sourceHeight, Gdiplus::UnitPixel, &edges);
}
