#pragma once

#include "imbuing/TAstralSourceAmount.h"

#include <QList>
#include <QString>

namespace zarno::imbuing {

// One imbuement as the server describes it; a record with id 0 stands for none.
struct TImbuementData
{
    TImbuementData() = default;
    explicit TImbuementData(quint32 Id)
        : id(Id)
    {
    }

    quint32 id = 0;
    QString name;
    QString description;
    QString category;
    quint32 iconId = 0;
    quint64 totalDuration = 0;
    QList<TAstralSourceAmount> astralSources;
    quint32 goldCost = 0;
    quint32 protectionGoldCost = 0;
    // From 0.0 to 1.0.
    double successRate = 0.0;
    bool premiumOnly = false;
};

} // namespace zarno::imbuing
