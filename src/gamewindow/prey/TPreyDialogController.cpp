/*
 * Runs a dialog with two tab pages on top of the current game session. An open action passes
 * through the dispatcher to the opening method, which checks access and data before it shows the
 * view and switches to the wanted tab. The active tab is the state that opening, switching and
 * closing share: it decides which page gets hidden next. The session's storages feed the two
 * counters and their change signals, and actions from the pages leave through the dialog's own
 * signal.
 */
#include "gamewindow/prey/TPreyDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "player/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QColor>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

// The options parameter is moved from first, so the prey page must be given the member. That works
// because the member is declared before the page in the class and is therefore set earlier.
TPreyDialogController::TPreyDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAccessDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pServerMessageDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pPreyPage(std::make_unique<TPreyPreyPageController>(m_pClientOptions, pQmlEngine, pParentItem))
    , m_pHuntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(pQmlEngine, pParentItem))
{
    m_pAccessDialog->m_CloseOnButtonClick = true;
    m_pServerMessageDialog->m_CloseOnButtonClick = true;
    m_pServerMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    // Signal is joined to signal here: whoever listens to the dialog also gets the pages' actions
    // and need not know the pages.
    m_PageConnections.add(connect(m_pPreyPage.get(), &TPreyPreyPageController::publishGameAction, this,
        &TPreyDialogController::publishGameAction));
    m_PageConnections.add(connect(m_pHuntingTasksPage.get(), &TPreyHuntingTasksPageController::publishGameAction, this,
        &TPreyDialogController::publishGameAction));
}

// Connections are cut while all members still exist, so a signal sent during their destruction
// cannot reach a half-destroyed dialog.
TPreyDialogController::~TPreyDialogController()
{
    m_StorageConnections.disconnectAll();
    m_PageConnections.disconnectAll();
}

void TPreyDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // The dialogs close before the pages change session, so the active page is hidden while it
    // still has its former one.
    m_pAccessDialog->closeDialog();
    m_pServerMessageDialog->closeDialog();
    closeDialog();
    // The old storages may live on elsewhere through shared ownership. Cutting the connections
    // keeps their later changes from being announced as those of the new session.
    m_StorageConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    m_pPlayerData.reset();
    // The pages hear of a lost session too, so none keeps an old one.
    if (!m_pGameSession) {
        m_pPreyPage->connectToGameSession(nullptr);
        m_pHuntingTasksPage->connectToGameSession(nullptr);
        return;
    }
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    m_pPlayerData = m_pGameSession->getPlayerData();
    m_pPreyPage->connectToGameSession(m_pGameSession);
    m_pHuntingTasksPage->connectToGameSession(m_pGameSession);
    // A session may come without a storage or a message handler; each one is connected only if it
    // is there.
    if (m_pPreyStorage) {
        m_StorageConnections.add(connect(m_pPreyStorage.get(), &zarno::prey::TPreyStorage::preyWildcardAmountChanged,
            this, &TPreyDialogController::preyWildcardAmountChanged));
    }
    if (m_pHuntingTaskStorage) {
        m_StorageConnections.add(connect(m_pHuntingTaskStorage.get(),
            &zarno::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
            &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    }
    if (const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler()) {
        m_StorageConnections.add(
            connect(pHandler.get(), &zarno::prey::TPreyProtocolMessageHandler::requestShowMessageDialog, this,
                &TPreyDialogController::onRequestShowMessageDialog));
    }
}

QObject* TPreyDialogController::preyPageController() const
{
    return m_pPreyPage.get();
}

QObject* TPreyDialogController::huntingTasksPageController() const
{
    return m_pHuntingTasksPage.get();
}

int TPreyDialogController::preyWildcards() const
{
    // Zero stands in when there is no session or no storage, so QML can read the counter at any
    // time.
    return m_pGameSession && m_pPreyStorage ? static_cast<int>(m_pPreyStorage->preyWildcardAmount()) : 0;
}

int TPreyDialogController::preyHuntingTaskTokens() const
{
    return m_pGameSession && m_pHuntingTaskStorage ? m_pHuntingTaskStorage->preyHuntingTaskTokensAmount() : 0;
}

void TPreyDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The router calls this slot from the event loop: nothing thrown may go further.
    try {
        dispatchGameAction(pGameAction);
    } catch (const std::exception& Error) {
        // The action may be null here, in which case -1 is logged as its type.
        qCCritical(lcGamewindow) << "The prey dialog could not handle action"
                                 << (pGameAction ? pGameAction->type() : -1) << ":" << Error.what();
    }
}

void TPreyDialogController::dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionOpenPreyDialog::Type) {
        return;
    }
    // The type number alone does not prove the class, so the cast is checked as well before the
    // value is read.
    const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenPreyDialog>(pGameAction);
    if (!pOpen) {
        return;
    }
    // Other values are ignored: a value of 2, for example, neither opens the dialog nor closes one
    // that is already open.
    if (pOpen->value() == 0) {
        showDialog(PreyCreatures);
    } else if (pOpen->value() == 1) {
        showDialog(HuntingTasks);
    }
}

void TPreyDialogController::showDialog(EDialogTab Tab)
{
    // Closing comes first, so a refused opening leaves no earlier view or active tab behind.
    closeDialog();
    if (!m_pPlayerData || !m_pPlayerData->getRewardWallAccessFlag()) {
        m_pAccessDialog->showMessage(qtTrId("prey_need_to_reach_main_caption"), qtTrId("prey_need_to_reach_main_text"),
            okMessageDialogButtons());
        return;
    }
    // Missing or incomplete slot data gives only a status line and no dialog. This is checked
    // after access, so a character without access gets the access message even if the data is
    // missing too.
    if (!m_pPreyStorage || !m_pPreyStorage->isPreyDataComplete()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
            qtTrId("prey_information_not_available"), QColor(240, 240, 240)));
        return;
    }
    if (m_pDialogItem == nullptr) {
        showDialogWithView();
    }
    switchTab(Tab);
    // One balance request goes out per resource on each successful opening; the refusals above
    // return before this point.
    for (const int Resource : { 0, 1, 10, 50 }) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestResourceBalance>(Resource));
    }
}

// Gives null for the initial state and for unknown values, so callers must check the result.
IDialogTabPage* TPreyDialogController::pageOf(EDialogTab Tab) const
{
    switch (Tab) {
    case PreyCreatures:
        return m_pPreyPage.get();
    case HuntingTasks:
        return m_pHuntingTasksPage.get();
    default:
        return nullptr;
    }
}

// The old page is hidden before the new one is shown. Going from PreyCreatures (1) to HuntingTasks
// (2) hides the prey page, shows the tasks page and stores 2. A value without a page, such as 7,
// still hides the old page and stores 0. Passing the tab that is already active hides its page and
// shows it again.
void TPreyDialogController::switchTab(EDialogTab Tab)
{
    if (IDialogTabPage* pOld = pageOf(m_ActiveTab)) {
        pOld->hideDialogTab();
    }
    IDialogTabPage* pNew = pageOf(Tab);
    if (pNew) {
        pNew->showDialogTab();
    }
    m_ActiveTab = pNew ? Tab : NoTabInitialState;
    Q_EMIT activeTabChanged();
}

void TPreyDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Asking for the tab that is already active does nothing, which spares its page a needless
    // hide and show.
    if (NewTab != m_ActiveTab) {
        switchTab(NewTab);
    }
}

// May be called when nothing is open: the initial state has no page to hide, though the change
// signal is still sent. The tab is reset before the base class closes, so a later switch will not
// hide this page a second time.
void TPreyDialogController::closeDialog()
{
    if (IDialogTabPage* pPage = pageOf(m_ActiveTab)) {
        pPage->hideDialogTab();
    }
    m_ActiveTab = NoTabInitialState;
    Q_EMIT activeTabChanged();
    TDialogControllerBase::closeDialog();
}

void TPreyDialogController::requestClose()
{
    closeDialog();
}

void TPreyDialogController::closeButtonClicked()
{
    closeDialog();
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 3, -1, QString(), QString(), 1, 0, 0, 0 }));
}

void TPreyDialogController::onRequestShowMessageDialog(QString Message)
{
    // The message has a dialog of its own, so it does not depend on the prey dialog being open,
    // and closing the prey dialog does not close it.
    m_pServerMessageDialog->showMessage(qtTrId("info"), Message, okMessageDialogButtons());
}

void TPreyDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/PreyDialog.qml")));
}

} // namespace zarno::gamewindow
