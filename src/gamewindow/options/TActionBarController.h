/*
 * Serves as the hub between a QML action bar view, one controller per button and the data of the
 * running game session. Button requests reach the slots with a button id; the open slots belong to
 * the start of an assignment, and the request slots take the finished choice together with the id
 * it is for. Game actions leave through a signal that carries shared ownership. QML sees the state
 * through properties, of which only the first visible button id is writable. The constant ones
 * have no change signal, so their values must be final before QML binds to them.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/EClientOption.h"
#include "config/hotkeys/EHotkeyUseObjectType.h"
#include "gamewindow/options/TActionButtonID.h"
#include "player/tables/EPassiveAbility.h"
#include "player/tables/ESpell.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances
namespace zarno::chat {
class TChatModeManager;
}
namespace zarno::config {
class TActionBarOptions;
class TActionBarsQMLOptionsPage;
class TClientOptions;
// Incomplete here although it is returned by value and is the mapped type of TButtonMap. Declaring
// such functions and aliases is allowed, but code that calls them or touches the map needs the
// full definition.
class TZarnoHotkeyActionSetting;
} // namespace zarno::config
namespace zarno::container {
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;
} // namespace zarno::container
namespace zarno::game {
class IGameSession;
class TCooldownStorage;
class TPassiveAbilityInfoStorage;
class TPlayerData;
class TSpellInfoStorage;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
class TEventFilterManager;
} // namespace zarno::input

namespace zarno::gamewindow {

class TActionButtonController;
class TAssignObjectActionDialogController;
class TAssignPassiveAbilityActionDialogController;
class TAssignSpellActionDialogController;
class TAssignTextActionDialogController;
class TRecordKeyboardShortcutDialogController;

// One action bar of fifty buttons: keeps its buttons in step with the assignments of the current hotkey set, the
// game session's storages and cooldowns and the character's scroll position, and owns the dialogs that assign
// actions and keys to them. Assignments are never written to a button directly: they go into the client options,
// whose change signal brings them back to every bar.
class TActionBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actionBarId READ actionBarId CONSTANT)
    Q_PROPERTY(bool vertical READ vertical CONSTANT)
    Q_PROPERTY(QList<QObject*> actionButtonModel READ actionButtonModel CONSTANT)
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(int firstVisibleButtonId READ firstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
            firstVisibleButtonIdChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(QObject* buttonsDisplayOptions READ buttonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged)

public:
    using TObjectIdentitySet = std::set<zarno::appearances::TObjectAppearanceInstanceTypeID,
        zarno::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>;

    // Loads its view into pViewParentItem; a view that does not load throws std::runtime_error. Without an engine
    // the bar has no view (tests).
    TActionBarController(quint8 ActionBarId, bool Vertical, zarno::config::EClientOption LockedOption,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage,
        zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int ButtonCount, QQmlEngine* pQmlEngine,
        QQuickItem* pViewParentItem, QQuickItem* pGameWindowItem);
    // Declared here and defined where the dialog and options page types are complete, because
    // unique_ptr cannot delete an incomplete type. Members then go in reverse order of
    // declaration: the buttons before the session objects, those before the dialogs, and
    // m_ObjectInfoRequestTimer last.
    ~TActionBarController() override;

    int actionBarId() const { return m_ActionBarId; }
    bool vertical() const { return m_Vertical; }
    // The copy is cheap, as QList shares its data, but the entries are raw pointers that do not
    // extend the life of a button.
    QList<QObject*> actionButtonModel() const { return m_ActionButtonModel; }
    QQuickItem* gameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    int firstVisibleButtonId() const { return m_FirstVisibleButtonId; }
    // Also the write path of the QML property, so it can be entered from a binding or script as
    // well as from C++.
    void setFirstVisibleButtonId(int FirstVisibleButtonId);
    // QML cannot write this and learns of a new value only when lockedChanged is emitted.
    bool locked() const;
    QObject* buttonsDisplayOptions() const;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void updateWithTimestamp(::shared::TMilliseconds Timestamp);
    // Only flips the flag: it neither saves the current position nor restores an earlier one.
    // Saving is allowed until a caller passes false.
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved) { m_FirstVisibleButtonIdCanBeSaved = CanBeSaved; }

    // The button of an id; null for an id the bar does not have.
    TActionButtonController* button(TActionButtonID ButtonId) const;
    // A reference to the bar's own vector, so it must not be kept beyond the life of the bar. Copy
    // a shared_ptr to hold on to a single button.
    const std::vector<std::shared_ptr<TActionButtonController>>& buttons() const { return m_Buttons; }
    const TObjectIdentitySet& pendingObjectInfos() const { return m_PendingObjectInfos; }
    // The timer doubles as the flag, so starting or stopping it is what changes this answer.
    bool isObjectInfoRequestPending() const { return m_ObjectInfoRequestTimer.isActive(); }
    // Null without a view, and null again once the item has been destroyed, since the QPointer
    // behind it clears itself.
    QQuickItem* viewItem() const { return m_pViewItem; }
    // This and the other dialog accessors dereference without a check; the dialog must exist, and
    // the reference ends with the bar.
    TAssignSpellActionDialogController& assignSpellDialog() const { return *m_pAssignSpellDialog; }
    TAssignObjectActionDialogController& assignObjectDialog() const { return *m_pAssignObjectDialog; }
    TAssignTextActionDialogController& assignTextDialog() const { return *m_pAssignTextDialog; }
    TAssignPassiveAbilityActionDialogController& assignPassiveAbilityDialog() const
    {
        return *m_pAssignPassiveAbilityDialog;
    }
    TRecordKeyboardShortcutDialogController& recordKeyboardShortcutDialog() const { return *m_pRecordDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

public Q_SLOTS:
    // Types in signals and slots carry their full namespace because moc records signatures as
    // text; a shortened name would not match in string-based or queued connections.
    void onRequestContextMenu(zarno::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignSpellActionDialog(zarno::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignObjectActionDialog(zarno::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignTextActionDialog(zarno::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignPassiveAbilityActionDialog(zarno::gamewindow::TActionButtonID ButtonId);
    void onAssignHotkey(zarno::gamewindow::TActionButtonID ButtonId);
    void onClearAction(zarno::gamewindow::TActionButtonID ButtonId);
    void onObjectInfosChanged();
    void onEnableConditionsChanged();
    void onInventoryChanged();
    void onActionBarOptionsChanged();
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onHotkeyOptionsChanged();
    void onActionBarsOptionsChanged();
    void onRequestAssignSpell(
        zarno::gamewindow::TActionButtonID ButtonId, zarno::game::ESpell Spell, QString Parameters);
    void onRequestAssignObject(zarno::gamewindow::TActionButtonID ButtonId,
        zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onRequestAssignText(zarno::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);
    void onRequestAssignPassiveAbility(
        zarno::gamewindow::TActionButtonID ButtonId, zarno::game::EPassiveAbility PassiveAbility);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onRequestGetObjectInfos();
    void onGameLoginSuccessful();
    void closeAllDialogs();
    void onDropped(uint ButtonId);
    // Both ends of the swap are given as bar id plus button id, since source and destination may
    // lie on different bars. Bar ids arrive as uint while m_ActionBarId is a quint8: compare
    // before narrowing, or 256 would turn into 0 and match the wrong bar.
    void onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
        uint DestinationButtonId);
    // The spell comes as a plain int, so nothing in the type guarantees that it names a valid
    // ESpell.
    void onSpellIconDropped(uint ButtonId, int SpellEnumId);

private Q_SLOTS:
    // The key sequence arrives without a button id; the target is the one remembered in
    // m_HotkeyAssignmentButtonId, which must be set before this runs.
    void onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence);

private:
    using TButtonMap = std::map<int32_t, zarno::config::TZarnoHotkeyActionSetting>;

    void createView(QQmlEngine* pQmlEngine, QQuickItem* pViewParentItem);
    // The map holds at most one setting per id and may have gaps, so a button without an entry is
    // a case of its own.
    void applyActionBarMappings(const TButtonMap& Mappings);
    void applySetting(TActionButtonController& Button, const zarno::config::TZarnoHotkeyActionSetting& Setting);
    // Being const, it cannot add an unknown identity to m_PendingObjectInfos; queuing one is up to
    // the caller.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> makeObjectInfo(
        const zarno::appearances::TObjectAppearanceInstanceTypeID& Identity) const;
    // The result tops out at 65535. A larger total has to be limited before the conversion, as
    // 70000 would otherwise become 4464.
    quint16 carriedCount(const zarno::appearances::TObjectAppearanceInstanceTypeID& Identity) const;
    void updateButtonEnableState(TActionButtonController& Button, double MagicLevel);
    void updateButtonEquipedState(TActionButtonController& Button);
    zarno::config::TZarnoHotkeyActionSetting buttonActionSetting(TActionButtonID ButtonId) const;
    bool chatModeOn() const;
    // Runs Step; what it throws is logged: these paths are entered from QML, timers and option signals.
    template <typename TStep> void guarded(const char* Operation, TStep&& Step);

    QTimer m_ObjectInfoRequestTimer;
    bool m_CharacterOptionsRefreshPending = false;
    // When the spell and object buttons last asked the cooldown storage, and until when its answers hold.
    bool m_CooldownQueriesPending = true;
    // Not owned: it does not keep the storage alive, so a non-null value is no proof that the
    // storage still exists.
    const zarno::game::TCooldownStorage* m_pQueriedCooldownStorage = nullptr;
    // Together with m_CooldownQueriesValidUntil this bounds a time window; with 1000 and 1500, a
    // timestamp of 1200 lies inside it. The initial zeros are no real window, which is why
    // m_CooldownQueriesPending starts as true.
    qint64 m_CooldownQueriesTime = 0;
    qint64 m_CooldownQueriesValidUntil = 0;
    bool m_FirstVisibleButtonIdCanBeSaved = true;
    quint8 m_ActionBarId;
    bool m_Vertical;
    zarno::config::EClientOption m_LockedOption;
    std::unique_ptr<zarno::config::TActionBarsQMLOptionsPage> m_pButtonsDisplayOptions;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    // The two info storages and the game window item are raw pointers without ownership; they must
    // outlive their use by the bar.
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    QQuickItem* m_pGameWindowQuickItem;
    QPointer<QQuickItem> m_pViewItem;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::unique_ptr<TAssignSpellActionDialogController> m_pAssignSpellDialog;
    std::unique_ptr<TAssignObjectActionDialogController> m_pAssignObjectDialog;
    std::unique_ptr<TAssignTextActionDialogController> m_pAssignTextDialog;
    std::unique_ptr<TAssignPassiveAbilityActionDialogController> m_pAssignPassiveAbilityDialog;
    std::unique_ptr<TRecordKeyboardShortcutDialogController> m_pRecordDialog;
    // A single slot, so only one key assignment can be under way per bar; a second request
    // replaces the first target.
    TActionButtonID m_HotkeyAssignmentButtonId = 0;
    int m_FirstVisibleButtonId = 0;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // Shared ownership keeps this and the neighbouring session objects alive while the bar holds
    // them, so a change of session has to replace them together or the bar would mix data of two
    // sessions.
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<zarno::container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::config::TActionBarOptions> m_pActionBarOptions;
    std::vector<std::shared_ptr<TActionButtonController>> m_Buttons;
    // Declared after m_Buttons and thus destroyed before it. Its raw pointers own nothing, so an
    // entry must not outlast the button it points to.
    QList<QObject*> m_ActionButtonModel;
    // The comparator of the set decides what counts as a duplicate; asking again for an equivalent
    // identity adds no second entry.
    TObjectIdentitySet m_PendingObjectInfos;
    bool m_LoggedIn = false;
};

} // namespace zarno::gamewindow
