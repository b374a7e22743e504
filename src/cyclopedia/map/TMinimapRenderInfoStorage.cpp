/*
 * Answers what to draw for the camera's view by merging fixed map data with the session's map
 * storage and filtering the result. Icons and highlighted zones are cached behind stale flags and
 * rebuilt on the next request, while tiles and captions are worked out on every call. Camera and
 * storage signals raise the flags before renderInfosChanged is emitted, so a listener that asks at
 * once gets new lists. A hit query first brings the spatial index up to date, which pulls in the
 * icon list, then searches it in view pixels.
 */
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"

#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "cyclopedia/map/MinimapIconSprites.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/TWorldMapArea.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <utility>

namespace zarno::minimap {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using zarno::worldmap::TWorldMapArea;
using zarno::worldmap::TWorldMapCoordinate;

using THitIndexPoint = bg::model::point<int, 2, bg::cs::cartesian>;
using THitIndexBox = bg::model::box<THitIndexPoint>;
using THitIndexValue = std::pair<THitIndexBox, std::pair<QRect, TMinimapRenderInfoStorage::TRenderInfo>>;

// Floors count downwards: 0 to 7 are at or above the surface, 8 and more lie below it.
constexpr int SURFACE_FLOOR = 7;
constexpr int SUBFIELDS_PER_FIELD = 32;

// QRect::right() is left plus width minus 1, so a rectangle of size 0 at (10, 20) has its right
// edge at 9. Taking the larger value avoids a box with swapped corners.
THitIndexBox hitIndexBoxOf(const QRect& Rect)
{
    // An empty rectangle is its corner point.
    return THitIndexBox(THitIndexPoint(Rect.left(), Rect.top()),
        THitIndexPoint(std::max(Rect.left(), Rect.right()), std::max(Rect.top(), Rect.bottom())));
}

// The camera's view on its own floor and the same screen area seen on the surface floor.
TWorldMapArea cameraCuboidOf(const zarno::renderer::TWorldMapCamera& Camera)
{
    return Camera.visibleCuboid();
}

TWorldMapArea groundCuboidOf(const zarno::renderer::TWorldMapCamera& Camera)
{
    return Camera.groundLevelCuboid();
}

enum class ECaptionColour { Current, Done, Marked, Plain, Grey };

QColor captionColour(ECaptionColour Colour)
{
    switch (Colour) {
    case ECaptionColour::Current:
        return QColor(0xff, 0xd0, 0x15);
    case ECaptionColour::Done:
        return QColor(0x66, 0xff, 0x5e);
    case ECaptionColour::Marked:
        return QColor(0xcc, 0x33, 0x91);
    case ECaptionColour::Plain:
        return QColor(0xff, 0xff, 0xff);
    case ECaptionColour::Grey:
        break;
    }
    return QColor(0x8f, 0x8f, 0x8f);
}

} // namespace

// Keeps the Boost types out of the header. The stored value carries the whole entry, so a hit
// needs no second lookup.
class TMinimapRenderInfoStorage::THitIndex
{
public:
    bgi::rtree<THitIndexValue, bgi::quadratic<16, 4>> m_Tree;
};

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage()
    : m_pCamera(std::make_shared<zarno::renderer::TWorldMapCamera>())
    , m_pHitIndex(std::make_unique<THitIndex>())
{
    // All symbols start switched off, matching the empty set of enabled symbols; no marker is
    // shown until a filter is set.
    for (int Symbol = 0; Symbol < MarkerFilterSize; ++Symbol) {
        m_MarkerFilter.append(false);
    }
    connect(m_pCamera.get(), &zarno::renderer::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

// Defined here because destroying m_pHitIndex needs the complete THitIndex.
TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage()
{
    m_Connections.disconnectAll();
}

// Accepts null: nothing is connected then, and the next icon list draws on the static data only.
void TMinimapRenderInfoStorage::setCyclopediaMapStorage(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pCyclopediaMapStorage)
{
    using zarno::cyclopedia::TCyclopediaMapStorage;
    // A storage handed over before stops being heard.
    m_Connections.disconnectAll();
    m_pCyclopediaMapStorage = std::move(pCyclopediaMapStorage);
    if (const auto* pStorage = m_pCyclopediaMapStorage.get()) {
        m_Connections.add(connect(
            pStorage, &TCyclopediaMapStorage::passagesChanged, this, &TMinimapRenderInfoStorage::onPassagesChanged));
        m_Connections.add(connect(pStorage, &TCyclopediaMapStorage::viewpointsChanged, this,
            &TMinimapRenderInfoStorage::onViewpointsChanged));
        m_Connections.add(connect(pStorage, &TCyclopediaMapStorage::activeRaidsChanged, this,
            &TMinimapRenderInfoStorage::onActiveRaidsChanged));
        m_Connections.add(connect(pStorage, &TCyclopediaMapStorage::playerPositionChanged, this,
            &TMinimapRenderInfoStorage::onPlayerPositionChanged));
        m_Connections.add(connect(pStorage, &TCyclopediaMapStorage::clickedAreaChanged, this,
            &TMinimapRenderInfoStorage::onClickedAreaChanged));
    }
    markIconsStale();
}

void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool>& Filter)
{
    m_MarkerFilter = Filter;
    m_EnabledMarkerSymbols.clear();
    // Symbols are kept as quint8, so the bound stops index 256 from wrapping round to symbol 0. A
    // filter of (false, true, true) gives the set {1, 2}.
    for (int Symbol = 0; Symbol < Filter.size() && Symbol < 256; ++Symbol) {
        if (Filter.at(Symbol)) {
            m_EnabledMarkerSymbols.insert(static_cast<quint8>(Symbol));
        }
    }
}

void TMinimapRenderInfoStorage::setHighlightedSubareas(const std::set<quint16>& Subareas)
{
    if (&Subareas != &m_HighlightedSubareas) {
        m_HighlightedSubareas = Subareas;
    }
    // The hit index stays valid, since it holds the subareas in view whether highlighted or not.
    m_ZonesStale = true;
    Q_EMIT renderInfosChanged();
}

void TMinimapRenderInfoStorage::setHighlightedPassage(const TWorldMapCoordinate& Passage)
{
    m_SelectedPassage = Passage;
    markIconsStale();
}

// A camera change invalidates all three: the lists are cut to the visible cuboid and the index
// stores view pixels.
void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    m_IconsStale = true;
    m_ZonesStale = true;
    m_HitIndexStale = true;
    Q_EMIT renderInfosChanged();
}

// Zones depend on the camera and the highlighted set, not on the session's map, so they are left
// alone. The index holds copies of the icons and goes stale with them.
void TMinimapRenderInfoStorage::markIconsStale()
{
    m_IconsStale = true;
    m_HitIndexStale = true;
    Q_EMIT renderInfosChanged();
}

void TMinimapRenderInfoStorage::onPassagesChanged()
{
    markIconsStale();
}

void TMinimapRenderInfoStorage::onViewpointsChanged()
{
    markIconsStale();
}

void TMinimapRenderInfoStorage::onActiveRaidsChanged()
{
    markIconsStale();
}

void TMinimapRenderInfoStorage::onMinimapMarkersChanged()
{
    markIconsStale();
}

void TMinimapRenderInfoStorage::onPlayerPositionChanged()
{
    markIconsStale();
}

// Captions take their colour from the clicked area but are not cached, so for them the signal
// alone matters.
void TMinimapRenderInfoStorage::onClickedAreaChanged()
{
    markIconsStale();
}

zarno::cyclopedia::TMapScaleFactor TMinimapRenderInfoStorage::chosenTileScale() const
{
    if (!m_pCyclopediaMapStaticData) {
        return 1.0F;
    }
    const std::set<zarno::cyclopedia::TMapScaleFactor> Scales = m_pCyclopediaMapStaticData->scaleFactors(m_TileType);
    if (Scales.empty()) {
        return 1.0F;
    }
    const float CameraScale = m_pCamera->scaleFactor();
    // The largest scale not above the camera's, or the smallest when all are above it.
    auto Above = Scales.upper_bound(CameraScale);
    // With scales 0.5, 1 and 2, a camera at 1.5 finds 2 above it and steps back to 1, a camera at
    // exactly 1 also gets 1, and one at 0.25 keeps 0.5. Reading begin() relies on the empty set
    // having been turned away earlier.
    return Above == Scales.begin() ? *Scales.begin() : *std::prev(Above);
}

std::vector<TMinimapRenderInfoStorage::TRenderInfo> TMinimapRenderInfoStorage::getTileRenderInfos(int Floors) const
{
    std::vector<TRenderInfo> Tiles;
    if (!m_pCyclopediaMapStaticData) {
        return Tiles;
    }
    const zarno::cyclopedia::TMapScaleFactor Scale = chosenTileScale();
    for (TRenderInfo& Info : m_pCyclopediaMapStaticData->imagesAt(m_TileType, cameraCuboidOf(*m_pCamera), Floors)) {
        float ItemScale = -1.0F;
        if (const auto* pPicture = std::get_if<zarno::worldmap::TMapTileMapAreaData>(&Info.second)) {
            ItemScale = pPicture->m_ScaleFactor;
        } else if (const auto* pTile = std::get_if<zarno::worldmap::TMinimapTileMapAreaData>(&Info.second)) {
            ItemScale = pTile->m_ScaleFactor;
        }
        if (ItemScale == Scale) {
            Tiles.push_back(std::move(Info));
        }
    }
    return Tiles;
}

bool TMinimapRenderInfoStorage::isIconShown(
    const zarno::worldmap::TGenericWorldMapAreaData& Item, const std::set<quint16>& UnlockedAreas) const
{
    using namespace zarno::worldmap;
    // The set is left empty while m_ShowNPCMarkers is off, which hides NPC markers without a test
    // of the switch here.
    if (const auto* pNpc = std::get_if<TNPCMarkerWorldMapAreaData>(&Item)) {
        return UnlockedAreas.count(pNpc->m_AreaId) != 0;
    }
    if (const auto* pMarker = std::get_if<TMinimapMarkerWorldMapAreaData>(&Item)) {
        return m_EnabledMarkerSymbols.count(pMarker->m_Icon) != 0;
    }
    if (std::holds_alternative<TPassageMapAreaData>(Item)) {
        return m_ShowPassages;
    }
    if (const auto* pViewpoint = std::get_if<TViewpointMapAreaData>(&Item)) {
        return m_ShowViewpoints && pViewpoint->m_Found;
    }
    if (std::holds_alternative<TActiveRaidMapAreaData>(Item)
        || std::holds_alternative<TPlayerPositionMapAreaData>(Item)) {
        return true;
    }
    if (std::holds_alternative<THouseMarkerWorldMapAreaData>(Item)) {
        return m_ShowHouses;
    }
    return false;
}

// Returns a copy of the cached list. Its order carries over to drawing: static items, passages,
// viewpoints, raids, and the player's position last, on top of the rest.
std::vector<TMinimapRenderInfoStorage::TRenderInfo> TMinimapRenderInfoStorage::getIconRenderInfos()
{
    // The public show switches are read only during a rebuild, so a change to one appears once the
    // list has been marked stale.
    if (!m_IconsStale) {
        return m_IconRenderInfos;
    }
    m_IconsStale = false;
    m_IconRenderInfos.clear();
    const TWorldMapArea Cuboid = cameraCuboidOf(*m_pCamera);
    std::vector<TRenderInfo> Collected;
    if (m_pCyclopediaMapStaticData) {
        Collected = m_pCyclopediaMapStaticData->itemsAt(Cuboid);
    }
    std::set<quint16> UnlockedAreas;
    if (m_pCyclopediaMapStorage) {
        for (TRenderInfo& Passage : m_pCyclopediaMapStorage->passagesAt(Cuboid)) {
            auto& Item = std::get<zarno::worldmap::TPassageMapAreaData>(Passage.second);
            Item.m_Flag = Item.m_Position == m_SelectedPassage;
            Collected.push_back(std::move(Passage));
        }
        for (std::vector<TRenderInfo> More :
            { m_pCyclopediaMapStorage->viewpointsAt(Cuboid), m_pCyclopediaMapStorage->raidsAt(Cuboid) }) {
            Collected.insert(Collected.end(), More.begin(), More.end());
        }
        // Added without regard to the cuboid, so it may lie outside the view.
        Collected.push_back(m_pCyclopediaMapStorage->playerPositionEntry());
        if (m_ShowNPCMarkers) {
            for (const auto& [AreaId, State] : m_pCyclopediaMapStorage->areaStates()) {
                if (State.m_State != 0) {
                    UnlockedAreas.insert(AreaId);
                }
            }
        }
    }
    for (TRenderInfo& Info : Collected) {
        if (isIconShown(Info.second, UnlockedAreas)) {
            m_IconRenderInfos.push_back(std::move(Info));
        }
    }
    return m_IconRenderInfos;
}

std::vector<TMinimapRenderInfoStorage::TRenderInfo> TMinimapRenderInfoStorage::getZoneRenderInfos()
{
    if (!m_ZonesStale) {
        return m_ZoneRenderInfos;
    }
    m_ZonesStale = false;
    m_ZoneRenderInfos.clear();
    // Floor 7 still shows zones, floor 8 does not. The empty list is cached like a full one.
    if (!m_pCyclopediaMapStaticData || m_pCamera->topLeft().z > SURFACE_FLOOR) {
        return m_ZoneRenderInfos;
    }
    for (TRenderInfo& Info : m_pCyclopediaMapStaticData->subareasAt(groundCuboidOf(*m_pCamera))) {
        const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&Info.second);
        if (pSubarea != nullptr && m_HighlightedSubareas.count(pSubarea->m_SubareaId) != 0) {
            m_ZoneRenderInfos.push_back(std::move(Info));
        }
    }
    return m_ZoneRenderInfos;
}

// Nothing is cached here, so changed progress, raids or player position need no flag of their own.
// Without a map storage the labels stay as the static data gave them.
std::vector<TMinimapRenderInfoStorage::TRenderInfo> TMinimapRenderInfoStorage::getCaptionRenderInfos() const
{
    std::vector<TRenderInfo> Labels;
    if (!m_pCyclopediaMapStaticData || m_pCamera->topLeft().z > SURFACE_FLOOR) {
        return Labels;
    }
    Labels = m_pCyclopediaMapStaticData->labelsAt(groundCuboidOf(*m_pCamera));
    if (m_pCyclopediaMapStorage) {
        for (TRenderInfo& Label : Labels) {
            decorateCaption(Label);
        }
    }
    return Labels;
}

void TMinimapRenderInfoStorage::decorateCaption(TRenderInfo& Label) const
{
    // Both storages are dereferenced without a test; the caller has made sure they exist.
    const auto& Map = *m_pCyclopediaMapStorage;
    if (auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&Label.second)) {
        const quint16 Id = pSubarea->m_SubareaId;
        const auto& Raids = Map.imminentRaidValuesBySubarea();
        const auto Raid = Raids.find(Id);
        pSubarea->m_Flag = Raid != Raids.end() && Raid->second != 0;
        // The subarea the player stands in, one the server lists as explored, the clicked one, one it lists as
        // unlockable; grey otherwise.
        const bool Current = m_pCyclopediaMapStaticData->isInSubarea(Id, Map.playerPosition());
        // The first match wins, so the order is the priority: an explored subarea that also holds
        // the player gets the Current colour.
        const ECaptionColour Colour = Current ? ECaptionColour::Current
            : Map.isInFirstSubareaSet(Id)     ? ECaptionColour::Done
            : Map.clickedArea() == Id         ? ECaptionColour::Marked
            : Map.isInSecondSubareaSet(Id)    ? ECaptionColour::Plain
                                              : ECaptionColour::Grey;
        pSubarea->m_Color = captionColour(Colour);
        const auto& States = Map.areaStates();
        const auto Parent = States.find(m_pCyclopediaMapStaticData->parentAreaId(Id));
        pSubarea->m_SecondFlag = Parent != States.end() && Parent->second.m_State != 0;
    } else if (auto* pArea = std::get_if<zarno::worldmap::TAreaWorldMapAreaData>(&Label.second)) {
        const quint16 Id = pArea->m_AreaId;
        const auto& Raids = Map.imminentRaidValuesByArea();
        const auto Raid = Raids.find(Id);
        pArea->m_Flag = Raid != Raids.end() && Raid->second != 0;
        const float Progress = Map.areaExplored(Id);
        // The test against 1 has to precede the one against 0. A progress of 1.5 gives Grey, 0.4
        // and exactly 1 give Marked, and 0 gives Plain, unless the player's area or state 3 has
        // already decided.
        const ECaptionColour Colour = Map.playerArea() == Id ? ECaptionColour::Current
            : Map.hasAreaState3(Id)                          ? ECaptionColour::Done
            : Progress > 1.0F                                ? ECaptionColour::Grey
            : Progress > 0.0F                                ? ECaptionColour::Marked
                                                             : ECaptionColour::Plain;
        pArea->m_Color = captionColour(Colour);
        const auto& States = Map.areaStates();
        const auto State = States.find(Id);
        pArea->m_SecondFlag = State != States.end() && State->second.m_State != 0;
    }
}

// Returns at once while the index is current, so it can be called before each query.
void TMinimapRenderInfoStorage::rebuildHitTestIndex()
{
    if (!m_pCamera || !m_HitIndexStale) {
        return;
    }
    m_HitIndexStale = false;
    auto& Tree = m_pHitIndex->m_Tree;
    Tree.clear();
    if (m_pCyclopediaMapStaticData) {
        // Unlike the zone list, this takes subareas whether highlighted or not and on any camera
        // floor.
        for (TRenderInfo& Subarea : m_pCyclopediaMapStaticData->subareasAt(groundCuboidOf(*m_pCamera))) {
            const QRect Rect = zarno::renderer::mapCuboidToViewRect(Subarea.first, *m_pCamera);
            Tree.insert(THitIndexValue(hitIndexBoxOf(Rect), { Rect, std::move(Subarea) }));
        }
    }
    const QMatrix4x4 Matrix = m_pCamera->matrix();
    // The list is a copy, so moving entries out of it leaves the icon cache whole.
    for (TRenderInfo& Icon : getIconRenderInfos()) {
        // Adding z gives the place on the plane shared by all floors, and 16 subfields more lead
        // to the field's middle: field (100, 200, 7) becomes (3440, 6640) before the matrix turns
        // it into view pixels.
        const TWorldMapCoordinate& Field = Icon.first.highestTopLeftCoordinate;
        const QPoint Centre = Matrix.map(QPoint((Field.x + Field.z) * SUBFIELDS_PER_FIELD + SUBFIELDS_PER_FIELD / 2,
            (Field.y + Field.z) * SUBFIELDS_PER_FIELD + SUBFIELDS_PER_FIELD / 2));
        const int Side = minimapIconSide(m_pResourceSpritesManager, minimapIconSpriteOf(Icon.second));
        // Icons keep their pixel size at any zoom, so the square is laid out after mapping: side
        // 11 around x 100 covers 95 to 105.
        const QRect Rect(Centre.x() - Side / 2, Centre.y() - Side / 2, Side, Side);
        Tree.insert(THitIndexValue(hitIndexBoxOf(Rect), { Rect, std::move(Icon) }));
    }
}

std::vector<TMinimapRenderInfoStorage::TRenderInfo> TMinimapRenderInfoStorage::getRenderInfosAt(
    const TWorldMapCoordinate& Coordinate)
{
    rebuildHitTestIndex();
    // The search runs in view pixels, so an icon is hit over its whole square, even where that
    // covers neighbouring fields.
    const QRect Field = zarno::renderer::mapCuboidToViewRect(TWorldMapArea(Coordinate), *m_pCamera);
    std::vector<TRenderInfo> Hits;
    for (auto It = m_pHitIndex->m_Tree.qbegin(bgi::intersects(hitIndexBoxOf(Field))); It != m_pHitIndex->m_Tree.qend();
         ++It) {
        const TRenderInfo& Hit = It->second.second;
        const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&Hit.second);
        // The tree knows only a subarea's bounding rectangle, which can cover fields outside its
        // shape; the test by field drops those hits. Without static data no subarea passes.
        if (pSubarea != nullptr
            && !(m_pCyclopediaMapStaticData
                && m_pCyclopediaMapStaticData->isInSubarea(pSubarea->m_SubareaId, Coordinate))) {
            continue;
        }
        Hits.push_back(Hit);
    }
    // Reverses the order in which the tree returned the hits; there is no sorting by floor or
    // distance.
    std::reverse(Hits.begin(), Hits.end());
    return Hits;
}

} // namespace zarno::minimap
