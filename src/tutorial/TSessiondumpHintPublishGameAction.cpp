/*
 * Marks the hint finished in the same call that hands out its action, so one take both delivers it
 * and frees the walk to move on.
 */
#include "tutorial/TSessiondumpHintPublishGameAction.h"

#include "gameactions/IGameAction.h"

namespace zarno::tutorial {

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(
    qint32 HintType, std::shared_ptr<zarno::input::IGameAction> pGameAction)
    : TSessiondumpHintBase(HintType)
    , m_pGameAction(std::move(pGameAction))
{
}

TSessiondumpHintPublishGameAction::~TSessiondumpHintPublishGameAction() = default;

std::vector<std::shared_ptr<zarno::input::IGameAction>> TSessiondumpHintPublishGameAction::takeGameActionsToPublish()
{
    setFinished();
    return { m_pGameAction };
}

} // namespace zarno::tutorial
