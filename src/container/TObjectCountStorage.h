#pragma once

#include "container/TObjectCountKey.h"

#include <QObject>

#include <map>

namespace zarno::container {

// How many objects of each type and tier the server reported for one purpose (a depot search, the stash, ...).
// The fillers hand over the whole map of one message at once; listeners hear only of real changes.
class TObjectCountStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectCounts = std::map<TObjectCountKey, qint32>;

    TObjectCountStorage();
    ~TObjectCountStorage() override;

    // Emits objectCountsChanged unless the map equals the stored one.
    virtual void setObjectCounts(const TObjectCounts& Counts);
    // Emits objectCountsChanged only when there were counts.
    virtual void clearObjectCounts();
    virtual const TObjectCounts& objectCounts() const;
    // 0 when the key is absent.
    virtual qint32 objectCount(quint16 TypeId, quint8 Tier) const;
    // The count stored under tier 0.
    virtual qint32 objectCount(quint16 TypeId) const;

Q_SIGNALS:
    void objectCountsChanged();

private:
    TObjectCounts m_ObjectCounts;
};

} // namespace zarno::container
