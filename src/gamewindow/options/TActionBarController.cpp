/*
 * Runs one action bar: it owns the button controllers, the dialogs that fill them and the QML item
 * that shows them. Assignments travel in a circle: a dialog, a drop or a menu entry changes the
 * mappings in the client options, and when the options signal a change the bar reads the mappings
 * again and applies them to its buttons. A session supplies the storages for names, counts,
 * cooldowns and player data, whose signals refresh texts and enabled states. Cooldowns are brought
 * up to date once per call of the frame update, which also carries out the deferred refresh of the
 * first visible button.
 */
#include "gamewindow/options/TActionBarController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarHotkeyMappings.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "config/pages/TActionBarsQMLOptionsPage.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TAssignPassiveAbilityActionDialogController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TAssignTextActionDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/status/TPassiveAbilityListDataModelSortFilterProxy.h"
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLocationActionButtonGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "player/TCooldownStorage.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"
#include "sessioninterface/IGameSession.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

// Index given to TPlayerData::getSkill() for the magic level that runes are checked against; it
// has to match the numbering of the player data.
constexpr int MagicLevelSkillType = 4;
// Exclusive upper bound for the ids taken from dropped spell icons: 271 is accepted, 272 is
// refused.
constexpr int FirstUnknownSpellIconId = 272;

// Builds the setting under which a button's keyboard shortcuts are bound and looked up. Bar 2 and
// button 5 give "TriggerActionButton_2.5"; a changed pattern would no longer match bindings stored
// with the old one.
zarno::config::TZarnoHotkeyActionSetting actionButtonTriggerSetting(quint8 ActionBarId, TActionButtonID ButtonId)
{
    zarno::config::TZarnoHotkeyActionSetting Setting;
    Setting.action = QStringLiteral("TriggerActionButton_%1.%2").arg(ActionBarId).arg(ButtonId);
    return Setting;
}

// The ability's information kind: 0 a cooldown anchored in time, 1 a counter; empty for an unknown ability.
std::optional<int> passiveAbilityInfoKind(
    const zarno::game::TPassiveAbilityInfoStorage* pStorage, zarno::game::EPassiveAbility Ability)
{
    // A missing storage gives the same answer as an unknown ability, so callers have one empty
    // case to handle.
    if (pStorage == nullptr) {
        return std::nullopt;
    }
    const auto Info = pStorage->findPassiveAbilityInfo(Ability);
    if (!Info) {
        return std::nullopt;
    }
    // updateButtonEnableState() maps the same flag on its own, so a change of this numbering has
    // to be made there too.
    return Info->flag ? 1 : 0;
}

// The storage keeps an anchored cooldown as remaining time, duration, anchor moment and running flag.
zarno::game::TCooldownProgress anchoredCooldownOf(const zarno::game::TCooldownStorage::TPassiveAbilityCooldown& Stored)
{
    zarno::game::TCooldownProgress Progress;
    Progress.remaining = Stored.FirstDuration;
    // SecondDuration is the whole length, not a second phase; updateButtonEnableState() takes a
    // length of 0 as a sign that the ability is not available.
    Progress.duration = Stored.SecondDuration;
    Progress.stamp = Stored.StoredAt;
    Progress.running = Stored.Flag;
    return Progress;
}

} // namespace

// Runs a step and turns a std::exception into a warning in the log, because Qt does not support
// exceptions that leave a slot and travel through its event loop. Whatever the step did before it
// threw stays done, which is why the assigning slots write the options back as their last action.
// Exceptions of other types still pass through.
template <typename TStep> void TActionBarController::guarded(const char* Operation, TStep&& Step)
{
    try {
        Step();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Action bar" << m_ActionBarId << Operation << "failed:" << Error.what();
    }
}

// Builds buttons and dialogs, connects them, loads the display options and creates the view last,
// so the QML item finds everything in place when it receives its controller. The two info storages
// are kept as raw pointers and used later, so they have to outlive the bar. Throws when the QML
// cannot be loaded.
TActionBarController::TActionBarController(quint8 ActionBarId, bool Vertical,
    zarno::config::EClientOption LockedOption, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    zarno::game::TSpellInfoStorage* pSpellInfoStorage,
    zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int ButtonCount, QQmlEngine* pQmlEngine,
    QQuickItem* pViewParentItem, QQuickItem* pGameWindowItem)
    : m_ActionBarId(ActionBarId)
    , m_Vertical(Vertical)
    , m_LockedOption(LockedOption)
    , m_pButtonsDisplayOptions(std::make_unique<zarno::config::TActionBarsQMLOptionsPage>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pGameWindowQuickItem(pGameWindowItem)
    , m_pAssignSpellDialog(std::make_unique<TAssignSpellActionDialogController>(
          pSpellInfoStorage, ActionBarId, pQmlEngine, pGameWindowItem))
    , m_pAssignObjectDialog(
          std::make_unique<TAssignObjectActionDialogController>(ActionBarId, pQmlEngine, pGameWindowItem))
    , m_pAssignTextDialog(std::make_unique<TAssignTextActionDialogController>(ActionBarId, pQmlEngine, pGameWindowItem))
    , m_pAssignPassiveAbilityDialog(std::make_unique<TAssignPassiveAbilityActionDialogController>(
          pPassiveAbilityInfoStorage, ActionBarId, pQmlEngine, pGameWindowItem))
    , m_pRecordDialog(std::make_unique<TRecordKeyboardShortcutDialogController>(
          std::move(pEventFilterManager), pQmlEngine, pGameWindowItem))
{
    // A negative count, cast directly to size_t, would become a huge number and make reserve()
    // throw; with max() a count of -1 reserves nothing, and the loop below creates no buttons.
    m_Buttons.reserve(static_cast<size_t>(std::max(ButtonCount, 0)));
    // Single shot with an interval of 0 means the request goes out on a later pass of the event
    // loop. Further start() calls before that restart the timer, so several changes end in one
    // request.
    m_ObjectInfoRequestTimer.setSingleShot(true);
    m_ObjectInfoRequestTimer.setInterval(0);
    if (m_pSpellInfoStorage) {
        // The server's changes of spell cooldowns change the durations the cooldown storage reports.
        m_Connections.add(connect(m_pSpellInfoStorage, &zarno::game::TSpellInfoStorage::spellModificationsApplied,
            this, [this] { m_CooldownQueriesPending = true; }));
    }

    // Ids start at 1 and are given out in vector order, which lets button() find id n at index n -
    // 1.
    for (int Id = 1; Id <= ButtonCount; ++Id) {
        auto pButton = std::make_shared<TActionButtonController>(
            pSpellInfoStorage, pPassiveAbilityInfoStorage, ActionBarId, static_cast<TActionButtonID>(Id));
        m_Connections.add(connect(pButton.get(), &TActionButtonController::publishGameAction, this,
            &TActionBarController::publishGameAction));
        m_Connections.add(connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
            &TActionBarController::onRequestContextMenu));
        // A button with a new action needs an answer from the cooldown storage even while the last
        // answers still hold for the others.
        m_Connections.add(connect(
            pButton.get(), &TActionButtonController::changed, this, [this] { m_CooldownQueriesPending = true; }));
        // The model stores the raw pointer and m_Buttons the owning one. The append has to come
        // before the move, which leaves pButton empty.
        m_ActionButtonModel.append(pButton.get());
        m_Buttons.push_back(std::move(pButton));
    }

    using Self = TActionBarController;
    m_Connections.add(connect(m_pAssignSpellDialog.get(), &TAssignSpellActionDialogController::requestAssignSpell, this,
        &Self::onRequestAssignSpell));
    m_Connections.add(connect(m_pAssignObjectDialog.get(), &TAssignObjectActionDialogController::requestAssignObject,
        this, &Self::onRequestAssignObject));
    m_Connections.add(connect(m_pAssignObjectDialog.get(), &TAssignObjectActionDialogController::publishGameAction,
        this, &Self::publishGameAction));
    m_Connections.add(connect(m_pAssignTextDialog.get(), &TAssignTextActionDialogController::requestAssignText, this,
        &Self::onRequestAssignText));
    m_Connections.add(connect(m_pAssignPassiveAbilityDialog.get(),
        &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility, this,
        &Self::onRequestAssignPassiveAbility));
    if (m_pClientOptions) {
        auto* pOptions = m_pClientOptions.get();
        using zarno::config::TClientOptions;
        m_Connections.add(connect(pOptions, &TClientOptions::actionBarsOptionsChanged, this, &Self::lockedChanged));
        // One signal stands for both the assignments and the key bindings, so two slots hang on
        // it; Qt calls them in the order in which they were connected.
        m_Connections.add(
            connect(pOptions, &TClientOptions::hotkeyOptionsChanged, this, &Self::onActionBarOptionsChanged));
        m_Connections.add(connect(pOptions, &TClientOptions::hotkeyOptionsChanged, this, &Self::onHotkeyOptionsChanged));
        m_Connections.add(
            connect(pOptions, &TClientOptions::actionBarsOptionsChanged, this, &Self::onActionBarsOptionsChanged));
    }
    if (m_pChatModeManager) {
        // Key bindings are kept separately for chat on and chat off, so a change of the mode gives
        // the buttons other shortcuts to show.
        m_Connections.add(connect(m_pChatModeManager.get(), &zarno::chat::TChatModeManager::chatModeChanged, this,
            &Self::onHotkeyOptionsChanged));
    }
    m_Connections.add(connect(&m_ObjectInfoRequestTimer, &QTimer::timeout, this, &Self::onRequestGetObjectInfos));
    m_Connections.add(connect(m_pRecordDialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceSelected,
        this, &Self::onAssignSelectedKeySequenceToActionButton));

    // Read before createView(), so the view already sees the stored display options in its first
    // bindings.
    if (m_pClientOptions) {
        m_pButtonsDisplayOptions->readFromClientOptions(*m_pClientOptions);
    }
    Q_EMIT buttonsDisplayOptionsChanged();
    createView(pQmlEngine, pViewParentItem);
}

// The view goes first, while the controller and the buttons it reads still exist. As a child of
// this object it would otherwise be deleted by the QObject destructor, after the members are gone.
// Its controller property is set to null beforehand so that bindings let go, and the model is
// emptied before the buttons it points to.
TActionBarController::~TActionBarController()
{
    if (m_pViewItem) {
        m_pViewItem->setVisible(false);
        m_pViewItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        m_pViewItem->setParentItem(nullptr);
        delete m_pViewItem.data();
    }
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_ActionButtonModel.clear();
    m_Buttons.clear();
}

void TActionBarController::createView(QQmlEngine* pQmlEngine, QQuickItem* pViewParentItem)
{
    // Without an engine the bar works without a view; m_pViewItem stays null, which the destructor
    // and onDropped() check for.
    if (pQmlEngine == nullptr) {
        return;
    }
    QQmlComponent Component(pQmlEngine, QUrl(QStringLiteral("qrc:/qml/ActionBar.qml")));
    if (Component.isError()) {
        throw std::runtime_error(Component.errorString().toStdString());
    }
    // Creation is split in two so that the item has its owner and its visual parent before
    // completeCreate() runs the Component.onCompleted handlers. The controller is set after that,
    // so bindings evaluated during creation see the default of the property and are evaluated
    // again once it is set.
    QObject* pObject = Component.beginCreate(pQmlEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        // Reached for a root object of another type and for a failed creation; in the second case
        // the pointer is null, and deleting null does nothing.
        delete pObject;
        throw std::runtime_error("ActionBar.qml is no Quick item");
    }
    // setParent() decides who deletes the item, setParentItem() merely where it is drawn; both are
    // needed.
    pItem->setParent(this);
    pItem->setParentItem(pViewParentItem);
    Component.completeCreate();
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    m_pViewItem = pItem;
}

// A bar without client options counts as unlocked.
bool TActionBarController::locked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_LockedOption);
}

QObject* TActionBarController::buttonsDisplayOptions() const
{
    return m_pButtonsDisplayOptions.get();
}

// Takes the direct index when the id found there matches, so id 3 is answered by m_Buttons[2], and
// searches the list otherwise. The test for at least 1 has to come first, since id 0 would wrap
// around in the subtraction. An unknown id gives null, which callers have to check.
TActionButtonController* TActionBarController::button(TActionButtonID ButtonId) const
{
    if (ButtonId >= 1 && ButtonId <= m_Buttons.size() && m_Buttons[ButtonId - 1]->actionButtonID() == ButtonId) {
        return m_Buttons[ButtonId - 1].get();
    }
    for (const auto& pButton : m_Buttons) {
        if (pButton->actionButtonID() == ButtonId) {
            return pButton.get();
        }
    }
    return nullptr;
}

// Without a chat mode manager the mode counts as off, and the bindings for chat off apply.
bool TActionBarController::chatModeOn() const
{
    return m_pChatModeManager && m_pChatModeManager->chatMode() != zarno::chat::CHAT_OFF;
}

// ---- session and frame -------------------------------------------------------------------------------------

void TActionBarController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Switches the bar to another session or, with null, to none. Dialogs are closed and the
    // connections to the old session cut before anything is replaced, so no slot runs on a mixture
    // of both. The members taken from the old session are then dropped and the buttons emptied,
    // before the new session is asked for its storages.
    closeAllDialogs();
    m_SessionConnections.disconnectAll();
    m_LoggedIn = false;
    m_pObjectInfoStorage.reset();
    m_pInventoryContainer.reset();
    m_pAppearanceInstanceFactory.reset();
    m_pPlayerData.reset();
    m_pActionBarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    for (const auto& pButton : m_Buttons) {
        pButton->clearAction();
    }
    using Self = TActionBarController;
    if (m_pGameSession) {
        if (const auto pCooldowns = m_pGameSession->getCooldownStorage()) {
            // These signals end the validity of the cooldown answers that updateWithTimestamp()
            // reuses between frames. Without them a newly started spell would not show until the
            // next query for another reason.
            const auto markQueriesPending = [this] { m_CooldownQueriesPending = true; };
            using zarno::game::TCooldownStorage;
            m_SessionConnections.add(connect(
                pCooldowns.get(), &TCooldownStorage::spellOrSpellGroupCooldownChanged, this, markQueriesPending));
            m_SessionConnections.add(
                connect(pCooldowns.get(), &TCooldownStorage::multiUseCooldownChanged, this, markQueriesPending));
        }
        m_pObjectInfoStorage = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (m_pObjectInfoStorage) {
            auto* pStorage = m_pObjectInfoStorage.get();
            using zarno::container::TObjectAppearanceInstanceInfoStorage;
            // One change of the object infos can bring both names and counts, hence the two slots:
            // the first sets the texts, the second recalculates counts and enabled states.
            m_SessionConnections.add(connect(
                pStorage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this, &Self::onObjectInfosChanged));
            m_SessionConnections.add(connect(pStorage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                &Self::onEnableConditionsChanged));
        }
        if (const auto pContainerStorage = m_pGameSession->getContainerStorage()) {
            m_pInventoryContainer = pContainerStorage->inventory();
            if (m_pInventoryContainer) {
                m_SessionConnections.add(connect(m_pInventoryContainer.get(),
                    &zarno::container::TInventoryContainer::inventoryChanged, this, &Self::onInventoryChanged));
            }
        }
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData) {
            m_SessionConnections.add(connect(m_pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &Self::onEnableConditionsChanged));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_SessionConnections.add(connect(pConfiguration.get(),
                &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &Self::onActionBarCharacterOptionsChanged));
            m_pActionBarOptions = pConfiguration->getActionBarOptions();
            if (m_pActionBarOptions) {
                m_SessionConnections.add(connect(m_pActionBarOptions.get(),
                    &zarno::config::TActionBarOptions::configurationChangedFromUserInput, this,
                    &Self::onActionBarCharacterOptionsChanged));
            }
        }
        m_SessionConnections.add(connect(m_pGameSession.get(), &zarno::game::IGameSession::gameLoginSuccessful, this,
            &Self::onGameLoginSuccessful));
        m_pAppearanceInstanceFactory = m_pGameSession->getAppearanceInstanceFactory();
        // Called directly because the signals connected above report just later changes, not what
        // the storages already hold.
        onObjectInfosChanged();
        onInventoryChanged();
        onEnableConditionsChanged();
        m_pAssignObjectDialog->setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    } else {
        m_pAssignObjectDialog->setAppearanceInstanceFactory(nullptr);
    }
    m_pAssignSpellDialog->spellList().connectToGameSession(m_pGameSession);
    m_pAssignPassiveAbilityDialog->passiveAbilityList().connectToGameSession(m_pGameSession);
    // Has to follow the lookup of the storages and the factory: applySetting() needs the factory
    // for object buttons, and the names and counts come from the object info storage. It also runs
    // without a session, when spells and texts from the client options can still be shown.
    onActionBarOptionsChanged();
    m_CharacterOptionsRefreshPending = true;
    onHotkeyOptionsChanged();
}

// The frame update. It decides whether the cooldown storage has to be asked, updates the buttons
// and finally carries out a pending refresh of the character options. Without a session or
// cooldown storage it returns at once, and such a refresh stays pending.
void TActionBarController::updateWithTimestamp(::shared::TMilliseconds Timestamp)
{
    if (!m_pGameSession) {
        return;
    }
    const std::shared_ptr<zarno::game::TCooldownStorage> pCooldowns = m_pGameSession->getCooldownStorage();
    if (!pCooldowns) {
        return;
    }
    const qint64 Now = Timestamp;
    // The storage's answers for spells and objects keep their end and duration until it signals a change or the
    // next cooldown ends, so they are asked again only then: a frame polls 450 buttons.
    const bool Query = m_CooldownQueriesPending || pCooldowns.get() != m_pQueriedCooldownStorage
        || Now >= m_CooldownQueriesValidUntil || Now < m_CooldownQueriesTime;
    // Asked at 5000 with the next cooldown ending at 8000, frames from 5000 to 7999 reuse the
    // answers and the frame at 8000 asks again. A time before 5000 also asks again, because a
    // clock that has gone back makes the stored limit meaningless. The storage is compared by
    // address, so a new session's storage is noticed as well.
    if (Query) {
        // Cleared before the loop and not after it, so a change signalled while the buttons are
        // being updated is kept for the next frame.
        m_CooldownQueriesPending = false;
        m_pQueriedCooldownStorage = pCooldowns.get();
        m_CooldownQueriesTime = Now;
        m_CooldownQueriesValidUntil = pCooldowns->nextCooldownEnd(Now);
    }
    for (const auto& pButton : m_Buttons) {
        TActionButtonController& Button = *pButton;
        const auto Type = Button.type();
        // The validity limit covers spells and objects; passive abilities do not take this
        // shortcut and are read from the storage on each frame.
        if (!Query && (Type == TActionButtonController::SPELL || Type == TActionButtonController::OBJECT)) {
            Button.updateCooldownProgress(Now);
            continue;
        }
        switch (Type) {
        case TActionButtonController::SPELL: {
            const zarno::game::TCooldownInterval Cooldown
                = pCooldowns->getSpellCooldownIncludingGroups(Button.spell(), Now);
            // With Now at 5000, an end of 7000 is passed on and an end of 4000 is ignored, leaving
            // the button to finish by itself. An end of 0 is passed on if the button still has an
            // end time, which stops a cooldown that the storage has dropped early.
            if (Cooldown.end >= Now || (Button.cooldownEndTime() > 0 && Cooldown.end == 0)) {
                Button.setCooldown(Cooldown.duration, Cooldown.end);
            }
            break;
        }
        case TActionButtonController::OBJECT: {
            const auto& pObject = Button.object();
            // Equip buttons and buttons without an object take no cooldown from the storage.
            if (Button.useObjectType() == zarno::config::EHotkeyUseObjectType::Equip || !pObject) {
                break;
            }
            const quint16 TypeId = pObject->appearanceType().id;
            zarno::game::TCooldownInterval Cooldown;
            // Runes are tested first, so a rune that is also marked multiUse gets the cooldown of
            // its rune and not the general one. Objects that are neither have no cooldown to show.
            if (zarno::game::isRuneObjectType(TypeId)) {
                Cooldown = pCooldowns->getRuneCooldown(TypeId, Now);
            } else if (pObject->appearanceType().multiUse) {
                Cooldown = pCooldowns->getMultiUseCooldown(Now);
            } else {
                break;
            }
            if (Cooldown.end >= Now) {
                Button.setCooldown(Cooldown.duration, Cooldown.end);
            }
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto& Table = zarno::game::staticPassiveAbilityInfoTable();
            if (Table.find(Button.passiveAbility()) == Table.end()) {
                break;
            }
            // If the info storage does not know the ability, Kind is empty and neither a cooldown
            // nor a counter is set.
            const std::optional<int> Kind = passiveAbilityInfoKind(m_pPassiveAbilityInfoStorage, Button.passiveAbility());
            if (Kind == 0) {
                Button.setAnchoredCooldown(anchoredCooldownOf(pCooldowns->getPassiveAbilityCooldown(Button.passiveAbility())));
            } else if (Kind == 1) {
                const auto Counter = pCooldowns->getPassiveAbilityCounter(Button.passiveAbility());
                Button.setCounter(Counter.Current, Counter.Limit);
            }
            break;
        }
        default:
            break;
        }
        // Asking the storage gives the interval; this call moves the display along it, which is
        // why it also runs in the shortcut above.
        Button.updateCooldownProgress(Now);
    }
    if (m_CharacterOptionsRefreshPending) {
        onActionBarCharacterOptionsChangedAsync();
    }
}

// ---- first visible button -----------------------------------------------------------------------------------

void TActionBarController::setFirstVisibleButtonId(int FirstVisibleButtonId)
{
    // Ending here for an unchanged value stops a loop in which the signal makes the view set the
    // same value again.
    if (FirstVisibleButtonId == m_FirstVisibleButtonId) {
        return;
    }
    m_FirstVisibleButtonId = FirstVisibleButtonId;
    // The new position takes effect in any case, but it is stored for the character only while
    // saving is allowed. The signal follows the storing, so a listener that reads the options
    // finds the new value there.
    if (m_pActionBarOptions && m_FirstVisibleButtonIdCanBeSaved) {
        m_pActionBarOptions->setFirstVisibleButtonId(m_ActionBarId, static_cast<uint32_t>(FirstVisibleButtonId));
    }
    Q_EMIT firstVisibleButtonIdChanged();
}

void TActionBarController::onActionBarCharacterOptionsChanged()
{
    // Sets a flag and leaves the work to updateWithTimestamp(), so several changes between two
    // frames end in a single refresh.
    m_CharacterOptionsRefreshPending = true;
}

void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    // Takes over the first visible button stored for the character; without character options the
    // bar goes back to 0. The signal is emitted just for a real change, and the pending flag is
    // cleared last.
    if (m_pActionBarOptions) {
        const auto Stored = static_cast<int>(m_pActionBarOptions->getFirstVisibleButtonId(m_ActionBarId));
        if (Stored != m_FirstVisibleButtonId) {
            m_FirstVisibleButtonId = Stored;
            if (m_FirstVisibleButtonIdCanBeSaved) {
                m_pActionBarOptions->setFirstVisibleButtonId(m_ActionBarId, static_cast<uint32_t>(Stored));
            }
            Q_EMIT firstVisibleButtonIdChanged();
        }
    } else if (m_FirstVisibleButtonId != 0) {
        m_FirstVisibleButtonId = 0;
        Q_EMIT firstVisibleButtonIdChanged();
    }
    m_CharacterOptionsRefreshPending = false;
}

// One letter apart from onActionBarOptionsChanged(): this slot reads how the buttons are
// displayed, the other one what they hold.
void TActionBarController::onActionBarsOptionsChanged()
{
    if (m_pClientOptions) {
        m_pButtonsDisplayOptions->readFromClientOptions(*m_pClientOptions);
    }
    Q_EMIT buttonsDisplayOptionsChanged();
}

// ---- game actions -------------------------------------------------------------------------------------------

void TActionBarController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The object dialog sees each action, before the bar looks at its type.
    m_pAssignObjectDialog->handleGameAction(pGameAction);
    if (pGameAction->type() == zarno::input::TGameActionAddGUITutorialMarker::Type) {
        const auto* pMarker = dynamic_cast<const zarno::input::TGameActionAddGUITutorialMarker*>(pGameAction.get());
        const auto* pLocation = pMarker != nullptr
            ? dynamic_cast<const zarno::input::TLocationActionButtonGameActionContext*>(pMarker->context().get())
            : nullptr;
        // A marker action may point at something other than an action button, in which case the
        // cast gives null and the bar ignores it. The comparison of the bar ids lets the same
        // action be handed to several bars while one of them reacts.
        if (pLocation != nullptr && pLocation->actionBar() == m_ActionBarId) {
            if (TActionButtonController* pButton = button(static_cast<TActionButtonID>(pLocation->actionButton()))) {
                pButton->setTutorialMarkerID(static_cast<quint32>(pMarker->markerID()));
            }
        }
    } else if (pGameAction->type() == input::GAMEACTION_RemoveAllTutorialMarkers) {
        for (const auto& pButton : m_Buttons) {
            // A marker id of 0 stands for no marker.
            pButton->setTutorialMarkerID(0);
        }
    }
}

void TActionBarController::closeAllDialogs()
{
    m_pAssignSpellDialog->closeDialog();
    m_pAssignObjectDialog->closeDialog();
    m_pAssignTextDialog->closeDialog();
    m_pAssignPassiveAbilityDialog->closeDialog();
    m_pRecordDialog->closeDialog();
}

// ---- assignments --------------------------------------------------------------------------------------------

void TActionBarController::onActionBarOptionsChanged()
{
    guarded("applying its assignments", [&] {
        if (!m_pClientOptions) {
            return;
        }
        // Mappings is a local copy, so Bar stays valid even if applying a setting leads to a
        // change of the options.
        const zarno::config::TActionBarHotkeyMappings Mappings = m_pClientOptions->getCurrentActionBarOptions();
        const auto Bar = Mappings.mappings().find(m_ActionBarId);
        if (Bar != Mappings.mappings().end()) {
            applyActionBarMappings(Bar->second);
            return;
        }
        // A bar that is missing from the mappings has no assignments at all, so its buttons are
        // emptied instead of keeping the previous ones.
        for (const auto& pButton : m_Buttons) {
            pButton->clearAction();
        }
    });
}

void TActionBarController::applyActionBarMappings(const TButtonMap& Mappings)
{
    // Emptied first so that names are requested for the current assignments and not for objects
    // that have just been replaced.
    m_PendingObjectInfos.clear();
    for (const auto& pButton : m_Buttons) {
        const auto Setting = Mappings.find(static_cast<int32_t>(pButton->actionButtonID()));
        if (Setting == Mappings.end()) {
            pButton->clearAction();
        } else {
            applySetting(*pButton, Setting->second);
        }
    }
    // The buttons may hold new objects now, so names, worn state, counts and enabled state are
    // worked out again without waiting for a signal.
    onObjectInfosChanged();
    onInventoryChanged();
    onEnableConditionsChanged();
    // The timer may fire before the login; onRequestGetObjectInfos() then does nothing, the set is
    // kept, and onGameLoginSuccessful() starts the timer again.
    if (!m_PendingObjectInfos.empty()) {
        m_ObjectInfoRequestTimer.start();
    }
}

// Tests the kinds of action in a fixed order: chat text, empty, object, action name, passive
// ability. The first one that matches decides. Without a session an object setting matches nothing
// further down unless it also names an action or an ability, so the button stays as it was.
void TActionBarController::applySetting(
    TActionButtonController& Button, const zarno::config::TZarnoHotkeyActionSetting& Setting)
{
    if (!Setting.chatText.isEmpty()) {
        const std::pair<zarno::game::ESpell, QString> Spell = m_pSpellInfoStorage != nullptr
            ? m_pSpellInfoStorage->parseSpellFormula(Setting.chatText)
            : std::pair<zarno::game::ESpell, QString>(0, QString());
        // Spells are stored as their chat text and recognised here by parsing it; a spell id of 0
        // means that the text is no spell. A text that does name a spell but is not sent
        // automatically remains a text button, because the player wants to edit it before sending.
        if (Spell.first != 0 && Setting.sendAutomatically) {
            // A setting that matches what the button already shows is skipped, since each changed
            // signal forces a new query of the cooldown storage and this method runs for all
            // buttons after a change of the options.
            if (Button.type() != TActionButtonController::SPELL || Button.spell() != Spell.first
                || Button.rawText() != Spell.second) {
                Button.setSpellAction(Spell.first, Spell.second);
                Q_EMIT Button.changed();
            }
        } else {
            Button.setTextAction(Setting.chatText, Setting.sendAutomatically);
        }
        return;
    }
    if (Setting.isEmpty()) {
        Button.clearAction();
        return;
    }
    if (Setting.useObject != 0 && m_pGameSession) {
        if (!m_pAppearanceInstanceFactory) {
            return;
        }
        const auto& Type = m_pAppearanceInstanceFactory->appearanceType(
            zarno::appearances::EAppearanceKind::OBJECT, Setting.useObject);
        // The kind says which extra field of the identity counts: 1 the liquid type, 4 the upgrade
        // tier, 2 the count. They exclude each other, with a liquid stored in the setting taking
        // precedence over the properties of the object type.
        zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
        Identity.typeId = Setting.useObject;
        if (Setting.hasLiquidType()) {
            Identity.kind = 1;
            Identity.liquidType = *Setting.liquidType;
        } else if (Type.hasUpgradeClassification) {
            Identity.kind = 4;
            Identity.upgradeTier = Setting.upgradeTier.value_or(0);
        } else if (Type.cumulative) {
            Identity.kind = 2;
            const quint16 Count = carriedCount(Identity);
            // The count in the identity has 8 bits while the button keeps 16: with 300 carried the
            // identity says 255 and the button 300.
            Identity.count = static_cast<quint8>(std::min<quint16>(Count, 255));
            if (Count != Button.objectCount()) {
                Button.setObjectCount(Count);
            }
        }
        Button.setObjectAction(makeObjectInfo(Identity), Setting.useType, Setting.useEquipSmartMode);
        // An empty name means that the storage does not have it yet; the identity is noted here
        // and requested together with the others.
        if (m_pObjectInfoStorage && m_pObjectInfoStorage->name(Identity).isEmpty()) {
            m_PendingObjectInfos.insert(Identity);
        }
        return;
    }
    if (!Setting.action.isEmpty()) {
        Button.setTextAction(Setting.action, false);
        return;
    }
    const auto& Table = zarno::game::staticPassiveAbilityInfoTable();
    if (Setting.passiveAbility != 0 && Table.find(Setting.passiveAbility) != Table.end()
        && Setting.passiveAbility != Button.passiveAbility()) {
        // Chooses the display before any values arrive: kind 0 becomes an anchored cooldown, kind
        // 1 a counter, and an ability without info a plain cooldown.
        const std::optional<int> Kind = passiveAbilityInfoKind(m_pPassiveAbilityInfoStorage, Setting.passiveAbility);
        const auto Progress = !Kind ? TActionButtonController::COOLDOWN
            : *Kind == 0            ? TActionButtonController::ANCHORED_COOLDOWN
                                    : TActionButtonController::COUNTER_COOLDOWN;
        Button.setPassiveAbilityAction(Setting.passiveAbility, Progress);
        Q_EMIT Button.changed();
    }
}

// The count of the identity the player carries, with the objects its expiring counterpart turns into.
quint16 TActionBarController::carriedCount(const zarno::appearances::TObjectAppearanceInstanceTypeID& Identity) const
{
    // Without a storage nothing counts as carried, which disables object buttons. The sum is
    // formed in 32 bits and then capped: 65000 and 1000 give 65535, where a plain cast of 66000
    // would give 464.
    if (!m_pObjectInfoStorage) {
        return 0;
    }
    quint32 Count = m_pObjectInfoStorage->count(Identity);
    if (m_pAppearanceInstanceFactory) {
        const auto& Type
            = m_pAppearanceInstanceFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Identity.typeId);
        if (Type.hasExpireCounterpart) {
            // The counterpart is counted by its type id alone, without the tier or liquid of the
            // identity asked for.
            zarno::appearances::TObjectAppearanceInstanceTypeID Counterpart;
            Counterpart.typeId = Type.expireCounterpartId;
            Count += m_pObjectInfoStorage->count(Counterpart);
        }
    }
    return static_cast<quint16>(std::min<quint32>(Count, 0xFFFF));
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> TActionBarController::makeObjectInfo(
    const zarno::appearances::TObjectAppearanceInstanceTypeID& Identity) const
{
    // Creates the appearance for an identity, or null while there is no session or factory.
    // Callers have to expect null.
    if (!m_pGameSession || !m_pAppearanceInstanceFactory) {
        return nullptr;
    }
    zarno::appearances::TObjectAppearanceInstanceTypeID Plain = Identity;
    // Kinds other than 1, 2 and 4 carry no extra field used here and are reduced to 0, the plain
    // object.
    if (Plain.kind != 1 && Plain.kind != 2 && Plain.kind != 4) {
        Plain.kind = 0;
    }
    return m_pAppearanceInstanceFactory->createObjectFromTypeID(Plain, {});
}

zarno::config::TZarnoHotkeyActionSetting TActionBarController::buttonActionSetting(TActionButtonID ButtonId) const
{
    return actionButtonTriggerSetting(m_ActionBarId, ButtonId);
}

void TActionBarController::onRequestAssignSpell(TActionButtonID ButtonId, zarno::game::ESpell Spell, QString Parameters)
{
    guarded("assigning a spell", [&] {
        if (!m_pClientOptions || m_pSpellInfoStorage == nullptr) {
            return;
        }
        // The assigning slots share this pattern: copy the mappings, change the copy, write it
        // back. If something throws in between, the options stay as they were. The button itself
        // is not touched here; it follows when the options signal the change.
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        // The spell is stored as its formula with parameters, not as an id; applySetting() turns
        // the text back into a spell.
        Mappings.setChatText(m_ActionBarId, static_cast<int32_t>(ButtonId),
            m_pSpellInfoStorage->spellFormula(Spell, Parameters));
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onRequestAssignObject(TActionButtonID ButtonId,
    zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    guarded("assigning an object", [&] {
        if (!m_pClientOptions) {
            return;
        }
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        // A reference into the local copy, so the changes made through it count only once the copy
        // is written back below.
        zarno::config::TZarnoHotkeyActionSetting& Setting
            = Mappings.setting(m_ActionBarId, static_cast<int32_t>(ButtonId));
        const auto& Identity = ObjectAppearanceInstanceTypeID;
        Setting.setUseObject(Identity.typeId);
        // Liquid type and tier belong to the assignment and are stored. The count of a kind 2
        // object is not, because applySetting() works it out from what the player carries.
        if (Identity.kind == 1) {
            Setting.liquidType = Identity.liquidType;
        } else if (Identity.kind == 4) {
            Setting.upgradeTier = Identity.upgradeTier;
        }
        Setting.useType = UseObjectType;
        Setting.useEquipSmartMode = UseEquipSmartMode;
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically)
{
    guarded("assigning a text", [&] {
        if (!m_pClientOptions) {
            return;
        }
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        // The send flag decides how the text comes back: a text that parses as a spell and is sent
        // automatically appears as a spell button, otherwise as text.
        Mappings.setChatText(m_ActionBarId, static_cast<int32_t>(ButtonId), Text, SendAutomatically);
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onRequestAssignPassiveAbility(
    TActionButtonID ButtonId, zarno::game::EPassiveAbility PassiveAbility)
{
    guarded("assigning a passive ability", [&] {
        if (!m_pClientOptions) {
            return;
        }
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        Mappings.setPassiveAbility(m_ActionBarId, static_cast<int32_t>(ButtonId), PassiveAbility);
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    guarded("clearing a button", [&] {
        if (!m_pClientOptions) {
            return;
        }
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        // The entry is removed altogether, and applyActionBarMappings() empties a button that has
        // no entry.
        Mappings.removeButton(m_ActionBarId, static_cast<int32_t>(ButtonId));
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onSwapActions(
    uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId)
{
    guarded("swapping buttons", [&] {
        if (!m_pClientOptions || (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)) {
            return;
        }
        // Bar ids are stored in 8 bits; without this test id 258 would be cut to 2 and change
        // another bar.
        if (SourceActionBarId > 0xFF || DestinationActionBarId > 0xFF) {
            return;
        }
        const auto SourceBar = static_cast<uint8_t>(SourceActionBarId);
        const auto DestinationBar = static_cast<uint8_t>(DestinationActionBarId);
        const auto SourceButton = static_cast<int32_t>(SourceButtonId);
        const auto DestinationButton = static_cast<int32_t>(DestinationButtonId);
        auto Mappings = m_pClientOptions->getCurrentActionBarOptions();
        // Also serves as a move: dropping button 3 on an empty button 7 swaps the action with an
        // empty setting. The empty half is then removed, so an unassigned button leaves no entry
        // in the mappings.
        std::swap(Mappings.setting(SourceBar, SourceButton), Mappings.setting(DestinationBar, DestinationButton));
        if (Mappings.setting(SourceBar, SourceButton).isEmpty()) {
            Mappings.removeButton(SourceBar, SourceButton);
        }
        if (Mappings.setting(DestinationBar, DestinationButton).isEmpty()) {
            Mappings.removeButton(DestinationBar, DestinationButton);
        }
        m_pClientOptions->setCurrentActionBarOptions(Mappings);
    });
}

void TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    guarded("taking a dropped spell", [&] {
        // The id comes from the view as a plain int and is checked before the cast to ESpell,
        // negative values included.
        if (SpellEnumId < 0 || SpellEnumId >= FirstUnknownSpellIconId || m_pSpellInfoStorage == nullptr) {
            return;
        }
        const auto Spell = static_cast<zarno::game::ESpell>(SpellEnumId);
        const auto Info = m_pSpellInfoStorage->findSpellInfo(Spell);
        // A spell with parameters opens the dialog so that the player can enter them; one without
        // parameters, or without known info, is assigned at once.
        if (Info && !Info->parameterHints.isEmpty()) {
            m_pAssignSpellDialog->openWithAction(ButtonId, Spell, QString());
            return;
        }
        onRequestAssignSpell(ButtonId, Spell, QString());
    });
}

void TActionBarController::onDropped(uint ButtonId)
{
    guarded("taking a dropped object", [&] {
        if (!m_pGameSession || m_pViewItem == nullptr) {
            return;
        }
        // The drag and drop controller is looked up through the root context of the engine that
        // shows the view. An item without a context leads to a null lookup, and the drop is
        // ignored.
        QQmlContext* pContext = QQmlEngine::contextForObject(m_pViewItem);
        TDragAndDropController* pDragAndDrop
            = TDragAndDropController::fromQmlContext(pContext != nullptr ? pContext->engine()->rootContext() : nullptr);
        if (pDragAndDrop == nullptr) {
            return;
        }
        const auto pMove = pDragAndDrop->takeDraggedPayload();
        // Yields null both when nothing was dragged and when the dragged thing is not an object,
        // and the button then keeps its action.
        const auto* pObject = pMove
            ? dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(pMove->objectContext().get())
            : nullptr;
        if (pObject != nullptr) {
            // Holding Alt while dropping is handed to the dialog as the wish to apply the object
            // immediately.
            const bool ApplyImmediately = pDragAndDrop->keyboardModifiers().testFlag(Qt::AltModifier);
            m_pAssignObjectDialog->openWithAction(ButtonId, *pObject, ApplyImmediately);
        }
    });
}

void TActionBarController::onOpenAssignSpellActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    // The four opening slots work alike: a button that already holds the dialog's kind of action
    // opens it filled with that action, any other button opens it for a new one.
    if (pButton != nullptr && pButton->type() == TActionButtonController::SPELL) {
        m_pAssignSpellDialog->openWithAction(ButtonId, pButton->spell(), pButton->rawText());
    } else {
        m_pAssignSpellDialog->openForButton(ButtonId);
    }
}

void TActionBarController::onOpenAssignObjectActionDialog(TActionButtonID ButtonId)
{
    // Read at each opening, so a changed antialiasing option takes effect the next time the dialog
    // is shown.
    if (m_pClientOptions) {
        m_pAssignObjectDialog->setClientSettingSmoothFiltering(
            m_pClientOptions->getIntOption(zarno::config::antialiasingMode) == 1);
    }
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton != nullptr && pButton->type() == TActionButtonController::OBJECT) {
        m_pAssignObjectDialog->openWithObject(ButtonId,
            pButton->object() ? zarno::appearances::objectTypeIdentity(pButton->object())
                              : zarno::appearances::TObjectAppearanceInstanceTypeID(),
            pButton->useObjectType(), pButton->useEquipSmartMode(), false);
    } else {
        m_pAssignObjectDialog->openForButton(ButtonId);
    }
}

void TActionBarController::onOpenAssignTextActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton != nullptr && pButton->type() == TActionButtonController::TEXT) {
        m_pAssignTextDialog->openWithAction(ButtonId, pButton->rawText(), pButton->sendAutomatically());
    } else {
        m_pAssignTextDialog->openForButton(ButtonId);
    }
}

void TActionBarController::onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton != nullptr && pButton->type() == TActionButtonController::PASSIVEABILITY) {
        m_pAssignPassiveAbilityDialog->openWithAction(ButtonId, pButton->passiveAbility());
    } else {
        m_pAssignPassiveAbilityDialog->openForButton(ButtonId);
    }
}

// ---- upkeep -------------------------------------------------------------------------------------------------

void TActionBarController::onObjectInfosChanged()
{
    // Without a storage the buttons keep the texts they have.
    if (!m_pObjectInfoStorage) {
        return;
    }
    for (const auto& pButton : m_Buttons) {
        if (pButton->type() == TActionButtonController::OBJECT && pButton->object()) {
            pButton->setObjectText(m_pObjectInfoStorage->name(zarno::appearances::objectTypeIdentity(pButton->object())));
        }
    }
}

void TActionBarController::onEnableConditionsChanged()
{
    guarded("updating its buttons", [&] {
        // Enabling needs counts from one storage and mana, level and vocation from the other, so
        // nothing is judged until both are there.
        if (!m_pObjectInfoStorage || !m_pPlayerData) {
            return;
        }
        const double MagicLevel = m_pPlayerData->getSkill(MagicLevelSkillType).Value;
        for (const auto& pButton : m_Buttons) {
            updateButtonEnableState(*pButton, MagicLevel);
        }
    });
}

// Judges one button by its kind. It dereferences m_pPlayerData without a test, so a caller has to
// check it first, as onEnableConditionsChanged() does.
void TActionBarController::updateButtonEnableState(TActionButtonController& Button, double MagicLevel)
{
    const zarno::game::TPlayerData& Player = *m_pPlayerData;
    switch (Button.type()) {
    case TActionButtonController::SPELL: {
        const auto Info = m_pSpellInfoStorage != nullptr ? m_pSpellInfoStorage->findSpellInfo(Button.spell())
                                                         : std::nullopt;
        if (!Info) {
            Button.setEnabled(false);
            return;
        }
        // Mana, knowledge of the spell, level and vocation all have to fit; a spell without info
        // was disabled above.
        Button.setEnabled(Player.getMana() >= Info->manaCost && Player.getKnownSpells().count(Button.spell()) != 0
            && Player.getLevel() >= Info->minimumLevel && Info->allowedVocations.count(Player.getVocation()) != 0);
        return;
    }
    case TActionButtonController::OBJECT: {
        if (!Button.object()) {
            return;
        }
        zarno::appearances::TObjectAppearanceInstanceTypeID Identity
            = zarno::appearances::objectTypeIdentity(Button.object());
        const quint16 Count = carriedCount(Identity);
        if (Identity.kind == 2) {
            Identity.count = static_cast<quint8>(std::min<quint16>(Count, 255));
        }
        // With 50 carried and one used, the identity changes to 49 and the object is replaced so
        // that its picture shows the new stack. From 300 to 299 the identity stays at 255, so the
        // object is kept and just the number changes. Requiring the same type id keeps the
        // assigned object from turning into another.
        if (Count != Button.objectCount()) {
            const auto pNewObject = makeObjectInfo(Identity);
            if (pNewObject && pNewObject->appearanceType().id == Button.object()->appearanceType().id
                && zarno::appearances::objectTypeIdentity(pNewObject)
                    != zarno::appearances::objectTypeIdentity(Button.object())) {
                Button.replaceObject(pNewObject);
            }
            Button.setObjectCount(Count);
        }
        bool RuneUsable = true;
        const quint16 TypeId = Button.object()->appearanceType().id;
        if (zarno::game::isRuneObjectType(TypeId)) {
            // at() throws for a type id missing from the table. The guard in
            // onEnableConditionsChanged() would log that, and the buttons after this one would
            // keep their old state.
            const zarno::game::TRuneInfo& Rune = zarno::game::staticRuneInfoTable().at(TypeId);
            RuneUsable = Player.getMana() >= Rune.manaCost && Player.getLevel() >= Rune.minimumLevel
                && MagicLevel >= Rune.magicLevel && Rune.allowedVocations.count(Player.getVocation()) != 0;
        }
        Button.setEnabled(Count != 0 && RuneUsable);
        return;
    }
    case TActionButtonController::PASSIVEABILITY: {
        bool Usable = false;
        const auto pCooldowns = m_pGameSession ? m_pGameSession->getCooldownStorage() : nullptr;
        const auto Info = m_pPassiveAbilityInfoStorage != nullptr
            ? m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(Button.passiveAbility())
            : std::nullopt;
        // A length or limit of 0 means that the session has no values for this ability, so it
        // counts as unusable even if the vocation fits.
        if (pCooldowns && Info) {
            const int Kind = Info->flag ? 1 : 0;
            if (Kind == 0) {
                Usable = pCooldowns->getPassiveAbilityCooldown(Button.passiveAbility()).SecondDuration != 0;
            } else {
                Usable = pCooldowns->getPassiveAbilityCounter(Button.passiveAbility()).Limit != 0;
            }
            Usable = Usable && Info->allowedVocations.count(Player.getVocation()) != 0;
        }
        Button.setEnabled(Usable);
        return;
    }
    // Text and empty buttons depend on none of these conditions and keep their state.
    default:
        return;
    }
}

void TActionBarController::onInventoryChanged()
{
    guarded("updating worn objects", [&] {
        if (!m_pGameSession) {
            return;
        }
        for (const auto& pButton : m_Buttons) {
            // Restricted to equip buttons that have an object, because updateButtonEquipedState()
            // uses the object without testing it.
            if (pButton->type() == TActionButtonController::OBJECT
                && pButton->useObjectType() == zarno::config::EHotkeyUseObjectType::Equip && pButton->object()) {
                updateButtonEquipedState(*pButton);
            }
        }
    });
}

void TActionBarController::updateButtonEquipedState(TActionButtonController& Button)
{
    // Held in a local so that the object, and the reference Type taken from it, outlive the
    // setObjectAction() call that replaces it in the button.
    const auto pObject = Button.object();
    const zarno::appearances::TAppearanceType& Type = pObject->appearanceType();
    const auto* pUpgradeable = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(pObject.get());
    const quint8 Tier = pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0;
    // The tier of the button's object is also used when its counterpart is tested. Without an
    // inventory nothing counts as worn.
    const auto isWorn = [this, Tier](const zarno::appearances::TAppearanceType& WornType) {
        return m_pInventoryContainer
            && m_pInventoryContainer->isWearing(WornType.id, WornType.hasUpgradeClassification, Tier);
    };
    bool Equiped = isWorn(Type);
    // In smart mode an object and its expiring counterpart share the button. If the assigned one
    // is worn it is shown; if the counterpart is worn, that one is shown and counts as worn too.
    // With neither worn, an animated type gives way to its counterpart. The shown object becomes
    // the button's object, so the next call starts from it.
    if (Button.useEquipSmartMode() && Type.hasExpireCounterpart && m_pAppearanceInstanceFactory) {
        const zarno::appearances::TAppearanceType& Counterpart = m_pAppearanceInstanceFactory->appearanceType(
            zarno::appearances::EAppearanceKind::OBJECT, Type.expireCounterpartId);
        const zarno::appearances::TAppearanceType* pShown = &Type;
        if (!Equiped) {
            if (isWorn(Counterpart)) {
                Equiped = true;
                pShown = &Counterpart;
            } else {
                const bool Animated = std::any_of(Type.frameGroups.begin(), Type.frameGroups.end(),
                    [](const auto& Group) { return Group.second.animated; });
                pShown = Animated ? &Counterpart : &Type;
            }
        }
        zarno::appearances::TObjectAppearanceInstanceTypeID Shown;
        Shown.typeId = pShown->id;
        if (pShown->liquidContainer || pShown->liquidPool) {
            Shown.kind = 1;
            const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(pObject.get());
            // The liquid is taken over from the object shown so far; if that one was no liquid
            // object, the type falls back to 0.
            Shown.liquidType = pLiquid != nullptr ? static_cast<quint8>(pLiquid->liquidType()) : 0;
        } else if (pShown->hasUpgradeClassification) {
            Shown.kind = 4;
            Shown.upgradeTier = Tier;
        } else if (pShown->cumulative) {
            Shown.kind = 2;
            Shown.count = static_cast<quint8>(std::min<uint>(Button.objectCount(), 255));
        }
        // Smart mode is passed on as true because this branch is reached only with it; false would
        // stop the switching after the first change.
        Button.setObjectAction(makeObjectInfo(Shown), zarno::config::EHotkeyUseObjectType::Equip, true);
    }
    Button.setObjectIsEquiped(Equiped);
}

void TActionBarController::onRequestGetObjectInfos()
{
    guarded("asking for object names", [&] {
        // A request waits for the login. The set is not emptied after sending;
        // applyActionBarMappings() starts it afresh with the next assignments.
        if (!m_pGameSession || !m_LoggedIn || m_PendingObjectInfos.empty()) {
            return;
        }
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
            pHandler->requestGetObjectsInfo(m_PendingObjectInfos);
        }
    });
}

void TActionBarController::onGameLoginSuccessful()
{
    // Set before the timer starts, since the request checks it. setGameSession() takes it back for
    // the next session.
    m_LoggedIn = true;
    m_ObjectInfoRequestTimer.start();
}

// ---- context menu and keys ----------------------------------------------------------------------------------

void TActionBarController::onRequestContextMenu(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    const std::shared_ptr<TContextMenuController> pMenu = TContextMenuController::instance();
    if (pButton == nullptr || !pMenu) {
        return;
    }
    // A first entry that is an empty key sequence counts as no shortcut, so the menu offers to
    // assign one and not to edit it.
    const bool HasShortcut = !pButton->hotkeys().empty() && !pButton->hotkeys().front().isEmpty();
    // The menu comes from a shared instance and may still hold the entries of its last use.
    pMenu->clearEntries();
    const auto addEntry = [&](bool Holds, const char* KindId, void (TActionBarController::*pSlot)(TActionButtonID)) {
        const QString Label
            = qtTrId(Holds ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(KindId));
        // The inner lambda copies the button id and the slot, because it runs after this method
        // has returned. The connection ends by itself when the entry or the bar is deleted, so it
        // is not kept in m_Connections.
        connect(pMenu->addEntry(Label, QString()), &TContextMenuEntryItem::triggered, this,
            [this, ButtonId, pSlot] { guarded("opening from its menu", [&] { (this->*pSlot)(ButtonId); }); });
    };
    const auto Type = pButton->type();
    addEntry(Type == TActionButtonController::SPELL, "actionbar_contextmenu_spell",
        &TActionBarController::onOpenAssignSpellActionDialog);
    addEntry(Type == TActionButtonController::OBJECT, "actionbar_contextmenu_object",
        &TActionBarController::onOpenAssignObjectActionDialog);
    addEntry(
        Type == TActionButtonController::TEXT, "actionbar_contextmenu_text", &TActionBarController::onOpenAssignTextActionDialog);
    addEntry(Type == TActionButtonController::PASSIVEABILITY, "actionbar_contextmenu_passiveability",
        &TActionBarController::onOpenAssignPassiveAbilityActionDialog);
    addEntry(HasShortcut, "actionbar_contextmenu_hotkey", &TActionBarController::onAssignHotkey);
    // An empty button has nothing to clear, so it gets neither the separator nor the entry.
    if (Type != TActionButtonController::EMPTY) {
        pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action"), QString()),
            &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onClearAction(ButtonId); });
    }
    pMenu->show();
}

void TActionBarController::onAssignHotkey(TActionButtonID ButtonId)
{
    guarded("recording a key", [&] {
        if (!m_pClientOptions) {
            return;
        }
        const bool ChatOn = chatModeOn();
        const zarno::config::THotkeyOptions& Hotkeys = m_pClientOptions->getHotkeyOptions();
        const zarno::config::TZarnoHotkeyActionSetting Setting = buttonActionSetting(ButtonId);
        const std::vector<QKeySequence> Bound
            = Hotkeys.keySequencesBoundTo(Hotkeys.currentHotkeySetName, ChatOn, Setting);
        // If several keys are bound to the button, the first one is offered for editing.
        const QKeySequence Current = Bound.empty() ? QKeySequence() : Bound.front();
        const QSet<QKeySequence> OccupiedSet = Hotkeys.occupiedKeySequences(Hotkeys.currentHotkeySetName, ChatOn,
            m_pClientOptions->getBoolOption(zarno::config::rotateWithCtrl),
            m_pClientOptions->getBoolOption(zarno::config::rotateWithShift),
            m_pClientOptions->getBoolOption(zarno::config::rotateWithAlt));
        std::set<QKeySequence> Occupied(OccupiedSet.begin(), OccupiedSet.end());
        // The button's own key is taken out of the occupied ones, so choosing it again is not
        // treated as a conflict.
        Occupied.erase(Current);
        // The dialog's signal carries just the key sequence, so the button it belongs to is
        // remembered here until onAssignSelectedKeySequenceToActionButton() runs.
        m_HotkeyAssignmentButtonId = ButtonId;
        m_pRecordDialog->showDialog(ChatOn, Setting.isMovementAction(), Current, Setting.description(), Occupied);
    });
}

void TActionBarController::onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence)
{
    guarded("storing a key", [&] {
        if (!m_pClientOptions) {
            return;
        }
        const bool ChatOn = chatModeOn();
        zarno::config::THotkeyOptions Hotkeys = m_pClientOptions->getHotkeyOptions();
        const QString SetName = Hotkeys.currentHotkeySetName;
        // The order matters: the button's old key is released, then the new key is taken from
        // whatever used it, and then it is bound. With F1 before and F2 chosen, F1 becomes free
        // and F2 moves here. An empty sequence just removes the old key. All this happens on a
        // copy in the hotkey set and chat mode in use, written back at the end.
        Hotkeys.removeKeyBinding(SetName, ChatOn, m_pRecordDialog->currentKeySequence());
        Hotkeys.removeKeyBinding(SetName, ChatOn, NewKeySequence);
        if (!NewKeySequence.isEmpty()) {
            Hotkeys.setKeyBinding(SetName, ChatOn, NewKeySequence, buttonActionSetting(m_HotkeyAssignmentButtonId));
        }
        m_pClientOptions->setHotkeyOptions(Hotkeys);
    });
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_pClientOptions) {
        return;
    }
    const bool ChatOn = chatModeOn();
    const zarno::config::THotkeyOptions& Hotkeys = m_pClientOptions->getHotkeyOptions();
    for (const auto& pButton : m_Buttons) {
        // Buttons without a binding are updated as well, so a shortcut that has been removed
        // disappears from its button.
        pButton->setHotkeys(Hotkeys.keySequencesBoundTo(
            Hotkeys.currentHotkeySetName, ChatOn, buttonActionSetting(pButton->actionButtonID())));
    }
}

} // namespace zarno::gamewindow
