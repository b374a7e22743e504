/*
 * Collects the character's achievements and completes the public ones from the static table as
 * they are added. Adding does not touch the loaded flag or the two numbers.
 */
#include "cyclopedia/characterinfo/TAchievementStorage.h"

#include "cyclopedia/StaticData.h"

#include <algorithm>

namespace zarno::cyclopedia {

void TAchievementStorage::addAchievement(TAchievement Achievement)
{
    // A secret achievement keeps the texts and grade it came with.
    if (!Achievement.isSecret) {
        const auto& Table = zarno::assets::staticAchievements();
        // The binary search needs the table sorted by ascending id. It stops at the first id not
        // below the wanted one: looking for 5 among 3 and 7 finds 7, hence the equality check.
        const auto Found = std::lower_bound(Table.begin(), Table.end(), Achievement.achievementId,
            [](const TStaticAchievement& Entry, quint16 Id) { return Entry.id < Id; });
        if (Found != Table.end() && Found->id == Achievement.achievementId) {
            Achievement.name = Found->name;
            Achievement.description = Found->description;
            Achievement.grade = Found->grade;
        } else {
            Achievement.name = qtTrId("dummy_unknown");
            Achievement.description = qtTrId("dummy_unknown");
            Achievement.grade = 1;
        }
    }
    m_Achievements.push_back(std::move(Achievement));
}

bool TAchievementStorage::hasAchievement(quint16 AchievementId) const
{
    return std::any_of(m_Achievements.begin(), m_Achievements.end(),
        [AchievementId](const TAchievement& Entry) { return Entry.achievementId == AchievementId; });
}

void TAchievementStorage::clear()
{
    m_Achievements.clear();
    achievementPoints = 0;
    totalSecretAchievements = 0;
    isLoaded = false;
}

} // namespace zarno::cyclopedia
