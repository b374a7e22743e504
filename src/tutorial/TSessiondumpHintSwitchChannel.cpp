/*
 * Chooses a channel identifier from the recorded number and wraps it in an open-channel action,
 * which the base class holds until the hint is taken.
 */
#include "tutorial/TSessiondumpHintSwitchChannel.h"

#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "tutorial/SessiondumpHintReading.h"

#include <QJsonObject>

namespace zarno::tutorial {

namespace {

constexpr qint32 SwitchChannelHintType = 3;
// The recording's number of the server log; every other number means the local channel.
constexpr qint32 RecordedServerLogChannel = 131070;

std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> switchChannelHintChannel(const QJsonObject& HintObject)
{
    // Reading throws on a bad value, but an unfamiliar number is accepted: 131070 gives the server
    // log, while 0 and 131071 both give the local channel.
    if (requiredSessiondumpHintInteger(HintObject, QStringLiteral("channelid")) == RecordedServerLogChannel)
        return std::make_shared<zarno::chat::TServerLogChannelIdentifier>();
    return std::make_shared<zarno::chat::TLocalChatChannelIdentifier>();
}

} // namespace

// The channel is read among the base's arguments, so a throw there leaves no half-built hint.
TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(const QJsonObject& HintObject)
    : TSessiondumpHintPublishGameAction(SwitchChannelHintType,
        std::make_shared<zarno::input::TGameActionChatChannel>(
            input::GAMEACTION_OpenChatChannel, switchChannelHintChannel(HintObject)))
{
}

} // namespace zarno::tutorial
