/*
 * Picks a display name and an alias for whichever kind of activity the variant holds. Names come
 * from the boss and quest data or, for hunts, from the shared map storage, where a subarea takes
 * precedence over its area. Without that storage, hunts with an area get an empty name and no
 * activity has an alias.
 */
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "shared/text/WordCapitalization.h"

#include <utility>

namespace zarno::teamfinder {

namespace {

QString unspecifiedActivityText()
{
    return qtTrId("teamfinder_unspecified_activity");
}

} // namespace

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
    : m_pMapStaticDataStorage(std::move(pMapStaticDataStorage))
{
}

TTeamfinderActivityNameResolver::~TTeamfinderActivityNameResolver() = default;

QString TTeamfinderActivityNameResolver::activityName(const TTeamActivity& Activity) const
{
    // Stays empty for an activity that matches no branch below, such as TNoTeamActivity.
    QString Name;
    if (const auto* pBoss = std::get_if<TBossTeamActivity>(&Activity)) {
        Name = pBoss->bossRaceId == 0
            ? unspecifiedActivityText()
            : zarno::shared::capitalizeWords(zarno::cyclopedia::getBossRaceInfo(pBoss->bossRaceId).name);
    } else if (const auto* pHunt = std::get_if<THuntTeamActivity>(&Activity)) {
        // The area decides whether a hunt is specified: with area 0 the subarea is not looked at.
        Name = pHunt->areaId == 0 ? unspecifiedActivityText() : huntName(*pHunt);
    } else if (const auto* pQuest = std::get_if<TQuestTeamActivity>(&Activity)) {
        // A quest identifier without a known name gets the same text as identifier 0, not an empty
        // name.
        const auto QuestName = pQuest->questId == 0 ? std::nullopt : zarno::assets::questName(pQuest->questId);
        Name = QuestName ? *QuestName : unspecifiedActivityText();
    } else if (std::holds_alternative<TOtherTeamActivity>(Activity)) {
        Name = unspecifiedActivityText();
    }
    return Name.trimmed();
}

QString TTeamfinderActivityNameResolver::activityAlias(const TTeamActivity& Activity) const
{
    const auto* pHunt = std::get_if<THuntTeamActivity>(&Activity);
    if (!pHunt || !m_pMapStaticDataStorage) {
        return QString();
    }
    // An unknown subarea gives no alias; the search does not fall back to the area, whose alias
    // would describe a larger place.
    if (pHunt->subareaId != 0) {
        const auto& Subareas = m_pMapStaticDataStorage->subareas();
        const auto Found = Subareas.find(pHunt->subareaId);
        return Found == Subareas.end() ? QString() : Found->second.m_Alias.trimmed();
    }
    const auto& Areas = m_pMapStaticDataStorage->areas();
    const auto Found = Areas.find(pHunt->areaId);
    return Found == Areas.end() ? QString() : Found->second.m_Alias.trimmed();
}

QString TTeamfinderActivityNameResolver::huntName(const THuntTeamActivity& Hunt) const
{
    if (!m_pMapStaticDataStorage) {
        return QString();
    }
    // Subarea 0 means the whole area, so area 7 with subarea 0 is named after area 7.
    return Hunt.subareaId != 0 ? m_pMapStaticDataStorage->subareaName(Hunt.subareaId)
                               : m_pMapStaticDataStorage->areaName(Hunt.areaId);
}

} // namespace zarno::teamfinder
