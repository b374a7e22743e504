#pragma once

#include "appearances/instances/TAppearanceInstanceUniqueID.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>
#include <unordered_map>

namespace zarno::appearances {

class TAppearanceInstance;
class TAppearanceInstanceFactory;

// The instances one QML appearance renderer shows outside the world map.
class TAppearanceInstanceGenericStorage : public QObject
{
    Q_OBJECT

public:
    using TInstances = std::unordered_map<TAppearanceInstanceUniqueID, std::shared_ptr<TAppearanceInstance>>;

    explicit TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> pFactory);
    ~TAppearanceInstanceGenericStorage() override;

    // Replaces an entry with the same identifier.
    void addAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);
    void removeAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);
    void removeAllAppearanceInstances();

    const TInstances& appearanceInstances() const { return m_Instances; }
    const std::shared_ptr<TAppearanceInstanceFactory>& factory() const { return m_pFactory; }
    ::shared::TQtConnectionManager& connections() { return m_Connections; }

    // While false the storages manager leaves the instances alone; the renderer copies its own flag here.
    bool animated = true;

Q_SIGNALS:
    void appearancesUpdated();

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    TInstances m_Instances;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::appearances
