#pragma once

#include "news/ENewsType.h"
#include "news/TNewsEntry.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::news {

class TNewsStorage;

// The game server's side of the news: it points the player to news of a kind, and learns which entry was read.
class TNewsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNewsProtocolMessageHandler();
    ~TNewsProtocolMessageHandler() override;

    // Attached by the news dialog; without one, only regular news are passed on.
    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage);
    virtual void markGameNewsAsRead(zarno::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);

Q_SIGNALS:
    void sendMarkGameNewsAsRead(
        zarno::protobuf::protocol::GameclientMessageMarkGameNewsAsRead MarkGameNewsAsReadMessage);
    void showGameNewsMessage(zarno::news::ENewsType NewsType, bool NotificationOnly);

public Q_SLOTS:
    virtual void handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage);
    void handleShowGameNewsMessage(zarno::protobuf::protocol::GameserverMessageShowGameNews ShowGameNewsMessage);

private:
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
};

} // namespace zarno::news
