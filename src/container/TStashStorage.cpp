/*
 * Adds the number of free slots to the inherited counts, with a signal of its own, so either can
 * change without the other being announced.
 */
#include "container/TStashStorage.h"

namespace zarno::container {

TStashStorage::TStashStorage() = default;

TStashStorage::~TStashStorage() = default;

void TStashStorage::setRemainingDepotStashSlots(quint16 RemainingSlots)
{
    if (RemainingSlots == m_RemainingSlots) {
        return;
    }
    m_RemainingSlots = RemainingSlots;
    Q_EMIT remainingDepotStashSlotsChanged();
}

quint16 TStashStorage::remainingSlots() const
{
    return m_RemainingSlots;
}

bool TStashStorage::hasUnlimitedSize() const
{
    // Until a number is set it is 0, which reads as full and not as unlimited.
    return m_RemainingSlots == UnlimitedSlots;
}

} // namespace zarno::container
