/*
 * Holds one mode value and changes it on request from game actions, direct calls and the end of a
 * game session. The helper methods only decide whether a change applies and leave the assignment
 * and the signal to setChatMode.
 */
#include "chat/TChatModeManager.h"

#include "gameactions/actions/chat/TGameActionSwitchChatMode.h"

namespace zarno::chat {

TChatModeManager::TChatModeManager() = default;

TChatModeManager::~TChatModeManager() = default;

EChatMode TChatModeManager::chatMode() const
{
    return m_ChatMode;
}

void TChatModeManager::setChatMode(const EChatMode& Mode)
{
    if (Mode == m_ChatMode) {
        return;
    }
    // Assigned before the signal, so a directly connected slot that calls chatMode() already reads
    // the new mode.
    m_ChatMode = Mode;
    Q_EMIT chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    // The temporary mode counts as on: toggling it gives CHAT_OFF.
    setChatMode(m_ChatMode == CHAT_OFF ? CHAT_ON : CHAT_OFF);
}

void TChatModeManager::leaveTemporaryChatMode()
{
    // A permanent CHAT_ON survives; only the temporary mode ends.
    if (m_ChatMode == CHAT_TEMPORARY_ON) {
        setChatMode(CHAT_OFF);
    }
}

void TChatModeManager::switchChatModeOnIfOff()
{
    if (m_ChatMode == CHAT_OFF) {
        setChatMode(CHAT_ON);
    }
}

void TChatModeManager::handleSwitchChatModeGameAction(
    std::shared_ptr<zarno::input::TGameActionSwitchChatMode> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->mode()) {
    case CHAT_OFF:
        setChatMode(CHAT_OFF);
        break;
    case CHAT_ON:
        setChatMode(CHAT_ON);
        break;
    case CHAT_TEMPORARY_ON:
        // Only from chat off: with the chat on, Return sends the message instead.
        if (m_ChatMode == CHAT_OFF) {
            setChatMode(CHAT_TEMPORARY_ON);
        }
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == zarno::input::TGameActionSwitchChatMode::Type) {
        // Should the cast fail, the handler receives null and returns at its first check.
        handleSwitchChatModeGameAction(std::dynamic_pointer_cast<zarno::input::TGameActionSwitchChatMode>(pGameAction));
    }
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    leaveTemporaryChatMode();
}

} // namespace zarno::chat
