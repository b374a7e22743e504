#pragma once

#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <list>
#include <memory>

namespace zarno::appearances {

class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStorage;

// Advances the animations of every renderer's storage once per frame and tells a renderer when what it shows
// changed. Published to QML as "AppearanceInstanceGenericStorageManager".
class TAppearanceInstanceGenericStoragesManager : public QObject
{
    Q_OBJECT

public:
    TAppearanceInstanceGenericStoragesManager(
        std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent = nullptr);
    ~TAppearanceInstanceGenericStoragesManager() override;

    // Drops the storages whose renderers are gone.
    void updateAppearanceInstances(const ::shared::TMilliseconds& Timestamp);
    void addStorage(const std::shared_ptr<TAppearanceInstanceGenericStorage>& pStorage);

    const std::shared_ptr<TAppearanceInstanceFactory>& factory() const { return m_pFactory; }
    std::size_t storageCount() const { return m_Storages.size(); }

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    std::list<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_Storages;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::appearances
