/*
 * Translates between protocol messages and the news classes. Outgoing read marks become a message
 * handed on by signal, while incoming messages either pass a login value to the storage or
 * announce news of a type. The storage is optional, and what it holds decides whether a special
 * type is announced.
 */
#include "news/TNewsProtocolMessageHandler.h"

#include "news/TNewsStorage.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/gameserver_session_metatypes.h"

#include <utility>

namespace zarno::news {

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler()
{
    // Queued connections need these types registered under the names used in the signals.
    qRegisterMetaType<zarno::news::ENewsType>("zarno::news::ENewsType");
    qRegisterMetaType<zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead>(
        "zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead");
}

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage)
{
    m_pNewsStorage = std::move(pNewsStorage);
}

void TNewsProtocolMessageHandler::markGameNewsAsRead(TNewsEntryID NewsEntryID, bool NewsSelectedActively)
{
    zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead Message;
    Message.set_news_id(NewsEntryID);
    Message.set_selected_actively(NewsSelectedActively);
    Q_EMIT sendMarkGameNewsAsRead(Message);
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage)
{
    // Without a storage the value is dropped and not kept for later, so the storage has to be
    // attached before the login message arrives.
    if (m_pNewsStorage) {
        m_pNewsStorage->setLoginNewsValue(LoginSuccessMessage.news_parameter());
    }
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    zarno::protobuf::protocol::GameserverMessageShowGameNews ShowGameNewsMessage)
{
    // The number is taken over unchanged, so the values of ENewsType must agree with those the
    // protocol sends.
    const auto Type = static_cast<ENewsType>(ShowGameNewsMessage.news_type());
    const bool NotificationOnly = ShowGameNewsMessage.notification_only();
    // News of a special kind are only announced when the client holds such an entry; without a storage it holds none.
    if (Type != Regular && (!m_pNewsStorage || m_pNewsStorage->findEntryOfType(Type) == nullptr)) {
        return;
    }
    // Regular news get here even when the storage is empty or absent; any other type needs a
    // matching entry first.
    Q_EMIT showGameNewsMessage(Type, NotificationOnly);
}

} // namespace zarno::news

#include "moc_TNewsProtocolMessageHandler.cpp"
