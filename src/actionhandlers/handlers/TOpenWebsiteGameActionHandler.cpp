/*
 * Turns website game actions into pages shown by the system browser. handleGameAction sorts an
 * action by type into one of three sources: a configured address, a configured address completed
 * with the action's own data, or an address the action brings along. Configured ones come from
 * configuredAddress and go straight to openLater, while a brought address must first pass the
 * scheme check in openWebPageLater. The only state kept here is the shared configuration, which
 * may be null.
 */
#include "actionhandlers/handlers/TOpenWebsiteGameActionHandler.h"

#include "config/TZarnoConfig.h"
#include "gameactions/EGameActionType.h"
#include "actionhandlers/InputLogging.h"
#include "gameactions/actions/client/TGameActionOpenGetPremiumUrl.h"
#include "gameactions/actions/client/TGameActionOpenSurveyUrl.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace zarno::input {

namespace {

// The pages that are only their configured address.
const char* websiteKeyOfActionType(int Type)
{
    // Types whose address needs data from the action are not in this table; nullptr makes
    // handleGameAction ignore the action.
    switch (Type) {
    case GAMEACTION_OpenBuyCoinsUrl:
        return "zarnoStoreGetCoinsUrl";
    case GAMEACTION_OpenProductUrl:
        return "zarnoPageUrl";
    case GAMEACTION_OpenCreateAccountUrl:
        return "createAccountUrl";
    case GAMEACTION_OpenManageAccountUrl:
        return "accessAccountUrl";
    case GAMEACTION_OpenMakerUrl:
        return "halvornUrl";
    case GAMEACTION_OpenManualUrl:
        return "manualUrl";
    case GAMEACTION_OpenFaqUrl:
        return "faqUrl";
    case GAMEACTION_OpenLostAccountUrl:
        return "lostAccountUrl";
    case GAMEACTION_OpenPremiumFeaturesUrl:
        return "premiumFeaturesUrl";
    case GAMEACTION_OpenTwitchUrl:
        return "twitchZarnoUrl";
    case GAMEACTION_OpenYoutubeUrl:
        return "youTubeZarnoUrl";
    default:
        return nullptr;
    }
}

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
    : m_pConfig(std::move(pConfig))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    const int Type = pGameAction->type();
    if (Type == TGameActionOpenGetPremiumUrl::Type) {
        handleOpenGetPremiumUrlGameAction(std::dynamic_pointer_cast<TGameActionOpenGetPremiumUrl>(pGameAction));
    } else if (Type == TGameActionOpenSurveyUrl::Type) {
        handleOpenSurveyUrlGameAction(std::dynamic_pointer_cast<TGameActionOpenSurveyUrl>(pGameAction));
    } else if (Type == TGameActionOpenUrl::Type) {
        // A type number that does not match the object's class gives a null cast, and the action
        // is dropped.
        if (const auto pOpenUrl = std::dynamic_pointer_cast<TGameActionOpenUrl>(pGameAction)) {
            openWebPageLater(pOpenUrl->url(), this);
        }
    } else if (const char* Key = websiteKeyOfActionType(Type)) {
        openLater(QUrl(configuredAddress(QString::fromLatin1(Key)), QUrl::TolerantMode), this);
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<zarno::input::TGameActionOpenGetPremiumUrl> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The configured address ends in an open query value that the number completes.
    openLater(QUrl(configuredAddress(QStringLiteral("getPremiumUrl")) + QString::number(pGameAction->source()),
                  QUrl::TolerantMode),
        this);
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(
    std::shared_ptr<zarno::input::TGameActionOpenSurveyUrl> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The token comes from the server: encoded, it cannot add parameters or leave the query.
    const QString Token = QString::fromLatin1(QUrl::toPercentEncoding(pGameAction->token()));
    // Survey 42 with token "a&b" appends 42/lang-en?token=a%26b, so the configured address must
    // end where the number can follow directly.
    openLater(QUrl(configuredAddress(QStringLiteral("limesurveyUrl")) + QString::number(pGameAction->surveyId())
                      + QStringLiteral("/lang-en?token=") + Token,
                  QUrl::TolerantMode),
        this);
}

QString TOpenWebsiteGameActionHandler::configuredAddress(const QString& Key) const
{
    // Without a configuration the halvornUrl key yields an empty URL, which openLater drops; other
    // keys fall back to the product's home page.
    const QUrl Url = m_pConfig
        ? m_pConfig->getWebsiteUrl(Key)
        : (Key == QLatin1String("halvornUrl") ? QUrl() : QUrl(zarno::config::TZarnoConfig::ProductHomePage));
    // Callers append to this text or parse it again, so its escapes have to survive the
    // conversion.
    return Url.toString(QUrl::FullyEncoded);
}

bool TOpenWebsiteGameActionHandler::openWebPageLater(const QString& Address, QObject* pContext)
{
    // Only web pages may be opened, never a local file, a share or a program behind a custom scheme.
    const QUrl Url(Address, QUrl::TolerantMode);
    // An address without a scheme has an empty one here and is refused as well.
    const QString Scheme = Url.scheme().toLower();
    if (Scheme != QLatin1String("http") && Scheme != QLatin1String("https")) {
        // Logging the length alone keeps the refused text out of the log.
        qCWarning(lcInput) << "Not opening an address that is no web page; its length:" << Address.size();
        return false;
    }
    openLater(Url, pContext);
    return true;
}

void TOpenWebsiteGameActionHandler::openLater(const QUrl& Url, QObject* pContext)
{
    if (Url.isEmpty() || pContext == nullptr) {
        return;
    }
    // The lambda holds its own copy because the caller's URL may be gone when the timer fires; Qt
    // drops the call if pContext is destroyed first.
    QTimer::singleShot(0, pContext, [Url]() { QDesktopServices::openUrl(Url); });
}

} // namespace zarno::input
