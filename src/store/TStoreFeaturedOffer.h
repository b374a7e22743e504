#pragma once

#include "protocol/types/TStoreOpenParameters.h"

#include <QString>

namespace zarno::store {

// A banner of the home page and where it leads.
struct TStoreFeaturedOffer
{
    QString imageIdentifier;
    TStoreOpenParameters target;
};

} // namespace zarno::store
