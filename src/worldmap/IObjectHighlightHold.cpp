/*
 * Keeps one process-wide weak reference to the registered hold and asks it afresh on each query.
 */
#include "worldmap/IObjectHighlightHold.h"

namespace zarno::worldmap {

namespace {

std::weak_ptr<IObjectHighlightHold>& objectHighlightHoldSlot()
{
    // Being weak, the slot counts as empty once the hold is destroyed.
    static std::weak_ptr<IObjectHighlightHold> Slot;
    return Slot;
}

} // namespace

void IObjectHighlightHold::setInstance(const std::shared_ptr<IObjectHighlightHold>& pHold)
{
    objectHighlightHoldSlot() = pHold;
}

bool IObjectHighlightHold::isHighlightHeld()
{
    // The locked pointer keeps the hold alive during the call.
    const auto pHold = objectHighlightHoldSlot().lock();
    return pHold && pHold->holdsObjectHighlight();
}

} // namespace zarno::worldmap
