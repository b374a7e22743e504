/*
 * Turns a triggered action-bar button into the game action its assigned setting stands for, and
 * publishes that action as a signal. The bar and button of the incoming action are looked up in
 * the current hotkey set, and the setting found there goes to the hotkey source for conversion. A
 * chat text may then be marked as a spell before it goes out. A lookup that finds nothing ends
 * silently, so an unassigned button publishes nothing.
 */
#include "actionhandlers/handlers/TActionButtonGameActionHandler.h"

#include "config/TClientOptions.h"
#include "actionhandlers/handlers/IHotkeyGameActionSource.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "player/TSpellInfoStorage.h"

namespace zarno::input {

// The spell storage is a raw pointer that this object does not own: it must outlive the handler,
// or be null, which leaves out the spell check.
TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<IHotkeyGameActionSource> pKeyboardShortcutHandler,
    zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == TGameActionActionButtonTriggered::Type) {
        handleActionButtonTriggeredGameAction(std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pGameAction));
    }
}

void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<zarno::input::TGameActionActionButtonTriggered> pGameAction)
{
    if (!pGameAction || !m_pClientOptions || !m_pKeyboardShortcutHandler) {
        return;
    }
    // Looked up at each trigger, so a change of the current set counts from the next press on.
    const auto& HotkeyOptions = m_pClientOptions->getHotkeyOptions();
    const auto SetIt = HotkeyOptions.hotkeySets.find(HotkeyOptions.currentHotkeySetName);
    if (SetIt == HotkeyOptions.hotkeySets.end()) {
        return;
    }
    const auto& Bars = SetIt->second.actionBarOptions.mappings();
    const auto BarIt = Bars.find(pGameAction->actionBar());
    if (BarIt == Bars.end()) {
        return;
    }
    const auto ButtonIt = BarIt->second.find(pGameAction->actionButton());
    if (ButtonIt == BarIt->second.end()) {
        return;
    }
    auto pResult = m_pKeyboardShortcutHandler->gameActionFromHotkeyActionSetting(ButtonIt->second);
    if (!pResult) {
        return;
    }
    // The conversion marks spells with the shortcut handler's storage; the button's own storage decides here.
    if (const auto pText = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(pResult)) {
        // A text already marked as a spell is not parsed again; a first value other than 0 marks
        // it as one.
        if (!pText->spell() && m_pSpellInfoStorage != nullptr
            && m_pSpellInfoStorage->parseSpellFormula(pText->text()).first != 0) {
            // Builds a new action with the same text and send flag, in which just the spell mark
            // differs.
            pResult = std::make_shared<TGameActionSetCurrentChatChannelInputText>(
                pText->text(), pText->sendAutomatically(), true);
        }
    }
    Q_EMIT publishGameAction(pResult);
}

} // namespace zarno::input
