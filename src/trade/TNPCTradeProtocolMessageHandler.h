#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace zarno::appearances

namespace zarno::trade {

class TNPCTradeStorage;

// The trade with a non-player character as the server reports it: offers, the player's goods and the quest-flag
// balance go to the storage, the start and end of a trade open and close the widget; the only builder of the
// trade's own messages (close, look, inspect, buy, sell).
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The factory makes the offered objects (empty without one); the clock starts their animations.
    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TNPCTradeProtocolMessageHandler() override;

    // Ends the trade with the server and forgets the trader's offers.
    virtual void closeNPCTrade();
    // Each does nothing without an object.
    virtual void lookNPCTrade(const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject);
    virtual void inspectObject(const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject);
    virtual void buyObject(const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject,
        quint16 Amount, bool IgnoreCapacity, bool BuyWithBackpacks);
    virtual void sellObject(const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject,
        quint16 Amount, bool KeepEquipped);

Q_SIGNALS:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(zarno::protobuf::protocol::GameclientMessageCloseNPCTrade CloseNPCTradeMessage);
    void sendLookNPCTrade(zarno::protobuf::protocol::GameclientMessageLookNPCTrade LookNPCTradeMessage);
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void sendBuyObject(zarno::protobuf::protocol::GameclientMessageBuyObject BuyObjectMessage);
    void sendSellObject(zarno::protobuf::protocol::GameclientMessageSellObject SellObjectMessage);

public Q_SLOTS:
    // Stores the trader, decides the currency (a currency object of the gold coin's type is gold) and opens the
    // widget.
    virtual void handleNPCOfferMessage(zarno::protobuf::protocol::GameserverMessageNPCOffer NPCOfferMessage);
    // A type listed twice keeps its last count.
    virtual void handlePlayerGoodsMessage(zarno::protobuf::protocol::GameserverMessagePlayerGoods PlayerGoods);
    // Only the quest-flag currency's balance concerns the trade.
    virtual void handleResourceBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage);
    // Forgets the offers (goods, currency and balance stay) and closes the widget.
    virtual void handleCloseNPCTradeMessage(
        zarno::protobuf::protocol::GameserverMessageCloseNPCTrade CloseNPCTradeMessage);
    // Closes the widget only; the server ends the trade itself.
    virtual void handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead DeadMessage);

private:
    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::trade
