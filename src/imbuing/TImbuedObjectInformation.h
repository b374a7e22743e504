#pragma once

#include "imbuing/TImbuementSlotInformation.h"

#include <QList>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::imbuing {

// A worn object with the imbuements it carries; one row of the imbuement tracker.
struct TImbuedObjectInformation
{
    // The client's inventory slot number (1 to 13).
    quint32 inventoryPosition = 0;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> object;
    QList<TImbuementSlotInformation> imbuements;
};

} // namespace zarno::imbuing
