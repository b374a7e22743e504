/*
 * Translates between the trade messages of the server and the local trade storage. Incoming offers
 * are turned into appearance instances, stored and, for the own offer, followed by a request to
 * open the widget. The player's answers go the other way as signals that carry a client message.
 * An object is named by its side and its place in the offer, so the order and number of the stored
 * objects must match the message.
 */
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "shared/platform/IClockService.h"
#include "trade/TPlayerTradeStorage.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::trade {

namespace {

zarno::protobuf::protocol::ETradeSide protocolTradeSideOf(ETradeSide Side)
{
    switch (Side) {
    case ETradeSide::OWN_OFFER:
        return zarno::protobuf::protocol::TRADE_SIDE_OWN_OFFER;
    case ETradeSide::COUNTER_OFFER:
        return zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER;
    }
    // Reached only by a value outside the two cases, for example one cast from an integer.
    throw std::runtime_error("unhandled enum value");
}

} // namespace

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    Q_EMIT sendAcceptTrade(zarno::protobuf::protocol::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    // The storage is emptied after the signal and announces nothing itself; no request to close
    // the widget is made here.
    Q_EMIT sendRejectTrade(zarno::protobuf::protocol::GameclientMessageRejectTrade());
    if (m_pPlayerTradeStorage) {
        m_pPlayerTradeStorage->clear();
    }
}

void TPlayerTradeProtocolMessageHandler::lookTrade(int SlotIndex, ETradeSide Side)
{
    // Converted first, so that an unknown side throws before a message is built or sent.
    const auto ProtocolSide = protocolTradeSideOf(Side);
    zarno::protobuf::protocol::GameclientMessageLookTrade Message;
    Message.set_trade_side(ProtocolSide);
    // A negative index is raised to 0; cast directly, -1 would become 4294967295.
    Message.set_index(static_cast<quint32>(std::max(SlotIndex, 0)));
    Q_EMIT sendLookTrade(Message);
}

void TPlayerTradeProtocolMessageHandler::inspectObject(int SlotIndex, ETradeSide Side)
{
    const auto ProtocolSide = protocolTradeSideOf(Side);
    zarno::protobuf::protocol::GameclientMessageInspectObject Message;
    // An inspection also names the place of the object, which a look does not; side and index
    // follow the same rules as in lookTrade.
    Message.set_location(zarno::protobuf::protocol::LOCATION_IDENTIFIER_SAFE_TRADE);
    Message.set_trade_side(ProtocolSide);
    Message.set_index(static_cast<quint32>(std::max(SlotIndex, 0)));
    Q_EMIT sendInspectObject(Message);
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(
    zarno::protobuf::protocol::GameserverMessageOwnOffer OwnOfferMessage)
{
    if (m_pPlayerTradeStorage) {
        m_pPlayerTradeStorage->setOwnOffer(
            QString::fromStdString(OwnOfferMessage.character_name()), offeredObjects(OwnOfferMessage));
    }
    // Requested after the storage is filled, so a widget that opens at once finds the new offer.
    // The request goes out even without a storage.
    Q_EMIT requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(
    zarno::protobuf::protocol::GameserverMessageCounterOffer CounterOfferMessage)
{
    // A counter offer makes no request for the widget; listeners learn of it through the storage's
    // own signal.
    if (m_pPlayerTradeStorage) {
        m_pPlayerTradeStorage->setCounterOffer(
            QString::fromStdString(CounterOfferMessage.character_name()), offeredObjects(CounterOfferMessage));
    }
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(
    zarno::protobuf::protocol::GameserverMessageCloseTrade /*CloseTradeMessage*/)
{
    // The request goes out before the storage is emptied, so directly connected receivers can
    // still read the trade.
    Q_EMIT requestClosePlayerTradeWidget();
    if (m_pPlayerTradeStorage) {
        m_pPlayerTradeStorage->clear();
    }
}

// Serves both offer messages, which need only share the objects field. The definition can stay in
// the source file because it is used nowhere else.
template <typename TOfferMessage>
std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>>
TPlayerTradeProtocolMessageHandler::offeredObjects(const TOfferMessage& Message) const
{
    // Each object keeps its place, which is the slot index that looks and inspections name.
    std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Objects;
    Objects.reserve(static_cast<size_t>(Message.objects_size()));
    zarno::appearances::TAnimationInfo AnimationInfo;
    // One timestamp is taken for the whole offer, so its animations share a start; without a clock
    // it is 0.
    AnimationInfo.startTimestamp = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    for (const auto& Record : Message.objects()) {
        // Without a factory an empty pointer is added instead of skipping the record: three
        // records give three entries, and index 2 still names the third object.
        Objects.push_back(m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->createFromRecord(
                              Record, zarno::worldmap::TWorldMapCoordinate(0, 0, 0), AnimationInfo)
                                                       : nullptr);
    }
    return Objects;
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerTradeProtocolMessageHandler.cpp"
