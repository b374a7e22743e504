#pragma once

#include "shared/TMilliseconds.h"

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// One object dropped by one kill, kept by the loot tracker for a minute after the kill.
class TDroppedLoot
{
public:
    static constexpr qint64 LifetimeMilliseconds = 60000;

    TDroppedLoot() = default;
    // The amount is the count of a cumulative object, else 1.
    TDroppedLoot(quint32 KillSeconds, QString CreatureName, QUuid KillId,
        const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject, ::shared::TMilliseconds KillTime,
        std::shared_ptr<zarno::appearances::TAppearanceInstance> pCreatureOutfit);

    // Shared by every drop of one kill.
    QUuid killId;
    quint16 objectType = 0;
    qint32 amount = 1;
    QString creatureName;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> creatureOutfit;
    // Session-clock time: the kill time plus a minute.
    ::shared::TMilliseconds expiry = 0;
    // Seconds since the Unix epoch.
    quint32 killSeconds = 0;
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::TDroppedLoot)
