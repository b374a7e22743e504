#pragma once

#include "teamfinder/TTeamActivity.h"

#include <QString>

#include <memory>
#include <vector>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::gamewindow {

// One entry of the activity list a team leader chooses from, with its texts resolved when it is made.
struct TActivity
{
    zarno::teamfinder::TTeamActivity activity;
    QString typeName;
    QString name;
    QString alias;

    bool operator==(const TActivity& Other) const;
};

// The activities a leader can choose from: the four unspecified ones, the hunting grounds of the static map data
// (a whole area only where it has two or more subareas), the listed bosses and the quests. Empty without map data.
std::vector<TActivity> buildTeamActivityList(
    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>& pMapStaticDataStorage);

} // namespace zarno::gamewindow
