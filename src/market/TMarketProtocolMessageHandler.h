#pragma once

#include "market/TMarketItemKey.h"
#include "market/TMarketOfferCreation.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::market {

class TMarketStorage;

// The identity of an offer as the cancel and accept requests carry it.
struct TMarketOfferId
{
    quint32 terminationTimestamp = 0;
    qint32 terminationTimestampUniqueIdentifier = 0;
};

// Turns the market's server messages into updates of the market storage and requests to the market dialog, and
// builds the market's client messages for the dialog and the market game actions.
class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pStorage);
    ~TMarketProtocolMessageHandler() override;

    // Nothing is sent for type 0.
    virtual void requestBrowseItem(const TMarketItemKey& Key);
    virtual void requestBrowseOwnOffers();
    virtual void requestBrowseHistory();
    virtual void requestLeaveMarket();
    virtual void requestCancelOffer(const TMarketOfferId& OfferId);
    virtual void requestAcceptOffer(const TMarketOfferId& OfferId, quint32 Amount);
    virtual void requestCreateOffer(const TMarketOfferCreation& Offer);

public Q_SLOTS:
    virtual void handleMarketEnterMessage(zarno::protobuf::protocol::GameserverMessageMarketEnter MarketEnterMessage);
    virtual void handleMarketDetailMessage(
        zarno::protobuf::protocol::GameserverMessageMarketDetail MarketDetailMessage);
    virtual void handleMarketLeaveMessage(zarno::protobuf::protocol::GameserverMessageMarketLeave MarketLeaveMessage);
    // Throws std::runtime_error "unhandled enum value" for an offer state the market does not know; the storage
    // then keeps what it had.
    virtual void handleMarketBrowseMessage(
        zarno::protobuf::protocol::GameserverMessageMarketBrowse MarketBrowseMessage);
    virtual void handleMessageMessage(zarno::protobuf::protocol::GameserverMessageMessage MessageMessage);

Q_SIGNALS:
    void sendMarketBrowse(zarno::protobuf::protocol::GameclientMessageMarketBrowse MarketBrowseMessage);
    void sendMarketLeave(zarno::protobuf::protocol::GameclientMessageMarketLeave MarketLeaveMessage);
    void sendMarketCancel(zarno::protobuf::protocol::GameclientMessageMarketCancel MarketCancelMessage);
    void sendMarketAccept(zarno::protobuf::protocol::GameclientMessageMarketAccept MarketAcceptMessage);
    void sendMarketCreate(zarno::protobuf::protocol::GameclientMessageMarketCreate MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(QString Message);

private:
    std::shared_ptr<TMarketStorage> m_pStorage;
    // The market was closed (by the player or the server) and nothing has been asked since: answers that still
    // arrive were asked for in the visit that ended.
    bool m_MarketLeft = false;
};

} // namespace zarno::market
