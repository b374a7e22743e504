#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::cyclopedia {

// Sends the cyclopedia's requests to the server; for now the party hunt analyser's.
class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TCyclopediaProtocolMessageHandler();
    ~TCyclopediaProtocolMessageHandler() override;

    void requestPartyHuntReset();
    // 0 market prices, 1 the leader's prices.
    void requestPartyHuntLootTypeChange(int LootType);

Q_SIGNALS:
    void sendPartyHuntAnalyser(zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser Message);
};

} // namespace zarno::cyclopedia
