#pragma once

#include "protobuf/ProtocolForward.h"
#include "trade/ECharacterTradeConfigurationAction.h"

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
    // Empties both item lists and the textual highlights first, announcing each, so the dialog never mixes them
    // with the coming ones.
    void requestConfigurationData();
    // Empties the previous verdict first and announces it: the dialog never shows a stale summary.
    void requestCheckConfiguration(const TCharacterAuctionConfigurationData& Configuration);
    void requestConfirmConfiguration(const TCharacterAuctionConfigurationData& Configuration);

Q_SIGNALS:
    void sendCharacterTradeConfigurationAction(
        zarno::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction Message);

public Q_SLOTS:
    // A data type outside 0 to 4, or a textual highlight kind outside 0 to 14, raises std::runtime_error
    // "unhandled enum value" before the storage changes.
    void handleCharacterTradeConfigurationMessage(
        const zarno::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message);

private:
    void sendAction(
        ECharacterTradeConfigurationAction Action, const TCharacterAuctionConfigurationData* pConfiguration);

    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

} // namespace zarno::trade
