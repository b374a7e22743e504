#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/ECyclopediaTab.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>
#include <limits>

namespace zarno::input {

// Open the cyclopedia at a tab, optionally at an item, a race or a place.
class TGameActionOpenCyclopedia : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 242;

    TGameActionOpenCyclopedia(qint32 Tab, quint16 Item = 0,
        const zarno::worldmap::TWorldMapCoordinate& Coordinate = zarno::worldmap::TWorldMapCoordinate(),
        float Value = std::numeric_limits<float>::quiet_NaN(), qint32 Number = 0)
        : gameactions::TGameActionSimple(Type)
        , m_Tab(Tab)
        , m_Item(Item)
        , m_Coordinate(Coordinate)
        , m_Value(Value)
        , m_Number(Number)
    {
    }

    TGameActionOpenCyclopedia(ECyclopediaTab Tab, quint16 Item = 0,
        const zarno::worldmap::TWorldMapCoordinate& Coordinate = zarno::worldmap::TWorldMapCoordinate(),
        float Value = std::numeric_limits<float>::quiet_NaN(), qint32 Number = 0)
        : TGameActionOpenCyclopedia(static_cast<qint32>(Tab), Item, Coordinate, Value, Number)
    {
    }

    // The number as carried; it may name no tab at all (ECyclopediaTab lists those that exist).
    qint32 tab() const { return m_Tab; }
    quint16 item() const { return m_Item; }
    // The monster or boss whose page opens; 0 opens the tab without a selection.
    quint16 race() const { return m_Race; }
    void setRace(quint16 Race) { m_Race = Race; }
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    float value() const { return m_Value; }
    qint32 number() const { return m_Number; }

private:
    qint32 m_Tab;
    quint16 m_Item;
    quint16 m_Race = 0;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    float m_Value;
    qint32 m_Number;
};

} // namespace zarno::input
