/*
 * Unpacks the server's buddy messages and passes their contents to TVipStorage, one storage call
 * per message. The storage then emits the change signals; nothing is kept here. Strings become
 * QString, and identifiers and icons are narrowed to the eight-bit types the storage uses.
 */
#include "creatures/TVipProtocolMessageHandler.h"

#include "creatures/TVipStorage.h"
#include "protocol/ProtocolEnumConverters.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"

namespace zarno::creatures {

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(zarno::protobuf::protocol::GameserverMessageBuddyData BuddyDataMessage)
{
    // A reference into the message, which was passed by value and so lives until the slot returns.
    const auto& Buddy = BuddyDataMessage.buddy();
    // Converted first, so that an unknown state leaves the list untouched.
    const EVipState State = zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::EBuddyStatus>(
        zarno::protobuf::protocol::rawEnumValue(Buddy, Buddy.has_status(), Buddy.status(), Buddy.kStatusFieldNumber)));
    // The storage keys groups by eight bits, so each identifier is narrowed to match: 7 stays 7.
    std::vector<uint8_t> GroupIDs;
    GroupIDs.reserve(size_t(Buddy.group_ids_size()));
    for (const quint32 GroupID : Buddy.group_ids())
        GroupIDs.push_back(uint8_t(GroupID));
    // The storage checks the icon range, so an icon of 12 is stored as 0. This path announces no
    // login, even for an entry that arrives online.
    m_pVipStorage->addOrUpdateVip(Buddy.character_id(), QString::fromStdString(Buddy.name()),
        QString::fromStdString(Buddy.description()), quint8(Buddy.icon_id()), Buddy.notify_at_login(), State, GroupIDs);
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    zarno::protobuf::protocol::GameserverMessageBuddyStatusChange BuddyStatusChangeMessage)
{
    // The state is converted while the arguments are evaluated, so an exception leaves before
    // setVipState runs. That method ignores characters not on the list, and it is the one that
    // announces logins.
    const auto& Buddy = BuddyStatusChangeMessage.buddy();
    m_pVipStorage->setVipState(Buddy.character_id(),
        zarno::protocol::fromProtobuf(
            static_cast<zarno::protobuf::protocol::EBuddyStatus>(zarno::protobuf::protocol::rawEnumValue(
                Buddy, Buddy.has_status(), Buddy.status(), Buddy.kStatusFieldNumber))));
}

void TVipProtocolMessageHandler::handleBuddyGroupData(
    zarno::protobuf::protocol::GameserverMessageBuddyGroupData BuddyGroupData)
{
    // The message holds the complete set, not a difference: a group missing from it disappears,
    // and an empty message clears them all.
    std::vector<TVipGroupEntry> Groups;
    Groups.reserve(size_t(BuddyGroupData.groups_size()));
    for (const auto& GroupInfo : BuddyGroupData.groups())
        Groups.push_back(TVipGroupEntry {
            uint8_t(GroupInfo.group_id()), QString::fromStdString(GroupInfo.name()), GroupInfo.editable() });
    m_pVipStorage->setGroups(Groups, qint32(BuddyGroupData.remaining_groups()));
}

} // namespace zarno::creatures

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TVipProtocolMessageHandler.cpp"
