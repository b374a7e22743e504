#pragma once

#include "cyclopedia/TStaticContentInformation.h"
#include "cyclopedia/map/TStaticMapData.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zarno::assets {

// The static data and static map data files turned into records, and the process-wide tables that keep
// them sorted by id. Filled and read on the GUI thread.

// A file that does not parse completely yields what was read before the damage.
zarno::cyclopedia::TStaticContentInformation parseStaticData(const QByteArray& Data);
zarno::cyclopedia::TStaticMapData parseStaticMapData(const QByteArray& Data);

// Replaces the monster, boss, achievement and house tables; quests accumulate, an id seen before keeps its
// earlier entry.
void storeStaticData(zarno::cyclopedia::TStaticContentInformation Information);
void storeStaticMapData(zarno::cyclopedia::TStaticMapData MapData);

// Sorted ascending by id; users search them by bisection.
const std::vector<zarno::cyclopedia::TStaticMonster>& staticMonsters();
const std::vector<zarno::cyclopedia::TStaticMonster>& staticBossMonsters();
const std::vector<zarno::cyclopedia::TStaticAchievement>& staticAchievements();
const std::vector<zarno::cyclopedia::TStaticHouse>& staticHouses();

// A placeholder house named "dummy_unknown" (translated) for an unknown id.
zarno::cyclopedia::TStaticHouse houseForId(quint32 HouseId);
// An empty area and picture for an unknown id.
zarno::cyclopedia::TStaticMapEntry staticMapDataForId(quint32 HouseId);
std::vector<quint32> questIds();
// Nothing for an identifier the quest table does not hold.
std::optional<QString> questName(quint32 QuestId);

} // namespace zarno::assets
