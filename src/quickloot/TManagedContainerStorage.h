#pragma once

#include "protocol/types/EObjectCategory.h"

#include <QObject>

#include <map>
#include <utility>

namespace zarno::quickloot {

// The containers the server fills per object category: the loot container takes quick-looted objects, the
// obtain container bought or obtained ones. The fallback flag lets the main backpack stand in for a missing or
// full container.
class TManagedContainerStorage : public QObject
{
    Q_OBJECT

public:
    // Loot container type, obtain container type.
    using TContainerTypes = std::pair<quint16, quint16>;
    using TManagedContainers = std::map<zarno::appearances::EObjectCategory, TContainerTypes>;

    explicit TManagedContainerStorage(QObject* pParent = nullptr);
    ~TManagedContainerStorage() override;

    // Tells nothing when the map is the one already stored.
    virtual void setManagedContainers(const TManagedContainers& ManagedContainers);
    virtual TManagedContainers managedContainers() const;
    // Always tells: the server's answer confirms the setting even when it did not change.
    virtual void setUseMainBackpackAsFallback(bool UseMainBackpackAsFallback);
    virtual bool useMainBackpackAsFallback() const;

Q_SIGNALS:
    void managedContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TManagedContainers m_ManagedContainers;
    bool m_UseMainBackpackAsFallback = true;
};

} // namespace zarno::quickloot
