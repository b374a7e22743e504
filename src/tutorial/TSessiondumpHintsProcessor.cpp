/*
 * Keeps a cursor, m_pCurrentHint, on the first unfinished hint and moves it as time passes or game
 * actions arrive. Publishing and handling share that cursor: a skip emitted by publishDueHints can
 * come back into handleGameAction before the emit returns, so the loop judges only the state it
 * finds afterwards.
 */
#include "tutorial/TSessiondumpHintsProcessor.h"

#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHints.h"

namespace zarno::tutorial {

namespace {

constexpr qint32 HintsProcessorConditionHintType = 1;

} // namespace

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHints(std::move(pHints))
{
    selectNextHint();
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::selectNextHint()
{
    m_pCurrentHint = m_pHints ? m_pHints->getNextUnfinishedHint() : nullptr;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintsProcessor::getCurrentHint() const
{
    return m_pCurrentHint;
}

void TSessiondumpHintsProcessor::publishDueHints(qint64 Now)
{
    // The hints are shared and may have been finished elsewhere since the last call, so the cursor
    // is refreshed first.
    selectNextHint();
    while (m_pCurrentHint && m_pCurrentHint->getTimestamp() <= Now) {
        // Hold the hint: a skip published below moves the current hint while the emit runs.
        const std::shared_ptr<TSessiondumpHintBase> pHint = m_pCurrentHint;
        for (const auto& pGameAction : pHint->takeGameActionsToPublish())
            Q_EMIT publishGameAction(pGameAction);
        // A skip handled during the emit has already put the cursor on an unfinished hint, so the
        // loop ends here too, and that hint waits for the next call even if it is due.
        if (!m_pCurrentHint || !m_pCurrentHint->isFinished())
            return;
        selectNextHint();
    }
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->type() == zarno::input::TGameActionSessiondumpSkipTo::Type) {
        const auto* pSkipTo = dynamic_cast<const zarno::input::TGameActionSessiondumpSkipTo*>(pGameAction.get());
        if (pSkipTo && m_pHints) {
            m_pHints->finishHintsBefore(pSkipTo->timestamp());
            selectNextHint();
        }
        // A skip ends here, so a waiting condition never gets to check it.
        return;
    }
    if (m_pCurrentHint && m_pCurrentHint->getHintType() == HintsProcessorConditionHintType) {
        if (auto* pCondition = dynamic_cast<TSessiondumpHintCondition*>(m_pCurrentHint.get()))
            pCondition->checkGameAction(pGameAction);
    }
}

} // namespace zarno::tutorial
