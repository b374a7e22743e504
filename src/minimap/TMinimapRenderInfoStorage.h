#pragma once

#include "worldmap/TGenericWorldMapAreaData.h"
#include "worldmap/TWorldMapCuboid.h"

#include <QMetaObject>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace zarno::cyclopedia
namespace zarno::renderer {
class TWorldMapCamera;
}
namespace zarno::sprites {
class TResourceSpritesManager;
}

namespace zarno::minimap {

// The render settings of one minimap view: its camera, tile type, marker and layer switches, and the map areas
// that the static map data places in the view. The minimap renderer item owns one; the draw-command provider reads it.
class TMinimapRenderInfoStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int MarkerFilterSize = 20;
    using TMarkerFilter = std::array<bool, MarkerFilterSize>;

    // One map area: where it lies and what the cyclopedia map tells about it.
    struct TMapAreaRecord
    {
        zarno::worldmap::TWorldMapCuboid m_Cuboid;
        zarno::worldmap::TGenericWorldMapAreaData m_AreaData;
    };

    TMinimapRenderInfoStorage();
    ~TMinimapRenderInfoStorage() override;

    // The session's map storage; empty while there is no session.
    void setCyclopediaMapStorage(std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pCyclopediaMapStorage);
    void setMarkerFilter(const TMarkerFilter& MarkerFilter);
    // The map areas of the current view, as the static map data describes them for it.
    void setMapAreas(std::vector<TMapAreaRecord> MapAreas);
    std::vector<TMapAreaRecord> visibleMapAreas() const;

    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    int m_TileType = 0;
    bool m_ShowNPCMarkers = false;
    bool m_ShowPassages = false;
    bool m_ShowHouses = false;
    TMarkerFilter m_MarkerFilter {};
    bool m_RenderInfosDirty = true;
    bool m_MapAreasDirty = true;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticData;
    zarno::sprites::TResourceSpritesManager* m_pResourceSpritesManager = nullptr;
    std::vector<QMetaObject::Connection> m_Connections;

Q_SIGNALS:
    void renderInfosChanged();

private:
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::vector<TMapAreaRecord> m_MapAreas;
};

} // namespace zarno::minimap
