#pragma once

#include "protocol/types/TStoreVisualisation.h"

#include <QString>

namespace zarno::store {

// One thing an offer contains.
struct TStoreProduct
{
    QString name;
    TStoreVisualisation visualisation;
};

} // namespace zarno::store
