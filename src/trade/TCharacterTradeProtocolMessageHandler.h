#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::trade {

class TCharacterTradeStorage;
struct TCharacterAuctionConfigurationData;

// Fills the character trade storage from the server's configuration messages and sends the auction
// dialog's requests.
class TCharacterTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage);
    ~TCharacterTradeProtocolMessageHandler() override;

    void requestConditions();
    // Forgets the highlights first, so the dialog never mixes them with the coming ones.
    void requestConfigurationData();
    // Forgets the previous verdict first.
    void checkConfiguration(const TCharacterAuctionConfigurationData& Configuration);
    void confirmConfiguration(const TCharacterAuctionConfigurationData& Configuration);

Q_SIGNALS:
    void sendCharacterTradeConfigurationAction(
        zarno::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction Message);

public Q_SLOTS:
    void handleCharacterTradeConfigurationMessage(
        const zarno::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message);

private:
    void sendAction(int Action, const TCharacterAuctionConfigurationData* pConfiguration);

    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

} // namespace zarno::trade
