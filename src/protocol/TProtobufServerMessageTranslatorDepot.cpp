// Channel events, object names, the inventory summary, managed containers, the stash and the depot search.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

bool TProtobufServerMessageTranslator::readDepotPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_CHANNELEVENT:
        readChannelEvent(addPayload<GameserverMessageChannelEvent>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OBJECTINFO:
        readObjectInfo(addPayload<GameserverMessageObjectInfo>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY:
        readPlayerInventory(addPayload<GameserverMessagePlayerInventory>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_UPDATE_MANAGED_CONTAINERS:
        readUpdateManagedContainers(addPayload<GameserverMessageUpdateManagedContainers>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_STASH:
        readStash(addPayload<GameserverMessageStash>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT:
        readDepotSearchResult(addPayload<GameserverMessageDepotSearchResult>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST:
        readDepotSearchDetailList(addPayload<GameserverMessageDepotSearchDetailList>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(AppearanceTypeUpgradeable& Type)
{
    const quint16 Id = m_pDeviceReader->readUInt16();
    Type.set_type_id(Id);
    // Only upgradeable types carry a tier on the wire.
    if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Upgradeable, Id)) {
        Type.set_upgrade_tier(m_pDeviceReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readChannelEvent(GameserverMessageChannelEvent& Message)
{
    Message.set_channel_id(m_pDeviceReader->readUInt16());
    Message.set_name(readString());
    setOrKeepEnum(Message, &GameserverMessageChannelEvent::set_event, EChannelEvent_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageChannelEvent::kEventFieldNumber);
}

void TProtobufServerMessageTranslator::readObjectInfo(GameserverMessageObjectInfo& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Info = *Message.add_objects();
        readObjectIdentifier(*Info.mutable_object());
        Info.set_name(readString());
    }
}

void TProtobufServerMessageTranslator::readPlayerInventory(GameserverMessagePlayerInventory& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Item = *Message.add_items();
        readObjectIdentifier(*Item.mutable_object());
        Item.set_count(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readUpdateManagedContainers(GameserverMessageUpdateManagedContainers& Message)
{
    Message.set_use_main_backpack_as_fallback(m_pDeviceReader->readBool());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Container = *Message.add_containers();
        setOrKeepEnum(Container, &ManagedContainerInfo::set_category, EObjectCategory_IsValid,
            m_pDeviceReader->readUInt8(), ManagedContainerInfo::kCategoryFieldNumber);
        Container.set_loot_container_id(m_pDeviceReader->readUInt16());
        Container.set_obtain_container_id(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readStash(GameserverMessageStash& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Item = *Message.add_stash_items();
        Item.set_type_id(m_pDeviceReader->readUInt16());
        Item.set_count(m_pDeviceReader->readUInt32());
    }
    Message.set_remaining_depot_stash_slots(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readDepotSearchResult(GameserverMessageDepotSearchResult& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Entry = *Message.add_objects();
        readAppearanceTypeUpgradeable(*Entry.mutable_object());
        Entry.set_count(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readDepotSearchDetailList(GameserverMessageDepotSearchDetailList& Message)
{
    readAppearanceTypeUpgradeable(*Message.mutable_object_type());
    Message.set_depot_count(m_pDeviceReader->readUInt32());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_depot_objects(), 0);
    }
    Message.set_inbox_count(m_pDeviceReader->readUInt32());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readObject(*Message.add_inbox_objects(), 0);
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Stash = *Message.add_stash_counts();
        Stash.set_type_id(m_pDeviceReader->readUInt16());
        Stash.set_count(m_pDeviceReader->readUInt32());
    }
}

} // namespace zarno::protocol
