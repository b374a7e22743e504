#pragma once

#include "assets/TAsset.h"
#include "cyclopedia/map/TCyclopediaMapAreaRecord.h"
#include "cyclopedia/map/TCyclopediaMapItemIndex.h"
#include "cyclopedia/map/TCyclopediaMapSubareaRecord.h"
#include "worldmap/TMapScaleFactor.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::input {
class IGameAction;
}
namespace zarno::minimap {
class TMinimapMarkerStorage;
}
namespace zarno::protobuf::map {
class Map;
}

namespace zarno::cyclopedia {

class THousesStorage;

// Everything fixed that the cyclopedia map and the minimap draw or look up: the areas and subareas of the static
// map file with their boxes, labels and shapes, the non-player characters, the map pictures by layer and scale,
// the grid of the player's own minimap tiles, the user's markers and the houses. Answers box queries through
// item indexes and name and membership questions by identifier. GUI thread only.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    using TEntry = TCyclopediaMapItemIndex::TEntry;

    // Image layers: satellite pictures, minimap pictures and the cells of the player's own minimap tiles.
    static constexpr int SatelliteLayer = 0;
    static constexpr int MinimapLayer = 1;
    static constexpr int OwnMinimapTileLayer = 2;

    // The marker storage may be empty.
    explicit TCyclopediaMapStaticDataStorage(
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // The bytes of the map asset; whatever parses is used. A load does not clear what an earlier load stored.
    virtual void loadMapData(const QByteArray& MapData);
    // The houses of the session's houses storage, one entry per house and floor of its building.
    virtual void indexHouses(std::shared_ptr<THousesStorage> pHousesStorage);

    const std::shared_ptr<zarno::minimap::TMinimapMarkerStorage>& markerStorage() const { return m_pMarkerStorage; }

    // Non-player characters, then markers, then houses meeting the cuboid on its floor.
    std::vector<TEntry> itemsAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    std::vector<TEntry> subareasAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    std::vector<TEntry> labelsAt(const zarno::worldmap::TWorldMapArea& Cuboid) const;
    // Empty for a layer without pictures.
    std::vector<TEntry> imagesAt(int Layer, const zarno::worldmap::TWorldMapArea& Cuboid, int Floors) const;
    std::set<TMapScaleFactor> scaleFactors(int Layer) const;
    QString subareaName(quint16 SubareaId) const;
    QString areaName(quint16 AreaId) const;
    std::set<quint16> subareaIds(quint16 AreaId) const;
    quint16 parentAreaId(quint16 SubareaId) const;
    // Whether the field lies in the subarea's shape; false until the shape image arrived.
    bool isInSubarea(quint16 SubareaId, const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    std::set<quint16> areaIds() const;
    // False for an unknown area.
    bool areaRejectsDonations(quint16 AreaId) const;
    const std::map<quint16, TCyclopediaMapAreaRecord>& areas() const { return m_Areas; }
    const std::map<quint16, TCyclopediaMapSubareaRecord>& subareas() const { return m_Subareas; }
    const zarno::worldmap::TWorldMapArea& mapCuboid() const { return m_MapCuboid; }

Q_SIGNALS:
    // Asks for the subareas' shape images.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

public Q_SLOTS:
    // Takes the resolved shape images.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The main window exists: the shape images can be resolved.
    void onGameClientMainWindowInitialized();
    // Follows every change of the user's markers; announced also without a marker storage.
    void rebuildMarkerIndex();

private:
    void rebuildIndexes();
    void rebuildAreaIndexes();
    void rebuildSubareaIndexes();
    void rebuildOwnMinimapTileGrid();
    void rebuildNpcAreas();
    void readNpcs(const zarno::protobuf::map::Map& Map);
    void readAreas(const zarno::protobuf::map::Map& Map);
    void readMapFiles(const zarno::protobuf::map::Map& Map);
    void requestShapeImages();

    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    TCyclopediaMapItemIndex m_NpcIndex;
    TCyclopediaMapItemIndex m_MarkerIndex;
    TCyclopediaMapItemIndex m_HouseIndex;
    TCyclopediaMapItemIndex m_LabelIndex;
    TCyclopediaMapItemIndex m_SubareaIndex;
    std::map<int, TCyclopediaMapItemIndex> m_ImageIndexes;
    std::map<int, std::set<TMapScaleFactor>> m_ScaleFactors;
    std::map<quint16, TCyclopediaMapAreaRecord> m_Areas;
    std::map<quint16, TCyclopediaMapSubareaRecord> m_Subareas;
    zarno::worldmap::TWorldMapArea m_MapCuboid { 0, 0, 0, 0, 0, 1 };
    bool m_MainWindowInitialized = false;
};

} // namespace zarno::cyclopedia
