/*
 * Sorts incoming game actions by type and passes on those that concern the forge. Fusions and
 * transfers become requests built from the action's own values, paging requests are worked out
 * from the page held in the storage, and closing the dialog touches only the storage. Answers do
 * not come back here: the protocol message handler writes them into its storage, from which the
 * next paging step starts.
 */
#include "exaltation/TExaltationGameActionHandler.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"

#include <utility>

namespace zarno::exaltation {

// Both pointers must be set, as the methods use them directly. Paging also relies on both handlers
// sharing one storage, because the protocol side records the page the server sent.
TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<TExaltationStorage> pExaltationStorage)
    : QObject(nullptr)
    , m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationGameActionHandler::~TExaltationGameActionHandler() = default;

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // An action of a forge kind but of another class (nothing publishes one) is ignored.
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_CloseExaltationForgeDialog:
        handleExaltationForgeDialogClosedGameAction();
        break;
    case zarno::input::GAMEACTION_ExaltationForgeFusion:
        // The cast yields null when the object is not of the class its type promises, and the
        // called method returns on null.
        handleExaltationForgeFusionGameAction(
            std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeFusion>(pGameAction));
        break;
    case zarno::input::GAMEACTION_ExaltationForgeConvergenceFusion:
        handleExaltationForgeConvergenceFusionGameAction(
            std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeConvergenceFusion>(pGameAction));
        break;
    case zarno::input::GAMEACTION_ExaltationForgeTransfer:
        handleExaltationForgeTransferGameAction(
            std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeTransfer>(pGameAction));
        break;
    case zarno::input::GAMEACTION_ShowExaltationForgeHistory:
        // Opening the history starts at the first page, numbered 0, whatever page the storage
        // still holds.
        m_pProtocolMessageHandler->requestHistoryPage(0);
        break;
    case zarno::input::GAMEACTION_NextExaltationForgeHistoryPage:
        handleExaltationForgeHistoryNextPageGameAction();
        break;
    case zarno::input::GAMEACTION_PreviousExaltationForgeHistoryPage:
        handleExaltationForgeHistoryPreviousPageGameAction();
        break;
    default:
        break;
    }
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    m_pExaltationStorage->clearDialogData();
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    std::shared_ptr<zarno::input::TGameActionExaltationForgeTransfer> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    m_pProtocolMessageHandler->requestTransfer(pGameAction->sourceTypeId(), pGameAction->sourceUpgradeTier(),
        pGameAction->targetTypeId(), pGameAction->convergence());
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    std::shared_ptr<zarno::input::TGameActionExaltationForgeFusion> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    m_pProtocolMessageHandler->requestFusion(pGameAction->typeId(), pGameAction->upgradeTier(),
        pGameAction->resourceTypeId(), pGameAction->successChanceIncreased(), pGameAction->tierLossImproved());
}

void TExaltationGameActionHandler::handleExaltationForgeConvergenceFusionGameAction(
    std::shared_ptr<zarno::input::TGameActionExaltationForgeConvergenceFusion> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // A convergence fusion has no options for success chance or tier loss, so only the three
    // object values go out.
    m_pProtocolMessageHandler->requestConvergenceFusion(
        pGameAction->typeId(), pGameAction->upgradeTier(), pGameAction->resourceTypeId());
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    const quint16 NextPage = quint16(m_pExaltationStorage->historyCurrentPage() + 1);
    // Pages count from 0, so the last is the page count less one: with 3 pages, page 1 leads to 2,
    // while from page 2 the next would be 3 and nothing is sent.
    if (NextPage < m_pExaltationStorage->historyPageCount()) {
        m_pProtocolMessageHandler->requestHistoryPage(NextPage);
    }
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    const quint16 CurrentPage = m_pExaltationStorage->historyCurrentPage();
    // Without this check page 0 would step to -1, which as quint16 is 65535.
    if (CurrentPage != 0) {
        m_pProtocolMessageHandler->requestHistoryPage(quint16(CurrentPage - 1));
    }
}

} // namespace zarno::exaltation
