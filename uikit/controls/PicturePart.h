// Draws one part of a picture (a strip's frame, a channel's row) scaled into a rectangle. A plain scaled
// DrawImage blends in the pixels just outside the part, a line of the neighbouring frame at 144 dots per
// inch; here the part's own edge pixels are repeated instead. Nothing is drawn for an empty part.
#pragma once

#include "uikit/Painting.h"

void DrawPicturePart(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::Rect& to, int sourceX,
                     int sourceY, int sourceWidth, int sourceHeight);
