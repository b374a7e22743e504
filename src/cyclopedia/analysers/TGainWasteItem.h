#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// One row of the item lists that the loot and waste analyser hands out.
class TGainWasteItem
{
public:
    quint16 objectType = 0;
    QString name;
    qint32 count = 0;
    quint64 price = 0;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> instance;
};

// The figures of one side (loot or waste): all that was counted, valued, and its smoothed value per hour.
class TGainWasteItemMetrics
{
public:
    quint64 totalValue = 0;
    double valuePerHour = 0.0;
};

} // namespace zarno::cyclopedia
