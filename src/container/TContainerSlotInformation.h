#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::container {

// What one inventory or container slot shows, as the container render provider builds it.
struct TContainerSlotInformation
{
    qint32 SlotId = 0;
    // 0 without object.
    quint32 ObjectTypeId = 0;
    // A cumulative object's count, otherwise 1.
    quint32 ObjectCount = 1;
    quint32 UpgradeTier = 0;
    QString Text;
    bool AcceptsDrop = false;
    bool HasObject = false;
    bool IsUpdatable = false;
    quint32 TutorialMarkerId = 0;
    QString ManagedContainerTooltip;
};

} // namespace zarno::container
