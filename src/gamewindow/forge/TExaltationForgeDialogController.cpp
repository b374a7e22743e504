/*
 * Runs the exaltation forge dialog: it opens and closes the view, shows one of four tab pages at a
 * time and reacts to game actions. handleGameAction is the entry for actions and leads through
 * dispatchGameAction to showDialog, closeDialog or one of the two helper dialogs. m_DialogTab
 * records which page is shown, and both switchTab and closeDialog use it to hide that page before
 * moving on. Actions published by the pages leave through this controller's own publishGameAction
 * signal.
 */
#include "gamewindow/forge/TExaltationForgeDialogController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/forge/TExaltationForgeConversionPageController.h"
#include "gamewindow/forge/TExaltationForgeFusionPageController.h"
#include "gamewindow/forge/TExaltationForgeHistoryPageController.h"
#include "gamewindow/forge/TExaltationForgeTransferPageController.h"
#include "gamewindow/forge/TExaltationResultDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

// The pages and the result dialog receive the member m_pClientOptions, because the parameter of
// similar name has already been moved from. This relies on the member being declared before them
// in the class, as members are initialized in declaration order.
TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFusionPage(std::make_unique<TExaltationForgeFusionPageController>(m_pClientOptions))
    , m_pTransferPage(std::make_unique<TExaltationForgeTransferPageController>(m_pClientOptions))
    , m_pConversionPage(std::make_unique<TExaltationForgeConversionPageController>())
    , m_pHistoryPage(std::make_unique<TExaltationForgeHistoryPageController>())
    , m_pResultDialog(std::make_unique<TExaltationResultDialogController>(pQmlEngine, pParentItem, m_pClientOptions))
    , m_pInformationDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pInformationDialog->m_CloseOnButtonClick = true;
    // Signal to signal connections let a listener connect to this controller alone and still
    // receive what the pages publish.
    connect(m_pFusionPage.get(), &TExaltationForgeFusionPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_pTransferPage.get(), &TExaltationForgeTransferPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_pConversionPage.get(), &TExaltationForgeConversionPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_pHistoryPage.get(), &TExaltationForgeHistoryPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    // Fusion and Transfer are the pages told to prepare when the dialog opens; Conversion and
    // History have no such connection here.
    connect(this, &TExaltationForgeDialogController::prepareOpenDialog, m_pFusionPage.get(),
        &TExaltationForgeFusionPageController::prepareOpenDialog);
    connect(this, &TExaltationForgeDialogController::prepareOpenDialog, m_pTransferPage.get(),
        &TExaltationForgeTransferPageController::prepareOpenDialog);
}

TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

void TExaltationForgeDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closing comes first so that the current page is hidden while it still belongs to the old
    // session.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    m_pFusionPage->connectToGameSession(m_pGameSession);
    m_pTransferPage->connectToGameSession(m_pGameSession);
    m_pConversionPage->connectToGameSession(m_pGameSession);
    m_pHistoryPage->connectToGameSession(m_pGameSession);
    m_pResultDialog->setGameSession(m_pGameSession);
}

QObject* TExaltationForgeDialogController::fusionController() const
{
    return m_pFusionPage.get();
}

QObject* TExaltationForgeDialogController::transferController() const
{
    return m_pTransferPage.get();
}

QObject* TExaltationForgeDialogController::conversionController() const
{
    return m_pConversionPage.get();
}

QObject* TExaltationForgeDialogController::historyController() const
{
    return m_pHistoryPage.get();
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(zarno::config::EClientOption::antialiasingMode) == 1;
}

void TExaltationForgeDialogController::requestClose()
{
    // closeDialog publishes no close action itself, so this is the path for a close that the
    // session must hear about.
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_CloseExaltationForgeDialog));
}

void TExaltationForgeDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Asking for the current tab does nothing, which spares its page a needless hide and show.
    if (NewTab != m_DialogTab) {
        switchTab(NewTab);
    }
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    // Closing resets the tab to NoTabInitialState, so the switchTab call at the end finds no old
    // page to hide. An open dialog is therefore restarted on its start tab, not just brought
    // forward.
    closeDialog();
    // readOnlyMode has no signal of its own and is announced by dialogTabChanged, so it must be
    // set before switchTab emits that signal.
    m_ReadOnlyMode = ReadOnly;
    EDialogTab StartTab = Fusion;
    if (ReadOnly) {
        // Dust, slivers and cores besides the gold: the balances the read-only forge shows.
        for (const int Resource : { 0, 1, 70, 71, 72 }) {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestResourceBalance>(Resource));
        }
        StartTab = History;
    }
    if (m_pDialogItem == nullptr) {
        showDialogWithView();
    }
    // The connected pages prepare before switchTab shows the first one; swapping the two would
    // show a page before its preparation.
    Q_EMIT prepareOpenDialog();
    switchTab(StartTab);
}

void TExaltationForgeDialogController::closeDialog()
{
    m_pInformationDialog->closeDialog();
    // With no tab open pageOf gives null, so closing again hides no page, though dialogTabChanged
    // is still emitted.
    if (IDialogTabPage* pPage = pageOf(m_DialogTab)) {
        pPage->hideDialogTab();
    }
    m_DialogTab = NoTabInitialState;
    Q_EMIT dialogTabChanged();
    m_pResultDialog->requestClose();
    // The base class closes the view last, after the page is hidden and the tab reset.
    TDialogControllerBase::closeDialog();
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The router calls this slot from the event loop: nothing thrown may go further.
    try {
        dispatchGameAction(pGameAction);
    } catch (const std::exception& Error) {
        // dispatchGameAction takes the pointer by const reference, so the action is still here to
        // be logged; -1 stands for a null one.
        qCCritical(lcGamewindow) << "The exaltation forge could not handle action"
                                 << (pGameAction ? pGameAction->type() : -1) << ":" << Error.what();
    }
}

void TExaltationForgeDialogController::dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_OpenExaltationForgeDialog:
        // Opens read-only even over a forge opened for use, since showDialog closes that one
        // first.
        showDialog(true);
        break;
    case zarno::input::GAMEACTION_ExaltationForgeClosedByServer:
        // Calls closeDialog instead of requestClose, so a close that came from the server is not
        // published again as a close action.
        closeDialog();
        break;
    case zarno::input::GAMEACTION_RefreshExaltationForgeDialog:
        // An open forge, also a read-only one, stays as it is; the pages follow the storage.
        if (m_pDialogItem == nullptr) {
            showDialog(false);
        }
        break;
    case zarno::input::GAMEACTION_ShowExaltationResultDialog:
        // The type number alone does not prove the class, so an action that fails the cast is
        // dropped without a message.
        if (const auto pResult
            = std::dynamic_pointer_cast<zarno::input::TGameActionShowExaltationResultDialog>(pGameAction)) {
            m_pResultDialog->showDialog(pResult->resultInfo());
        }
        break;
    case zarno::input::GAMEACTION_ShowExaltationForgeMessageDialog:
        // The general message action class is used here too; its type number, not its class,
        // directs the text to the forge's own dialog.
        if (const auto pMessage = std::dynamic_pointer_cast<zarno::input::TGameActionShowMessageDialog>(pGameAction)) {
            m_pInformationDialog->showMessage(
                qtTrId("exaltation_forge_info_dialog_caption"), pMessage->message(), okMessageDialogButtons());
        }
        break;
    default:
        break;
    }
}

void TExaltationForgeDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ExaltationForgeDialog.qml")));
}

IDialogTabPage* TExaltationForgeDialogController::pageOf(EDialogTab Tab) const
{
    switch (Tab) {
    case Fusion:
        return m_pFusionPage.get();
    case Transfer:
        return m_pTransferPage.get();
    case Conversion:
        return m_pConversionPage.get();
    case History:
        return m_pHistoryPage.get();
    default:
        // NoTabInitialState and values outside the enumeration end here, and callers must expect
        // null.
        return nullptr;
    }
}

void TExaltationForgeDialogController::switchTab(EDialogTab Tab)
{
    // The old page is hidden before the new one is shown, so the two are not active together.
    if (IDialogTabPage* pOld = pageOf(m_DialogTab)) {
        pOld->hideDialogTab();
    }
    IDialogTabPage* pNew = pageOf(Tab);
    if (pNew) {
        pNew->showDialogTab();
    }
    // The tab is recorded after showDialogTab has run, so during that call dialogTab() still gives
    // the previous value. A value without a page, such as 7, hides the old page and leaves
    // NoTabInitialState.
    m_DialogTab = pNew ? Tab : NoTabInitialState;
    Q_EMIT dialogTabChanged();
}

} // namespace zarno::gamewindow
