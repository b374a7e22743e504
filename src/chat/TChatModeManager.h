#pragma once

#include "chat/EChatMode.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionSwitchChatMode;
} // namespace zarno::input

namespace zarno::chat {

// The chat mode of the whole client: whether keys type into the chat input or act as hotkeys. Every change goes
// through setChatMode, which announces only real changes.
class TChatModeManager : public QObject
{
    Q_OBJECT

public:
    TChatModeManager();
    ~TChatModeManager() override;

    virtual EChatMode chatMode() const;
    virtual void setChatMode(const EChatMode& Mode);
    // The chat mode button.
    virtual void toggleChatMode();
    // A typed message was sent.
    virtual void leaveTemporaryChatMode();
    // A click into the input line.
    virtual void switchChatModeOnIfOff();
    virtual void handleSwitchChatModeGameAction(std::shared_ptr<zarno::input::TGameActionSwitchChatMode> pGameAction);

Q_SIGNALS:
    void chatModeChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onCurrentGamesessionDisconnected();

private:
    EChatMode m_ChatMode = CHAT_OFF;
};

} // namespace zarno::chat
