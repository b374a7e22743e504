#pragma once

#include "store/TWorldTransferTargetWorld.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::store {

// What the store knows about a character's world transfer: the conditions and the worlds it may go to.
struct TWorldTransferInformation
{
    bool IsExpressWorldTransfer = false;
    bool HasRedSkull = false;
    bool HasBlackSkull = false;
    bool IsGuildLeader = false;
    bool IsHouseOwner = false;
    bool HasCoinOffers = false;
    std::vector<TWorldTransferTargetWorld> TargetWorlds;
};

} // namespace zarno::store

Q_DECLARE_METATYPE(zarno::store::TWorldTransferInformation)
