// Runs a modal dialog with a script that acts inside its loop, as a user at the keyboard would: the script
// starts once the loop runs and the dialog shows, waits for conditions with deadlines while the dialog's
// messages are pumped, and a dialog that the script left open is ended with IDABORT. UI thread.
#pragma once

#include "framework/Dialog.h"

#include <windows.h>

#include <functional>
#include <utility>

namespace OrvanTests {

inline std::function<void()>& PendingModalScript()
{
    static std::function<void()> script;
    return script;
}

inline void CALLBACK RunPendingModalScript(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    std::exchange(PendingModalScript(), {})();
}

inline INT_PTR RunModal(CDialog& dialog, std::function<void()> script)
{
    PendingModalScript() = [&dialog, script = std::move(script)] {
        script();
        if (dialog.Handle() && !dialog.HasEnded())
            dialog.EndDialog(IDABORT);
    };
    SetTimer(nullptr, 0, 10, RunPendingModalScript);
    return dialog.DoModal(nullptr);
}

} // namespace OrvanTests
