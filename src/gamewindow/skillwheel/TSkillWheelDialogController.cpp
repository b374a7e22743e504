/*
 * Runs a dialog with two tabs, each served by its own page controller. Game actions enter through
 * handleGameAction and mostly end in openAtTab, which shows the dialog if needed and lets
 * switchTab exchange the pages. m_DialogTab records the current page, and closeDialog resets it
 * along with the wheels in the session's storage. Actions published by the pages are passed on as
 * this controller's own. A flag with a one-shot timer can hold back the next opening for a short
 * time.
 */
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"

#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/skillwheel/SkillWheelSessionAccess.h"
#include "gamewindow/skillwheel/TGemAtelierPageController.h"
#include "gamewindow/skillwheel/TSkillWheelPageController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/texts/SkillWheelVocation.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// The level from which a promoted character has a wheel, named in the notice.
constexpr int SkillWheelLevel = 51;

} // namespace

// m_PlannerUrl is declared before m_pWheelPage and is therefore initialised first. The page gets
// the member because the parameter has already been moved from.
TSkillWheelDialogController::TSkillWheelDialogController(
    QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_PlannerUrl(std::move(PlannerUrl))
    , m_pWheelPage(std::make_unique<TSkillWheelPageController>(m_PlannerUrl, pQmlEngine, pParentItem))
    , m_pGemAtelierPage(std::make_unique<TGemAtelierPageController>(pQmlEngine, pParentItem))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pMessageDialog->m_CloseOnButtonClick = true;
    connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TSkillWheelDialogController::onMessageDialogAcceptClicked);
    connect(m_pMessageDialog.get(), &TMessageDialogController::discardClicked, this,
        &TSkillWheelDialogController::onMessageDialogDiscardClicked);
    // Also after an answer, which is carried out before the dialog closes: one that comes later (after a session
    // change, say) shows no preview on the next character's wheel.
    connect(m_pMessageDialog.get(), &TDialogControllerBase::dialogClosed, this,
        [this] { m_PendingAction = NoPendingAction; });
    // Single shot, so one start gives one timeout after 1000 ms. Starting it again while it runs
    // begins the wait anew.
    m_SkipTimer.setSingleShot(true);
    m_SkipTimer.setInterval(SkipNextOpenMilliseconds);
    connect(&m_SkipTimer, &QTimer::timeout, this, &TSkillWheelDialogController::stopSkippingNextOpen);
    connect(m_pWheelPage.get(), &TSkillWheelPageController::publishGameAction, this,
        &TSkillWheelDialogController::publishGameAction);
    connect(m_pGemAtelierPage.get(), &TGemAtelierPageController::publishGameAction, this,
        &TSkillWheelDialogController::publishGameAction);
    // Leads to closeDialog and not to requestClose, which would ask about the unsaved changes
    // again.
    connect(m_pWheelPage.get(), &TSkillWheelPageController::closeConfirmed, this,
        &TSkillWheelDialogController::closeDialog);
    connect(m_pWheelPage.get(), &TSkillWheelPageController::preapareToSkipNextOpenForOwnPlayer, this, [this] {
        m_SkipNextOpen = true;
        m_SkipTimer.start();
    });
    connect(m_pWheelPage.get(), &TSkillWheelPageController::requestShowGemAtelier, this,
        &TSkillWheelDialogController::onRequestShowGemAtelier);
}

TSkillWheelDialogController::~TSkillWheelDialogController()
{
    // An exception leaving a destructor would end the program, so a failed close is logged and the
    // steps below still run. The virtual call resolves to this class's closeDialog here, and the
    // pages and the session it uses still exist.
    try {
        closeDialog();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The skill-wheel dialog did not close cleanly:" << Error.what();
    }
    stopSkippingNextOpen();
    m_PremiumConnections.disconnectAll();
    m_pGameSession.reset();
    m_pPremiumTimeStorage.reset();
}

void TSkillWheelDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Must run before m_pGameSession changes: closeDialog clears the wheels in the storage of the
    // session held at that moment, which has to be the old one.
    closeDialog();
    m_pWheelPage->connectToGameSession(pGameSession);
    m_pGemAtelierPage->connectToGameSession(pGameSession);
    // Moved last, since both pages need the pointer first.
    m_pGameSession = std::move(pGameSession);
}

void TSkillWheelDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TSkillWheelDialogController::premiumStatusChanged);
    // The new storage may hold another status without having signalled a change, so bindings to
    // isPremium are told to read again.
    Q_EMIT premiumStatusChanged();
}

QObject* TSkillWheelDialogController::wheelPageController() const
{
    return m_pWheelPage.get();
}

QObject* TSkillWheelDialogController::gemAtelierPageController() const
{
    return m_pGemAtelierPage.get();
}

bool TSkillWheelDialogController::isPremium() const
{
    // Without a storage the character counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSkillWheelDialogController::requestClose()
{
    const auto pStorage = skillWheelStorageOf(m_pGameSession);
    // Only a wheel that differs from the server's goes through the page's question, whose
    // closeConfirmed signal then closes the dialog. Without a storage nothing can be unsaved and
    // the dialog closes at once.
    if (pStorage && pStorage->currentDiffersFromServer()) {
        m_pWheelPage->requestClose();
    } else {
        closeDialog();
    }
}

void TSkillWheelDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab != m_DialogTab) {
        switchTab(NewTab);
    }
}

void TSkillWheelDialogController::onOkClicked()
{
    // Saving comes first, because closeDialog resets the current wheel in the storage.
    m_pWheelPage->requestSaveCurrentPreset();
    closeDialog();
}

void TSkillWheelDialogController::onApplyClicked()
{
    m_pWheelPage->requestSaveCurrentPreset();
}

void TSkillWheelDialogController::onResetClicked()
{
    const auto pStorage = skillWheelStorageOf(m_pGameSession);
    // A copy: the changes below reach the storage only through setCurrentSkillWheel, as one
    // finished wheel.
    auto Current = pStorage ? pStorage->getCurrentSkillWheel() : std::nullopt;
    if (!Current) {
        return;
    }
    if (m_DialogTab == Wheel) {
        Current->clearPoints(); // the gems stay
    } else {
        for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
            Current->gems().unsocketGem(Quarter); // the points stay
        }
    }
    pStorage->setCurrentSkillWheel(*Current);
}

void TSkillWheelDialogController::getPremiumClicked()
{
    zarno::store::TStoreOpenParameters PremiumTime;
    PremiumTime.kind = 1;
    PremiumTime.categoryKind = 0;
    PremiumTime.serviceKind = -1;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(PremiumTime));
    // Through requestClose, so unsaved changes still raise the question. The store action has been
    // published by then, whatever the player answers.
    requestClose();
}

void TSkillWheelDialogController::requestCopyExportCodeToClipboarClicked()
{
    m_pWheelPage->requestCopyExportCodeToClipboard();
}

// Closes the message box of this controller and the four dialogs of its pages, so that no question
// stays open over a dialog that is shown anew or closed.
void TSkillWheelDialogController::closeOwnedQuestions()
{
    m_pMessageDialog->closeDialog();
    m_pWheelPage->confirmationDialog().closeDialog();
    m_pWheelPage->exportDialog().closeDialog();
    m_pWheelPage->presetManagementDialog().closeDialog();
    m_pGemAtelierPage->confirmationDialog().closeDialog();
}

void TSkillWheelDialogController::showDialog()
{
    closeOwnedQuestions();
    // An open dialog is not shown again.
    if (m_pDialogItem != nullptr || m_pQmlEngine == nullptr) {
        return;
    }
    try {
        // The view has to exist before the base shows it. If it cannot be created, the error is
        // logged and the dialog stays closed.
        createDialogItem();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The skill-wheel dialog cannot show its view:" << Error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TSkillWheelDialogController::closeDialog()
{
    closeOwnedQuestions();
    // The page is hidden while m_DialogTab still tells which one it is. In the initial state there
    // is no page, so a repeated close skips this step and still does the rest.
    if (IDialogTabPage* pPage = pageOf(m_DialogTab)) {
        pPage->hideDialogTab();
    }
    m_DialogTab = NoTabInitialState;
    Q_EMIT dialogTabChanged();
    TDialogControllerBase::closeDialog();
    m_pWheelPage->clearData();
    // Unsaved edits do not survive this step, so whatever needs the current wheel has to run
    // before closeDialog.
    if (const auto pStorage = skillWheelStorageOf(m_pGameSession)) {
        pStorage->clearServerSkillWheel();
        pStorage->resetCurrentSkillWheel();
    }
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The router calls this slot from the event loop: nothing thrown may go further.
    try {
        dispatchGameAction(pGameAction);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The skill-wheel dialog could not handle action"
                                 << (pGameAction ? pGameAction->type() : -1) << ":" << Error.what();
    }
}

void TSkillWheelDialogController::dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case input::GAMEACTION_ShowSkillWheelDialog:
        // A dialog with a tab open stays on that tab; from the initial state the wheel tab is
        // chosen.
        openAtTab(m_DialogTab != NoTabInitialState ? m_DialogTab : Wheel);
        break;
    case input::GAMEACTION_NoSkillWheelYet:
        showNoWheelNotice(false);
        break;
    case input::GAMEACTION_NoSkillWheelYetOfferPreview:
        showNoWheelNotice(true);
        break;
    case input::GAMEACTION_OpenOwnSkillWheel:
        // Ends the suppression early, so that a show action arriving after this one opens the
        // dialog even within the second.
        stopSkippingNextOpen();
        break;
    case input::GAMEACTION_SelectAtelierGem: {
        if (m_DialogTab != GemAtelier) {
            openAtTab(GemAtelier);
        }
        const auto pSelect
            = std::dynamic_pointer_cast<zarno::input::gameactions::TSelectAtelierGemGameAction>(pGameAction);
        // The cast gives null when the action has this type value but another class. The atelier
        // is open by then, and no gem is selected.
        if (pSelect) {
            m_pGemAtelierPage->selectGem(pSelect->gemId());
        }
        break;
    }
    default:
        break;
    }
}

void TSkillWheelDialogController::stopSkippingNextOpen()
{
    // Timer and flag are cleared together. A timer left running could later clear a flag that had
    // been set anew.
    m_SkipTimer.stop();
    m_SkipNextOpen = false;
}

void TSkillWheelDialogController::openAtTab(EDialogTab Tab)
{
    // Returns before the flag is touched, so a call without a session does not use up the
    // suppression.
    if (!m_pGameSession) {
        return;
    }
    const auto pStorage = skillWheelStorageOf(m_pGameSession);
    // The server's answer to a wheel the player just applied does not bring back a dialog closed with OK.
    const bool Skipped = m_SkipNextOpen && pStorage && pStorage->isLocalPlayer();
    if (!isDialogOnStack() && !Skipped) {
        showDialog();
        // Belongs to a fresh opening: a dialog already on the stack keeps its selection.
        m_pWheelPage->clearSelection();
    }
    if (Tab == Wheel) {
        // Comes before switchTab, so the page is shown with the server's wheel already taken over.
        // Opening the atelier leaves the current wheel as it is.
        m_pWheelPage->useServerSkillWheelAsCurrent();
    }
    switchTab(Tab);
    // The suppression holds for one opening at most, even if the timer has not run out.
    stopSkippingNextOpen();
}

void TSkillWheelDialogController::onRequestShowGemAtelier(std::optional<int> GemId)
{
    // Runs as a slot of a page's signal, and exceptions must not travel through Qt's signal
    // delivery.
    try {
        openAtTab(GemAtelier);
        if (GemId) {
            m_pGemAtelierPage->selectGem(*GemId);
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The gem atelier did not open:" << Error.what();
    }
}

// Null for the initial state, which callers take as no page to hide or show.
IDialogTabPage* TSkillWheelDialogController::pageOf(EDialogTab Tab) const
{
    switch (Tab) {
    case Wheel:
        return m_pWheelPage.get();
    case GemAtelier:
        return m_pGemAtelierPage.get();
    default:
        return nullptr;
    }
}

void TSkillWheelDialogController::switchTab(EDialogTab Tab)
{
    if (Tab == m_DialogTab && pageOf(Tab) != nullptr) {
        return;
    }
    // The old page is hidden before the new one appears. m_DialogTab keeps the old tab until both
    // steps are done, because the check for a return from the atelier compares it with the new
    // one.
    if (IDialogTabPage* pOld = pageOf(m_DialogTab)) {
        pOld->hideDialogTab();
    }
    IDialogTabPage* pNew = pageOf(Tab);
    if (pNew) {
        if (m_DialogTab == GemAtelier && Tab == Wheel) {
            // Back from the atelier the selected preset stays instead of being matched again.
            m_pWheelPage->setSkipRefresh(true);
        }
        pNew->showDialogTab();
    }
    m_DialogTab = pNew ? Tab : NoTabInitialState;
    Q_EMIT dialogTabChanged();
}

void TSkillWheelDialogController::showNoWheelNotice(bool OfferPreview)
{
    const QString Notice = qtTrId("skill_wheel_warning_no_skill_wheel").arg(SkillWheelLevel);
    if (OfferPreview) {
        m_PendingAction = PreviewOffer;
        m_pMessageDialog->showMessage(qtTrId("info"),
            Notice + qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")),
            okCancelMessageDialogButtons());
    } else {
        m_PendingAction = NoWheelNotice;
        // This box's button is answered in the discard slot, where NoWheelNotice closes the
        // dialog; accepting the preview offer is handled in the accept slot.
        m_pMessageDialog->showMessage(qtTrId("info"), Notice, okAsCancelMessageDialogButtons());
    }
}

void TSkillWheelDialogController::onMessageDialogAcceptClicked()
{
    // Reads and clears the pending action in one step, so a second click finds nothing to carry
    // out.
    if (std::exchange(m_PendingAction, NoPendingAction) == PreviewOffer) {
        requestSkillWheelPreview();
    }
}

void TSkillWheelDialogController::onMessageDialogDiscardClicked()
{
    // Declining the preview offer also ends here, but only clears the pending action.
    if (std::exchange(m_PendingAction, NoPendingAction) == NoWheelNotice) {
        closeDialog();
    }
}

void TSkillWheelDialogController::requestSkillWheelPreview()
{
    const auto pStorage = skillWheelStorageOf(m_pGameSession);
    if (!pStorage) {
        return;
    }
    QString Name = qtTrId("skill_wheel_dialog_name_dummy");
    int Vocation = 0;
    // If the creature no longer exists, the placeholder name and vocation 0 remain.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
        Name = pPlayer->getName();
        try {
            Vocation = zarno::skillwheel::TransformCreatureToSkillWheelVocation(pPlayer->getVocation());
        } catch (const std::exception&) {
            Vocation = 0; // a character without a vocation previews the first one
        }
    }
    // Stored before the action is published, because opening the wheel tab takes over the
    // storage's server wheel as the current one.
    pStorage->setEmptyServerSkillWheel(Name, Vocation);
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_ShowSkillWheelDialog));
}

void TSkillWheelDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SkillWheelDialog.qml")));
}

} // namespace zarno::gamewindow

#include "moc_TSkillWheelDialogController.cpp"
