#pragma once

#include "worldmap/TMapScaleFactor.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TGenericWorldMapAreaData.h"

#include <QList>
#include <QObject>

#include <memory>
#include <set>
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

// The model behind the large map of the cyclopedia and houses dialogs: owns the map's camera and answers, for the
// camera's view, which map pictures or minimap tiles to draw, which icons, which highlighted subareas (zones) and
// which area captions, with the renderer's filters applied. Keeps an index of the icons and zones on screen, so that
// a click finds the items under it. GUI thread only.
class TMinimapRenderInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TRenderInfo = zarno::worldmap::TWorldMapAreaEntry;
    static constexpr int MarkerFilterSize = 20;

    TMinimapRenderInfoStorage();
    ~TMinimapRenderInfoStorage() override;

    // The session's cyclopedia map; its changes mark the icons stale.
    void setCyclopediaMapStorage(std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pCyclopediaMapStorage);
    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage>& cyclopediaMapStorage() const
    {
        return m_pCyclopediaMapStorage;
    }
    // One entry per marker symbol; neither marks anything stale nor announces.
    void setMinimapMarkersFilter(const QList<bool>& Filter);
    const QList<bool>& minimapMarkersFilter() const { return m_MarkerFilter; }
    void setHighlightedSubareas(const std::set<quint16>& Subareas);
    const std::set<quint16>& highlightedSubareas() const { return m_HighlightedSubareas; }
    // The passage the cyclopedia dialog selected, (0, 0, 0) for none; its icon is drawn marked.
    void setHighlightedPassage(const zarno::worldmap::TWorldMapCoordinate& Passage);

    // The largest scale of the tile type's pictures not above the camera's (the smallest when all are above it);
    // 1 when the tile type has none.
    zarno::cyclopedia::TMapScaleFactor chosenTileScale() const;
    // The pictures or tiles of the tile type at the chosen scale, from the camera's floor down.
    std::vector<TRenderInfo> getTileRenderInfos(int Floors) const;
    std::vector<TRenderInfo> getIconRenderInfos();
    std::vector<TRenderInfo> getZoneRenderInfos();
    // Area and subarea labels, coloured and flagged from the cyclopedia map.
    std::vector<TRenderInfo> getCaptionRenderInfos() const;
    void rebuildHitTestIndex();
    // What lies under the field, the last found first.
    std::vector<TRenderInfo> getRenderInfosAt(const zarno::worldmap::TWorldMapCoordinate& Coordinate);

    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticData;
    zarno::sprites::TResourceSpritesManager* m_pResourceSpritesManager = nullptr;
    bool m_IconsStale = true;
    bool m_ZonesStale = true;
    bool m_HitIndexStale = true;
    bool m_ShowNPCMarkers = false;
    bool m_ShowPassages = false;
    bool m_ShowHouses = false;
    bool m_ShowViewpoints = true;
    // An EMinimapTileType value, which is also the image layer of the static map data.
    int m_TileType = 0;
    zarno::worldmap::TWorldMapCoordinate m_SelectedPassage;

Q_SIGNALS:
    void renderInfosChanged();

public Q_SLOTS:
    void onCameraViewportChanged();
    void onPassagesChanged();
    void onViewpointsChanged();
    void onActiveRaidsChanged();
    void onMinimapMarkersChanged();
    void onPlayerPositionChanged();
    void onClickedAreaChanged();

private:
    void markIconsStale();
    bool isIconShown(
        const zarno::worldmap::TGenericWorldMapAreaData& Item, const std::set<quint16>& UnlockedAreas) const;
    void decorateCaption(TRenderInfo& Label) const;

    class THitIndex;

    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::vector<TRenderInfo> m_IconRenderInfos;
    std::vector<TRenderInfo> m_ZoneRenderInfos;
    std::set<quint8> m_EnabledMarkerSymbols;
    QList<bool> m_MarkerFilter;
    std::set<quint16> m_HighlightedSubareas;
    std::unique_ptr<THitIndex> m_pHitIndex;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::minimap
