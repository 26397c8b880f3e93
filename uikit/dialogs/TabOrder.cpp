#include "uikit/dialogs/TabOrder.h"

void MoveCloseButtonLast(const CBorderlessDialog& dialog) noexcept
{
    SetWindowPos(dialog.CloseButton().Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
