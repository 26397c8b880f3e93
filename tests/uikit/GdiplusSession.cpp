// GDI+ runs for the whole test program, as it does for the whole life of an instance.
#include <windows.h>

#include "uikit/Painting.h"

namespace {
const CGdiplusSession g_gdiplus;
}
