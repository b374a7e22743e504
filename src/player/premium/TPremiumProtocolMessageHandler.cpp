#include "player/premium/TPremiumProtocolMessageHandler.h"

#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_player_chat_metatypes.h"

namespace zarno::game {

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler()
{
    qRegisterMetaType<std::vector<zarno::game::EPremiumFeature>>();
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    zarno::protobuf::protocol::GameserverMessagePremiumTrigger Message)
{
    std::vector<EPremiumFeature> Features;
    Features.reserve(static_cast<std::size_t>(Message.features_size()));
    for (const int Trigger : Message.features()) {
        Features.push_back(convertPremiumFeature(Trigger));
    }
    // A feature the record does not declare is kept among its unknown fields; the first of them is refused.
    for (const int Undeclared : zarno::protobuf::protocol::undeclaredEnumValues(
             Message, zarno::protobuf::protocol::GameserverMessagePremiumTrigger::kFeaturesFieldNumber)) {
        convertPremiumFeature(Undeclared);
    }
    Q_EMIT newPremiumFeatureList(Features);
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataBasic Message)
{
    if (m_pPremiumTimeStorage) {
        m_pPremiumTimeStorage->setPremiumTime(Message.premium(), Message.premium_until());
    }
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPremiumProtocolMessageHandler.cpp"
