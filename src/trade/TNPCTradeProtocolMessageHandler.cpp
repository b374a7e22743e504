/*
 * Connects the messages of an NPC trade with the trade storage and the widget. Server messages
 * arrive in the slots, which convert them to plain values, store them and, when a trade starts or
 * ends, emit a signal to open or close the widget. The player's actions go the other way: each
 * method builds one message and emits it, and those about an object share one helper that
 * identifies it. The storage is updated before the widget is signalled, and a missing storage
 * skips the storing but not the signals.
 */
#include "trade/TNPCTradeProtocolMessageHandler.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"
#include "trade/TNPCTradeStorage.h"

#include <map>
#include <vector>

namespace zarno::trade {

namespace {

// The object as the server knows an offer: its type and, always present, its liquid or its stack count.
void fillNPCTradeObjectIdentifier(const zarno::appearances::TObjectAppearanceInstance& Object,
    zarno::protobuf::protocol::ObjectIdentifier& Identifier)
{
    // The meaning of the subtype depends on the type's flags. Liquids are tested first, so a type
    // that is both liquid and cumulative sends its liquid, not its count. The subtype stays 0 for
    // other types, and also when the instance is not of the class its flags suggest.
    const auto& Type = Object.appearanceType();
    Identifier.set_type_id(Type.id);
    quint32 Subtype = 0;
    if (Type.liquidPool || Type.liquidContainer) {
        if (const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(&Object)) {
            Subtype = static_cast<quint32>(pLiquid->liquidType());
        }
    } else if (Type.cumulative) {
        if (const auto* pStack = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(&Object)) {
            Subtype = pStack->count();
        }
    }
    Identifier.set_subtype(Subtype);
}

} // namespace

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pNPCTradeStorage(std::move(pNPCTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    // The server is told first, then the local trader is reset to the unknown name without offers.
    // No close signal for the widget is emitted here, unlike when the server ends the trade.
    Q_EMIT sendCloseNPCTrade(zarno::protobuf::protocol::GameclientMessageCloseNPCTrade());
    if (m_pNPCTradeStorage) {
        m_pNPCTradeStorage->setTrader(qtTrId("dummy_unknown"), {});
    }
}

void TNPCTradeProtocolMessageHandler::lookNPCTrade(
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject)
{
    // The helper below takes a reference, so a null pointer has to be turned away before it is
    // dereferenced.
    if (!pObject) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageLookNPCTrade Message;
    fillNPCTradeObjectIdentifier(*pObject, *Message.mutable_object());
    Q_EMIT sendLookNPCTrade(Message);
}

void TNPCTradeProtocolMessageHandler::inspectObject(
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject)
{
    if (!pObject) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageInspectObject Message;
    // The location marks the object as one from the NPC trade; type and subtype then identify it,
    // and no position is sent.
    Message.set_location(zarno::protobuf::protocol::LOCATION_IDENTIFIER_NPCTRADE);
    fillNPCTradeObjectIdentifier(*pObject, *Message.mutable_object());
    Q_EMIT sendInspectObject(Message);
}

void TNPCTradeProtocolMessageHandler::buyObject(
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject, quint16 Amount,
    bool IgnoreCapacity, bool BuyWithBackpacks)
{
    if (!pObject) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageBuyObject Message;
    fillNPCTradeObjectIdentifier(*pObject, *Message.mutable_object());
    // The amount goes out as given, with no limit applied and no look at the stored offers; a
    // caller that wants a bound must apply it beforehand.
    Message.set_amount(Amount);
    Message.set_ignore_capacity(IgnoreCapacity);
    Message.set_buy_in_backpacks(BuyWithBackpacks);
    Q_EMIT sendBuyObject(Message);
}

void TNPCTradeProtocolMessageHandler::sellObject(
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject, quint16 Amount, bool KeepEquipped)
{
    if (!pObject) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageSellObject Message;
    fillNPCTradeObjectIdentifier(*pObject, *Message.mutable_object());
    Message.set_amount(Amount);
    // The flag is only passed on; nothing here checks whether the object is equipped.
    Message.set_keep_equipped(KeepEquipped);
    Q_EMIT sendSellObject(Message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(
    zarno::protobuf::protocol::GameserverMessageNPCOffer NPCOfferMessage)
{
    zarno::appearances::TAnimationInfo AnimationInfo;
    // Read once before the loop, so all offers of a message share one animation start. Without a
    // clock the start is 0.
    AnimationInfo.startTimestamp = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    std::vector<TNPCTrade> Offers;
    Offers.reserve(static_cast<size_t>(NPCOfferMessage.offers_size()));
    for (const auto& Record : NPCOfferMessage.offers()) {
        TNPCTrade Offer;
        // Without a factory the offer keeps an empty object but still gets its name, weight and
        // prices, so the list has as many entries as the message.
        if (m_pAppearanceInstanceFactory) {
            Offer.object = m_pAppearanceInstanceFactory->createFromRecord(
                Record.object(), zarno::worldmap::TWorldMapCoordinate(0, 0, 0), AnimationInfo);
        }
        Offer.name = QString::fromStdString(Record.name());
        Offer.weight = Record.weight();
        Offer.sellPrice = Record.sell_price();
        Offer.buyPrice = Record.buy_price();
        Offers.push_back(std::move(Offer));
    }
    if (m_pNPCTradeStorage) {
        m_pNPCTradeStorage->setTrader(QString::fromStdString(NPCOfferMessage.npc_name()), Offers);
        // Starts out absent, which stands for gold, and stays so unless one of the branches below
        // applies.
        TNPCTradeCurrency Currency;
        const quint32 CurrencyTypeId = NPCOfferMessage.currency_type_id();
        // A type id takes precedence over a name. Id 0 with a name gives the quest-flag currency,
        // id 0 without one gives gold, the gold coin's id gives gold, and another id gives that
        // object type, even if a name came along. The comparison uses the id narrowed to 16 bits,
        // the same value that is stored.
        if (CurrencyTypeId != 0
            && static_cast<quint16>(CurrencyTypeId) != zarno::appearances::specialMeaningAppearanceIds.goldCoinId) {
            Currency = TObjectTypeCurrency { static_cast<quint16>(CurrencyTypeId) };
        } else if (CurrencyTypeId == 0 && !NPCOfferMessage.currency_name().empty()) {
            Currency = TQuestFlagCurrency { QString::fromStdString(NPCOfferMessage.currency_name()) };
        }
        // Set for gold too, so that a special currency of the previous trader does not carry over
        // to this one.
        m_pNPCTradeStorage->setCurrency(Currency);
    }
    // Comes last, so a widget opened by this signal finds trader, offers and currency already
    // stored.
    Q_EMIT requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerGoods PlayerGoods)
{
    std::map<quint16, quint16> Goods;
    for (const auto& Entry : PlayerGoods.goods()) {
        // Assignment, not addition: two entries of one type with counts 2 and 5 leave 5, not 7.
        Goods[static_cast<quint16>(Entry.type_id())] = static_cast<quint16>(Entry.count());
    }
    if (m_pNPCTradeStorage) {
        // The whole map is handed over, so a type the message does not list has no entry in it.
        m_pNPCTradeStorage->setPlayerGoods(Goods);
    }
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(
    zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage)
{
    // Balances of other resources arrive through this slot as well and are dropped here. The
    // amount is taken from the signed field, so it may be negative.
    if (ResourceBalanceMessage.resource_type()
            != zarno::protobuf::protocol::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT
        || !m_pNPCTradeStorage) {
        return;
    }
    m_pNPCTradeStorage->setQuestFlagCurrencyBalance(ResourceBalanceMessage.signed_amount());
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(
    zarno::protobuf::protocol::GameserverMessageCloseNPCTrade /*CloseNPCTradeMessage*/)
{
    if (m_pNPCTradeStorage) {
        // Same reset as in closeNPCTrade, done before the signal so that listeners no longer find
        // the old offers. No message goes back to the server.
        m_pNPCTradeStorage->setTrader(qtTrId("dummy_unknown"), {});
    }
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead /*DeadMessage*/)
{
    // The storage is not touched, so the last trader and offers remain there until another message
    // or closeNPCTrade replaces them.
    Q_EMIT requestCloseNPCTradeWidget();
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TNPCTradeProtocolMessageHandler.cpp"
