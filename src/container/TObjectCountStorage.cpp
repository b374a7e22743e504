/*
 * Holds one map of counts that is replaced or emptied as a whole, with the signal sent after the
 * map has changed so that listeners read the new counts.
 */
#include "container/TObjectCountStorage.h"

namespace zarno::container {

TObjectCountStorage::TObjectCountStorage() = default;

TObjectCountStorage::~TObjectCountStorage() = default;

void TObjectCountStorage::setObjectCounts(const TObjectCounts& Counts)
{
    if (Counts == m_ObjectCounts) {
        return;
    }
    m_ObjectCounts = Counts;
    Q_EMIT objectCountsChanged();
}

void TObjectCountStorage::clearObjectCounts()
{
    if (m_ObjectCounts.empty()) {
        return;
    }
    m_ObjectCounts.clear();
    Q_EMIT objectCountsChanged();
}

const TObjectCountStorage::TObjectCounts& TObjectCountStorage::objectCounts() const
{
    // A reference to the stored map, not a copy: its contents change with the next setObjectCounts
    // or clearObjectCounts.
    return m_ObjectCounts;
}

qint32 TObjectCountStorage::objectCount(quint16 TypeId, quint8 Tier) const
{
    const auto Found = m_ObjectCounts.find(TObjectCountKey(TypeId, Tier));
    return Found != m_ObjectCounts.end() ? Found->second : 0;
}

qint32 TObjectCountStorage::objectCount(quint16 TypeId) const
{
    return objectCount(TypeId, 0);
}

} // namespace zarno::container
