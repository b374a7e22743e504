#pragma once

#include "worldmap/TMapScaleFactor.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapArea.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <variant>
#include <vector>

namespace zarno::worldmap {

// The items that the cyclopedia map and the minimap place on the world beside the terrain. Their index in the
// union below is fixed: every reader dispatches on it.

struct TNPCMarkerWorldMapAreaData
{
    QString m_Name;
    // 0 until the subarea's parent is known.
    quint16 m_AreaId = 0;
    quint16 m_SubareaId = 0;
};

struct TSubAreaWorldMapAreaData
{
    quint16 m_SubareaId = 0;
    QString m_Name;
    TWorldMapCoordinate m_LabelCoordinate;
    TWorldMapArea m_BoundingBox;
    QString m_ShapeImageFileName;
    QSize m_ShapeImageSize;
    // What the caption shows: a raid is imminent, the caption's colour, the parent area's state is set.
    bool m_Flag = false;
    QColor m_Color = QColor(Qt::white);
    bool m_SecondFlag = false;
};

struct TMapTileMapAreaData
{
    QString m_ImageFileName;
    zarno::cyclopedia::TMapScaleFactor m_ScaleFactor = 0.0F;
    QSize m_ImageSize;
};

struct TMinimapTileMapAreaData
{
    TWorldMapCoordinate m_TilePosition;
    zarno::cyclopedia::TMapScaleFactor m_ScaleFactor = 0.0F;
    QSize m_TileSize;
    // 0 the colour image of a tile, 1 its unexplored mask.
    qint32 m_ImageKind = 0;
};

struct TMinimapMarkerWorldMapAreaData
{
    quint8 m_Icon = 0;
    QString m_Description;
};

struct TAreaWorldMapAreaData
{
    quint16 m_AreaId = 0;
    QString m_Name;
    TWorldMapCoordinate m_LabelCoordinate;
    // As for subareas: raid imminent, caption colour, the area's state is set.
    bool m_Flag = false;
    QColor m_Color = QColor(Qt::white);
    bool m_SecondFlag = false;
};

struct TPassageMapAreaData
{
    // Set for the passage the cyclopedia dialog selected.
    bool m_Flag = false;
    std::vector<quint16> m_SubareaIds;
    TWorldMapCoordinate m_Position;
};

struct TViewpointMapAreaData
{
    bool m_Found = false;
};

struct TActiveRaidMapAreaData
{
};

struct TPlayerPositionMapAreaData
{
};

struct THouseMarkerWorldMapAreaData
{
    quint32 m_HouseId = 0;
    qint32 m_HouseState = 0;
};

using TGenericWorldMapAreaData = std::variant<TNPCMarkerWorldMapAreaData, // 0
    TSubAreaWorldMapAreaData, // 1
    TMapTileMapAreaData, // 2
    TMinimapTileMapAreaData, // 3
    TMinimapMarkerWorldMapAreaData, // 4
    TAreaWorldMapAreaData, // 5
    TPassageMapAreaData, // 6
    TViewpointMapAreaData, // 7
    TActiveRaidMapAreaData, // 8
    TPlayerPositionMapAreaData, // 9
    THouseMarkerWorldMapAreaData>; // 10

// An item with its cuboid; the minimap render side calls it a render info.
using TWorldMapAreaEntry = std::pair<TWorldMapArea, TGenericWorldMapAreaData>;

} // namespace zarno::worldmap
