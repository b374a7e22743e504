#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"

#include "protobuf/gameclient_features_metatypes.h"

namespace zarno::cyclopedia {

TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler() = default;

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

void TCyclopediaProtocolMessageHandler::requestPartyHuntReset()
{
    zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(zarno::protobuf::protocol::PARTY_HUNT_ACTION_RESET);
    Q_EMIT sendPartyHuntAnalyser(Message);
}

void TCyclopediaProtocolMessageHandler::requestPartyHuntLootTypeChange(int LootType)
{
    zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(zarno::protobuf::protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    Message.set_price_mode(LootType == 1 ? zarno::protobuf::protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES
                                         : zarno::protobuf::protocol::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    Q_EMIT sendPartyHuntAnalyser(Message);
}

} // namespace zarno::cyclopedia

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TCyclopediaProtocolMessageHandler.cpp"
