#pragma once

#include "tutorial/TSessiondumpHintBase.h"

namespace zarno::tutorial {

// A hint that publishes one game action when it falls due, and is done with that.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase
{
public:
    TSessiondumpHintPublishGameAction(qint32 HintType, std::shared_ptr<zarno::input::IGameAction> pGameAction);
    ~TSessiondumpHintPublishGameAction() override;

    std::vector<std::shared_ptr<zarno::input::IGameAction>> takeGameActionsToPublish() override;

private:
    std::shared_ptr<zarno::input::IGameAction> m_pGameAction;
};

} // namespace zarno::tutorial
