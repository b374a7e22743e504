#pragma once

#include <QMetaType>

namespace zarno::cyclopedia {

// The categories of character information that can be asked for and answered, numbered as the server numbers
// them.
enum class ECharacterInfoDataType {
    BaseInformation = 0,
    GeneralStats = 1,
    CombatStats = 2,
    RecentDeaths = 3,
    RecentPvpKills = 4,
    Achievements = 5,
    ItemSummary = 6,
    OutfitsAndMounts = 7,
    StoreSummary = 8,
    Inspection = 9,
    AccountInfos = 10,
    Titles = 11,
    // Only asked for, by the skill wheel; never held with the character information.
    SkillWheel = 12,
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::ECharacterInfoDataType)
