/*
 * Holds the result of one depot search as a unit. Both writers set each field and the nested count
 * storage before they emit detailListChanged once, so a listener finds type, tier, objects and
 * counts from the same answer. The getters only read this state.
 */
#include "container/TDepotSearchDetailListStorage.h"

namespace zarno::container {

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage()
    : m_pObjectCountStorage(std::make_shared<TObjectCountStorage>())
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clearDetailList()
{
    m_ObjectTypeId = 0;
    m_ObjectTier.reset();
    m_DepotObjects.clear();
    m_DepotObjectCount = 0;
    m_InboxObjects.clear();
    m_InboxObjectCount = 0;
    // The nested storage is emptied, not replaced, because pointers handed out by
    // objectCountStorage must go on referring to the one in use.
    m_pObjectCountStorage->clearObjectCounts();
    Q_EMIT detailListChanged();
}

void TDepotSearchDetailListStorage::setDetailList(quint16 TypeId, std::optional<quint8> Tier,
    const TObjects& DepotObjects, quint32 DepotObjectCount, const TObjects& InboxObjects, quint32 InboxObjectCount,
    const TObjectCountStorage::TObjectCounts& Counts)
{
    m_ObjectTypeId = TypeId;
    m_ObjectTier = Tier;
    m_DepotObjects = DepotObjects;
    // Taken as given and not derived from the list: a single object may be a stack of 50 pieces,
    // so this number can exceed the list's length.
    m_DepotObjectCount = DepotObjectCount;
    m_InboxObjects = InboxObjects;
    m_InboxObjectCount = InboxObjectCount;
    m_pObjectCountStorage->setObjectCounts(Counts);
    Q_EMIT detailListChanged();
}

quint16 TDepotSearchDetailListStorage::objectTypeId() const
{
    return m_ObjectTypeId;
}

std::optional<quint8> TDepotSearchDetailListStorage::objectTier() const
{
    return m_ObjectTier;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::depotObjects() const
{
    // The vector is a copy that outlasts the next search, but the objects in it are shared.
    return m_DepotObjects;
}

quint32 TDepotSearchDetailListStorage::depotObjectCount() const
{
    return m_DepotObjectCount;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::inboxObjects() const
{
    return m_InboxObjects;
}

quint32 TDepotSearchDetailListStorage::inboxObjectCount() const
{
    return m_InboxObjectCount;
}

const TObjectCountStorage::TObjectCounts& TDepotSearchDetailListStorage::objectCounts() const
{
    return m_pObjectCountStorage->objectCounts();
}

std::shared_ptr<TObjectCountStorage> TDepotSearchDetailListStorage::objectCountStorage() const
{
    return m_pObjectCountStorage;
}

size_t TDepotSearchDetailListStorage::numberOfCountedTypes() const
{
    // The number of entries, not the sum of their counts: three types with 100 pieces each give 3.
    return m_pObjectCountStorage->objectCounts().size();
}

} // namespace zarno::container
