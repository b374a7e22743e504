#pragma once

#include "cyclopedia/ECharacterInfoDataType.h"
#include "cyclopedia/ECharacterInfoErrorType.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The character information tab of the cyclopedia: asks the server for one category of a character's data at a
// time. The friends' account search page owns a second one for the characters it finds. QML names the type and
// reads its enumerations.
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

    TCharacterInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TCharacterInfoDialogController() override;

    // Keeps the session and starts again at the inspection.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // The shown category as a character information context of one page.
    TCyclopediaDialogContext captureContext() const override;
    zarno::cyclopedia::ECharacterInfoDataType currentDataType() const { return m_CurrentDataType; }

    // The character whose data is asked for; 0 is the player's own. Written directly by the account search page.
    quint32 m_CharacterID = 0;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

public Q_SLOTS:
    // Follows the session's character information and asks for this category of the character.
    void showDialogTab(zarno::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Shows the context's category; a context of another tab is refused.
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

private Q_SLOTS:
    void onErrorReceived(
        zarno::cyclopedia::ECharacterInfoDataType DataType, zarno::cyclopedia::ECharacterInfoErrorType Error);

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    zarno::cyclopedia::ECharacterInfoDataType m_CurrentDataType = zarno::cyclopedia::ECharacterInfoDataType::Inspection;
};

} // namespace zarno::gamewindow
