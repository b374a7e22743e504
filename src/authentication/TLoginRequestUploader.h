#pragma once

#include "worldlogin/TCharacterEntry.h"
#include "authentication/TCharacterTradePayment.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInvitation.h"
#include "worldlogin/TWorldEntry.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}

namespace zarno::authentication {

class TAuthenticationJsonDocumentHelper;
struct TLoginCredentials;

// Posts the login and e-mail code requests to the login web service and turns each reply into the account's
// characters, worlds and session data plus its notices, or into one signal per kind of failure. Only the reply to
// the latest request is handled: a new request abandons the ones still in flight. Bodies, credentials and the
// session key are never logged.
class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    static constexpr quint32 EmergencyNoticeSeconds = 2419200;

    TLoginRequestUploader(const QUrl& LoginUrl, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonDocumentHelper,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TLoginRequestUploader() override;

    virtual void sendLoginRequest(const TLoginCredentials& Credentials);
    // The e-mail code request goes the same way as the login; its reply comes back through onFinished.
    virtual void sendEMailCodeRequest(const QString& EMail, const QString& Password);
    virtual void clearTutorialFlag(const QString& CharacterName);
    virtual void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    virtual void updateCharacterFromGameSession();
    // On logout: the session key, the characters and worlds and the account's notices go, and a reply still on its
    // way is dropped, so that nothing of the account outlives it.
    void forgetAccount();

    std::shared_ptr<TAuthenticationJsonDocumentHelper> jsonDocumentHelper() const { return m_pJsonDocumentHelper; }
    QUrl loginUrl() const { return m_LoginUrl; }
    const TCharacterList& characters() const { return m_Characters; }
    const TWorldList& worlds() const { return m_Worlds; }
    const TPlaySessionData& playSessionData() const { return m_PlaySessionData; }
    const std::optional<TSurveyInvitation>& surveyInvitation() const { return m_SurveyInvitation; }
    const std::vector<TCharacterTradePayment>& characterTradePayments() const { return m_CharacterTradePayments; }
    bool showReturnerNotification() const { return m_ShowReturnerNotification; }
    bool showEmergencyNotice() const { return m_ShowEmergencyNotice; }
    bool showResendButton() const { return m_ShowResendButton; }
    quint32 lastReplyTime() const { return m_LastReplyTime; }
    // The document that announces balancing changes ("id", "dateOfCurrentChanges"); a resource of the assets.
    void setEmergencyNoticeDocumentPath(const QString& Path) { m_EmergencyNoticeDocumentPath = Path; }

Q_SIGNALS:
    void loginSuccessful(zarno::authentication::TCharacterList CharacterList, zarno::authentication::TWorldList Worlds,
        zarno::authentication::TPlaySessionData PlaySessionData);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value);

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void postLatest(const QJsonDocument& Document);
    void refuseInsecureLoginService();
    void handleReply(bool UploadSuccessful, const QJsonDocument& ReplyFromServerJD);
    bool isEmergencyNoticeDue() const;

    QUrl m_LoginUrl;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pJsonDocumentHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    TCharacterList m_Characters;
    TWorldList m_Worlds;
    TPlaySessionData m_PlaySessionData;
    quint32 m_LastReplyTime = 0;
    std::optional<TSurveyInvitation> m_SurveyInvitation;
    std::vector<TCharacterTradePayment> m_CharacterTradePayments;
    bool m_ShowReturnerNotification = false;
    bool m_ShowEmergencyNotice = false;
    bool m_ShowResendButton = false;
    QString m_EmergencyNoticeDocumentPath = QStringLiteral(":/data/ImportantBalancingMessageData.json");
};

} // namespace zarno::authentication
