/*
 * Fills the plain records behind the map's selection details from the session's map storage and
 * the static map data. The caller sets the identifying id or coordinate first, and a filler looks
 * up the rest by it. The fillers build on one another: a subarea also fills its parent area, and
 * subareas and passages gather their creatures through creatureOccurrencesOfSubArea.
 */
#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "shared/text/WordCapitalization.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

// A completed area or an explored subarea shows all its viewpoints as found.
constexpr quint8 CyclopediaMapAllViewpoints = 7;

// A race without an entry and one whose value is 0 both count as unknown.
bool cyclopediaMapRaceKnown(const zarno::cyclopedia::TCyclopediaMapStorage& Map, quint16 RaceId)
{
    const auto& Races = Map.raceValues();
    const auto Found = Races.find(RaceId);
    return Found != Races.end() && Found->second != 0;
}

} // namespace

void fillAreaSelection(TCyclopediaMapAreaSelection& Selection, const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
{
    if (pMap == nullptr || pStaticData == nullptr) {
        return;
    }
    const quint16 Id = Selection.areaId;
    Selection.name = pStaticData->areaName(Id);
    Selection.subAreaIds = pStaticData->subareaIds(Id);
    Selection.completed = pMap->hasAreaState3(Id);
    Selection.exploredFraction = pMap->areaExplored(Id);
    Selection.donatedAmount = pMap->areaDonationAmount(Id);
    Selection.donationsTooltip = pMap->areaValueTooltip();
    Selection.donationThreshold = pMap->donationThreshold();
    Selection.rejectsDonations = pStaticData->areaRejectsDonations(Id);
}

void fillSubAreaSelection(TCyclopediaMapSubAreaSelection& Selection,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
{
    if (pMap == nullptr || pStaticData == nullptr) {
        return;
    }
    const quint16 Id = Selection.subAreaId;
    // Starting from an empty area drops whatever an earlier fill left. The parent's id has to be
    // set before the call, because fillAreaSelection looks everything up by it.
    Selection.area = TCyclopediaMapAreaSelection();
    Selection.area.areaId = pStaticData->parentAreaId(Id);
    fillAreaSelection(Selection.area, pMap, pStaticData);
    Selection.name = pStaticData->subareaName(Id);
    Selection.unlockable = pMap->isInSecondSubareaSet(Id);
    Selection.explored = pMap->isInFirstSubareaSet(Id);
    // A completed parent area or an explored subarea wins over the stored viewpoints, so the
    // result is 7 of 7 whatever they say.
    if (Selection.area.completed || Selection.explored) {
        Selection.viewpointsCount = CyclopediaMapAllViewpoints;
        Selection.viewpointsFound = CyclopediaMapAllViewpoints;
    } else if (Id != 0 && pMap->firstViewpointSummary() == Id) {
        // The viewpoint details are used just for the subarea that firstViewpointSummary names;
        // another one shows 0 of 0. The test for a nonzero id keeps a summary of 0 from matching.
        const auto& Viewpoints = pMap->viewpoints();
        Selection.viewpointsCount = static_cast<quint8>(pMap->secondViewpointSummary());
        // Only viewpoints with the value 1 count as found: the values 1, 0 and 1 give 2.
        Selection.viewpointsFound = static_cast<quint8>(std::count_if(
            Viewpoints.begin(), Viewpoints.end(), [](const auto& Viewpoint) { return Viewpoint.second == 1; }));
    } else {
        Selection.viewpointsCount = 0;
        Selection.viewpointsFound = 0;
    }
    Selection.creatureOccurrences = creatureOccurrencesOfSubArea(Id, pMap, pStaticData);
}

void fillPassageSelection(TCyclopediaMapPassageSelection& Selection,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
{
    if (pMap == nullptr || pStaticData == nullptr) {
        return;
    }
    for (const quint16 SubAreaId : pMap->passageAt(Selection.coordinate)) {
        // The map is keyed by subarea id, so an id listed twice ends up as one entry.
        Selection.occurrencesBySubArea[SubAreaId] = creatureOccurrencesOfSubArea(SubAreaId, pMap, pStaticData);
    }
}

TCyclopediaCreatureOccurrences creatureOccurrencesOfSubArea(quint16 SubAreaId,
    const zarno::cyclopedia::TCyclopediaMapStorage* pMap,
    const zarno::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
{
    TCyclopediaCreatureOccurrences Occurrences;
    if (pMap == nullptr || pStaticData == nullptr) {
        return Occurrences;
    }
    Occurrences.subAreaId = SubAreaId;
    Occurrences.subAreaName = pStaticData->subareaName(SubAreaId);
    for (const auto& Monster : pMap->subareaMonsters(SubAreaId)) {
        TCyclopediaCreature Creature;
        Creature.raceId = Monster.m_RaceId;
        Creature.isUnknown = !cyclopediaMapRaceKnown(*pMap, Monster.m_RaceId);
        // For an unknown race the real name is not looked up; the entry gets a translated
        // placeholder but keeps its race id.
        Creature.name = Creature.isUnknown
            ? qtTrId("monsters_unknown_name")
            : zarno::shared::capitalizeWords(zarno::cyclopedia::getMonsterRaceInfo(Monster.m_RaceId).name);
        // The first creature of a kind creates its list, so a kind without creatures has no key in
        // the map.
        Occurrences.creaturesByKind[Monster.m_Kind].append(Creature);
    }
    return Occurrences;
}

} // namespace zarno::gamewindow
