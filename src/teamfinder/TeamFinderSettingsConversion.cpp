/*
 * Translates team parameters from and to the protocol's settings record. Vocations travel as a bit
 * mask in which the bit number is the vocation code, and the activity as a type number plus the
 * identifiers that belong to this type. The special values for unset sizes and for the start time
 * pass through unchanged in both directions.
 */
#include "teamfinder/TeamFinderSettingsConversion.h"

#include "protobuf/payload_social.pb.h"

namespace zarno::teamfinder {

namespace {

using zarno::protobuf::protocol::TeamFinderActivity;

TTeamActivity teamActivityFromRecord(const TeamFinderActivity& Record)
{
    // Switching on the plain number lets a type this code does not know reach the default branch
    // and become no activity.
    switch (static_cast<int>(Record.activity_type())) {
    case TeamActivityBoss:
        return TBossTeamActivity { static_cast<quint16>(Record.boss_race_id()) };
    case TeamActivityHunt:
        return THuntTeamActivity { static_cast<quint16>(Record.hunt_area_id()),
            static_cast<quint16>(Record.hunt_subarea_id()) };
    case TeamActivityQuest:
        // The quest identifier is taken without the 16-bit cast that the boss, area and subarea
        // identifiers get.
        return TQuestTeamActivity { Record.quest_id() };
    case TeamActivityOther:
        return TOtherTeamActivity {};
    default:
        return TNoTeamActivity {};
    }
}

void fillTeamActivityRecord(const TTeamActivity& Activity, TeamFinderActivity& Record)
{
    // The type is written for each activity; identifiers follow just for a boss, a hunt or a
    // quest, and the record's other identifier fields are not touched.
    Record.set_activity_type(
        static_cast<zarno::protobuf::protocol::EProtocolTeamFinderActivity>(activityType(Activity)));
    if (const auto* pBoss = std::get_if<TBossTeamActivity>(&Activity)) {
        Record.set_boss_race_id(pBoss->bossRaceId);
    } else if (const auto* pHunt = std::get_if<THuntTeamActivity>(&Activity)) {
        Record.set_hunt_area_id(pHunt->areaId);
        Record.set_hunt_subarea_id(pHunt->subareaId);
    } else if (const auto* pQuest = std::get_if<TQuestTeamActivity>(&Activity)) {
        Record.set_quest_id(pQuest->questId);
    }
}

// The order in which the vocation codes are read from the mask.
constexpr quint8 TeamFinderMaskVocationOrder[] = { 4, 1, 2, 3 };

} // namespace

TTeamParameters teamParametersFromSettings(const zarno::protobuf::protocol::TeamFinderSettings& Settings)
{
    TTeamParameters Parameters;
    // The cast keeps the low 16 bits, so a level of 65537 is read as 1.
    Parameters.minimumLevel = static_cast<quint16>(Settings.minimum_level());
    Parameters.maximumLevel = static_cast<quint16>(Settings.maximum_level());
    Parameters.teamSize = static_cast<quint16>(Settings.team_size());
    Parameters.freeSlots = static_cast<quint16>(Settings.free_slots());
    Parameters.startTime = Settings.start_time();
    for (const quint8 Vocation : TeamFinderMaskVocationOrder) {
        // A mask of 18 (2 + 16) has bits 1 and 4 set and gives knight and druid. The set sorts its
        // codes, so the reading order does not affect the result.
        if ((Settings.vocation_mask() & (1u << Vocation)) != 0) {
            Parameters.vocations.insert(Vocation);
        }
    }
    Parameters.includeParty = Settings.include_party() != 0;
    Parameters.activity = teamActivityFromRecord(Settings.activity());
    return Parameters;
}

void fillTeamFinderSettings(
    const TTeamParameters& Parameters, zarno::protobuf::protocol::TeamFinderSettings& Settings)
{
    Settings.set_minimum_level(Parameters.minimumLevel);
    Settings.set_maximum_level(Parameters.maximumLevel);
    Settings.set_team_size(Parameters.teamSize);
    Settings.set_free_slots(Parameters.freeSlots);
    Settings.set_start_time(Parameters.startTime);
    quint32 Mask = 0;
    for (const quint8 Vocation : Parameters.vocations) {
        // Shifting a 32-bit value by 32 or more is undefined, so such codes are left out of the
        // mask. Codes 1 and 4 give 2 + 16 = 18.
        if (Vocation < 32) {
            Mask |= 1u << Vocation;
        }
    }
    Settings.set_vocation_mask(Mask);
    Settings.set_include_party(Parameters.includeParty ? 1 : 0);
    // mutable_activity creates the nested record if it is not there yet, so the reference is valid
    // to fill.
    fillTeamActivityRecord(Parameters.activity, *Settings.mutable_activity());
}

} // namespace zarno::teamfinder
