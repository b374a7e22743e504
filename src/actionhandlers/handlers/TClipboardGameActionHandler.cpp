/*
 * Copies texts to the clipboard along two paths, chosen by the type of the action. Chat entries
 * and plain texts pass a check that may publish a request for confirmation instead of copying,
 * while creature names and trusted texts are copied at once. Both paths receive the action as a
 * TGameActionCopyTextToClipboard; if the cast to that class fails, the null pointer is dropped by
 * the method called.
 */
#include "actionhandlers/handlers/TClipboardGameActionHandler.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionCopyChatEntryToClipboard.h"
#include "gameactions/actions/player/TGameActionCopyCreatureNameToClipboard.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "shared/net/TZarnoUrlTools.h"

namespace zarno::input {

namespace {

// Constants of type int, so that the types held by the action classes can stand as case labels
// beside the enumerator; two equal values would not compile.
constexpr int copyChatEntryActionType = TGameActionCopyChatEntryToClipboard::Type;
constexpr int copyCreatureNameActionType = TGameActionCopyCreatureNameToClipboard::Type;
constexpr int copyTrustedTextActionType = TGameActionCopyTrustedTextToClipboard::Type;

} // namespace

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case copyChatEntryActionType:
    case GAMEACTION_CopyTextToClipboard:
        handleCopyTextToClipboardGameAction(std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction));
        break;
    case copyCreatureNameActionType:
    case copyTrustedTextActionType:
        handleCopyTrustedTextToClipboardGameAction(
            std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction));
        break;
    default:
        break;
    }
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<zarno::input::TGameActionCopyTextToClipboard> pGameAction)
{
    if (!pGameAction || !m_pClipboardHelper) {
        return;
    }
    // Without client options the warning counts as off.
    const bool WarningEnabled
        = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::linkCopyWarningEnabled);
    // The text is searched for an address just when the warning is on; without the URL tools it is
    // copied directly.
    if (WarningEnabled && m_pUrlTools && m_pUrlTools->mayContainUrl(pGameAction->text())) {
        // The warning dialog copies it as a trusted text once the player agrees.
        Q_EMIT publishGameAction(
            std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(pGameAction->text()));
        // Leaves the clipboard untouched until the player has answered.
        return;
    }
    m_pClipboardHelper->copyText(pGameAction->text());
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<zarno::input::TGameActionCopyTextToClipboard> pGameAction)
{
    // No address check on this path: a text the player has confirmed comes back here, and checking
    // it again would ask him again.
    if (pGameAction && m_pClipboardHelper) {
        m_pClipboardHelper->copyText(pGameAction->text());
    }
}

} // namespace zarno::input
