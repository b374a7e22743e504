/*
 * Maps key sequences to configured hotkey actions and publishes them as game actions. The bindings
 * are rebuilt from the current hotkey set whenever the options or the chat mode change, and the
 * event filter's set of bound sequences is refilled with them. A pressed shortcut is looked up,
 * turned into an action, throttled if it is an auto-repeat, and published unless shortcuts are
 * suspended. Game actions that switch the hotkey set come in through handleGameAction, which
 * writes the new set name back to the client options.
 */
#include "input/keyboard/TKeyboardShortcutHandler.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "gameactions/actions/objects/TGameActionTryToEquip.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseOnTarget.h"
#include "gameactions/actions/objects/TGameActionUseOnYourself.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationUnknownContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/keyboard/HotkeyActionTable.h"
#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "player/TSpellInfoStorage.h"
#include "shared/platform/IClockService.h"

#include <QColor>

#include <optional>

namespace zarno::input {

namespace {

const QColor presetSwitchColor(240, 240, 240);

// How often a held key may repeat its action; actions without an entry fire once per press.
std::optional<::shared::TMilliseconds> repeatIntervalOfShortcut(int ActionType)
{
    switch (ActionType) {
    case TGameActionUse::Type:
    case TGameActionTryToEquip::Type:
        return 100;
    case TGameActionUseWith::Type:
    case TGameActionUseOnCreature::Type:
    case TGameActionUseOnTarget::Type:
    case TGameActionUseOnYourself::Type:
    case TGameActionActionButtonTriggered::Type:
        return 500;
    case TGameActionSetCurrentChatChannelInputText::Type:
        return 1000;
    // At 1 ms practically each auto-repeat passes, so a held key scrolls at the keyboard's own
    // repeat rate.
    case GAMEACTION_MinimapScrollNorth:
    case GAMEACTION_MinimapScrollEast:
    case GAMEACTION_MinimapScrollSouth:
    case GAMEACTION_MinimapScrollWest:
        return 1;
    default:
        return std::nullopt;
    }
}

} // namespace

// The chat mode shares the slot of the options because it decides which binding list of the set
// applies. Without client options nothing is connected and the bindings stay empty, so no shortcut
// matches.
TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<::shared::IClockService> pClockService, zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : m_pEventFilter(std::make_unique<TKeyboardShortcutHandlerEventFilter>(this))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
    if (!m_pClientOptions) {
        return;
    }
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::hotkeyOptionsChanged, this,
        &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    if (m_pChatModeManager) {
        connect(m_pChatModeManager.get(), &zarno::chat::TChatModeManager::chatModeChanged, this,
            &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    }
    // Builds the first bindings here, as no change signal needs to arrive before the first key
    // press.
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    // Both tables are emptied before any check, so each early return, such as for a current set
    // name that does not exist, leaves no hotkey bound instead of keeping old ones.
    m_Bindings.clear();
    auto& BoundKeySequences = m_pEventFilter->boundKeySequences();
    BoundKeySequences.clear();
    if (!m_pClientOptions) {
        return;
    }
    const auto& HotkeyOptions = m_pClientOptions->getHotkeyOptions();
    const auto SetIt = HotkeyOptions.hotkeySets.find(HotkeyOptions.currentHotkeySetName);
    if (SetIt == HotkeyOptions.hotkeySets.end()) {
        return;
    }
    // Chat on and chat on for one message both type into the input line.
    const bool ChatModeOn = m_pChatModeManager && m_pChatModeManager->chatMode() != zarno::chat::CHAT_OFF;
    const auto ListIt = SetIt->second.bindings.find(ChatModeOn);
    if (ListIt == SetIt->second.bindings.end()) {
        return;
    }
    for (const auto& Binding : ListIt->second) {
        m_Bindings.emplace(Binding.keySequence, Binding.actionSetting);
    }
    // The filter holds its own set of sequences, so it has to be refilled together with m_Bindings
    // or the two would disagree about which keys are bound.
    for (const auto& Binding : m_Bindings) {
        BoundKeySequences.insert(Binding.first);
    }
}

// The first filled field decides: chat text, then a named action, then an object. A setting with
// both a text and an object therefore only produces the text. Null means that nothing usable is
// configured, and the caller then treats the key as not handled.
std::shared_ptr<IGameAction> TKeyboardShortcutHandler::gameActionFromHotkeyActionSetting(
    const zarno::config::TZarnoHotkeyActionSetting& Setting) const
{
    if (!Setting.chatText.isEmpty()) {
        // A nonzero first value from the spell parser marks the text as a spell; without a spell
        // storage the text counts as ordinary chat.
        const bool IsSpell
            = m_pSpellInfoStorage != nullptr && m_pSpellInfoStorage->parseSpellFormula(Setting.chatText).first != 0;
        return std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            Setting.chatText, Setting.sendAutomatically, IsSpell);
    }
    if (!Setting.action.isEmpty()) {
        const auto pTable = hotkeyActionTable();
        const auto It = pTable->find(Setting.action);
        // An action name that the table does not know yields null, so the key simply does nothing.
        return It != pTable->end() ? It->second : nullptr;
    }
    if (Setting.useObject == 0) {
        return nullptr;
    }
    std::optional<quint8> ObjectTypeDetail;
    std::shared_ptr<IGameActionContext> pObjectContext;
    // A liquid type takes precedence over an upgrade tier if both are set. ObjectTypeDetail
    // repeats the chosen value for the equip action, which takes plain values instead of contexts.
    if (Setting.liquidType) {
        ObjectTypeDetail = *Setting.liquidType;
        pObjectContext
            = std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(Setting.useObject, *Setting.liquidType);
    } else if (Setting.upgradeTier) {
        ObjectTypeDetail = *Setting.upgradeTier;
        pObjectContext = std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(
            Setting.useObject, *Setting.upgradeTier);
    } else {
        pObjectContext = std::make_shared<TObjectApperanceTypeGameActionContext>(Setting.useObject);
    }
    // The setting names a kind of object and no place, so the use actions get a context that says
    // the location is unknown.
    const auto pLocationContext = std::make_shared<TLocationUnknownContext>();
    using zarno::config::EHotkeyUseObjectType;
    switch (Setting.useType) {
    case EHotkeyUseObjectType::Use:
        return std::make_shared<TGameActionUse>(pLocationContext, pObjectContext);
    case EHotkeyUseObjectType::UseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(pLocationContext, pObjectContext);
    case EHotkeyUseObjectType::UseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(pLocationContext, pObjectContext);
    case EHotkeyUseObjectType::SelectUseTarget:
        return std::make_shared<TGameActionUseWith>(pLocationContext, pObjectContext);
    case EHotkeyUseObjectType::Equip:
        return std::make_shared<TGameActionTryToEquip>(Setting.useObject, ObjectTypeDetail, Setting.useEquipSmartMode);
    }
    // Reached only if useType holds a value outside the cases above.
    return nullptr;
}

// Returns true only if an action was published. An unbound key, an empty setting, a repeat that
// comes too early and a suspended action all return false.
bool TKeyboardShortcutHandler::onShortcutPressed(const QKeySequence& KeySequence, bool IsAutoRepeat)
{
    const auto BindingIt = m_Bindings.find(KeySequence);
    if (BindingIt == m_Bindings.end()) {
        return false;
    }
    const auto pGameAction = gameActionFromHotkeyActionSetting(BindingIt->second);
    if (!pGameAction) {
        return false;
    }
    // A real press is neither throttled nor recorded, so the first auto-repeat without a stored
    // time passes. With an interval of 100, a repeat at 1000 is let through, one at 1033 is
    // dropped because 1100 is still ahead, and one at 1100 passes again.
    if (IsAutoRepeat) {
        const auto Interval = repeatIntervalOfShortcut(pGameAction->type());
        if (!Interval) {
            return false;
        }
        const ::shared::TMilliseconds Now = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
        const auto RepeatIt = m_RepeatTimes.find(KeySequence);
        if (RepeatIt != m_RepeatTimes.end() && RepeatIt->second + *Interval > Now) {
            return false;
        }
        // The time is kept per key sequence and stored before the suspension check, so a repeat
        // held back by the suspension still starts a new interval.
        m_RepeatTimes[KeySequence] = Now;
    }
    return publishIfAllowed(pGameAction);
}

// While suspended, only actions that declare themselves exempt get out; the rest are dropped, not
// queued for later.
bool TKeyboardShortcutHandler::publishIfAllowed(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (m_Suspended && !pGameAction->bypassesShortcutSuspension()) {
        return false;
    }
    Q_EMIT publishGameAction(pGameAction);
    return true;
}

// Handles the three preset actions and ignores every other type, so it can be given any game
// action, null included.
void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case TGameActionTryToSwitchHotkeySet::Type:
        handleTryToSwitchHotkeySet(std::move(pGameAction));
        break;
    case GAMEACTION_NextHotkeyPreset:
        handleNextHotkeyPreset(std::move(pGameAction));
        break;
    case GAMEACTION_PreviousHotkeyPreset:
        handlePreviousHotkeyPreset(std::move(pGameAction));
        break;
    default:
        break;
    }
}

void TKeyboardShortcutHandler::handleTryToSwitchHotkeySet(std::shared_ptr<IGameAction> pGameAction)
{
    const auto pSwitch = std::dynamic_pointer_cast<TGameActionTryToSwitchHotkeySet>(pGameAction);
    if (!pSwitch || !m_pClientOptions) {
        return;
    }
    const auto& HotkeyOptions = m_pClientOptions->getHotkeyOptions();
    // Nothing is changed or announced if automatic switching is off, the named set does not exist
    // or it is already the current one.
    if (!HotkeyOptions.autoSwitchHotkeyPreset || HotkeyOptions.hotkeySets.count(pSwitch->hotkeySetName()) == 0
        || HotkeyOptions.currentHotkeySetName == pSwitch->hotkeySetName()) {
        return;
    }
    // The options are read through a const reference, so the change is made on a copy and handed
    // back as a whole.
    auto Copy = HotkeyOptions;
    Copy.currentHotkeySetName = pSwitch->hotkeySetName();
    m_pClientOptions->setHotkeyOptions(Copy);
    announcePresetSwitch(pSwitch->hotkeySetName(), pSwitch->showInStatusLine());
}

void TKeyboardShortcutHandler::handleNextHotkeyPreset(std::shared_ptr<IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
    cyclePreset(true);
}

void TKeyboardShortcutHandler::handlePreviousHotkeyPreset(std::shared_ptr<IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
    cyclePreset(false);
}

// Steps to the neighbouring set by name and wraps at both ends. Unlike the named switch above, it
// does not look at autoSwitchHotkeyPreset.
void TKeyboardShortcutHandler::cyclePreset(bool Forward)
{
    if (!m_pClientOptions) {
        return;
    }
    auto Copy = m_pClientOptions->getHotkeyOptions();
    // The map keeps the names in ascending order.
    std::vector<QString> Names;
    for (const auto& Set : Copy.hotkeySets) {
        Names.push_back(Set.first);
    }
    // Without any set there is no position to move to (a modulo of zero).
    if (Names.empty()) {
        return;
    }
    const size_t Count = Names.size();
    // Position stays 0 if the current name is not among the sets; going forward then picks the
    // second name and going back the last.
    size_t Position = 0;
    for (size_t Index = 0; Index < Count; ++Index) {
        if (Names[Index] == Copy.currentHotkeySetName) {
            Position = Index;
        }
    }
    // Adding Count before subtracting keeps the unsigned value from wrapping below zero. With
    // three sets, forward from 2 gives 3 % 3 = 0 and back from 0 gives 2 % 3 = 2. A single set
    // leads back to itself and is still announced.
    Position = Forward ? (Position + 1) % Count : (Position + Count - 1) % Count;
    Copy.currentHotkeySetName = Names[Position];
    m_pClientOptions->setHotkeyOptions(Copy);
    announcePresetSwitch(Names[Position], true);
}

void TKeyboardShortcutHandler::announcePresetSwitch(const QString& HotkeySetName, bool ShowInStatusLine)
{
    //: %1 is the name of the hotkey preset now in use
    const QString Text = qtTrId("hotkey_preset_switched").arg(HotkeySetName);
    if (ShowInStatusLine) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionSetStatusLine>(Text, presetSwitchColor));
    }
    // The system message is sent on every switch; only the status line depends on the flag.
    Q_EMIT publishGameAction(
        std::make_shared<TGameActionAddTextMessage>(GAMEACTION_AddSystemTextMessage, Text, presetSwitchColor));
}

} // namespace zarno::input
