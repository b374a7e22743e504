#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

// What one inventory or container slot shows, as the container render provider builds it. The object's type,
// count, tier, liquid, hook and decoration kit are read from the object itself.
struct TContainerSlotInformation
{
    qint32 SlotId = 0;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject;
    QString Text;
    bool AcceptsDrop = false;
    // Set by the builder when the slot holds an object; no view reads it.
    bool HasObject = false;
    bool IsUpdatable = false;
    zarno::tutorial::TTutorialMarkerID TutorialMarkerId = 0;
    QString ManagedContainerTooltip;
};

} // namespace zarno::container
