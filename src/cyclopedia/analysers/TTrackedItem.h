#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// One object type the loot tracker watches for.
class TTrackedItem
{
public:
    TTrackedItem() = default;
    // Counting starts at StartSeconds (since the Unix epoch) with no drop.
    TTrackedItem(std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance, qint32 StartSeconds);

    std::shared_ptr<zarno::appearances::TAppearanceInstance> instance;
    quint16 objectType = 0;
    qint32 recordStart = 0;
    qint32 dropCount = 0;
    // Started by the storage itself for a valuable drop: never saved, gone with its last recent drop.
    bool automatic = false;
};

// The name a tracked item is shown with: the name its type is traded under, the coins' own names, the type's
// name, or the text for an unknown name.
QString trackedItemDisplayName(const TTrackedItem& Item);

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::TTrackedItem)
