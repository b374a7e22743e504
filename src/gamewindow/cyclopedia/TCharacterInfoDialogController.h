#pragma once

#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"

namespace zarno::gamewindow {

// The character information tab of the cyclopedia. QML names the type and reads its enumerations.
class TCharacterInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT

public:
    enum EDialogCategory {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    Q_ENUM(EDialogCategory)

    explicit TCharacterInfoDialogController(QObject* pParent = nullptr);
    ~TCharacterInfoDialogController() override;
};

} // namespace zarno::gamewindow
