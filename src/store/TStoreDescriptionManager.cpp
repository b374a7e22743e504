/*
 * Caches offer descriptions by offer identifier and expands the placeholders in them. A request
 * goes out through the session's store handler; the answer comes back later through that handler's
 * signal, is put into the hash and then announced. Callers therefore look a text up, request it if
 * absent and wait for the announcement.
 */
#include "store/TStoreDescriptionManager.h"

#include "sessioninterface/IGameSession.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <QRegularExpression>

#include <utility>

namespace zarno::store {

TStoreDescriptionManager::TStoreDescriptionManager() = default;

TStoreDescriptionManager::~TStoreDescriptionManager() = default;

void TStoreDescriptionManager::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Disconnected first, or answers from the previous handler would still arrive here.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(), &TStoreProtocolMessageHandler::storeOfferDescriptionReceived, this,
            &TStoreDescriptionManager::onOfferDescriptionReceived));
    }
}

void TStoreDescriptionManager::clearDescriptions()
{
    m_Descriptions.clear();
}

const TStoreOfferDescription* TStoreDescriptionManager::findDescription(TOfferID OfferID) const
{
    // The pointer leads into the hash, so it holds only until the next insert or clear.
    const auto Found = m_Descriptions.constFind(OfferID);
    return Found == m_Descriptions.constEnd() ? nullptr : &Found.value();
}

void TStoreDescriptionManager::requestDescription(TOfferID OfferID) const
{
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
        pHandler->requestOfferDescription(OfferID);
    }
}

void TStoreDescriptionManager::onOfferDescriptionReceived(TOfferID OfferID, TStoreOfferDescription Description)
{
    // Stored before the signal, so that a slot can already find the text; a later answer replaces
    // an earlier one.
    m_Descriptions.insert(OfferID, Description);
    Q_EMIT offerDescriptionLoaded(OfferID);
}

QString expandDescriptionPlaceholders(const QString& Description)
{
    // Group 2 includes the bar: {item|5} gives "item" and "|5", of which mid(1) leaves "5".
    static const QRegularExpression Placeholder(QStringLiteral("\\{(\\w+?)(\\|[^}]+)?\\}"));
    QString Text = Description;
    int Position = 0;
    QRegularExpressionMatch Match = Placeholder.match(Text, Position);
    while (Match.hasMatch()) {
        const QByteArray Key = QStringLiteral("store_description_placeholder_%1").arg(Match.captured(1)).toUtf8();
        QString Translation = qtTrId(Key.constData());
        // qtTrId returns the identifier itself when no translation exists. The search then goes on
        // behind the placeholder, or the same match would come up forever.
        if (Translation == QString::fromUtf8(Key)) {
            Position = Match.capturedEnd(0);
        } else {
            if (Match.capturedStart(2) >= 0) {
                // The argument comes from the server inside rich text: it must not add markup of its own.
                Translation = Translation.arg(Match.captured(2).mid(1).toHtmlEscaped());
            }
            Text.replace(Match.capturedStart(0), Match.capturedLength(0), Translation);
            Position = Match.capturedStart(0) + Translation.size();
        }
        Match = Placeholder.match(Text, Position);
    }
    // Done last, so that line breaks from translations and arguments are converted too.
    Text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return Text;
}

} // namespace zarno::store
