#pragma once

#include "appearances/TAppearanceTypeID.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogContext.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <deque>
#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TGameActionOpenCyclopedia;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

class ICyclopediaDialogTab;
class TBossSlotsDialogController;
class TBosstiaryDialogController;
class TCharacterInfoDialogController;
class TCyclopediaMapDialogController;
class THousesInfoDialogController;
class TItemInfoDialogController;
class TMonsterBonusEffectsDialogController;
class TMonsterDialogController;

// The cyclopedia: the frame around its eight tabs. It switches between them, keeps what each tab showed when the
// player left it so that Back returns there, opens at whatever any part of the client asks for, shows the gold and
// the bonus points, and closes on request, on the player's death and before the loot containers dialog.
class TCyclopediaDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* itemInfoDialogController READ itemInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* monstersDialogController READ monstersDialogController CONSTANT)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* bonusEffectsDialogController READ bonusEffectsDialogController CONSTANT)
    Q_PROPERTY(QObject* mapDialogController READ mapDialogController CONSTANT)
    Q_PROPERTY(QObject* housesDialogController READ housesDialogController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryDialogController READ bosstiaryDialogController CONSTANT)
    Q_PROPERTY(QObject* bossSlotsDialogController READ bossSlotsDialogController CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString monsterBonusPointsString READ monsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ backPossible NOTIFY navigationBacklogChanged)

public:
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8,
    };
    Q_ENUM(DialogTab)

    static constexpr size_t MaximumNavigationBacklog = 100;
    // The resource types asked for whenever the dialog opens, in this order: bonus points, bank and carried gold.
    static constexpr qint32 BonusPointsResource = 30;
    static constexpr qint32 BankGoldResource = 0;
    static constexpr qint32 InventoryGoldResource = 1;

    TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper);
    ~TCyclopediaDialogController() override;

    // The new primary session, or null: the history goes, the dialog closes and every tab follows the session.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // The client's premium state, for the items, charms and character information tabs.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Decides what a click on the cyclopedia map does.
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }

    TItemInfoDialogController& itemInfoTab() const { return *m_pItemInfoTab; }
    TMonsterDialogController& monstersTab() const { return *m_pMonstersTab; }
    TCharacterInfoDialogController& characterInfoTab() const { return *m_pCharacterInfoTab; }
    TMonsterBonusEffectsDialogController& bonusEffectsTab() const { return *m_pBonusEffectsTab; }
    TCyclopediaMapDialogController& mapTab() const { return *m_pMapTab; }
    THousesInfoDialogController& housesTab() const { return *m_pHousesTab; }
    TBosstiaryDialogController& bosstiaryTab() const { return *m_pBosstiaryTab; }
    TBossSlotsDialogController& bossSlotsTab() const { return *m_pBossSlotsTab; }

    QObject* itemInfoDialogController() const;
    QObject* monstersDialogController() const;
    QObject* characterInfoDialogController() const;
    QObject* bonusEffectsDialogController() const;
    QObject* mapDialogController() const;
    QObject* housesDialogController() const;
    QObject* bosstiaryDialogController() const;
    QObject* bossSlotsDialogController() const;

    DialogTab dialogTab() const { return m_CurrentDialogTab; }
    // Oldest first.
    const std::deque<TCyclopediaDialogContext>& navigationBacklog() const { return m_NavigationBacklog; }
    bool backPossible() const { return !m_NavigationBacklog.empty(); }
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    QString totalGoldBalanceString() const;
    qulonglong totalGoldBalance() const;
    QString monsterBonusPointsString() const;

    using TDialogControllerBase::showDialog;

public Q_SLOTS:
    // Always rebuilds the dialog on the given tab and asks for fresh balances; the history stays.
    virtual void showDialog(zarno::gamewindow::TCyclopediaDialogController::DialogTab Tab);
    virtual void captureNavigationBacklogContextIfNeedAndShowDialog(
        zarno::gamewindow::TCyclopediaDialogController::DialogTab NewTab);
    // Keeps the history: the player's death closes the dialog this way.
    void closeDialog() override;
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void requestClose();
    void requestTabSwitch(zarno::gamewindow::TCyclopediaDialogController::DialogTab NewTab);
    void requestOpenManageQuickLootDialog();
    void requestBack();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

private Q_SLOTS:
    void onSwitchToItemInfoDialogRequested(zarno::appearances::TAppearanceTypeID AppearanceTypeID);

protected:
    void createDialogItem() override;

private:
    // Null for NoTabInitialState and for values outside the enumeration.
    ICyclopediaDialogTab* tabController(DialogTab Tab) const;
    void switchTab(DialogTab NewTab);
    void pushNavigationBacklogContext(const TCyclopediaDialogContext& Context);
    void captureCurrentTab();
    void clearNavigationBacklog();
    void openFromAction(const zarno::input::TGameActionOpenCyclopedia& OpenAction);
    void filterBosstiaryForBoss(quint16 BossRaceID);
    void closeDialogOfFrame();

    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    // Owned, made in this order and deleted in the reverse one.
    TItemInfoDialogController* m_pItemInfoTab = nullptr;
    TMonsterDialogController* m_pMonstersTab = nullptr;
    TCharacterInfoDialogController* m_pCharacterInfoTab = nullptr;
    TMonsterBonusEffectsDialogController* m_pBonusEffectsTab = nullptr;
    TCyclopediaMapDialogController* m_pMapTab = nullptr;
    THousesInfoDialogController* m_pHousesTab = nullptr;
    TBosstiaryDialogController* m_pBosstiaryTab = nullptr;
    TBossSlotsDialogController* m_pBossSlotsTab = nullptr;
    DialogTab m_CurrentDialogTab = NoTabInitialState;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::deque<TCyclopediaDialogContext> m_NavigationBacklog;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace zarno::gamewindow
