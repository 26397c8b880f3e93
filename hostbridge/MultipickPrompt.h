// The two questions of a multipick: the notice (stop or continue the job) and the recovery (reload the
// unscanned pages). Each answers IDYES to go on and anything else to stop. Only the scan road asks them.
//
// The multipick dialog of the toolkit (its page picture, counts and detection choice) is not built yet:
// until it is, these ask through the application's message box with the dialog's own texts. Its place is
// here: replace the two bodies in MultipickPrompt.cpp and nothing else changes.
#pragma once

#include <OrvanScanUI/Instance.h>

namespace Quelto {

int AskMultipickNotice(IScanAppUIDirector& director);
int AskMultipickRecovery(IScanAppUIDirector& director);

} // namespace Quelto
