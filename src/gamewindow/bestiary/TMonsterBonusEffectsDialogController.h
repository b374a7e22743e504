/*
 * Declares the tab's QML interface and the state behind it. Several properties share one notifier,
 * so a single signal makes QML read a whole group again: the outfit signal covers the selected
 * race, its appearance, colours and add-ons. Some values are cached in fields by the rebuilds,
 * while others, such as the tooltip and the assignable state, are worked out from the session on
 * each read. The chosen effect crosses the QML boundary as a list position but is stored as an
 * effect ID.
 */
#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "shared/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TMessageDialogController;

// The monster bonus effects tab of the cyclopedia: every effect with its state and price, the fully unlocked races an
// unlocked effect can go to, and unlocking, assigning and clearing after a confirmation. While the number of
// assignable effects is limited it tells how many remain and offers the store.
class TMonsterBonusEffectsDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> monsterBonusEffects READ monsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject*> monsterInfos READ monsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
            setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ hasTemporarySelectedMonsterAppearanceInstance
            NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
            setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
            setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
            qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ temporarySelectedMonsterOutfitId NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ temporarySelectedMonsterHeadColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ temporarySelectedMonsterTorsoColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ temporarySelectedMonsterLegsColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ temporarySelectedMonsterDetailColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ temporarySelectedMonsterFirstAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ temporarySelectedMonsterSecondAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)

public:
    // No effect chosen.
    static constexpr quint8 NoBonusEffect = 255;

    // Creates the confirmation dialog as well, so the QML engine and the parent item are needed
    // right away, before any session exists.
    TMonsterBonusEffectsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMonsterBonusEffectsDialogController() override;

    // Can be called repeatedly; each call closes an open question and replaces the earlier
    // subscriptions. Null detaches the tab.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;
    // Handed over by the dialog frame; its premium status decides which store offer the tab makes.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    // The returned list is a copy, but its pointers still belong to this tab: they are valid only
    // until the next rebuild has announced its new list.
    QList<QObject*> monsterBonusEffects() const { return m_MonsterBonusEffects; }
    QList<QObject*> monsterInfos() const { return m_MonsterInfos; }
    bool canAssignMoreBonusEffects() const;
    QString storeButtonTooltip() const;
    bool showStoreButtonTooltip() const;

    // The dialog is created in the constructor, so the reference is usable before a session is
    // connected.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // This slot and the two after it take real effect IDs, unlike setSelectedBonusEffectId(),
    // which expects a list position.
    void unlockBonusEffect(int BonusEffectID);
    void clearBonusEffect(int BonusEffectID);
    void assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID);
    QString findMonsterNameByRaceID(int RaceID);
    void onStoreButtonClicked();

    int temporarySelectedMonsterRaceID() const { return m_TemporarySelectedMonsterRaceID; }
    void setTemporarySelectedMonsterRaceID(int RaceID);
    bool hasTemporarySelectedMonsterAppearanceInstance() const;
    int temporarySelectedMonsterIndex() const { return m_TemporarySelectedMonsterIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    QString unassignedMonstersNameFilter() const { return m_UnassignedMonstersNameFilter; }
    void setUnassignedMonstersNameFilter(const QString& Filter);
    int selectedBonusEffectId() const;
    // QML writes a position here. It means something only in relation to the current
    // monsterBonusEffects list.
    void setSelectedBonusEffectId(int Position);
    uint temporarySelectedMonsterOutfitId() const;
    QColor temporarySelectedMonsterHeadColor() const;
    QColor temporarySelectedMonsterTorsoColor() const;
    QColor temporarySelectedMonsterLegsColor() const;
    QColor temporarySelectedMonsterDetailColor() const;
    bool temporarySelectedMonsterFirstAddOn() const;
    bool temporarySelectedMonsterSecondAddOn() const;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Also the notifier of canAssignMoreBonusEffects, so it is emitted when just the remaining
    // number changes and the list is the same.
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    // Emitted for a new race and also when rebuildMonsterInfos() fetches the appearance again
    // under an unchanged race ID.
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

private Q_SLOTS:
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    // What a yes to the open question will do; one question can be pending at a time.
    enum class EPendingBonusEffectAction { None, Unlock, Assign, Clear };
    // NoPremium leads to the premium offer and the other two to the offer of more assignable
    // effects; NoLimit also turns the tooltip off.
    enum class EStoreSituation { NoPremium, Premium, NoLimit };

    // Both rebuilds delete the former cells, so no pointer to a cell may be kept across a call.
    void rebuildBonusEffects();
    void rebuildMonsterInfos();
    std::shared_ptr<zarno::appearances::TAppearanceInstance> fullyUnlockedAppearance(
        zarno::cyclopedia::TMonsterRaceID RaceID) const;
    EStoreSituation storeSituation() const;
    qint64 totalGoldBalance() const;

    // Null until a session is connected, hence the checks in the methods that read from it.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Raw pointers owned by this tab: a rebuild deletes the replaced cells and the destructor the
    // last ones.
    QList<QObject*> m_MonsterBonusEffects;
    QList<QObject*> m_MonsterInfos;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // 0 while no race is selected.
    zarno::cyclopedia::TMonsterRaceID m_TemporarySelectedMonsterRaceID = 0;
    // Cached so that the outfit, colour and add-on getters do not each search the race storage. It
    // has to be renewed together with the race ID above.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pTemporarySelectedMonsterAppearance;
    // The selected row as QML reported it. It is stored and restored without being checked against
    // monsterInfos.
    qint32 m_TemporarySelectedMonsterIndex = 0;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    // None once the question is answered or closed: a late answer sends nothing.
    EPendingBonusEffectAction m_PendingBonusEffectAction = EPendingBonusEffectAction::None;
    // Read only when the pending action is Assign; the other actions leave an older value in
    // place.
    zarno::cyclopedia::TMonsterRaceID m_PendingAssignMonsterRaceID = 0;
    // Serves two purposes: the effect highlighted in the list and the effect a confirmed request
    // is sent for. An ID is kept because positions shift when the list is sorted anew, for example
    // after an unlock.
    quint8 m_SelectedBonusEffectID = NoBonusEffect;
    QString m_UnassignedMonstersNameFilter;
    // The points at the last rebuild, not necessarily the current ones; a difference from the
    // storage is what triggers the next rebuild.
    qint32 m_BonusPoints = 0;
    // The player's gold is 64-bit.
    qint64 m_GoldBalance = 0;
};

} // namespace zarno::gamewindow
