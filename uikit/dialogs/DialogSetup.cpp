#include "uikit/dialogs/DialogSetup.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Instance.h>

void TakeApplicationTitle(HWND dialog)
{
    SetCapture(dialog);
    ReleaseCapture();
    const std::wstring title = g_director ? g_director->GetTitle() : Framework::LoadText(IDS_APP_TITLE);
    SetWindowTextW(dialog, title.c_str());
}
