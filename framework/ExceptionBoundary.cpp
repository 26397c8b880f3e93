#include "framework/ExceptionBoundary.h"

#include <windows.h>

#include <atomic>
#include <exception>
#include <string>

namespace Framework {
namespace {

void ReportToDebugger(const char* where, const char* what) noexcept
{
    try {
        const std::string line = std::string("exception in ") + where + ": " + what + "\n";
        OutputDebugStringA(line.c_str());
    } catch (...) {
        OutputDebugStringA("exception while reporting an exception\n");
    }
}

std::atomic<ExceptionReporter> g_reporter{&ReportToDebugger};

} // namespace

void SetExceptionReporter(ExceptionReporter reporter) noexcept
{
    g_reporter.store(reporter ? reporter : &ReportToDebugger);
}

void ReportCurrentException(const char* where) noexcept
{
    const ExceptionReporter report = g_reporter.load();
    try {
        throw;
    } catch (const std::exception& error) {
        report(where, error.what());
    } catch (...) {
        report(where, "an exception of no standard type");
    }
}

} // namespace Framework
