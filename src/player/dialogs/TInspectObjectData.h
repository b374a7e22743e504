#pragma once

#include <QMetaType>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::game {

// One inspected object or the inspected player's equipment piece, as the server described it.
struct TInspectObjectData
{
    QString Name;
    // The inventory position the server names, 1 head to 13 blessings; 99 for none.
    int Slot = 99;
    // (label, value) in server order.
    std::vector<std::pair<QString, QString>> Details;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> Appearance;
    // The count of a cumulative object above 1, else empty.
    QString TextOnSprite;
    std::vector<int> ImbuementIconIds;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(std::vector<zarno::game::TInspectObjectData>)
