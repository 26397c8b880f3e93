// Which message explains a host's error code: a plain choice over the code, made before anything shows.
// Codes of an unreachable scanner first offer the diagnostic tool, and fall back on their message only when
// it is not installed. Every other code that the table does not know, 0 included, gets the caller's default.
#pragma once

#include <windows.h>

namespace Quelto {

struct ErrorMessageChoice
{
    UINT stringId = 0;
    // A string that follows the message after a blank line (the feeder help sentence, the list of remedies),
    // or 0 for none.
    UINT suffixStringId = 0;
    // The string holds one "%d" for the device's highest feeder resolution.
    bool withMaxAdfResolution = false;
    // Offer the diagnostic tool first; when it is installed, nothing else shows.
    bool diagnosticToolFirst = false;
};

ErrorMessageChoice ChooseErrorMessage(HRESULT code, UINT defaultStringId, bool reportsDirtyFeeder);

} // namespace Quelto
