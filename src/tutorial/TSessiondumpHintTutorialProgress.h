#pragma once

#include "tutorial/TSessiondumpHintPublishGameAction.h"

class QJsonObject;

namespace zarno::tutorial {

// Reports the text of "tutorialprogress" as the player's progress.
class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction
{
public:
    // Throws std::invalid_argument when the text is missing or no string.
    explicit TSessiondumpHintTutorialProgress(const QJsonObject& HintObject);
};

} // namespace zarno::tutorial
