/*
 * Holds the static data of the cyclopedia map and answers what lies at a given place. loadMapData
 * parses the map file into area and subarea records, then fills spatial indexes for labels,
 * subareas, pictures and NPCs from them. Markers and houses come from other storages and have
 * indexes of their own, rebuilt separately. Subarea shapes arrive later: they are requested
 * through a published game action, come back through handleGameAction as a sprite, and are kept as
 * masks for isInSubarea. The queries read these records and indexes and change nothing.
 */
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

#include "cyclopedia/CyclopediaLogging.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/THousesStorage.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionResolveSprite.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/staticmap.pb.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace zarno::cyclopedia {

namespace {

namespace pbmap = zarno::protobuf::map;
using zarno::worldmap::TWorldMapArea;
using zarno::worldmap::TWorldMapCoordinate;

// Map fields per pixel of a subarea's shape image: one pixel per field.
constexpr float SHAPE_IMAGE_SCALE = 0.03125F;
// The player's own minimap tiles: 256 × 256 fields each, drawn at one pixel per field.
constexpr int OWN_MINIMAP_TILE_SIDE = 256;
constexpr float OWN_MINIMAP_TILE_SCALE = 0.03125F;
// The grid gets cells for floors 0 to 15.
constexpr int OWN_MINIMAP_FLOORS = 16;

// Stands for "no box": a subarea whose box equals this one adds nothing to the box of its area.
const TWorldMapArea& emptyStaticMapBox()
{
    static const TWorldMapArea Empty(0, 0, 0, 0, 0, 1);
    return Empty;
}

// A coordinate absent from the message reads as (0, 0, 0), which the label code below takes as "no
// label".
TWorldMapCoordinate staticMapCoordinateOf(const zarno::protobuf::shared::Coordinate& Coordinate)
{
    return TWorldMapCoordinate(
        static_cast<qint32>(Coordinate.x()), static_cast<qint32>(Coordinate.y()), static_cast<qint32>(Coordinate.z()));
}

QString staticMapText(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

// The smallest cuboid holding both boxes, one floor deep at the higher top-left floor.
TWorldMapArea mergedStaticMapBox(const TWorldMapArea& A, const TWorldMapArea& B)
{
    // The far corners are compared, not the extents: boxes from x 10 to 15 and from x 20 to 24
    // merge to start 10 and width 14, with the gap included.
    const TWorldMapCoordinate EndA = A.highestTopLeftCoordinate.translated(A.extent);
    const TWorldMapCoordinate EndB = B.highestTopLeftCoordinate.translated(B.extent);
    const TWorldMapCoordinate& StartA = A.highestTopLeftCoordinate;
    const TWorldMapCoordinate& StartB = B.highestTopLeftCoordinate;
    const qint32 X = std::min(StartA.x, StartB.x);
    const qint32 Y = std::min(StartA.y, StartB.y);
    const qint32 Z = std::min(StartA.z, StartB.z);
    return TWorldMapArea(
        X, Y, Z, std::max(EndA.x, EndB.x) - X, std::max(EndA.y, EndB.y) - Y, std::max(EndA.z, EndB.z) - Z);
}

} // namespace

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
    if (m_pMarkerStorage) {
        // With this object as receiver, Qt drops the connection when either side is destroyed.
        connect(m_pMarkerStorage.get(), &zarno::minimap::TMinimapMarkerStorage::markersChanged, this,
            &TCyclopediaMapStaticDataStorage::rebuildMarkerIndex);
    }
    // Markers already in the storage cause no signal, so the first fill is done by hand.
    rebuildMarkerIndex();
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::rebuildMarkerIndex()
{
    // The index keeps duplicates and has no removal of single entries, so every change empties it
    // and inserts all markers again.
    m_MarkerIndex.clear();
    if (m_pMarkerStorage) {
        for (const auto& pMarker : m_pMarkerStorage->getAllMarkers()) {
            const TWorldMapArea Cuboid(pMarker->coordinate);
            m_MarkerIndex.insert(Cuboid,
                { Cuboid, zarno::worldmap::TMinimapMarkerWorldMapAreaData { pMarker->symbolId, pMarker->text } });
        }
    }
    Q_EMIT minimapMarkersChanged();
}

void TCyclopediaMapStaticDataStorage::loadMapData(const QByteArray& MapData)
{
    pbmap::Map Map;
    // A damaged file gives what was parsed before the damage; nothing else is reported.
    if (!Map.ParseFromArray(MapData.constData(), MapData.size())) {
        qCDebug(lcCyclopedia) << "The map file of" << MapData.size() << "bytes did not parse completely";
    }
    const TWorldMapCoordinate TopLeft = staticMapCoordinateOf(Map.top_left_tile_coordinate());
    const TWorldMapCoordinate BottomRight = staticMapCoordinateOf(Map.bottom_right_tile_coordinate());
    // The extent is the plain difference of the corners, so the bottom-right tile coordinate
    // itself lies outside the cuboid.
    m_MapCuboid
        = TWorldMapArea(TopLeft.x, TopLeft.y, TopLeft.z, BottomRight.x - TopLeft.x, BottomRight.y - TopLeft.y, 1);
    // The order matters: readMapFiles attaches shapes to subareas that readAreas has created, and
    // the indexes are built from the finished records.
    readNpcs(Map);
    readAreas(Map);
    readMapFiles(Map);
    rebuildIndexes();
    // The window may have been built before the assets arrived: the shapes are asked for now, then.
    if (m_MainWindowInitialized) {
        requestShapeImages();
    }
}

void TCyclopediaMapStaticDataStorage::readNpcs(const pbmap::Map& Map)
{
    for (const pbmap::Npc& Npc : Map.npcs()) {
        const TWorldMapArea Cuboid(staticMapCoordinateOf(Npc.tile_coordinate()));
        // The area id stays 0 for now, because the parents of subareas are not known before
        // rebuildAreaIndexes; rebuildNpcAreas fills it in.
        m_NpcIndex.insert(Cuboid,
            { Cuboid,
                zarno::worldmap::TNPCMarkerWorldMapAreaData {
                    staticMapText(Npc.name()), 0, static_cast<quint16>(Npc.subarea_id()) } });
    }
}

void TCyclopediaMapStaticDataStorage::readAreas(const pbmap::Map& Map)
{
    for (const pbmap::Area& Area : Map.areas()) {
        const auto Id = static_cast<quint16>(Area.area_id());
        const TWorldMapCoordinate Label = staticMapCoordinateOf(Area.label_coordinate());
        // Entries of any other type are passed over.
        if (Area.area_type() == pbmap::AREA_TYPE_AREA) {
            TCyclopediaMapAreaRecord Record;
            Record.m_Id = Id;
            Record.m_Name = staticMapText(Area.name());
            Record.m_Alias = staticMapText(Area.alias());
            for (const quint32 SubareaId : Area.subarea_ids()) {
                Record.m_SubareaIds.insert(static_cast<quint16>(SubareaId));
            }
            Record.m_LabelCoordinate = Label;
            Record.m_RejectsDonations = Area.reject_donations();
            // emplace keeps an existing record, so of two areas with the same id the first one
            // counts. The same holds for subareas below.
            m_Areas.emplace(Id, std::move(Record));
        } else if (Area.area_type() == pbmap::AREA_TYPE_SUBAREA) {
            TCyclopediaMapSubareaRecord Record;
            Record.m_Id = Id;
            Record.m_Name = staticMapText(Area.name());
            Record.m_Alias = staticMapText(Area.alias());
            Record.m_LabelCoordinate = Label;
            m_Subareas.emplace(Id, std::move(Record));
        }
    }
}

// Sorts the files by type: satellite and minimap pictures go into the index of their layer, while
// a subarea file completes an existing subarea record. Each file that is used is also announced
// for loading.
void TCyclopediaMapStaticDataStorage::readMapFiles(const pbmap::Map& Map)
{
    for (const pbmap::MapFile& File : Map.resource_files()) {
        const TWorldMapCoordinate TopLeft = staticMapCoordinateOf(File.top_left_coordinate());
        const auto Width = static_cast<qint32>(File.fields_width());
        const auto Height = static_cast<qint32>(File.fields_height());
        const TWorldMapArea Cuboid(TopLeft.x, TopLeft.y, TopLeft.z, Width, Height, 1);
        const QString FileName = staticMapText(File.file_name());
        if (File.file_type() == pbmap::MAP_FILE_TYPE_SATELLITE || File.file_type() == pbmap::MAP_FILE_TYPE_MINIMAP) {
            const int Layer = File.file_type() == pbmap::MAP_FILE_TYPE_SATELLITE ? SatelliteLayer : MinimapLayer;
            const auto Scale = static_cast<TMapScaleFactor>(File.scale_factor());
            // The product is cut, not rounded: 100 fields at a scale of 0.125 give 12 pixels.
            const QSize PixelSize(static_cast<int>(std::trunc(static_cast<float>(File.fields_width()) * Scale)),
                static_cast<int>(std::trunc(static_cast<float>(File.fields_height()) * Scale)));
            m_ScaleFactors[Layer].insert(Scale);
            // operator[] creates the layer's index with its first picture; a layer without
            // pictures has no index, which imagesAt allows for.
            m_ImageIndexes[Layer].insert(
                Cuboid, { Cuboid, zarno::worldmap::TMapTileMapAreaData { FileName, Scale, PixelSize } });
            // Missing map pictures only leave a gap in the map.
            Q_EMIT newAssetDataToLoad(zarno::assets::TAsset(zarno::assets::MAP_RESOURCE, FileName, true, false), false);
        } else if (File.file_type() == pbmap::MAP_FILE_TYPE_SUBAREA) {
            const auto Found = m_Subareas.find(static_cast<quint16>(File.area_id()));
            // A shape for a subarea that the map does not list has nowhere to go, so it is neither
            // stored nor requested.
            if (Found == m_Subareas.end()) {
                continue;
            }
            // This is where a subarea gets its box. The area boxes, the subarea index and
            // isInSubarea all depend on it.
            Found->second.m_Box = Cuboid;
            Found->second.m_ShapeImageFileName = FileName;
            Found->second.m_ShapeImageSize = QSize(Width, Height);
            Q_EMIT newAssetDataToLoad(zarno::assets::TAsset(zarno::assets::MAP_RESOURCE, FileName, true, true), false);
        }
    }
}

// rebuildAreaIndexes must run before rebuildNpcAreas, because it sets the parent ids that the NPC
// entries look up. The tile grid needs only m_MapCuboid, which loadMapData sets beforehand.
void TCyclopediaMapStaticDataStorage::rebuildIndexes()
{
    rebuildAreaIndexes();
    rebuildSubareaIndexes();
    rebuildOwnMinimapTileGrid();
    rebuildNpcAreas();
}

// Gives each area its box and label and each listed subarea its parent, then enters the area in
// the label index.
void TCyclopediaMapStaticDataStorage::rebuildAreaIndexes()
{
    const TWorldMapCoordinate NoLabel;
    for (auto& [AreaId, Area] : m_Areas) {
        TWorldMapArea Accumulated = emptyStaticMapBox();
        bool HasBox = false;
        for (const quint16 SubareaId : Area.m_SubareaIds) {
            const auto Found = m_Subareas.find(SubareaId);
            if (Found == m_Subareas.end()) {
                continue;
            }
            TCyclopediaMapSubareaRecord& Subarea = Found->second;
            // An area with its own label gathers no box. The parent id below is set all the same,
            // so NPC lookups work for such areas too.
            if (Area.m_LabelCoordinate == NoLabel && Subarea.m_Box != emptyStaticMapBox()) {
                // The first box is taken as it is. Merging it with the empty start box at (0, 0,
                // 0) would stretch the area to the origin of the map.
                Accumulated = HasBox ? mergedStaticMapBox(Accumulated, Subarea.m_Box) : Subarea.m_Box;
                HasBox = true;
            }
            Subarea.m_ParentAreaId = AreaId;
        }
        const TWorldMapCoordinate& TopLeft = Accumulated.highestTopLeftCoordinate;
        // The result is flattened to one floor, the top one, whatever depth the merge gave.
        Area.m_Box = TWorldMapArea(TopLeft.x, TopLeft.y, TopLeft.z, Accumulated.extent.x, Accumulated.extent.y, 1);
        // Must follow the box, since the centre of the box serves as the label position.
        if (Area.m_LabelCoordinate == NoLabel) {
            Area.m_LabelCoordinate = Area.m_Box.center();
        }
        const zarno::worldmap::TAreaWorldMapAreaData Item { AreaId, Area.m_Name, Area.m_LabelCoordinate };
        // Entered twice, under the box and under the label's field, so that the area is found from
        // either. A query that meets both returns the same item twice.
        m_LabelIndex.insert(Area.m_Box, { Area.m_Box, Item });
        const TWorldMapArea LabelField(Area.m_LabelCoordinate);
        m_LabelIndex.insert(LabelField, { LabelField, Item });
    }
}

void TCyclopediaMapStaticDataStorage::rebuildSubareaIndexes()
{
    const TWorldMapCoordinate NoLabel;
    for (auto& [SubareaId, Subarea] : m_Subareas) {
        // The box was set by readMapFiles, so its centre can stand in for a missing label.
        if (Subarea.m_LabelCoordinate == NoLabel) {
            Subarea.m_LabelCoordinate = Subarea.m_Box.center();
        }
        zarno::worldmap::TSubAreaWorldMapAreaData Item;
        Item.m_SubareaId = SubareaId;
        Item.m_Name = Subarea.m_Name;
        Item.m_LabelCoordinate = Subarea.m_LabelCoordinate;
        Item.m_BoundingBox = Subarea.m_Box;
        Item.m_ShapeImageFileName = Subarea.m_ShapeImageFileName;
        Item.m_ShapeImageSize = Subarea.m_ShapeImageSize;
        // The box goes into the subarea index and only the label's field into the label index. The
        // item carries copies of the record's values, so a record changed later does not show up
        // here.
        m_SubareaIndex.insert(Subarea.m_Box, { Subarea.m_Box, Item });
        const TWorldMapArea LabelField(Subarea.m_LabelCoordinate);
        m_LabelIndex.insert(LabelField, { LabelField, Item });
    }
}

// Covers the map cuboid with cells for the player's own minimap tiles, on every floor, whether or
// not a tile exists for a cell.
void TCyclopediaMapStaticDataStorage::rebuildOwnMinimapTileGrid()
{
    const TWorldMapCoordinate& TopLeft = m_MapCuboid.highestTopLeftCoordinate;
    const TWorldMapCoordinate& BottomRight = m_MapCuboid.lowestBottomRightCoordinate;
    // The remainder toward zero, as the tiles on disk are named.
    const qint32 FirstX = TopLeft.x - TopLeft.x % OWN_MINIMAP_TILE_SIDE;
    const qint32 FirstY = TopLeft.y - TopLeft.y % OWN_MINIMAP_TILE_SIDE;
    TCyclopediaMapItemIndex& Grid = m_ImageIndexes[OwnMinimapTileLayer];
    // Starts at the tile border at or before the map's edge and stops before the exclusive far
    // edge. With a map from x 31750 to 32100 the columns start at 31744 and 32000.
    for (qint32 X = FirstX; X < BottomRight.x; X += OWN_MINIMAP_TILE_SIDE) {
        for (qint32 Y = FirstY; Y < BottomRight.y; Y += OWN_MINIMAP_TILE_SIDE) {
            for (qint32 Z = 0; Z < OWN_MINIMAP_FLOORS; ++Z) {
                const TWorldMapArea Cell(X, Y, Z, OWN_MINIMAP_TILE_SIDE, OWN_MINIMAP_TILE_SIDE, 1);
                Grid.insert(Cell,
                    { Cell,
                        zarno::worldmap::TMinimapTileMapAreaData { TWorldMapCoordinate(X, Y, Z), OWN_MINIMAP_TILE_SCALE,
                            QSize(OWN_MINIMAP_TILE_SIDE, OWN_MINIMAP_TILE_SIDE), 0 } });
            }
        }
    }
    m_ScaleFactors[OwnMinimapTileLayer].insert(OWN_MINIMAP_TILE_SCALE);
}

void TCyclopediaMapStaticDataStorage::rebuildNpcAreas()
{
    TCyclopediaMapItemIndex Rebuilt;
    // Index entries cannot be changed in place, so each is copied, completed and put into a new
    // index that then replaces the old one.
    for (TEntry Entry : m_NpcIndex.all()) {
        // std::get throws for any other alternative; m_NpcIndex may therefore hold nothing but NPC
        // entries.
        auto& Npc = std::get<zarno::worldmap::TNPCMarkerWorldMapAreaData>(Entry.second);
        Npc.m_AreaId = parentAreaId(Npc.m_SubareaId);
        Rebuilt.insert(Entry.first, Entry);
    }
    m_NpcIndex = std::move(Rebuilt);
}

// Replaces the house index as a whole; a null storage just empties it. The entries take the house
// state at the time of the call, so a changed state shows only after another call.
void TCyclopediaMapStaticDataStorage::indexHouses(std::shared_ptr<THousesStorage> pHousesStorage)
{
    m_HouseIndex.clear();
    if (!pHousesStorage) {
        return;
    }
    for (const THouseInformation& House : pHousesStorage->houses()) {
        const quint32 HouseId = House.staticInfo.houseId;
        const TWorldMapArea Building = zarno::assets::staticMapDataForId(HouseId).area;
        const TWorldMapCoordinate& Position = House.staticInfo.position;
        // One entry per floor of the building, all at the house's place of the map picture.
        for (qint32 Z = Building.highestTopLeftCoordinate.z; Z < Building.lowestBottomRightCoordinate.z; ++Z) {
            // Moves the place one field south-east per floor upwards, which undoes the shift in
            // the index key. A house at (100, 200, 7) whose building also has floor 6 gets an
            // entry at (101, 201, 6), and both have a key starting at (107, 207).
            const qint32 Shift = Position.z - Z;
            const TWorldMapArea Cuboid(TWorldMapCoordinate(Position.x + Shift, Position.y + Shift, Z));
            m_HouseIndex.insert(
                Cuboid, { Cuboid, zarno::worldmap::THouseMarkerWorldMapAreaData { HouseId, House.state } });
        }
    }
}

// Works in either order with loadMapData: before the map is loaded the subarea index is empty and
// nothing is requested, but the flag makes loadMapData request the shapes itself.
void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_MainWindowInitialized = true;
    requestShapeImages();
}

void TCyclopediaMapStaticDataStorage::requestShapeImages()
{
    for (const TEntry& Entry : m_SubareaIndex.all()) {
        const auto& Subarea = std::get<zarno::worldmap::TSubAreaWorldMapAreaData>(Entry.second);
        // A subarea without a shape file has no image to ask for and never gets a mask.
        if (Subarea.m_ShapeImageFileName.isEmpty()) {
            continue;
        }
        // The answer is not returned here. It comes later as a sprite-resolved action, which
        // handleGameAction matches by the file name.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionResolveSprite>(
            std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(
                Subarea.m_ShapeImageFileName, SHAPE_IMAGE_SCALE)));
    }
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Game actions of other types are dropped here by their type number, before any cast.
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionSpriteResolved::Type) {
        return;
    }
    const auto* pResolved = dynamic_cast<const zarno::input::TGameActionSpriteResolved*>(pGameAction.get());
    if (pResolved == nullptr || !pResolved->spriteIdentifier() || !pResolved->sprite()) {
        return;
    }
    const auto* pIdentifier
        = dynamic_cast<const zarno::sprites::TAssetSpritesheetIdentifier*>(pResolved->spriteIdentifier().get());
    // A resolved sprite that does not come from an asset spritesheet cannot be one of the
    // requested shapes.
    if (pIdentifier == nullptr) {
        return;
    }
    for (auto& [SubareaId, Subarea] : m_Subareas) {
        // Sprites requested elsewhere can arrive here too; if no subarea has this file name, the
        // loop ends without a change. The first subarea that matches takes the mask and ends the
        // search.
        if (Subarea.m_ShapeImageFileName != pIdentifier->spritesheetID()) {
            continue;
        }
        // A one-bit mask in which opaque pixels are set; inverted, they read as white.
        QImage Mask = pResolved->sprite()->image().createAlphaMask(Qt::MonoOnly);
        Mask.invertPixels();
        Subarea.m_ShapeMask = std::move(Mask);
        return;
    }
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry> TCyclopediaMapStaticDataStorage::itemsAt(
    const TWorldMapArea& Cuboid) const
{
    // NPCs come first, then markers, then houses. Only the top floor of the cuboid is searched,
    // and as index keys include their edges, items on adjoining fields can be among the results.
    std::vector<TEntry> Items = m_NpcIndex.query(Cuboid, 1);
    for (const TCyclopediaMapItemIndex* pIndex : { &m_MarkerIndex, &m_HouseIndex }) {
        std::vector<TEntry> More = pIndex->query(Cuboid, 1);
        Items.insert(Items.end(), std::make_move_iterator(More.begin()), std::make_move_iterator(More.end()));
    }
    return Items;
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry> TCyclopediaMapStaticDataStorage::subareasAt(
    const TWorldMapArea& Cuboid) const
{
    // Finds subareas by their bounding boxes, which can overlap; isInSubarea tells whether a field
    // belongs to the shape itself.
    return m_SubareaIndex.query(Cuboid, 1);
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry> TCyclopediaMapStaticDataStorage::labelsAt(
    const TWorldMapArea& Cuboid) const
{
    return m_LabelIndex.query(Cuboid, 1);
}

std::vector<TCyclopediaMapStaticDataStorage::TEntry> TCyclopediaMapStaticDataStorage::imagesAt(
    int Layer, const TWorldMapArea& Cuboid, int Floors) const
{
    // Looked up with find, as operator[] would add an empty index and is not available in a const
    // method.
    const auto Found = m_ImageIndexes.find(Layer);
    return Found == m_ImageIndexes.end() ? std::vector<TEntry>() : Found->second.query(Cuboid, Floors);
}

std::set<TMapScaleFactor> TCyclopediaMapStaticDataStorage::scaleFactors(int Layer) const
{
    const auto Found = m_ScaleFactors.find(Layer);
    return Found == m_ScaleFactors.end() ? std::set<TMapScaleFactor>() : Found->second;
}

QString TCyclopediaMapStaticDataStorage::subareaName(quint16 SubareaId) const
{
    const auto Found = m_Subareas.find(SubareaId);
    // An unknown id gives an empty name here and in areaName, so callers need not check the id
    // first.
    return Found == m_Subareas.end() ? QString() : Found->second.m_Name;
}

QString TCyclopediaMapStaticDataStorage::areaName(quint16 AreaId) const
{
    const auto Found = m_Areas.find(AreaId);
    return Found == m_Areas.end() ? QString() : Found->second.m_Name;
}

std::set<quint16> TCyclopediaMapStaticDataStorage::subareaIds(quint16 AreaId) const
{
    const auto Found = m_Areas.find(AreaId);
    return Found == m_Areas.end() ? std::set<quint16>() : Found->second.m_SubareaIds;
}

quint16 TCyclopediaMapStaticDataStorage::parentAreaId(quint16 SubareaId) const
{
    const auto Found = m_Subareas.find(SubareaId);
    // 0 is the answer for an unknown subarea, the same number that readNpcs enters for an area not
    // yet known.
    return Found == m_Subareas.end() ? 0 : Found->second.m_ParentAreaId;
}

// Tests the box first and then the shape's mask, in which a white pixel marks a field of the
// subarea. The floor must be exactly that of the box.
bool TCyclopediaMapStaticDataStorage::isInSubarea(quint16 SubareaId, const TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Subareas.find(SubareaId);
    if (Found == m_Subareas.end()) {
        return false;
    }
    const TCyclopediaMapSubareaRecord& Subarea = Found->second;
    const TWorldMapCoordinate& From = Subarea.m_Box.highestTopLeftCoordinate;
    const TWorldMapCoordinate& To = Subarea.m_Box.lowestBottomRightCoordinate;
    if (Coordinate.z != From.z || Coordinate.x < From.x || Coordinate.x > To.x || Coordinate.y < From.y
        || Coordinate.y > To.y) {
        return false;
    }
    // The mask has one pixel per field, counted from the box's top-left corner: with a box at
    // (1000, 2000) the field (1010, 2005) is pixel (10, 5).
    const QPoint Pixel(Coordinate.x - From.x, Coordinate.y - From.y);
    // Until the shape has arrived the mask is a null image with an empty rectangle, so every field
    // counts as outside. The check also catches fields on the far edges, which the box test lets
    // through, and keeps pixel() within the image.
    if (!Subarea.m_ShapeMask.rect().contains(Pixel)) {
        return false;
    }
    return Subarea.m_ShapeMask.pixel(Pixel) == QColor(Qt::white).rgb();
}

bool TCyclopediaMapStaticDataStorage::areaRejectsDonations(quint16 AreaId) const
{
    const auto Found = m_Areas.find(AreaId);
    // An unknown area gives false, the same as an area that accepts donations.
    return Found != m_Areas.end() && Found->second.m_RejectsDonations;
}

std::set<quint16> TCyclopediaMapStaticDataStorage::areaIds() const
{
    std::set<quint16> Ids;
    for (const auto& Entry : m_Areas) {
        // The end hint makes inserting cheap when the ids arrive in ascending order; in any other
        // order the result would be the same.
        Ids.insert(Ids.end(), Entry.first);
    }
    return Ids;
}

} // namespace zarno::cyclopedia
