/*
 * Stores one flag, false until setFallback changes it, and returns it unchanged as the
 * container-slot answer.
 */
#include "quickloot/TQuickLootOptions.h"

namespace zarno::quickloot {

TQuickLootOptions::~TQuickLootOptions() = default;

bool TQuickLootOptions::lootsFromContainerSlots() const
{
    return m_Fallback;
}

void TQuickLootOptions::setFallback(bool Fallback)
{
    m_Fallback = Fallback;
}

} // namespace zarno::quickloot
