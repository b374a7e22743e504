/*
 * Turns a centre and a view size into the cuboid of fields needed to draw the view. The centre
 * decides the floors and the top-left corner, the view size decides width and height, and the
 * margins are part of the stored extent, so visible sizes are found by subtracting them.
 * worldMapVolumeChanged is sent when the centre or the view size alters the volume, not for
 * movement within a field.
 */
#include "worldmap/TWorldMapViewport.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

// Both sizes are odd, so the centre field has 7 columns and 5 rows on either side; playerArea
// spells out these two numbers and must change along with them.
constexpr qint32 ViewportClassicVisibleWidth = 15;
constexpr qint32 ViewportClassicVisibleHeight = 11;
constexpr qint32 ViewportLowestSurfaceFloor = 7;
constexpr qint32 ViewportLowestFloor = 15;
constexpr qint32 ViewportUndergroundFloorsSeen = 2;

// Above ground every floor up to the surface can be seen; underground two floors up and down.
std::pair<qint32, qint32> viewportFloorsSeenFrom(qint32 Z)
{
    if (Z <= ViewportLowestSurfaceFloor)
        return { 0, ViewportLowestSurfaceFloor };
    // The range is cut off at the surface and at the lowest floor: from floor 8 it is 8 to 10,
    // from 10 it is 8 to 12, from 15 it is 13 to 15.
    return { std::max(ViewportLowestSurfaceFloor + 1, Z - ViewportUndergroundFloorsSeen),
        std::min(ViewportLowestFloor, Z + ViewportUndergroundFloorsSeen) };
}

} // namespace

TWorldMapViewport::TWorldMapViewport() = default;

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& Center)
{
    m_Center = Center;
    const auto [FirstFloor, LastFloor] = viewportFloorsSeenFrom(Center.z);
    const TWorldMapCoordinate TopLeft = topLeftFieldAround(Center, FirstFloor);
    const qint32 Depth = LastFloor - FirstFloor + 1;
    // The centre has been stored by now, so a move inside a field takes effect without a signal.
    // The depth needs its own comparison because floors 8, 9 and 10 all start at floor 8 but reach
    // 3, 4 and 5 floors deep.
    if (TopLeft == m_VolumeTopLeft && Depth == m_VolumeExtent.z)
        return;
    m_VolumeTopLeft = TopLeft;
    m_VolumeExtent.z = Depth;
    Q_EMIT worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterCoordinate(const TWorldMapCoordinate& Field)
{
    setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate::topLeftOfField(Field));
}

void TWorldMapViewport::setViewSize(quint32 Width, quint32 Height)
{
    // Rounds up, so one subfield beyond a whole number of fields adds a field. The sum is done in
    // 64 bits because it could wrap for sizes near the 32-bit limit.
    const auto fieldsOf = [](quint32 Subfields) {
        return qint32((qint64(Subfields) + TWorldMapSubfieldCoordinate::SubfieldsPerField - 1)
                      / TWorldMapSubfieldCoordinate::SubfieldsPerField);
    };
    const qint32 VolumeWidth = fieldsOf(Width) + m_AdditionalColumnsLeft + m_AdditionalColumnsRight;
    const qint32 VolumeHeight = fieldsOf(Height) + m_AdditionalRowsTop + m_AdditionalRowsBottom;
    if (VolumeWidth == m_VolumeExtent.x && VolumeHeight == m_VolumeExtent.y)
        return;
    // The top-left corner is left alone here; the next change of centre derives it from the new
    // extent.
    m_VolumeExtent.x = VolumeWidth;
    m_VolumeExtent.y = VolumeHeight;
    Q_EMIT worldMapVolumeChanged();
}

// Independent of view size and margins. A centre at (100, 100) gives columns 93 to 107 and rows 95
// to 105.
TWorldMapCuboid TWorldMapViewport::playerArea() const
{
    const TWorldMapCoordinate Centre = centerCoordinate();
    return TWorldMapCuboid(Centre.x - 7, Centre.y - 5, Centre.z, ViewportClassicVisibleWidth,
        ViewportClassicVisibleHeight, 1);
}

TWorldMapSubfieldCoordinate TWorldMapViewport::visibleTopLeftSubfieldCoordinate() const
{
    constexpr qint32 Field = TWorldMapSubfieldCoordinate::SubfieldsPerField;
    // Adding the margins back leads from the volume's corner to the visible one, and the remainder
    // restores the offset that whole-field division dropped. The floor is the first one of the
    // volume, not the centre's.
    return TWorldMapSubfieldCoordinate((m_VolumeTopLeft.x + m_AdditionalColumnsLeft) * Field + m_Center.x % Field,
        (m_VolumeTopLeft.y + m_AdditionalRowsTop) * Field + m_Center.y % Field, m_VolumeTopLeft.z);
}

TWorldMapCuboid TWorldMapViewport::volume() const
{
    return TWorldMapCuboid(
        m_VolumeTopLeft.x, m_VolumeTopLeft.y, m_VolumeTopLeft.z, m_VolumeExtent.x, m_VolumeExtent.y, m_VolumeExtent.z);
}

TWorldMapSubfieldCoordinate TWorldMapViewport::centerSubfieldCoordinate() const
{
    return m_Center;
}

TWorldMapCoordinate TWorldMapViewport::centerCoordinate() const
{
    return TWorldMapCoordinate(m_Center.x / TWorldMapSubfieldCoordinate::SubfieldsPerField,
        m_Center.y / TWorldMapSubfieldCoordinate::SubfieldsPerField, m_Center.z);
}

qint32 TWorldMapViewport::centerFloor() const
{
    return m_Center.z;
}

// Half the size is taken in whole fields, 7 for a width of 15, so the centre's offset within its
// field is kept. Unlike visibleTopLeftSubfieldCoordinate it stays on the centre's floor.
TWorldMapSubfieldCoordinate TWorldMapViewport::visibleCenterOffsetSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinate(
        m_Center.x - (visibleWidth() / 2) * TWorldMapSubfieldCoordinate::SubfieldsPerField,
        m_Center.y - (visibleHeight() / 2) * TWorldMapSubfieldCoordinate::SubfieldsPerField, m_Center.z);
}

void TWorldMapViewport::setAdditionalColumns(qint32 Left, qint32 Right)
{
    m_AdditionalColumnsLeft = Left;
    m_AdditionalColumnsRight = Right;
    resetToClassicView();
}

void TWorldMapViewport::setAdditionalRows(qint32 Top, qint32 Bottom)
{
    m_AdditionalRowsTop = Top;
    m_AdditionalRowsBottom = Bottom;
    resetToClassicView();
}

qint32 TWorldMapViewport::visibleWidth() const
{
    return m_VolumeExtent.x - m_AdditionalColumnsLeft - m_AdditionalColumnsRight;
}

qint32 TWorldMapViewport::visibleHeight() const
{
    return m_VolumeExtent.y - m_AdditionalRowsTop - m_AdditionalRowsBottom;
}

// A margin change goes back to the classic 15 by 11 view plus the margins; it announces nothing.
void TWorldMapViewport::resetToClassicView()
{
    // Has to precede the next statement, since topLeftFieldAround derives the visible size from
    // this extent and the margins.
    m_VolumeExtent = TWorldMapExtent(ViewportClassicVisibleWidth + m_AdditionalColumnsLeft + m_AdditionalColumnsRight,
        ViewportClassicVisibleHeight + m_AdditionalRowsTop + m_AdditionalRowsBottom, ViewportLowestSurfaceFloor + 1);
    m_VolumeTopLeft = topLeftFieldAround(m_Center, m_VolumeTopLeft.z);
}

// For a centre in column 100, a visible width of 15 and a left margin of 1, the volume starts at
// 100 - 7 - 1 = 92 and the visible part at 93.
TWorldMapCoordinate TWorldMapViewport::topLeftFieldAround(const TWorldMapSubfieldCoordinate& Center, qint32 Floor) const
{
    return TWorldMapCoordinate(
        Center.x / TWorldMapSubfieldCoordinate::SubfieldsPerField - visibleWidth() / 2 - m_AdditionalColumnsLeft,
        Center.y / TWorldMapSubfieldCoordinate::SubfieldsPerField - visibleHeight() / 2 - m_AdditionalRowsTop, Floor);
}

} // namespace zarno::worldmap
