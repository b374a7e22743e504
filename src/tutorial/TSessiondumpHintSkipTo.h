#pragma once

#include "tutorial/TSessiondumpHintPublishGameAction.h"

class QJsonObject;

namespace zarno::tutorial {

// Skips the replay to "skiptotimestamp", milliseconds of the recording.
class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction
{
public:
    // Throws std::invalid_argument when the time is missing or no 32-bit integer.
    explicit TSessiondumpHintSkipTo(const QJsonObject& HintObject);
};

} // namespace zarno::tutorial
