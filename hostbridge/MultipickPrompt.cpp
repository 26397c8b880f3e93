/*
 * Puts both multipick questions through the director's message box and translates the button: Yes
 * or OK becomes IDYES, and every other answer becomes IDNO for the notice or IDCANCEL for the
 * recovery.
 */
#include "hostbridge/MultipickPrompt.h"

#include "resources/ResourceIds.h"

namespace Quelto {

int AskMultipickNotice(IScanAppUIDirector& director)
{
    return director.MessageBoxId(nullptr, IDS_MULTIPICK_DETECTED, nullptr, MB_YESNO | MB_ICONWARNING) == IDYES ? IDYES
                                                                                                               : IDNO;
}

int AskMultipickRecovery(IScanAppUIDirector& director)
{
    return director.MessageBoxId(nullptr, IDS_MULTIPICK_RECOVERY_ADVICE, nullptr, MB_OKCANCEL | MB_ICONWARNING) == IDOK
               ? IDYES
               : IDCANCEL;
}

} // namespace Quelto
