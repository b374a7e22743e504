#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::trade {

class TPlayerTradeStorage;

// Sends the player's answers to a trade with another player; the widgets manager opens and closes the trade
// widget on its requests.
class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage);
    ~TPlayerTradeProtocolMessageHandler() override;

    std::shared_ptr<TPlayerTradeStorage> playerTradeStorage() const { return m_pPlayerTradeStorage; }

    void acceptTrade();
    void rejectTrade();
    // Looks at the object at Index of the own offer (false) or of the counter offer (true).
    void lookAtTradeObject(int Index, bool CounterOffer);

Q_SIGNALS:
    void sendAcceptTrade(zarno::protobuf::protocol::GameclientMessageAcceptTrade Message);
    void sendRejectTrade(zarno::protobuf::protocol::GameclientMessageRejectTrade Message);
    void sendLookTrade(zarno::protobuf::protocol::GameclientMessageLookTrade Message);
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();

private:
    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
};

} // namespace zarno::trade
