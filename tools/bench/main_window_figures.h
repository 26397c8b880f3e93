// The main window's figures, measured through the built DLL as a host runs it: the sample host over a
// folder of pages, an instance made by the DLL's export, RunMainDialog on the program's thread, and a
// driver thread that plays the user. Each returns milliseconds, or a negative value when the window did
// not get where the figure needs it. UI thread; one figure a process.
#pragma once

namespace Bench {

// From the call of RunMainDialog to the end of the window's first paint, children included (median).
double MainWindowFirstPaint();
// One repaint of the whole page screen after a scan, every child included (median).
double MainWindowRepaint();
// One step of a drag of the selection in the viewer: the move and the repaints it causes (median).
double SelectionDragStep();
// From a click on Cancel in a running scan's progress box to the host's hearing of it (median).
double CancelToHost();
// The longest time that a message sent to the main window waited for its answer during a scan.
double LongestWaitDuringScan();

} // namespace Bench
