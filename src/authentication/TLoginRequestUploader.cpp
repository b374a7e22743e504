#include "authentication/TLoginRequestUploader.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "worldlogin/AuthenticationLogging.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TLoginCredentials.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"
#include "shared/json/JsonValueReaders.h"
#include "shared/net/SecureServiceUrl.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DisplayNames.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>

#include <exception>

namespace zarno::authentication {

namespace {

// The error code of a request that never left because the service's address is not safe for credentials.
const qint32 LoginRequestRefusedErrorCode = -1;

// The daily reward states of a character entry.
constexpr qint32 DailyRewardStateCollected = 0;
constexpr qint32 DailyRewardStateNotCollected = 1;
constexpr qint32 DailyRewardStateNotAvailable = 2;

} // namespace

TLoginRequestUploader::TLoginRequestUploader(const QUrl& LoginUrl,
    std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonDocumentHelper,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : ::shared::TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_LoginUrl(LoginUrl)
    , m_pJsonDocumentHelper(std::move(pJsonDocumentHelper))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
{
    qRegisterMetaType<TCharacterList>("zarno::authentication::TCharacterList");
    qRegisterMetaType<TWorldList>("zarno::authentication::TWorldList");
    qRegisterMetaType<TPlaySessionData>("zarno::authentication::TPlaySessionData");
    connect(this, &::shared::TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

TLoginRequestUploader::~TLoginRequestUploader() = default;

void TLoginRequestUploader::postLatest(const QJsonDocument& Document)
{
    // A reply to an attempt the user has left must not drive the next one.
    if (m_pSender) {
        m_pSender->abortPendingRequests();
    }
    // The request carries the password and the second factors: it goes out encrypted, or to this machine only.
    if (!zarno::shared::isSecureServiceUrl(m_LoginUrl)) {
        refuseInsecureLoginService();
        return;
    }
    upload(m_LoginUrl, Document);
}

void TLoginRequestUploader::refuseInsecureLoginService()
{
    qCWarning(lcAuthentication) << "Not sending the login request: the login service is neither reached over https"
                                << "nor on this machine";
    m_ErrorCode = LoginRequestRefusedErrorCode;
    m_ErrorMessage = qtTrId("login_insecure_service_error");
    // The failure arrives the way a reply would: after the caller has gone on to wait for it.
    QMetaObject::invokeMethod(
        this,
        [this, Text = m_ErrorMessage] {
            try {
                Q_EMIT loginFailed(Text);
            } catch (...) {
                qCCritical(lcAuthentication) << "Handling the refused login failed";
            }
        },
        Qt::QueuedConnection);
}

void TLoginRequestUploader::sendLoginRequest(const TLoginCredentials& Credentials)
{
    qCInfo(lcAuthentication) << "Sending the login request";
    postLatest(m_pJsonDocumentHelper->createLoginRequest(Credentials));
}

void TLoginRequestUploader::forgetAccount()
{
    if (m_pSender) {
        m_pSender->abortPendingRequests();
    }
    m_Characters.clear();
    m_Worlds.clear();
    m_PlaySessionData = TPlaySessionData();
    m_SurveyInvitation.reset();
    m_CharacterTradePayments.clear();
}

void TLoginRequestUploader::sendEMailCodeRequest(const QString& EMail, const QString& Password)
{
    qCInfo(lcAuthentication) << "Requesting a new e-mail login code";
    postLatest(m_pJsonDocumentHelper->createEMailCodeRequest(EMail, Password));
}

void TLoginRequestUploader::clearTutorialFlag(const QString& CharacterName)
{
    for (TCharacterEntry& Character : m_Characters) {
        if (Character.Name == CharacterName) {
            Character.Tutorial = false;
        }
    }
}

void TLoginRequestUploader::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    if (!pGameSession) {
        updateCharacterFromGameSession();
    }
    m_pGameSession = pGameSession;
}

void TLoginRequestUploader::updateCharacterFromGameSession()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pCreature = m_pGameSession->getPlayerCreature().lock();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pCreature || !pPlayerData) {
        return;
    }
    const QString Name = pCreature->getName();
    const auto Found = std::find_if(m_Characters.begin(), m_Characters.end(),
        [&Name](const TCharacterEntry& Character) { return Character.Name == Name; });
    if (Found == m_Characters.end()) {
        return;
    }
    if (const auto pOutfit = std::dynamic_pointer_cast<zarno::appearances::TCustomizableOutfitAppearanceInstance>(
            pCreature->getOutfitInstance())) {
        const zarno::appearances::TOutfitConfiguration Configuration = pOutfit->outfitConfiguration();
        Found->OutfitId = pOutfit->appearanceType().id;
        Found->HeadColor = Configuration.head;
        Found->TorsoColor = Configuration.torso;
        Found->LegsColor = Configuration.legs;
        Found->DetailColor = Configuration.detail;
        Found->FirstAddOn = Configuration.firstAddon;
        Found->SecondAddOn = Configuration.secondAddon;
    }
    Found->Level = static_cast<quint16>(pPlayerData->getLevel());
    Found->Vocation = zarno::shared::vocationDisplayName(pPlayerData->isPromoted(), pPlayerData->getVocation());
    // A character without daily rewards keeps that state; the others show whether a reward waits now.
    const auto pDailyRewardStorage = m_pGameSession->getDailyRewardStorage();
    if (pDailyRewardStorage && Found->DailyRewardState != DailyRewardStateNotAvailable) {
        Found->DailyRewardState = pDailyRewardStorage->isDailyRewardReadyToPickUp() ? DailyRewardStateNotCollected
                                                                                    : DailyRewardStateCollected;
    }
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    // Called from the network reply's delivery: nothing may leave it.
    try {
        handleReply(UploadSuccessful, ReplyFromServerJD);
    } catch (const std::exception& Exception) {
        qCCritical(lcAuthentication) << "Handling the login reply failed:" << Exception.what();
    } catch (...) {
        qCCritical(lcAuthentication) << "Handling the login reply failed";
    }
}

void TLoginRequestUploader::handleReply(bool UploadSuccessful, const QJsonDocument& ReplyFromServerJD)
{
    m_LastReplyTime = static_cast<quint32>(m_pClockService->currentMilliseconds() / 1000);
    // An answer to an e-mail code request says nothing about the account: it may arrive after the login it was
    // meant for, and must not empty the character list that the character selection returns to.
    bool EMailCodeRequestSuccessful = false;
    const bool EMailCodeReply = UploadSuccessful
        ? m_pJsonDocumentHelper->readEMailCodeRequestSuccessful(ReplyFromServerJD.object(), EMailCodeRequestSuccessful)
        : (errorCode() == 9 || errorCode() == 10);
    if (!EMailCodeReply) {
        m_Characters.clear();
        m_Worlds.clear();
        m_PlaySessionData = TPlaySessionData();
    }

    if (!UploadSuccessful) {
        qCInfo(lcAuthentication) << "Login service answered with error code" << errorCode();
        switch (errorCode()) {
        case 6:
            Q_EMIT loginFailedDueToMissingTwoFactorToken();
            return;
        case 8:
            m_pJsonDocumentHelper->readShowResendButton(ReplyFromServerJD.object(), m_ShowResendButton);
            Q_EMIT loginFailedDueToMissingEMailLoginCode();
            return;
        case 9:
            Q_EMIT tooManyEmailCodeRequests();
            return;
        case 10:
            Q_EMIT alreadyRequestedEMailCodeRecently();
            return;
        case -100:
            Q_EMIT loginFailedDueToInvalidServerResponse();
            return;
        default:
            Q_EMIT loginFailed(errorMessage());
            return;
        }
    }

    if (EMailCodeReply) {
        Q_EMIT emailCodeRequestSuccessful(EMailCodeRequestSuccessful);
        return;
    }
    const QJsonObject Reply = ReplyFromServerJD.object();
    m_pJsonDocumentHelper->readPlayData(Reply, m_Characters, m_Worlds);
    m_pJsonDocumentHelper->readSession(Reply, m_PlaySessionData);
    TSurveyInvitation Survey;
    m_SurveyInvitation = m_pJsonDocumentHelper->readSurvey(Reply, Survey) ? std::optional(Survey) : std::nullopt;
    m_CharacterTradePayments.clear();
    m_pJsonDocumentHelper->readCharacterTradePayments(Reply, m_CharacterTradePayments);
    m_ShowReturnerNotification = m_pJsonDocumentHelper->readReturnerNotification(Reply);
    m_ShowEmergencyNotice = m_pClientOptions && isEmergencyNoticeDue();
    qCInfo(lcAuthentication) << "Login successful:" << m_Characters.size() << "characters on" << m_Worlds.size()
                             << "worlds";
    Q_EMIT loginSuccessful(m_Characters, m_Worlds, m_PlaySessionData);
}

bool TLoginRequestUploader::isEmergencyNoticeDue() const
{
    QFile File(m_EmergencyNoticeDocumentPath);
    QJsonObject Notice;
    if (File.open(QIODevice::ReadOnly)) {
        Notice = QJsonDocument::fromJson(File.readAll()).object();
    }
    const quint32 Id = static_cast<quint32>(::shared::jsonValueToInt(Notice.value(QStringLiteral("id"))));
    const qint64 DateOfChanges = ::shared::jsonValueToInt(Notice.value(QStringLiteral("dateOfCurrentChanges")));
    const qint64 Now = m_pClockService->currentDateTime().toSecsSinceEpoch();
    const quint32 Age = static_cast<quint32>(Now - DateOfChanges);
    const quint32 SeenVersion
        = static_cast<quint32>(m_pClientOptions->getIntOption(zarno::config::EClientOption::emergencyDialogVersion));
    return Age <= EmergencyNoticeSeconds && SeenVersion < Id;
}

} // namespace zarno::authentication
