/*
 * Builds the flat list of activities that a team can be formed for, with the display texts looked
 * up once per entry. The order here is only the order of collection: general entries, areas with
 * their subareas, bosses, then quests.
 */
#include "gamewindow/teamfinder/TActivity.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "teamfinder/ActivityTypeText.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

namespace zarno::gamewindow {

bool TActivity::operator==(const TActivity& Other) const
{
    // The texts count too, so the same activity with a different name or alias is not equal.
    return activity == Other.activity && typeName == Other.typeName && name == Other.name && alias == Other.alias;
}

std::vector<TActivity> buildTeamActivityList(
    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>& pMapStaticDataStorage)
{
    namespace tf = zarno::teamfinder;
    std::vector<TActivity> Activities;
    if (!pMapStaticDataStorage) {
        return Activities;
    }
    const tf::TTeamfinderActivityNameResolver Resolver(pMapStaticDataStorage);
    // Every entry goes through this helper, so its texts are always derived from the very activity
    // stored beside them.
    const auto add = [&Activities, &Resolver](const tf::TTeamActivity& Activity) {
        Activities.push_back({ Activity, tf::activityTypeText(tf::activityType(Activity)),
            Resolver.activityName(Activity), Resolver.activityAlias(Activity) });
    };
    add(tf::THuntTeamActivity { 0, 0 });
    add(tf::TBossTeamActivity { 0 });
    add(tf::TQuestTeamActivity { 0 });
    add(tf::TOtherTeamActivity {});
    for (const quint16 AreaId : pMapStaticDataStorage->areaIds()) {
        const auto SubareaIds = pMapStaticDataStorage->subareaIds(AreaId);
        // With a single subarea, an entry for the whole area would offer the same choice twice. An
        // area with 3 subareas gives 4 entries, one with 1 subarea gives 1, and one with none
        // gives none.
        if (SubareaIds.size() >= 2) {
            add(tf::THuntTeamActivity { AreaId, 0 });
        }
        for (const quint16 SubareaId : SubareaIds) {
            add(tf::THuntTeamActivity { AreaId, SubareaId });
        }
    }
    for (const auto RaceId : zarno::cyclopedia::getListedBossRaceIds()) {
        // The race id is passed on as a 16-bit number, so ids up to 65535 keep their value.
        add(tf::TBossTeamActivity { static_cast<quint16>(RaceId) });
    }
    for (const quint32 QuestId : zarno::assets::questIds()) {
        add(tf::TQuestTeamActivity { QuestId });
    }
    return Activities;
}

} // namespace zarno::gamewindow
