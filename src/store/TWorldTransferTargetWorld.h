#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::store {

// A world a character may be transferred to, as the store's purchase data names it.
struct TWorldTransferTargetWorld
{
    QString WorldName;
    bool PremiumOnly = false;
    bool LockedForTransfer = false;
    // The protocol's world type, 0 to 4.
    qint32 PvpType = 0;
};

} // namespace zarno::store
