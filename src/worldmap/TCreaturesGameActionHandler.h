/*
 * Declares the handler that stands between the player's creature orders and the outgoing messages.
 * Actions come in through handleGameAction, which calls one of the specific methods; these leave
 * their results in the creature storage and in the signals. The handler has no return values or
 * error reports, so a caller cannot tell an order that was carried out from one that was dropped.
 * All state beyond the four shared services lives in the creature storage.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class TGameActionAddGUITutorialMarker;
class TGameActionCreature;
class TGameActionCreatureWithName;
class TGameActionSetSharedExperience;
class TGameActionStartTalkingToNPC;
class TGameActionUseOnTarget;
class TGameActionUseOnYourself;
} // namespace zarno::input
namespace zarno::protobuf::protocol {
// A declaration is enough for the signals below, although they take the messages by value. Code
// that emits one or receives it by value must include the full definition.
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageGreet;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToParty;
class GameclientMessageJoinAggression;
class GameclientMessageJoinParty;
class GameclientMessageLeaveParty;
class GameclientMessageLookAtCreature;
class GameclientMessagePassLeadership;
class GameclientMessageRevokeInvitation;
class GameclientMessageShareExperience;
} // namespace zarno::protobuf::protocol
namespace zarno::shared {
class TZarnoClipboardHelper;
}
namespace zarno::worldmap {
class TWorldMapRenderProvider;
}

namespace zarno::creatures {

class TCreatureStorage;

// The player's orders about creatures: attack, follow, look, inspect, highlight, copy the name, the party, greeting
// an NPC, joining an aggression, using an object on the target or on oneself and tutorial markers on creatures.
// They become client messages or further game actions; unknown creatures make the orders that need them do nothing.
class TCreaturesGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // Shares ownership of all four services, so they live at least as long as the handler.
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
        std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> pRenderProvider,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TCreaturesGameActionHandler() override;

    // An ordinary public method and not a declared slot, so it has to be connected by member
    // function pointer; the string-based form of connect would not find it.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    virtual void highlightCreature(const zarno::input::TGameActionCreature& Action);
    virtual void follow(const zarno::input::TGameActionCreature& Action);
    virtual void stopFollowing();
    virtual void attack(const zarno::input::TGameActionCreature& Action);
    virtual void stopAttacking();
    virtual void copyCreatureName(const zarno::input::TGameActionCreature& Action);
    virtual void lookAtCreature(const zarno::input::TGameActionCreature& Action);
    // Accepts only the five inspection types; any other action type sends nothing.
    virtual void inspectPlayer(const zarno::input::TGameActionCreatureWithName& Action);
    virtual void useOnTarget(const zarno::input::TGameActionUseOnTarget& Action);
    virtual void useOnYourself(const zarno::input::TGameActionUseOnYourself& Action);
    virtual void inviteToParty(const zarno::input::TGameActionCreatureWithName& Action);
    virtual void joinParty(const zarno::input::TGameActionCreatureWithName& Action);
    virtual void revokeInvitation(const zarno::input::TGameActionCreatureWithName& Action);
    virtual void passLeadership(const zarno::input::TGameActionCreatureWithName& Action);
    virtual void leaveParty();
    virtual void shareExperience(const zarno::input::TGameActionSetSharedExperience& Action);
    virtual void greet(const zarno::input::TGameActionStartTalkingToNPC& Action);
    virtual void joinAggression(const zarno::input::TGameActionCreatureWithName& Action);
    // Needs both a world map location context and a creature object context in the action.
    virtual void resolveCreatureTutorialMarker(const zarno::input::TGameActionAddGUITutorialMarker& Action);

Q_SIGNALS:
    // Carries the follow-on actions: using an object on a creature or with something, the status
    // line, opening the local chat channel and resolved tutorial markers.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Reports the end of an attack as well as its start: both identifier fields are then 0, and
    // otherwise both hold the same creature. sendFollow keeps the same rule.
    void sendAttack(zarno::protobuf::protocol::GameclientMessageAttack AttackMessage);
    void sendFollow(zarno::protobuf::protocol::GameclientMessageFollow FollowMessage);
    void sendLookAtCreature(zarno::protobuf::protocol::GameclientMessageLookAtCreature LookAtCreatureMessage);
    void sendInspectPlayer(zarno::protobuf::protocol::GameclientMessageInspectPlayer InspectPlayerMessage);
    void sendInviteToParty(zarno::protobuf::protocol::GameclientMessageInviteToParty PartyMessage);
    void sendJoinParty(zarno::protobuf::protocol::GameclientMessageJoinParty PartyMessage);
    void sendRevokeInvitation(zarno::protobuf::protocol::GameclientMessageRevokeInvitation PartyMessage);
    void sendPassLeadership(zarno::protobuf::protocol::GameclientMessagePassLeadership PartyMessage);
    void sendLeaveParty(zarno::protobuf::protocol::GameclientMessageLeaveParty PartyMessage);
    void sendShareExperience(zarno::protobuf::protocol::GameclientMessageShareExperience ShareExperienceMessage);
    void sendGreet(zarno::protobuf::protocol::GameclientMessageGreet GreetMessage);
    void sendJoinAggression(zarno::protobuf::protocol::GameclientMessageJoinAggression JoinAggressionMessage);

private:
    // Holds the player's identifier and the attack, follow and highlight choices. It is shared, so
    // targets can change between two calls and are read afresh each time.
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> m_pClipboardHelper;
    // Receives a raw pointer to the highlighted creature's placeholder instance, or null.
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    // Read at each highlight, so a changed option takes effect with the next highlight action.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::creatures
