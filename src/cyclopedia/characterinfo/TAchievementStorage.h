#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"

#include <vector>

namespace zarno::cyclopedia {

// The achievements of the character on the cyclopedia's character page. Loaded only once the whole answer is in.
class TAchievementStorage
{
public:
    const std::vector<TAchievement>& achievements() const { return m_Achievements; }
    quint16 achievementPoints = 0;
    quint16 totalSecretAchievements = 0;
    bool isLoaded = false;

    // An achievement that is not secret takes its texts and grade from the static achievement table.
    void addAchievement(TAchievement Achievement);
    bool hasAchievement(quint16 AchievementId) const;
    // The list, both numbers and the loaded flag.
    void clear();

private:
    std::vector<TAchievement> m_Achievements;
};

} // namespace zarno::cyclopedia
