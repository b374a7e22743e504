#pragma once

#include "player/premium/TPremiumTimeStorage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <utility>

namespace zarno::game {

// Makes a receiver follow another premium time storage: the old storage's change signal is let go before the new
// one is connected, so a receiver never hears two storages.
template <class TReceiver>
void followPremiumTimeStorage(::shared::TQtConnectionManager& Connections,
    std::shared_ptr<TPremiumTimeStorage>& pFollowed, std::shared_ptr<TPremiumTimeStorage> pNew, TReceiver* pReceiver,
    void (TReceiver::*pOnPremiumTimeChanged)())
{
    Connections.disconnectAll();
    pFollowed = std::move(pNew);
    if (pFollowed) {
        Connections.add(QObject::connect(
            pFollowed.get(), &TPremiumTimeStorage::premiumTimeChanged, pReceiver, pOnPremiumTimeChanged));
    }
}

} // namespace zarno::game
