// Where the host's calls enter the library: nothing thrown inside may reach the host. Each operation that
// the host calls runs its body through Guarded, which catches everything, logs it through the window layer's
// exception reporter, and hands the host the operation's failure answer instead.
#pragma once

#include "framework/ExceptionBoundary.h"

#include <OrvanScanUI/Results.h>

namespace Quelto {

// What a road answers when it failed unexpectedly: a failure, never success.
inline constexpr HRESULT kUnexpectedFailure = MakeHResult(0x8000FFFF); // E_UNEXPECTED

template <class Result, class Body>
Result Guarded(const char* where, Result onFailure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        Framework::ReportCurrentException(where);
        return onFailure;
    }
}

template <class Body>
void Guarded(const char* where, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        Framework::ReportCurrentException(where);
    }
}

} // namespace Quelto
