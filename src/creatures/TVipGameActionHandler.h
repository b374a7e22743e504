/*
 * Declares the QObject between the game actions and the sending of client messages: slots take
 * actions in, signals hand finished messages out. handleGameAction is the general entry and passes
 * each known action to the slot for its class. The storage is shared with the other users of the
 * VIP list.
 */
#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
// Forward declarations are enough for shared_ptr parameters; the casts in the source file need the
// full classes.
class IGameAction;
class TGameActionAddNewVip;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVip;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipDataUpdate;
class TGameActionRequestVipGroupUpdate;
} // namespace zarno::input

namespace zarno::protobuf::protocol {
// A signal may be declared with incomplete by-value parameters, but code that emits or connects it
// must include the protobuf headers.
class GameclientMessageAddBuddy;
class GameclientMessageBuddyGroup;
class GameclientMessageEditBuddy;
class GameclientMessageRemoveBuddy;
} // namespace zarno::protobuf::protocol

namespace zarno::creatures {

class TVipStorage;

// Turns the VIP widget's and dialogs' game actions into client messages. A removal and an edit change the list at
// once; group changes wait for the server's new group message.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage);
    ~TVipGameActionHandler() override;

Q_SIGNALS:
    void sendAddBuddy(zarno::protobuf::protocol::GameclientMessageAddBuddy AddBuddyMessage);
    void sendRemoveBuddy(zarno::protobuf::protocol::GameclientMessageRemoveBuddy RemoveBuddyMessage);
    void sendEditBuddy(zarno::protobuf::protocol::GameclientMessageEditBuddy EditBuddyMessage);
    // Emitted for adding, removing and renaming alike; the receiver tells them apart by the part
    // that is set.
    void sendBuddyGroup(zarno::protobuf::protocol::GameclientMessageBuddyGroup BuddyGroupMessage);

public Q_SLOTS:
    // Accepts null and foreign action types and ignores both.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleAddNewVipGameAction(std::shared_ptr<zarno::input::TGameActionAddNewVip> pGameAction);
    void handleRemoveVipGameAction(std::shared_ptr<zarno::input::TGameActionRemoveVip> pGameAction);
    void handleRequestVipDataUpdateGameAction(
        std::shared_ptr<zarno::input::TGameActionRequestVipDataUpdate> pGameAction);
    void handleAddNewVipGroupGameAction(std::shared_ptr<zarno::input::TGameActionAddNewVipGroup> pGameAction);
    void handleRemoveVipGroupGameAction(std::shared_ptr<zarno::input::TGameActionRemoveVipGroup> pGameAction);
    void handleRequestVipGroupUpdateGameAction(
        std::shared_ptr<zarno::input::TGameActionRequestVipGroupUpdate> pGameAction);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace zarno::creatures
