/*
 * Carries a stored change outward from a bound control, first to its ancestors and then to its
 * dependants, and tears down what the control owns.
 */
#include "uikit/bound/BoundNode.h"

#include "uikit/Services.h"

CBoundNode::~CBoundNode()
{
    ReleaseCompanions();
}

Quelto::IScanSettings& CBoundNode::Store() noexcept
{
    return *g_settings;
}

void CBoundNode::PropagateChange()
{
    UpdateUpward(ToInt(m_setting));
    SyncDependants();
}

void CBoundNode::SyncDependants()
{
    // A dependant may change the list while it rereads (it never should); walk a copy.
    const std::vector<CSync*> dependants = m_dependants;
    for (CSync* node : dependants)
        node->Sync();
}

void CBoundNode::ReleaseCompanions() noexcept
{
    m_dependants.clear();
    // Popping from the back destroys the companions newest first; a plain clear() would promise no
    // order.
    while (!m_companions.empty())
        m_companions.pop_back();
}

std::wstring UserDecimalSeparator()
{
    wchar_t separator[4] = {};
    if (GetLocaleInfoW(GetUserDefaultUILanguage(), LOCALE_SDECIMAL, separator, 4) == 0)
        return L".";
    return separator;
}
