#pragma once

#include "tutorial/TSessiondumpHintPublishGameAction.h"

class QJsonObject;

namespace zarno::tutorial {

// Opens the chat channel of "channelid": the server log for its number, the local channel for any other.
class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction
{
public:
    // Throws std::invalid_argument when the channel is missing or no 32-bit integer.
    explicit TSessiondumpHintSwitchChannel(const QJsonObject& HintObject);
};

} // namespace zarno::tutorial
