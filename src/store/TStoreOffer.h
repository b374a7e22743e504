#pragma once

#include "protocol/types/TStoreVisualisation.h"
#include "store/TStoreOfferQuantityConfiguration.h"
#include "store/TStoreProduct.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::store {

// One offer the store shows; the order of a list depends on the name, the popularity and the newness.
struct TStoreOffer
{
    QString name;
    // Larger is more popular, larger is newer; both as the server sends them.
    quint32 popularity = 0;
    quint32 newness = 0;
    // The first quantity's identifier stands for the whole offer.
    std::vector<TStoreOfferQuantityConfiguration> quantities;
    TStoreVisualisation visualisation;
    // 0 none, 1 the player's outfit, 2 a hireling's outfit.
    int tryOnKind = 0;
    // Empty when the offer has none.
    QString filterTag;
    std::vector<TStoreProduct> products;
    // The purchase asks the player for input such as a name.
    bool needsUserConfiguration = false;
};

} // namespace zarno::store
