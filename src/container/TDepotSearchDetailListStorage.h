#pragma once

#include "container/TObjectCountStorage.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

// The server's answer to a depot search for one object type: the objects found in the depot and the store inbox,
// the pieces there, and the stash's counts. Type 0 means that no detail list is shown.
class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    using TObjects = std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>>;

    TDepotSearchDetailListStorage();
    ~TDepotSearchDetailListStorage() override;

    // Both emit detailListChanged every time, also when nothing differs: a repeated search refreshes the view.
    virtual void clearDetailList();
    virtual void setDetailList(quint16 TypeId, std::optional<quint8> Tier, const TObjects& DepotObjects,
        quint32 DepotObjectCount, const TObjects& InboxObjects, quint32 InboxObjectCount,
        const TObjectCountStorage::TObjectCounts& Counts);

    virtual quint16 objectTypeId() const;
    virtual std::optional<quint8> objectTier() const;
    virtual TObjects depotObjects() const;
    virtual quint32 depotObjectCount() const;
    virtual TObjects inboxObjects() const;
    virtual quint32 inboxObjectCount() const;
    virtual const TObjectCountStorage::TObjectCounts& objectCounts() const;
    virtual std::shared_ptr<TObjectCountStorage> objectCountStorage() const;
    virtual size_t numberOfCountedTypes() const;

Q_SIGNALS:
    void detailListChanged();

private:
    quint16 m_ObjectTypeId = 0;
    std::optional<quint8> m_ObjectTier;
    TObjects m_DepotObjects;
    quint32 m_DepotObjectCount = 0;
    TObjects m_InboxObjects;
    quint32 m_InboxObjectCount = 0;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
};

} // namespace zarno::container
