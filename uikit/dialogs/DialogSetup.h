// What the application's dialogs on the borderless frame share as they open.
#pragma once

#include "uikit/DialogFrame.h"

// The frame creates its close button before the dialog creates its controls, which would make the close
// button the first tab stop and the focus of a new dialog: this puts it last in the tab order (the bottom
// of the children's z-order).
void MoveCloseButtonLast(const CBorderlessDialog& dialog) noexcept;

// The message box and the multipick dialog as they open: no other window of the thread keeps the mouse
// capture, and the window text is the application's full title (its base title while no instance exists).
void TakeApplicationTitle(HWND dialog);
