#pragma once

#include "protobuf/ProtocolForward.h"
#include "trade/ETradeSide.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::trade {

class TPlayerTradeStorage;

// Keeps the trade with another player in its storage as the server reports it and sends the player's answers; the
// widgets manager opens and closes the trade widget on its requests.
class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The factory makes the offered objects; without one their places stay empty. The clock starts their animations.
    explicit TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory = nullptr,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TPlayerTradeProtocolMessageHandler() override;

    std::shared_ptr<TPlayerTradeStorage> playerTradeStorage() const { return m_pPlayerTradeStorage; }

    virtual void acceptTrade();
    // The trade is over for the player at once: the storage empties without waiting for the server.
    virtual void rejectTrade();
    // Both look at or inspect the object at SlotIndex of a side; a side other than the own or the counter offer
    // raises std::runtime_error "unhandled enum value" and sends nothing.
    virtual void lookTrade(int SlotIndex, ETradeSide Side);
    virtual void inspectObject(int SlotIndex, ETradeSide Side);

Q_SIGNALS:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(zarno::protobuf::protocol::GameclientMessageLookTrade LookTradeMessage);
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void sendAcceptTrade(zarno::protobuf::protocol::GameclientMessageAcceptTrade AcceptTradeMessage);
    void sendRejectTrade(zarno::protobuf::protocol::GameclientMessageRejectTrade RejectTradeMessage);

public Q_SLOTS:
    // Every own offer asks for the widget again; a new own offer empties the partner's side.
    virtual void handleOwnOfferMessage(zarno::protobuf::protocol::GameserverMessageOwnOffer OwnOfferMessage);
    virtual void handleCounterOfferMessage(
        zarno::protobuf::protocol::GameserverMessageCounterOffer CounterOfferMessage);
    virtual void handleCloseTradeMessage(zarno::protobuf::protocol::GameserverMessageCloseTrade CloseTradeMessage);

private:
    template <typename TOfferMessage>
    std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> offeredObjects(
        const TOfferMessage& Message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::trade
