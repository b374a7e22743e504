/*
 * Turns a death message of the game session into a message box and the player's answer into the
 * next step. onRequestOpenDeathDialog only stores the death and starts a countdown;
 * advanceFrameCountdown, called per frame, hands it to showDeadMessage when the count runs out. OK
 * and the store button both end in acceptClicked, which asks the server to let the character in
 * again, while cancel publishes the quit action. The store button also sets a flag that
 * onWorldEntered uses up, so the store request follows the world entry.
 */
#include "gamewindow/window/TDeathDialogController.h"

#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <exception>

namespace zarno::gamewindow {

TDeathDialogController::TDeathDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TMessageDialogController(pQmlEngine, pParentItem, nullptr)
{
    setMessageDialogTextFormat(STYLED_TEXT);
    m_CloseOnButtonClick = true;
}

TDeathDialogController::~TDeathDialogController()
{
    m_ConnectionManager.disconnectAll();
}

void TDeathDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // A box still counting its frames and a store visit not yet made were the old character's: the next one must
    // neither see that death nor be sent to the store.
    clearPendingDeath();
    m_StoreRequested = false;
    // Dropping the old connections before adding new ones keeps a second session from answering
    // each click twice. With a null session the method ends after this cleanup, and the box's
    // buttons lead nowhere.
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_ConnectionManager.add(
        connect(this, &TMessageDialogController::discardClicked, this, [this](bool) { onLogoutRequested(); }));
    m_ConnectionManager.add(
        connect(this, &TMessageDialogController::buttonClicked, this, &TDeathDialogController::onButtonClicked));
    if (const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        // Both OK and the store button bring the character back into the world.
        auto* pHandler = pGameHandler.get();
        // The handler is the connection's context object, so Qt drops the lambda together with it
        // and the raw pointer is not used afterwards. The lambda holds no shared pointer and so
        // does not keep the handler alive.
        m_ConnectionManager.add(connect(this, &TMessageDialogController::acceptClicked, pHandler,
            [pHandler](bool) { pHandler->emitSendEnterWorldMessage(); }));
        // The handler's death types carry the same numbers as the dialog's.
        m_ConnectionManager.add(
            connect(pHandler, &zarno::game::TGameProtocolMessageHandler::requestOpenDeathDialog, this,
                [this](zarno::game::TGameProtocolMessageHandler::EDeathType DeathType,
                    zarno::game::TFairFightFactor FairFightFactor, bool ForBlessing) {
                    onRequestOpenDeathDialog(static_cast<qint32>(DeathType), FairFightFactor, ForBlessing);
                }));
    }
    if (const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_ConnectionManager.add(connect(pPlayerHandler.get(), &zarno::game::TPlayerProtocolMessageHandler::worldEntered,
            this, &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::advanceFrameCountdown()
{
    // -1 means that no box is pending. Starting from 5, four calls count down to 1 and return; the
    // fifth reaches 0 and opens the box.
    if (m_FrameCountdown == -1) {
        return;
    }
    --m_FrameCountdown;
    if (m_FrameCountdown > 0) {
        return;
    }
    // The values are copied out because clearPendingDeath resets them. Clearing before showing
    // also means that a death reported while the box is being opened starts its own countdown and
    // is not wiped afterwards.
    const qint32 DeathType = m_PendingDeathType;
    const zarno::game::TFairFightFactor FairFightFactor = m_PendingFairFightFactor;
    const bool SubsequentBlessing = m_PendingSubsequentBlessing;
    clearPendingDeath();
    showDeadMessage(DeathType, FairFightFactor, SubsequentBlessing);
}

void TDeathDialogController::clearPendingDeath()
{
    m_PendingDeathType = REGULAR;
    m_PendingFairFightFactor = 0;
    m_PendingSubsequentBlessing = false;
    m_FrameCountdown = -1;
}

void TDeathDialogController::onRequestOpenDeathDialog(
    qint32 DeathType, zarno::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    // A second death message before the box opened replaces the first and starts the count again.
    m_PendingDeathType = DeathType;
    m_PendingFairFightFactor = FairFightFactor;
    m_PendingSubsequentBlessing = ApplicableForSubsequentBlessing;
    m_FrameCountdown = FramesBeforeShowing;
}

void TDeathDialogController::showDeadMessage(
    qint32 DeathType, zarno::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    QString StoreLabel
        = qtTrId(DeathType == NO_PENALTY ? "death_dialog_store_button_no_loss" : "death_dialog_store_button");
    // The subsequent-blessing label wins over both labels chosen by death type, even for
    // NO_PENALTY.
    if (ApplicableForSubsequentBlessing) {
        StoreLabel = qtTrId("death_dialog_store_button_subsequent_blessing");
    }
    QString Message;
    switch (DeathType) {
    case REGULAR:
        Message = qtTrId("death_dialog_regular_death").arg(StoreLabel);
        break;
    case UNFAIR_FIGHT:
        // The first arg() fills the lowest-numbered place marker and the second the next one, so
        // the translation needs the number before the label. A factor of 40 is shown as 60.
        Message = qtTrId("death_dialog_unfair_death").arg(100 - FairFightFactor).arg(StoreLabel);
        break;
    case ADVENTURERS_BLESSING:
        Message = qtTrId("death_dialog_adventurers_blessing").arg(StoreLabel);
        break;
    case NO_PENALTY:
        Message = qtTrId("death_dialog_no_penalty").arg(StoreLabel);
        break;
    default:
        qCWarning(lcGamewindow) << "No death box for death type" << DeathType;
        // The pending death is already cleared at this point, so an unknown type is logged once
        // and not tried again on the next frame.
        return;
    }
    std::vector<TMessageDialogButton> Buttons = okCancelMessageDialogButtons();
    // The store button goes in front of OK and cancel. Its USER_DEFINED identifier is what
    // onButtonClicked recognises it by.
    Buttons.insert(Buttons.begin(), TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("store")));
    showMessage(qtTrId("death_dialog_caption"), Message, Buttons);
}

void TDeathDialogController::onLogoutRequested()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionQuitGame>(1));
}

void TDeathDialogController::onButtonClicked(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier != TMessageDialogButton::USER_DEFINED) {
        return;
    }
    // The store opens once the server has let the character back into the world.
    m_StoreRequested = true;
    // Emitting the base class's own signal takes the same way back into the world as OK. The flag
    // has to be set before, since onWorldEntered ignores an entry without it.
    Q_EMIT acceptClicked(isCheckBoxChecked());
}

void TDeathDialogController::onWorldEntered()
{
    if (!m_pGameSession || !m_StoreRequested) {
        return;
    }
    // Reset before anything can fail, so one press of the store button leads to one attempt at
    // most: a missing store handler or an exception does not carry the wish over to a later world
    // entry.
    m_StoreRequested = false;
    const auto pStoreHandler = m_pGameSession->getStoreProtocolMessageHandler();
    if (!pStoreHandler) {
        return;
    }
    // The death-redemption offer, asked for on behalf of a dialog of the client.
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 3;
    Parameters.categoryKind = -1;
    Parameters.serviceKind = 11;
    Parameters.source = 0;
    try {
        pStoreHandler->openStore(Parameters);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The store's death-redemption offer could not be asked for:" << Error.what();
    }
}

} // namespace zarno::gamewindow
