// Where the window layer stops exceptions: window procedures, the message pump's pre-translation and
// UI-thread bodies catch everything and hand it to one reporter. The reporter is a hook point for the
// logging of the application; until one is set, reports go to the debugger output.
#pragma once

namespace Framework {

// where: the boundary ("window procedure", ...); what: the exception's text, or a fixed text when it had none.
using ExceptionReporter = void (*)(const char* where, const char* what) noexcept;

void SetExceptionReporter(ExceptionReporter reporter) noexcept;

// Reports the exception that is being handled; call it only inside a catch block.
void ReportCurrentException(const char* where) noexcept;

} // namespace Framework
