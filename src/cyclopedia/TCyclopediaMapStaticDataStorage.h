#pragma once

#include "assets/TAsset.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}
namespace zarno::minimap {
class TMinimapMarkerStorage;
}

namespace zarno::cyclopedia {

// The cyclopedia's map: its areas and map files, read from the map asset. Asks for the map's pictures
// through newAssetDataToLoad while it reads the file.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaMapStaticDataStorage(QObject* pParent = nullptr);
    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage);
    ~TCyclopediaMapStaticDataStorage() override;

    const std::shared_ptr<zarno::minimap::TMinimapMarkerStorage>& markerStorage() const { return m_pMarkerStorage; }

    // Reading the map record and its areas belongs to the static map; until then the bytes are not kept.
    virtual void loadMapData(const QByteArray& MapData);

Q_SIGNALS:
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // The main window exists: the map's pictures can become textures.
    void onGameClientMainWindowInitialized();
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    bool m_MainWindowInitialized = false;
};

} // namespace zarno::cyclopedia
