#pragma once

#include "worldlogin/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "gamewindow/trade/TCharacterTradeDuePaymentDialogController.h"
#include "gamewindow/shell/TEmergencyDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/rewards/TReturnerRewardDialogController.h"
#include "gamewindow/reporting/TSurveyInvitationDialogController.h"

#include <QStateMachine>

#include <functional>
#include <memory>
#include <vector>

class QFinalState;
class QState;

namespace zarno::assets {
class TAssetManager;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game
namespace zarno::gamewindow {
class TCharacterSelectionController;
class TGenericEnterTextDialogController;
class TTwoFactorEMailCodeEnterTextDialogController;
} // namespace zarno::gamewindow
namespace zarno::input {
class IGameAction;
}
namespace zarno::news {
class TNewsStorage;
}

namespace zarno::authentication {

class TLoginRequestUploader;

// Takes the player from the credentials of the start screen through the login service, the second-factor prompts,
// the notices after a login and the character selection to the request to connect to a game server. Keeps the
// credentials and session key for the whole run, so that the character selection can be shown again from a game.
// GUI thread only; every handler catches what it calls, so nothing thrown reaches the event loop.
class TAuthenticationProcessController : public QStateMachine
{
    Q_OBJECT

public:
    TAuthenticationProcessController(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem, QObject* pParent,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
        std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
        std::shared_ptr<zarno::gamewindow::TCharacterSelectionController> pCharacterSelectionController,
        std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
        std::shared_ptr<zarno::assets::TAssetManager> pAssetManager);
    ~TAuthenticationProcessController() override;

    virtual void stopLoginProcess();

    void loginWithCredentials(const QString& EMail, const QString& Password);
    void returnToCharacterSelection();
    void resetAuthentication();
    TLoginCredentials getLoginCredentials() const { return m_Credentials; }
    std::vector<TCharacterLoginData> getSelectedCharacterLoginData() const { return m_SelectedCharacterLoginData; }
    void setPrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    bool isAuthenticated() const { return m_IsAuthenticated; }

    // Seconds since the epoch for the due-payment reminder (the wall clock unless set).
    void setCurrentTimeSource(std::function<quint32()> CurrentTime);

    zarno::gamewindow::TGenericEnterTextDialogController& twoFactorTokenDialog() const;
    zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController& twoFactorEMailCodeDialog() const;
    zarno::gamewindow::TMessageDialogController& messageDialog() { return m_MessageDialogController; }
    zarno::gamewindow::TSurveyInvitationDialogController& surveyInvitationDialog()
    {
        return m_SurveyInvitationDialogController;
    }
    zarno::gamewindow::TReturnerRewardDialogController& returnerRewardDialog()
    {
        return m_ReturnerRewardDialogController;
    }
    zarno::gamewindow::TEmergencyDialogController& emergencyDialog() { return m_EmergencyDialogController; }
    zarno::gamewindow::TCharacterTradeDuePaymentDialogController& duePaymentDialog()
    {
        return m_CharacterTradeDuePaymentDialogController;
    }
    std::shared_ptr<zarno::gamewindow::TCharacterSelectionController> characterSelectionController() const
    {
        return m_pCharacterSelectionController;
    }
    std::shared_ptr<TLoginRequestUploader> loginRequestUploader() const { return m_pLoginRequestUploader; }

Q_SIGNALS:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);

private Q_SLOTS:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCode();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void buildStates();
    void buildTransitions();
    void connectStateHandlers();
    // Runs a handler that Qt calls; what it throws is logged and ends in Failure (when given).
    void guarded(const char* pWhat, const std::function<void()>& Handler, const std::function<void()>& Failure = {});
    // Shows a notice (CreateItem builds its view) or, when there is none to show, moves on at once.
    void showNoticeOrAdvance(
        bool Show, const std::function<void()>& CreateItem, zarno::gamewindow::TDialogControllerBase& Dialog);
    void showEMailCodeAdditionalInfo(const QString& Text);
    void closeDialogs();
    void startMachineThenEmit(void (TAuthenticationProcessController::*pSlot)());

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<zarno::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<zarno::gamewindow::TCharacterSelectionController> m_pCharacterSelectionController;
    std::shared_ptr<TLoginRequestUploader> m_pLoginRequestUploader;
    std::shared_ptr<zarno::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<zarno::gamewindow::TGenericEnterTextDialogController> m_pTwoFactorTokenDialogController;
    std::shared_ptr<zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController>
        m_pTwoFactorEMailCodeDialogController;
    zarno::gamewindow::TMessageDialogController m_MessageDialogController;
    zarno::gamewindow::TSurveyInvitationDialogController m_SurveyInvitationDialogController;
    zarno::gamewindow::TReturnerRewardDialogController m_ReturnerRewardDialogController;
    zarno::gamewindow::TEmergencyDialogController m_EmergencyDialogController;
    zarno::gamewindow::TCharacterTradeDuePaymentDialogController m_CharacterTradeDuePaymentDialogController;
    TLoginCredentials m_Credentials;
    std::vector<TCharacterLoginData> m_SelectedCharacterLoginData;
    bool m_IsAuthenticated = false;
    std::shared_ptr<zarno::game::IGameSession> m_pPrimaryGameSession;
    std::function<quint32()> m_CurrentTime;
    QMetaObject::Connection m_StartedConnection;

    QState* m_pInitialState = nullptr;
    QState* m_pShowLoginWaitingDialogState = nullptr;
    QState* m_pLoginFailedState = nullptr;
    QState* m_pShowTwoFactorTokenInputState = nullptr;
    QState* m_pShowTwoFactorEMailInputState = nullptr;
    QState* m_pPostLoginNoticesState = nullptr;
    QState* m_pShowReturnerRewardState = nullptr;
    QState* m_pShowEmergencyDialogState = nullptr;
    QState* m_pShowCharacterTradeDuePaymentState = nullptr;
    QState* m_pShowSurveyInvitationState = nullptr;
    QFinalState* m_pPostLoginNoticesDoneState = nullptr;
    QState* m_pShowCharacterSelectionState = nullptr;
    QState* m_pStartGameServerLoginState = nullptr;
    QState* m_pWaitForAssetsCompletionState = nullptr;
    QFinalState* m_pLoginFinishedSuccessfullyState = nullptr;
    QFinalState* m_pLoginAbortedState = nullptr;
};

} // namespace zarno::authentication
