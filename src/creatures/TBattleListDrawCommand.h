#pragma once

#include "creatures/TCreature.h"
#include "worldmap/overlays/TCreatureIcons.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TOutfitAppearanceInstance;
}

namespace zarno::creatures {

// Everything the battle-list views show of one creature, taken at the moment the list was asked for.
struct TBattleListDrawCommand
{
    TCreatureID creatureId = 0;
    QString name;
    float healthFraction = 0.0F;
    QColor healthColor;
    float manaFraction = 0.0F;
    std::vector<QColor> markColors;
    // "#rrggbb" of each mark colour, in the same order.
    QStringList markColorNames;
    zarno::worldmap::TCreatureIcons icons;
    QStringList statusIconNames;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> outfitInstance;
    quint32 tutorialMarkerId = 0;
    qint32 sequenceNumber = 0;
    // Fields in x or y, whichever is more; floors do not count.
    qint32 distanceToPlayer = 0;
    bool isHighlighted = false;
    bool showMana = false;
    bool inSharedExperienceDistance = false;
    bool inRenderVolume = false;
    quint8 vocation = 0;
    bool isFiendish = false;
};

} // namespace zarno::creatures
