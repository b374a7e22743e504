#include "authentication/TAuthenticationProcessController.h"

#include "assets/TAssetManager.h"
#include "worldlogin/AuthenticationLogging.h"
#include "authentication/TLoginRequestUploader.h"
#include "config/TClientOptions.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gameactions/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "gameactions/actions/features/TGameActionRefreshCompendiumNews.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/trade/TDuePaymentModel.h"
#include "news/TNewsStorage.h"
#include "player/premium/TPremiumTimeStorage.h"

#include <QDateTime>
#include <QFinalState>
#include <QState>

#include <exception>

namespace zarno::authentication {

namespace {

constexpr int TwoFactorTokenLength = 8;
constexpr int EMailCodeLength = 6;

} // namespace

TAuthenticationProcessController::TAuthenticationProcessController(QQmlEngine* pQmlEngine,
    QQuickItem* pDialogParentItem, QObject* pParent, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<zarno::gamewindow::TCharacterSelectionController> pCharacterSelectionController,
    std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
    std::shared_ptr<zarno::assets::TAssetManager> pAssetManager)
    : QStateMachine(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_pCharacterSelectionController(std::move(pCharacterSelectionController))
    , m_pLoginRequestUploader(std::move(pLoginRequestUploader))
    , m_pAssetManager(std::move(pAssetManager))
    , m_pTwoFactorTokenDialogController(std::make_shared<zarno::gamewindow::TGenericEnterTextDialogController>(
          qtTrId("request_two_factor_token_caption"), qtTrId("request_two_factor_token_text"), TwoFactorTokenLength,
          pQmlEngine, pDialogParentItem))
    , m_pTwoFactorEMailCodeDialogController(
          std::make_shared<zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController>(
              qtTrId("request_two_factor_email_code_caption"), qtTrId("request_two_factor_email_code_text"),
              qtTrId("request_two_factor_email_code_request_new_code_button_text"), false, EMailCodeLength, pQmlEngine,
              pDialogParentItem))
    , m_MessageDialogController(pQmlEngine, pDialogParentItem, nullptr)
    , m_SurveyInvitationDialogController(pQmlEngine, pDialogParentItem, m_pClientOptions)
    , m_ReturnerRewardDialogController(pQmlEngine, pDialogParentItem, m_pClientOptions)
    , m_EmergencyDialogController(pQmlEngine, pDialogParentItem, m_pClientOptions)
    , m_CharacterTradeDuePaymentDialogController(pQmlEngine, pDialogParentItem, m_pClientOptions)
    , m_CurrentTime([] { return static_cast<quint32>(QDateTime::currentSecsSinceEpoch()); })
{
    buildStates();
    buildTransitions();
    connectStateHandlers();

    connect(&m_SurveyInvitationDialogController,
        &zarno::gamewindow::TSurveyInvitationDialogController::publishGameAction, this,
        &TAuthenticationProcessController::publishGameAction);
    connect(m_pCharacterSelectionController.get(), &zarno::gamewindow::TCharacterSelectionController::publishGameAction,
        this, &TAuthenticationProcessController::publishGameAction);
    connect(m_pTwoFactorEMailCodeDialogController.get(),
        &zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::buttonClicked, this,
        &TAuthenticationProcessController::onRequestNewEMailCode);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests, this,
        &TAuthenticationProcessController::onTooManyEMailCodeRequests);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
        &TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful, this,
        &TAuthenticationProcessController::onEMailCodeRequestSuccessful);
    // The rewards of a reply are as fresh as its arrival; the selection state hands the same stored reply over again
    // on every way back to the list, which must not make it fresh again.
    if (m_pLoginRequestUploader && m_pCharacterSelectionController) {
        connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::loginSuccessful,
            m_pCharacterSelectionController.get(),
            &zarno::gamewindow::TCharacterSelectionController::onLoginReplyArrived);
    }
}

TAuthenticationProcessController::~TAuthenticationProcessController() = default;

void TAuthenticationProcessController::buildStates()
{
    m_pInitialState = new QState(this);
    m_pShowLoginWaitingDialogState = new QState(this);
    m_pLoginFailedState = new QState(this);
    m_pShowTwoFactorTokenInputState = new QState(this);
    m_pShowTwoFactorEMailInputState = new QState(this);
    m_pPostLoginNoticesState = new QState(this);
    m_pShowReturnerRewardState = new QState(m_pPostLoginNoticesState);
    m_pShowEmergencyDialogState = new QState(m_pPostLoginNoticesState);
    m_pShowCharacterTradeDuePaymentState = new QState(m_pPostLoginNoticesState);
    m_pShowSurveyInvitationState = new QState(m_pPostLoginNoticesState);
    m_pPostLoginNoticesDoneState = new QFinalState(m_pPostLoginNoticesState);
    m_pShowCharacterSelectionState = new QState(this);
    m_pStartGameServerLoginState = new QState(this);
    m_pWaitForAssetsCompletionState = new QState(this);
    m_pLoginFinishedSuccessfullyState = new QFinalState(this);
    m_pLoginAbortedState = new QFinalState(this);
    setInitialState(m_pInitialState);
    m_pPostLoginNoticesState->setInitialState(m_pShowReturnerRewardState);
}

void TAuthenticationProcessController::buildTransitions()
{
    using Self = TAuthenticationProcessController;
    using zarno::gamewindow::TDialogControllerBase;
    using zarno::gamewindow::TMessageDialogController;
    TLoginRequestUploader* pUploader = m_pLoginRequestUploader.get();
    auto* pSelection = m_pCharacterSelectionController.get();

    m_pInitialState->addTransition(
        this, &Self::advanceStateMachineDirectlyToCharacterSelection, m_pShowCharacterSelectionState);
    m_pInitialState->addTransition(this, &Self::advanceStateMachineToLoginUpload, m_pShowLoginWaitingDialogState);
    m_pShowLoginWaitingDialogState->addTransition(
        pUploader, &TLoginRequestUploader::loginSuccessful, m_pPostLoginNoticesState);
    m_pShowLoginWaitingDialogState->addTransition(pUploader, &TLoginRequestUploader::loginFailed, m_pLoginFailedState);
    m_pShowLoginWaitingDialogState->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse, m_pLoginFailedState);
    m_pShowLoginWaitingDialogState->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken, m_pShowTwoFactorTokenInputState);
    m_pShowLoginWaitingDialogState->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode, m_pShowTwoFactorEMailInputState);
    m_pShowLoginWaitingDialogState->addTransition(
        &m_MessageDialogController, &TMessageDialogController::discardClicked, m_pLoginAbortedState);
    m_pPostLoginNoticesState->addTransition(
        m_pPostLoginNoticesState, &QState::finished, m_pShowCharacterSelectionState);
    m_pShowReturnerRewardState->addTransition(
        &m_ReturnerRewardDialogController, &TDialogControllerBase::dialogClosed, m_pShowEmergencyDialogState);
    m_pShowReturnerRewardState->addTransition(this, &Self::advanceStateMachine, m_pShowEmergencyDialogState);
    m_pShowEmergencyDialogState->addTransition(
        &m_EmergencyDialogController, &TDialogControllerBase::dialogClosed, m_pShowCharacterTradeDuePaymentState);
    m_pShowEmergencyDialogState->addTransition(this, &Self::advanceStateMachine, m_pShowCharacterTradeDuePaymentState);
    m_pShowCharacterTradeDuePaymentState->addTransition(&m_CharacterTradeDuePaymentDialogController,
        &TDialogControllerBase::dialogClosed, m_pShowSurveyInvitationState);
    m_pShowCharacterTradeDuePaymentState->addTransition(this, &Self::advanceStateMachine, m_pShowSurveyInvitationState);
    m_pShowSurveyInvitationState->addTransition(
        &m_SurveyInvitationDialogController, &TDialogControllerBase::dialogClosed, m_pPostLoginNoticesDoneState);
    m_pShowSurveyInvitationState->addTransition(this, &Self::advanceStateMachine, m_pPostLoginNoticesDoneState);
    m_pLoginFailedState->addTransition(
        &m_MessageDialogController, &TMessageDialogController::acceptClicked, m_pLoginAbortedState);
    m_pShowTwoFactorTokenInputState->addTransition(m_pTwoFactorTokenDialogController.get(),
        &zarno::gamewindow::TGenericEnterTextDialogController::textEntered, m_pShowLoginWaitingDialogState);
    m_pShowTwoFactorTokenInputState->addTransition(
        m_pTwoFactorTokenDialogController.get(), &TDialogControllerBase::abort, m_pLoginAbortedState);
    m_pShowTwoFactorEMailInputState->addTransition(m_pTwoFactorEMailCodeDialogController.get(),
        &zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::textEntered, m_pShowLoginWaitingDialogState);
    m_pShowTwoFactorEMailInputState->addTransition(
        m_pTwoFactorEMailCodeDialogController.get(), &TDialogControllerBase::abort, m_pLoginAbortedState);
    m_pShowCharacterSelectionState->addTransition(pSelection,
        &zarno::gamewindow::TCharacterSelectionController::requestCharacterLogin, m_pStartGameServerLoginState);
    m_pShowCharacterSelectionState->addTransition(pSelection, &TDialogControllerBase::abort, m_pLoginAbortedState);
    m_pShowCharacterSelectionState->addTransition(
        this, &Self::advanceStateMachineToLoginUpload, m_pStartGameServerLoginState);
    m_pStartGameServerLoginState->addTransition(
        this, &Self::advanceStateMachineToWaitForAssetCompletion, m_pWaitForAssetsCompletionState);
    m_pStartGameServerLoginState->addTransition(this, &Self::advanceStateMachine, m_pLoginFinishedSuccessfullyState);
    if (m_pAssetManager) {
        m_pWaitForAssetsCompletionState->addTransition(
            m_pAssetManager.get(), &zarno::assets::TAssetManager::assetsComplete, m_pStartGameServerLoginState);
    }
    m_pWaitForAssetsCompletionState->addTransition(
        &m_MessageDialogController, &TMessageDialogController::discardClicked, m_pShowCharacterSelectionState);
}

void TAuthenticationProcessController::connectStateHandlers()
{
    using Self = TAuthenticationProcessController;
    connect(m_pShowLoginWaitingDialogState, &QState::entered, this, &Self::onShowLoginWaitingDialogStateEntered);
    connect(m_pShowLoginWaitingDialogState, &QState::exited, this, &Self::onShowLoginWaitingDialogStateLeft);
    connect(m_pLoginFailedState, &QState::entered, this, &Self::onLoginFailedStateEntered);
    connect(m_pLoginFailedState, &QState::exited, this, &Self::onLoginFailedStateLeft);
    connect(m_pShowTwoFactorTokenInputState, &QState::entered, this, &Self::onShowTwoFactorTokenInputStateEntered);
    connect(m_pShowTwoFactorTokenInputState, &QState::exited, this, &Self::onShowTwoFactorTokenInputStateLeft);
    connect(m_pShowTwoFactorEMailInputState, &QState::entered, this, &Self::onShowTwoFactorEMailInputStateEntered);
    connect(m_pShowTwoFactorEMailInputState, &QState::exited, this, &Self::onShowTwoFactorEMailInputStateLeft);
    connect(m_pShowReturnerRewardState, &QState::entered, this, &Self::onShowReturnerRewardStateEntered);
    connect(m_pShowEmergencyDialogState, &QState::entered, this, &Self::onShowEmergencyDialogEntered);
    connect(m_pShowCharacterTradeDuePaymentState, &QState::entered, this, &Self::onShowCharacterTradeDuePaymentEntered);
    connect(m_pShowSurveyInvitationState, &QState::entered, this, &Self::onShowSurveyInvitationStateEntered);
    connect(m_pShowCharacterSelectionState, &QState::entered, this, &Self::onShowCharacterSelectionStateEntered);
    connect(m_pShowCharacterSelectionState, &QState::exited, this, &Self::onShowCharacterSelectionStateLeft);
    connect(m_pStartGameServerLoginState, &QState::entered, this, &Self::onStartGameServerLoginStateEntered);
    connect(m_pWaitForAssetsCompletionState, &QState::entered, this, &Self::onWaitForAssetsCompletionEntered);
    connect(m_pWaitForAssetsCompletionState, &QState::exited, this, &Self::onWaitForAssetsCompletionLeft);
    connect(m_pLoginFinishedSuccessfullyState, &QState::entered, this, &Self::onLoginFinishedSuccessfullyEntered);
    connect(m_pLoginAbortedState, &QState::entered, this, &Self::onLoginAbortedStateEntered);
}

void TAuthenticationProcessController::guarded(
    const char* pWhat, const std::function<void()>& Handler, const std::function<void()>& Failure)
{
    try {
        Handler();
    } catch (const std::exception& Error) {
        qCCritical(lcAuthentication) << "Login step" << pWhat << "failed:" << Error.what();
        if (Failure) {
            Failure();
        }
    }
}

void TAuthenticationProcessController::setCurrentTimeSource(std::function<quint32()> CurrentTime)
{
    m_CurrentTime = std::move(CurrentTime);
}

zarno::gamewindow::TGenericEnterTextDialogController& TAuthenticationProcessController::twoFactorTokenDialog() const
{
    return *m_pTwoFactorTokenDialogController;
}

zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController&
TAuthenticationProcessController::twoFactorEMailCodeDialog() const
{
    return *m_pTwoFactorEMailCodeDialogController;
}

void TAuthenticationProcessController::setPrimaryGameSession(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pPrimaryGameSession = pGameSession;
    m_pLoginRequestUploader->setGameSession(pGameSession);
}

void TAuthenticationProcessController::startMachineThenEmit(void (TAuthenticationProcessController::*pSlot)())
{
    QObject::disconnect(m_StartedConnection);
    m_StartedConnection = connect(this, &QStateMachine::started, this, pSlot);
    start();
}

void TAuthenticationProcessController::loginWithCredentials(const QString& EMail, const QString& Password)
{
    using zarno::config::EClientOption;
    m_Credentials.EMail = EMail;
    m_Credentials.Password = Password;
    m_Credentials.StayLoggedIn = m_pClientOptions->getBoolOption(EClientOption::sessionRemainLoggedIn);
    m_Credentials.TwoFactorToken.clear();
    m_Credentials.EMailCode.clear();
    m_pClientOptions->setStringOption(EClientOption::loginEmailAddress,
        m_pClientOptions->getBoolOption(EClientOption::rememberLoginEmail) ? EMail : QString());
    if (isRunning()) {
        Q_EMIT advanceStateMachineToLoginUpload();
    } else {
        startMachineThenEmit(&TAuthenticationProcessController::onLoginStateMachineStarted);
    }
}

void TAuthenticationProcessController::returnToCharacterSelection()
{
    if (!m_IsAuthenticated) {
        return;
    }
    if (isRunning()) {
        Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
    } else {
        startMachineThenEmit(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
    }
}

void TAuthenticationProcessController::resetAuthentication()
{
    m_Credentials.EMail.clear();
    m_Credentials.Password.clear();
    m_Credentials.SessionKey.clear();
    if (m_pLoginRequestUploader) {
        m_pLoginRequestUploader->forgetAccount();
    }
    m_pCharacterSelectionController->setCharacters({}, {});
    m_pCharacterSelectionController->setLastSelectedCharacterName(QString());
    if (m_IsAuthenticated) {
        m_IsAuthenticated = false;
        Q_EMIT authenticatedChanged(false);
    }
    m_pPremiumTimeStorage->resetPremiumTime();
}

void TAuthenticationProcessController::stopLoginProcess()
{
    stop();
    m_pCharacterSelectionController->closeCharacterSelection();
    m_pTwoFactorTokenDialogController->closeDialog();
    m_MessageDialogController.closeDialog();
}

void TAuthenticationProcessController::closeDialogs()
{
    m_pCharacterSelectionController->closeCharacterSelection();
    m_pTwoFactorTokenDialogController->closeDialog();
    m_MessageDialogController.closeDialog();
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    QObject::disconnect(m_StartedConnection);
    Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    QObject::disconnect(m_StartedConnection);
    Q_EMIT advanceStateMachineToLoginUpload();
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    guarded("login request", [this] {
        m_MessageDialogController.showMessage(
            qtTrId("loginwait_caption"), qtTrId("loginwait_text"), zarno::gamewindow::cancelMessageDialogButtons());
        m_pLoginRequestUploader->sendLoginRequest(m_Credentials);
    });
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    guarded("closing the waiting dialog", [this] { m_MessageDialogController.closeDialog(); });
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    guarded("login failure", [this] {
        const QString Text = m_pLoginRequestUploader->errorCode() == ::shared::TJsonDocumentUploaderBase::ReplyNotJson
            ? qtTrId("login_failed_error_message")
            : m_pLoginRequestUploader->errorMessage();
        // The service's text is shown as it stands, never as markup.
        m_MessageDialogController.setMessageDialogTextFormat(zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
        m_MessageDialogController.showMessage(
            qtTrId("loginerror_caption"), Text, zarno::gamewindow::okMessageDialogButtons());
    });
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    guarded("closing the error dialog", [this] { m_MessageDialogController.closeDialog(); });
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    guarded("token dialog", [this] { m_pTwoFactorTokenDialogController->showWithText(QString()); });
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    m_Credentials.TwoFactorToken = m_pTwoFactorTokenDialogController->enteredText();
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    guarded("e-mail code dialog", [this] {
        m_pTwoFactorEMailCodeDialogController->setAdditionalInfoTextVisible(false);
        m_pTwoFactorEMailCodeDialogController->setButtonVisible(m_pLoginRequestUploader->showResendButton());
        m_pTwoFactorEMailCodeDialogController->showWithEnteredText(QString());
    });
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_Credentials.EMailCode = m_pTwoFactorEMailCodeDialogController->enteredText();
}

void TAuthenticationProcessController::onRequestNewEMailCode()
{
    guarded("e-mail code request",
        [this] { m_pLoginRequestUploader->sendEMailCodeRequest(m_Credentials.EMail, m_Credentials.Password); });
}

void TAuthenticationProcessController::showEMailCodeAdditionalInfo(const QString& Text)
{
    m_pTwoFactorEMailCodeDialogController->setAdditionalInfo(Text);
    m_pTwoFactorEMailCodeDialogController->setAdditionalInfoTextVisible(true);
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    m_pTwoFactorEMailCodeDialogController->setButtonVisible(false);
    showEMailCodeAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"));
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    showEMailCodeAdditionalInfo(qtTrId("request_two_factor_email_code_new_request_reply_already_requested_recently"));
}

void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    showEMailCodeAdditionalInfo(Value ? qtTrId("request_two_factor_email_code_new_request_reply_success")
                                      : qtTrId("request_two_factor_email_code_new_request_reply_fail"));
}

void TAuthenticationProcessController::showNoticeOrAdvance(
    bool Show, const std::function<void()>& CreateItem, zarno::gamewindow::TDialogControllerBase& Dialog)
{
    if (!Show) {
        Q_EMIT advanceStateMachine();
        return;
    }
    // A notice that cannot be shown must not hold up the login.
    guarded(
        "notice",
        [&] {
            CreateItem();
            Dialog.showDialog();
        },
        [this] { Q_EMIT advanceStateMachine(); });
}

void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    showNoticeOrAdvance(
        m_pLoginRequestUploader->showReturnerNotification(),
        [this] { m_ReturnerRewardDialogController.createDialogItem(); }, m_ReturnerRewardDialogController);
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    showNoticeOrAdvance(
        m_pLoginRequestUploader->showEmergencyNotice(), [this] { m_EmergencyDialogController.createDialogItem(); },
        m_EmergencyDialogController);
}

void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    const std::vector<TCharacterTradePayment>& Payments = m_pLoginRequestUploader->characterTradePayments();
    if (Payments.empty()) {
        Q_EMIT advanceStateMachine();
        return;
    }
    std::vector<zarno::trade::TDuePaymentInformation> Rows;
    for (const TCharacterTradePayment& Payment : Payments) {
        Rows.push_back({ Payment.Name, static_cast<quint32>(Payment.DueAmount), Payment.DueTimestamp });
    }
    m_CharacterTradeDuePaymentDialogController.duePaymentModel().setItems(Rows);
    const quint32 Now = m_CurrentTime();
    const auto RemindAgain = static_cast<quint32>(
        m_pClientOptions->getIntOption(zarno::config::EClientOption::charTradePaymentRemindAgain));
    showNoticeOrAdvance(
        Now > RemindAgain, [this] { m_CharacterTradeDuePaymentDialogController.createDialogItem(); },
        m_CharacterTradeDuePaymentDialogController);
}

void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    const std::optional<TSurveyInvitation>& Survey = m_pLoginRequestUploader->surveyInvitation();
    if (!Survey) {
        Q_EMIT advanceStateMachine();
        return;
    }
    auto& Dialog = m_SurveyInvitationDialogController;
    Dialog.setSurvey(Survey->Id, Survey->InvitationText, Survey->InvitationToken, Survey->EndTimestamp);
    zarno::config::TSurveyInvitationOptions Stored = m_pClientOptions->getSurveyInvitationOptions();
    if (Stored.id != Survey->Id) {
        Stored = { Survey->Id, 0 };
        m_pClientOptions->setSurveyInvitationOptions(Stored);
        Q_EMIT Dialog.contentChanged();
    }
    Dialog.setShowAskLater(Stored.status == 0);
    Q_EMIT Dialog.contentChanged();
    if (Stored.status == 2) {
        Q_EMIT advanceStateMachine();
        return;
    }
    m_pClientOptions->setSurveyInvitationOptions({ Survey->Id, 1 });
    Q_EMIT Dialog.contentChanged();
    showNoticeOrAdvance(
        true, [&Dialog] { Dialog.createDialogItem(); }, Dialog);
}

void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    guarded("character selection", [this] {
        const TCharacterList Characters = m_pLoginRequestUploader->characters();
        const TPlaySessionData& Session = m_pLoginRequestUploader->playSessionData();
        m_Credentials.SessionKey = Session.SessionKey;
        m_pPremiumTimeStorage->setPremiumTime(Session.IsPremium, static_cast<quint32>(Session.PremiumUntil));
        m_pNewsStorage->setReturnerFlags(Session.IsReturner, Session.ShowRewardNews);
        if (Session.IsReturner) {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRefreshCompendiumNews>());
        }
        if (!m_IsAuthenticated) {
            m_IsAuthenticated = true;
            Q_EMIT authenticatedChanged(true);
        }
        auto& Selection = *m_pCharacterSelectionController;
        Selection.setAccountPremiumStatus(m_pPremiumTimeStorage->getPremiumStatus(),
            static_cast<quint16>(m_pPremiumTimeStorage->getRemainingPremiumDays()));
        Selection.setAccountState(Session.AccountStatus);
        Selection.setCharacters(Characters, m_pLoginRequestUploader->worlds());
        Selection.setRecoverySetupComplete(Session.RecoverySetupComplete);
        Q_EMIT fpsTrackingActiveChanged(Session.FpsTracking);
        Q_EMIT optionsTrackingActiveChanged(Session.OptionTracking);
        if (Characters.size() == 1 && Characters.front().Tutorial) {
            Selection.loginCharacterByName(Characters.front().Name);
        } else {
            Selection.showCharacterSelection();
        }
    });
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    guarded("closing the character selection", [this] { m_pCharacterSelectionController->closeCharacterSelection(); });
}

void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    guarded("game-server login", [this] {
        m_SelectedCharacterLoginData = m_pCharacterSelectionController->selectedLoginData();
        if (!m_SelectedCharacterLoginData.empty()) {
            m_pCharacterSelectionController->setLastSelectedCharacterName(
                m_SelectedCharacterLoginData.front().CharacterName);
        }
        const int Phase = m_pAssetManager ? m_pAssetManager->state() : 0;
        const bool QuickLogin = m_pClientOptions->getBoolOption(zarno::config::EClientOption::quickLogin);
        if (Phase == zarno::assets::TAssetManager::COMPLETE
            || (QuickLogin && Phase == zarno::assets::TAssetManager::APPEARANCES_LOADED)) {
            Q_EMIT requestCharacterGameserverLogin();
            Q_EMIT advanceStateMachine();
        } else {
            Q_EMIT advanceStateMachineToWaitForAssetCompletion();
        }
    });
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    guarded("asset wait", [this] {
        m_MessageDialogController.showMessage(qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"),
            zarno::gamewindow::cancelMessageDialogButtons());
    });
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    guarded("closing the asset wait", [this] { m_MessageDialogController.closeDialog(); });
}

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    guarded("finishing the login", [this] { closeDialogs(); });
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    guarded("aborting the login", [this] {
        closeDialogs();
        if (!m_pPrimaryGameSession) {
            resetAuthentication();
        }
    });
    stop();
    Q_EMIT abort();
}

void TAuthenticationProcessController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionFinishedTutorialForCharacter::Type) {
        return;
    }
    const auto* pFinished
        = dynamic_cast<const zarno::input::TGameActionFinishedTutorialForCharacter*>(pGameAction.get());
    if (pFinished == nullptr) {
        return;
    }
    guarded("finished tutorial", [this, pFinished] {
        m_pCharacterSelectionController->clearTutorialFlag(pFinished->characterName());
        m_pLoginRequestUploader->clearTutorialFlag(pFinished->characterName());
        m_SelectedCharacterLoginData = m_pCharacterSelectionController->selectedLoginData();
    });
}

} // namespace zarno::authentication
