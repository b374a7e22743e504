#pragma once

#include <QString>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::prey {

// A creature as a prey slot shows it: the server's name and the outfit built from the server's record.
struct TPreyMonsterInformation
{
    QString name;
    // Null when the server sent none.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> outfit;

    // The same outfit object, not merely the same looks: a rebuilt outfit counts as a change.
    bool operator==(const TPreyMonsterInformation& Other) const { return name == Other.name && outfit == Other.outfit; }
    bool operator!=(const TPreyMonsterInformation& Other) const { return !(*this == Other); }
};

} // namespace zarno::prey
