/*
 * Turns game actions into protobuf client messages. handleGameAction picks a handler by the
 * action's type number, and the handler fills one message and emits it through a signal. Removing
 * or editing an entry also changes the shared TVipStorage before the message goes out, so the list
 * does not wait for a server answer. Adding an entry and the group actions leave the storage as it
 * is.
 */
#include "creatures/TVipGameActionHandler.h"

#include "creatures/EmptyVipEntry.h"
#include "creatures/TVipStorage.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/social/TGameActionAddNewVipGroup.h"
#include "gameactions/actions/social/TGameActionRemoveVip.h"
#include "gameactions/actions/social/TGameActionRemoveVipGroup.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "gameactions/actions/social/TGameActionRequestVipGroupUpdate.h"

#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_chat_market.pb.h"

namespace zarno::creatures {

namespace {

// Yields null when the object is not of the class its type number announces, which is why each
// handler starts with a null check. The result shares ownership with the original pointer.
template <typename TAction>
std::shared_ptr<TAction> vipHandlerCast(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

} // namespace

// The storage must not be null: removing, editing and group removal dereference it without a test.
TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace zarno::input;
    // Types without a case are ignored, so the handler can be connected to a source that also
    // carries actions meant for others. A new VIP action needs a case here as well as its own
    // slot.
    switch (pGameAction->type()) {
    case TGameActionAddNewVip::Type:
        handleAddNewVipGameAction(vipHandlerCast<TGameActionAddNewVip>(pGameAction));
        break;
    case TGameActionRemoveVip::Type:
        handleRemoveVipGameAction(vipHandlerCast<TGameActionRemoveVip>(pGameAction));
        break;
    case TGameActionRequestVipDataUpdate::Type:
        handleRequestVipDataUpdateGameAction(vipHandlerCast<TGameActionRequestVipDataUpdate>(pGameAction));
        break;
    case TGameActionAddNewVipGroup::Type:
        handleAddNewVipGroupGameAction(vipHandlerCast<TGameActionAddNewVipGroup>(pGameAction));
        break;
    case TGameActionRemoveVipGroup::Type:
        handleRemoveVipGroupGameAction(vipHandlerCast<TGameActionRemoveVipGroup>(pGameAction));
        break;
    case TGameActionRequestVipGroupUpdate::Type:
        handleRequestVipGroupUpdateGameAction(vipHandlerCast<TGameActionRequestVipGroupUpdate>(pGameAction));
        break;
    default:
        break;
    }
}

void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<zarno::input::TGameActionAddNewVip> pGameAction)
{
    // Null arrives after a failed cast, or from a direct call, since the handlers are public
    // slots.
    if (!pGameAction)
        return;
    // Nothing is stored yet: the list is keyed by character identifier, and only a name is at hand
    // here.
    zarno::protobuf::protocol::GameclientMessageAddBuddy Message;
    Message.set_name(pGameAction->name().toStdString());
    Q_EMIT sendAddBuddy(Message);
}

void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<zarno::input::TGameActionRemoveVip> pGameAction)
{
    if (!pGameAction)
        return;
    // A copy, not a reference: its identifier is still needed for the message after removeVip has
    // erased the entry.
    const TVipData VipData = m_pVipStorage->getVipDataByName(pGameAction->name());
    // An unknown name ends here, with neither a signal from the storage nor a message to the
    // server.
    if (isEmptyVipEntry(VipData))
        return;
    // The widget loses the row at once; the server is told afterwards.
    m_pVipStorage->removeVip(VipData.CharacterID);
    zarno::protobuf::protocol::GameclientMessageRemoveBuddy Message;
    Message.set_character_id(VipData.CharacterID);
    Q_EMIT sendRemoveBuddy(Message);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<zarno::input::TGameActionRequestVipDataUpdate> pGameAction)
{
    if (!pGameAction)
        return;
    // A modifiable copy, because setVipData replaces the whole stored record, state included. If
    // the dialog's record says Offline while the stored one says Online, the lines below restore
    // Online, so an edit does not make the row appear offline.
    TVipData Edited = pGameAction->vipData();
    // The dialog knows nothing of the online state: the stored one stays.
    const TVipData Stored = m_pVipStorage->getVipData(Edited.CharacterID);
    // Without a stored entry there is no state to take over; the edited record keeps its own and
    // setVipData inserts it.
    if (!isEmptyVipEntry(Stored))
        Edited.State = Stored.State;
    m_pVipStorage->setVipData(Edited);

    // Name and state are left out of the message; the identifier alone tells which entry is meant.
    zarno::protobuf::protocol::GameclientMessageEditBuddy Message;
    auto* pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(Edited.CharacterID);
    pBuddy->set_description(Edited.Description.toStdString());
    pBuddy->set_icon_id(Edited.IconID);
    pBuddy->set_notify_at_login(Edited.NotifyLogin);
    // Keeps the order of the vector; an entry in no group sends an empty list.
    for (const uint8_t GroupID : Edited.GroupIDs)
        pBuddy->add_group_ids(GroupID);
    Q_EMIT sendEditBuddy(Message);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(
    std::shared_ptr<zarno::input::TGameActionAddNewVipGroup> pGameAction)
{
    if (!pGameAction)
        return;
    // One message type serves adding, removing and renaming groups. Calling mutable_add() sets
    // that part of the message and so marks it as an addition.
    zarno::protobuf::protocol::GameclientMessageBuddyGroup Message;
    Message.mutable_add()->set_name(pGameAction->groupName().toStdString());
    Q_EMIT sendBuddyGroup(Message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(
    std::shared_ptr<zarno::input::TGameActionRemoveVipGroup> pGameAction)
{
    if (!pGameAction)
        return;
    // An unknown name removes the no-group value, 255; the server ignores it.
    const TVipGroupEntry Group = m_pVipStorage->getGroupByName(pGameAction->groupName());
    // The group stays in the storage until setGroups replaces the list. If groups 3 and 5 share
    // the name, the lookup answers 3, so 3 is the one sent.
    zarno::protobuf::protocol::GameclientMessageBuddyGroup Message;
    Message.mutable_remove()->set_group_id(Group.GroupID);
    Q_EMIT sendBuddyGroup(Message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<zarno::input::TGameActionRequestVipGroupUpdate> pGameAction)
{
    if (!pGameAction)
        return;
    // The group is identified by its number, so the new name can be sent without looking up the
    // old one in the storage.
    zarno::protobuf::protocol::GameclientMessageBuddyGroup Message;
    auto* pEdit = Message.mutable_edit();
    pEdit->set_group_id(quint32(pGameAction->groupId()));
    pEdit->set_name(pGameAction->groupName().toStdString());
    Q_EMIT sendBuddyGroup(Message);
}

} // namespace zarno::creatures

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TVipGameActionHandler.cpp"
