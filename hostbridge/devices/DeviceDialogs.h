// The two device dialogs as the device selection road runs them: the picker, which lets the user choose one
// of several devices, and the configuration dialog, which searches the network and stores a device. Each
// runs modally on the calling thread, over the active window, and tells the road its window once it has one,
// so that the instance's modal dialog is known while it runs.
#pragma once

#include <windows.h>

#include <functional>

namespace Quelto {

// Called with the dialog's window when it opens and with null when it has closed.
using ModalWindowListener = std::function<void(HWND)>;

// IDOK with the chosen device's index, else how it ended.
INT_PTR RunDevicePicker(int& chosenIndex, const ModalWindowListener& listener);

// How the configuration dialog ended (IDOK, IDCANCEL, or 0 when it could not run).
INT_PTR RunDeviceConfiguration(const ModalWindowListener& listener);

} // namespace Quelto
