#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <map>
#include <set>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace zarno::cyclopedia

namespace zarno::gamewindow {

// One creature that lives in a subarea.
struct TCyclopediaCreature
{
    quint16 raceId = 0;
    QString name;
    bool isUnknown = false;
};

// The creatures of one subarea by how often they occur: 0 common, 1 rare, 2 dynamic.
struct TCyclopediaCreatureOccurrences
{
    quint16 subAreaId = 0;
    QString subAreaName;
    std::map<int, QList<TCyclopediaCreature>> creaturesByKind;
};

// What the map tab shows about a selected area; rebuilt from the storages on every selection and change.
struct TCyclopediaMapAreaSelection
{
    quint16 areaId = 0;
    bool completed = false;
    QString name;
    // Above 1: the area cannot be explored.
    float exploredFraction = 0.0F;
    std::set<quint16> subAreaIds;
    quint64 donatedAmount = 0;
    QString donationsTooltip;
    quint64 donationThreshold = 0;
    bool rejectsDonations = false;
};

struct TCyclopediaMapSubAreaSelection
{
    quint16 subAreaId = 0;
    QString name;
    TCyclopediaMapAreaSelection area;
    quint8 viewpointsCount = 0;
    quint8 viewpointsFound = 0;
    bool unlockable = false;
    bool explored = false;
    TCyclopediaCreatureOccurrences creatureOccurrences;
};

struct TCyclopediaMapPassageSelection
{
    zarno::worldmap::TWorldMapCoordinate coordinate;
    std::map<quint16, TCyclopediaCreatureOccurrences> occurrencesBySubArea;
};

// The fillers read the session's map storage and the static map data; without either (null) a record keeps only
// what identifies it.
void fillAreaSelection(TCyclopediaMapAreaSelection& Selection, const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);
void fillSubAreaSelection(TCyclopediaMapSubAreaSelection& Selection,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);
void fillPassageSelection(TCyclopediaMapPassageSelection& Selection,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);
TCyclopediaCreatureOccurrences creatureOccurrencesOfSubArea(quint16 SubAreaId,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);

} // namespace zarno::gamewindow
