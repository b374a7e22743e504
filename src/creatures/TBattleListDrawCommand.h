#pragma once

#include "creatures/TCreature.h"
#include "creatures/TCreatureIcons.h"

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
    TCreatureID creatureID = 0;
    QString creatureName;
    // The health percentage divided by 100.
    float healthProgressbarPercent = 0.0F;
    QColor healthProgressbarColor;
    float manaProgressbarPercent = 0.0F;
    // The frames around the creature's picture, outermost first.
    std::vector<QColor> frameColors;
    // "#rrggbb" of each frame colour, in the same order: what QML receives.
    QStringList frameColorsOuterToInner;
    zarno::worldmap::TCreatureIcons creatureIcons;
    // Image sources of the icons, in display order.
    QStringList statusIcons;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> creatureOutfit;
    // 0: no tutorial marker on the row.
    qint32 tutorialMarkerID = 0;
    // Larger means the creature appeared in the list later.
    quint32 creatureBecomesVisibleOrder = 0;
    // Fields in x or y, whichever is more; floors do not count.
    quint32 distanceToPlayer = 0;
    // The creature under the mouse.
    bool isTemporarySelected = false;
    // A party member who is a player: its mana may be shown.
    bool showMana = false;
    bool isInSharedXPDistance = false;
    bool isInViewport = false;
    quint8 playerVocation = 0;
    bool isFiendishMonster = false;
};

} // namespace zarno::creatures
