// The caption strip of the shortcut dialogs, which carry their own title there: the frame's product mark and
// caption are painted over in white, down to the strip's separator line.
#pragma once

#include "uikit/Painting.h"

void ClearCaptionStrip(Gdiplus::Graphics& graphics, int width);
