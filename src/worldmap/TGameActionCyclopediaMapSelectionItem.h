#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TGenericWorldMapAreaData.h"

namespace zarno::input {

// A place chosen on the cyclopedia map: the map item that was hit (a passage, a house marker or a subarea) with
// the field it stands on.
class TGameActionCyclopediaMapSelectionItem : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 275;

    TGameActionCyclopediaMapSelectionItem(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, const zarno::worldmap::TGenericWorldMapAreaData& AreaData)
        : gameactions::TGameActionSimple(Type)
        , m_Coordinate(Coordinate)
        , m_AreaData(AreaData)
    {
    }

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    const zarno::worldmap::TGenericWorldMapAreaData& areaData() const { return m_AreaData; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    zarno::worldmap::TGenericWorldMapAreaData m_AreaData;
};

} // namespace zarno::input
