// What the application's dialogs on the borderless frame share as they open.
#pragma once

#include "uikit/DialogFrame.h"

// The message box and the multipick dialog as they open: no other window of the thread keeps the mouse
// capture, and the window text is the application's full title (its base title while no instance exists).
void TakeApplicationTitle(HWND dialog);
