#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/IGameAction.h"

#include <memory>

namespace zarno::input {

// An order about a chat channel: open it (43), close it (45), clear it, show or hide its server messages,
// mute it, show it as the secondary channel (47 to 54).
class TGameActionChatChannel : public IGameAction
{
public:
    TGameActionChatChannel(int Type, std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannel)
        : m_Type(Type)
        , m_pChannel(std::move(pChannel))
    {
    }

    int type() const override { return m_Type; }
    const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& channel() const { return m_pChannel; }

private:
    qint32 m_Type;
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> m_pChannel;
};

} // namespace zarno::input
