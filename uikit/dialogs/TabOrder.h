// The tab order of a dialog on the borderless frame. The frame creates its close button before the dialog
// creates its own controls, which would make the close button the first tab stop and the focus of a new
// dialog; the dialogs put it after their controls instead.
#pragma once

#include "uikit/DialogFrame.h"

// Puts the frame's close button last in the tab order (the bottom of the children's z-order).
void MoveCloseButtonLast(const CBorderlessDialog& dialog) noexcept;
