/*
 * Listens to game actions and answers two kinds of them with actions of its own. A progress action
 * is uploaded and, when it carries the end text, followed by a finished-tutorial action for the
 * stored character. A change of tutorial mode becomes a pair of actions for options and context
 * menus. Null and other kinds have no effect.
 */
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include "gameactions/actions/client/TGameActionChangeContextMenuEnabled.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"
#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "tutorial/TTutorialProgressUploader.h"

namespace zarno::tutorial {

namespace {

constexpr qint32 TutorialHandlerNormalOptions = 0;
constexpr qint32 TutorialHandlerTutorialOptions = 1;

} // namespace

const QString TTutorialSessiondumpGameActionHandler::TutorialEndProgress = QStringLiteral("TutorialEnd");

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pTutorialProgressUploader, const QString& CharacterName)
    : m_pTutorialProgressUploader(std::move(pTutorialProgressUploader))
    , m_CharacterName(CharacterName)
{
}

TTutorialSessiondumpGameActionHandler::~TTutorialSessiondumpGameActionHandler() = default;

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    if (const auto* pProgress = dynamic_cast<const TGameActionTutorialProgress*>(pGameAction.get())) {
        const QString Progress = pProgress->progress();
        // Without an uploader only the report is left out; the end of the tutorial is still
        // announced.
        if (m_pTutorialProgressUploader)
            m_pTutorialProgressUploader->upload(Progress);
        // The upload's result is not awaited, so a failed report does not hold back the
        // announcement. Case counts: "TutorialEnd" is announced, "tutorialend" is merely uploaded.
        if (Progress == TutorialEndProgress)
            Q_EMIT publishGameAction(std::make_shared<TGameActionFinishedTutorialForCharacter>(m_CharacterName));
    } else if (const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pGameAction.get())) {
        // Options first on the way in, context menus first on the way out: each undoes the other's order.
        if (pMode->enabled()) {
            // Entering sends options 1 and then menus off; leaving sends menus on and then options
            // 0. No earlier state is remembered, so leaving always asks for the normal options and
            // enabled menus.
            Q_EMIT publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(TutorialHandlerTutorialOptions));
            Q_EMIT publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(false));
        } else {
            Q_EMIT publishGameAction(std::make_shared<TGameActionChangeContextMenuEnabled>(true));
            Q_EMIT publishGameAction(std::make_shared<TGameActionSwitchClientOptions>(TutorialHandlerNormalOptions));
        }
    }
}

} // namespace zarno::tutorial
