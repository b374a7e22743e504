#pragma once

#include "protocol/types/TOfferID.h"

#include <QMetaType>
#include <QString>

namespace zarno::store {

// Where the store is to open: its main page, a category, an offer or a search.
struct TStoreOpenParameters
{
    // 0 main page, 1 category by server-defined category kind, 2 category by name, 3 offer by server-defined
    // service kind, 4 offer by identifier, 5 offer search by text.
    int kind = 0;
    // Kind 1; -1 otherwise. 0 premium time, 1 experience boost, 2 blessings, 3 potions, 4 runes, 5 outfits,
    // 6 mounts, 7 house extra services.
    int categoryKind = -1;
    // The category name for kind 2, the search text for kind 5.
    QString name;
    // Kind 2.
    QString filterTag;
    // Kind 3; -1 otherwise.
    int serviceKind = -1;
    // Kind 4; 0 otherwise.
    TOfferID offerId = 0;
    // 0 keeps the current order, 1 popularity, 2 name, 3 newest.
    int sortOrder = 0;
    // 0 a generic client dialog, 1 the store itself, 2 a featured offer, 3 the store button.
    int source = 0;

    bool operator==(const TStoreOpenParameters& Other) const
    {
        return kind == Other.kind && categoryKind == Other.categoryKind && name == Other.name
            && filterTag == Other.filterTag && serviceKind == Other.serviceKind && offerId == Other.offerId
            && sortOrder == Other.sortOrder && source == Other.source;
    }
    bool operator!=(const TStoreOpenParameters& Other) const { return !(*this == Other); }
};

} // namespace zarno::store

Q_DECLARE_METATYPE(zarno::store::TStoreOpenParameters)
