/*
 * Sets a free flag on construction and clears it on destruction; the flag must outlive the guard.
 */
#include "shared/TBusyFlagGuard.h"

#include "shared/TBusyFlag.h"

namespace shared {

TBusyFlagGuard::TBusyFlagGuard(TBusyFlag& Flag)
    : m_pFlag(&Flag)
    , m_Acquired(!Flag.isBusy())
{
    // A nested guard gets false here, so its destructor leaves the outer guard's flag set.
    if (m_Acquired) {
        m_pFlag->setBusy(true);
    }
}

TBusyFlagGuard::~TBusyFlagGuard()
{
    if (m_Acquired && m_pFlag->isBusy()) {
        m_pFlag->setBusy(false);
    }
}

} // namespace shared
