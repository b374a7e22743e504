/*
 * Decides whether two identifiers name the same chat channel. The pointer overload rules out empty
 * pointers and hands the objects to the reference overload, which compares the kinds first and
 * then just what tells channels of that kind apart.
 */
#include "gameactions/chat/TChatChannelIdentifierBase.h"

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"

namespace zarno::chat {

bool sameChatChannel(const TChatChannelIdentifierBase& First, const TChatChannelIdentifierBase& Second)
{
    if (First.kind() != Second.kind()) {
        return false;
    }
    switch (First.kind()) {
    case EChatChannelKind::LocalChat:
    case EChatChannelKind::ServerLog:
    case EChatChannelKind::Npc:
    case EChatChannelKind::Loot:
        // One channel of each of these kinds.
        return true;
    case EChatChannelKind::ServerChannel: {
        const auto* pFirst = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&First);
        const auto* pSecond = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&Second);
        // Id and name must both agree: id 5 named A and id 5 named B are different channels. The
        // casts guard against another class that reports this kind.
        return pFirst && pSecond && pFirst->channelId() == pSecond->channelId()
            && First.displayName() == Second.displayName();
    }
    case EChatChannelKind::PrivateConversation:
    case EChatChannelKind::OwnPrivateChannelOffer:
        return First.displayName() == Second.displayName();
    default:
        return false;
    }
}

bool sameChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pFirst,
    const std::shared_ptr<TChatChannelIdentifierBase>& pSecond)
{
    return pFirst && pSecond && sameChatChannel(*pFirst, *pSecond);
}

} // namespace zarno::chat
