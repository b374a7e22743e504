/*
 * Exposes a game panel's state to QML through properties and takes input back through invokables
 * and slots. Except for inventoryMinimized, the properties have no WRITE accessor, so QML asks for
 * a change by calling a request method and sees the outcome through the property's notify signal.
 * Many getters are derived views of one stored value, so a single signal refreshes a whole group.
 * Outgoing game actions leave through a signal that carries a shared pointer, and incoming ones
 * enter through a slot with the same parameter.
 */
#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::config {
// Forward declarations are enough here because these types appear only inside smart pointers. A
// source file that dereferences one has to include its full header.
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::creatures {
class TCreature;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

// The inventory and status panel: equipment slots, soul points and capacity, the state icons, blessings and the
// tactics buttons. It turns clicks, hovering, drags and drops on the slots into game actions and keeps the
// player's tactics in step with the server, the saved sidebar options and the hotkeys. The status bar keeps a
// second instance, without a view, for its state icons.
class TPlayerInventoryAndStatusController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(
        bool inventoryMinimized READ inventoryMinimized WRITE setInventoryMinimized NOTIFY inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool combatOffensive READ combatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ combatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ combatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ chaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ secureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ pvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ pvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ pvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ pvpModeRedFist NOTIFY pvpModeChanged)
    Q_PROPERTY(bool exportModeButtonEnable READ exportModeButtonEnable NOTIFY exportModeButtonEnableChanged)
    Q_PROPERTY(bool adventurersBlessing READ adventurersBlessing NOTIFY blessingChanged)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor NOTIFY blessingChanged)
    Q_PROPERTY(QString blessings READ blessings NOTIFY blessingChanged)

public:
    // 0 stands for any inventory slot, 11 for the store inbox.
    static constexpr int HighestSlotId = 11;

    // QML registers the type and needs a default constructor; the status bar's instance has no options either.
    explicit TPlayerInventoryAndStatusController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions = nullptr,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper = nullptr,
        QObject* pParent = nullptr);
    ~TPlayerInventoryAndStatusController() override;

    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    // Also with an empty pointer when the primary session goes.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    bool inventoryMinimized() const;
    void setInventoryMinimized(bool Minimized);
    int soulpoints() const { return m_Soulpoints; }
    // The raw value counts hundredths and the division drops the remainder, so 12399 shows as 123.
    // Even the largest quint32 divided by 100 fits into an int, so the cast cannot overflow.
    int capacity() const { return static_cast<int>(m_Capacity / 100U); }
    // Tests the raw value, not the rounded one: with 50 stored, capacity() returns 0 while this
    // stays false.
    bool hasZeroCapacity() const { return m_Capacity == 0; }
    bool hasCapacityBoost() const { return m_HasCapacityBoost; }
    // Copies the list but not the objects it points to. An object deleted while still listed would
    // leave QML with a dangling pointer.
    QList<QObject*> playerStates() const { return m_StateInformations; }
    // The three combat getters compare the same integer, so at most one is true. A value outside 1
    // to 3 makes all of them false and no button appears selected.
    bool combatOffensive() const { return m_AttackMode == 1; }
    bool combatBalanced() const { return m_AttackMode == 2; }
    bool combatDefensive() const { return m_AttackMode == 3; }
    bool chaseEnabled() const { return m_ChaseOpponents; }
    bool secureModeEnabled() const { return m_SecureModeEnabled; }
    // PvP modes count from 0, unlike attack modes, which count from 1. The two integers can't
    // share a conversion or a range check.
    bool pvpModeDove() const { return m_PvPMode == 0; }
    bool pvpModeWhiteHand() const { return m_PvPMode == 1; }
    bool pvpModeYellowHand() const { return m_PvPMode == 2; }
    bool pvpModeRedFist() const { return m_PvPMode == 3; }
    // QML finds the property by its name at run time, so the compiler won't report a binding that
    // a rename has broken.
    bool exportModeButtonEnable() const { return m_ExpertModeButtonEnabled; }
    // Blessing id 1 is the one tested here. In a set, count gives 0 or 1, and an empty set yields
    // false.
    bool adventurersBlessing() const { return m_Blessings.count(1) != 0; }
    QString blessingButtonColor() const { return m_BlessingButtonColor; }
    QString blessings() const;
    int hoveredSlot() const { return m_HoveredSlot; }
    // Returns a reference to the member, so a caller sees later changes to the list and must not
    // keep it beyond the controller's lifetime.
    const QList<QObject*>& slotInformations() const { return m_SlotInformations; }

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool ChaseOpponents);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool SecureModeEnabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

Q_SIGNALS:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    // Notifies three properties, including hasCapacityBoost, so a change of the boost alone needs
    // this signal too.
    void capacityChanged();
    void playerStatesChanged();
    // Bindings may read the getters while the signal is being emitted. The blessing set and the
    // button colour must therefore both hold their new values first, or QML shows a mix of old and
    // new.
    void blessingChanged();
    // Going from mode 1 to 3 turns combatOffensive off and combatDefensive on; one emission
    // refreshes both.
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void showCapacityWarning();
    void gamesessionDisconnected();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void updateMouseCursorForCurrentSlot();
    // Once per frame: the slots' objects advance, and expiring ones show their remaining time.
    void updateSlotsWithTimestamp(qint64 Timestamp);
    void applyPlayerTacticsAndInventorySizeFromOptions();

private Q_SLOTS:
    void onPlayerCreatureAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    void onPlayerDataChanged();
    void onInventoryChanged();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onStopButtonClicked();
    void onRestingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void onInventoryOptionsChanged();

private:
    using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    // Both ends are inclusive, so 0 and 11 pass while -1 and 12 fail. Slot ids arrive as plain
    // ints, so nothing in their type limits the range.
    static bool isValidSlot(int SlotId) { return SlotId >= 0 && SlotId <= HighestSlotId; }
    TGameActionList slotGameActions(int SlotId) const;
    void handleGameActionOfType(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void clickSlot(int SlotId, int MouseButton, int KeyboardModifiers);
    void dropOnSlot(int SlotId);
    void readPlayerData();
    void rebuildStateIcons();
    bool setAttackMode(int AttackMode);
    bool setChaseMode(bool ChaseOpponents);
    void setSecureMode(bool Enabled);
    void setPvPMode(int PvPMode);
    void saveTactics();
    void publishTactics();
    void requestAttackMode(int AttackMode);

    // Weak, so the panel doesn't keep the creature alive. Each use has to lock it and cope with an
    // empty result.
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    int m_Soulpoints = 0;
    // Kept in hundredths; convert only for display, since the zero test needs the full precision.
    quint32 m_Capacity = 0;
    bool m_HasCapacityBoost = false;
    // A vector keeps the order and any duplicates, whereas the blessings below are a set that
    // drops duplicates and iterates in ascending order.
    std::vector<int> m_PlayerStates;
    quint8 m_PlayerKillerMark = 0;
    quint8 m_GuildFlag = 0;
    std::set<int> m_Blessings;
    QString m_BlessingButtonColor = QStringLiteral("grey");
    bool m_Hungry = false;
    bool m_InRestingArea = false;
    bool m_RestingAreaHasBonus = false;
    QString m_RestingAreaBonusText;
    // Until other values are set, the getters report balanced combat, no chasing, secure mode on
    // and the dove PvP mode.
    int m_AttackMode = 2;
    bool m_ChaseOpponents = false;
    bool m_SecureModeEnabled = true;
    bool m_ExpertModeButtonEnabled = false;
    int m_PvPMode = 0;
    // Shared ownership: the session can't be destroyed while this pointer holds it, so it has to
    // be reset or replaced to let go.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    // May be null, as the constructor's default argument allows, so it needs a check before use.
    // The same goes for the mouse mapper below.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // Raw pointers: removing an entry or clearing the list deletes nothing.
    QList<QObject*> m_SlotInformations;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    // Starts at -1 because 0 is already a valid slot id; isValidSlot rejects -1, so it can stand
    // for no slot.
    int m_HoveredSlot = -1;
    QList<QObject*> m_StateInformations;
    ::shared::TQtConnectionManager m_PanelConnections;
};

} // namespace zarno::gamewindow
