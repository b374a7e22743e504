#pragma once

#include "protocol/types/EObjectCategory.h"

#include <QString>

#include <vector>

namespace zarno::appearances {

// The market data of an object type traded as itself; shared by every copy of the type.
class TAppearanceMarketProperties
{
public:
    QString name;
    EObjectCategory category = EObjectCategory::NONE;
    quint16 showAsObjectId = 0;
    quint16 minimumLevel = 0;
    // Vocation values 0 to 4, in file order.
    std::vector<quint8> restrictToVocation;
};

} // namespace zarno::appearances
