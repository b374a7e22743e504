#pragma once

#include "teamfinder/TTeamActivity.h"

#include <QString>

#include <memory>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::teamfinder {

// Names activities from the static game data (bosses, quests) and the static map data (hunting areas and
// subareas with their aliases). Texts are trimmed; an unknown identifier gives an empty name.
class TTeamfinderActivityNameResolver
{
public:
    explicit TTeamfinderActivityNameResolver(
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);
    ~TTeamfinderActivityNameResolver();

    QString activityName(const TTeamActivity& Activity) const;
    // Only hunting grounds have one.
    QString activityAlias(const TTeamActivity& Activity) const;

private:
    QString huntName(const THuntTeamActivity& Hunt) const;

    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
};

} // namespace zarno::teamfinder
