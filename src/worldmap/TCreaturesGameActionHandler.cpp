/*
 * Turns game actions about creatures into client messages, changes in the creature storage and
 * follow-on game actions. handleGameAction is the entry: it picks a method by the action's type
 * and casts the action to the class that method takes. The attack, follow and highlight choices
 * are kept in the shared storage and not in the handler, and later orders read them back, so using
 * an object on the target depends on the attack target stored before. Results leave through Qt
 * signals, either as a message to send or as a new action to publish. Identifier 0 stands for no
 * target or no player.
 */
#include "worldmap/TCreaturesGameActionHandler.h"

#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionStartTalkingToNPC.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseOnTarget.h"
#include "gameactions/actions/objects/TGameActionUseOnYourself.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "worldmap/TWorldMapRenderProvider.h"

#include <QColor>

#include <cstdlib>

namespace zarno::creatures {

namespace {

// Largest distance in fields at which greet still sends the greeting, measured on the x and y axes
// separately; 3 itself is allowed.
constexpr qint32 GreetingDistance = 3;

// Gives null when the action is of another class, so the result has to be tested before use. The
// pointer owns nothing and is valid only as long as the action itself.
template <typename TAction> const TAction* creatureHandlerCast(const zarno::input::IGameAction& Action)
{
    return dynamic_cast<const TAction*>(&Action);
}

// Takes named actions too, since they derive from TGameActionCreature, so one conversion to the
// storage's identifier type serves both kinds.
TCreatureID creatureHandlerIdOf(const zarno::input::TGameActionCreature& Action)
{
    return static_cast<TCreatureID>(Action.creatureId());
}

} // namespace

// The creature storage must not be null, as the methods use it unchecked. The other three may be
// null: copying a name or highlighting on the map is then skipped, and missing options count as
// the highlight option being off.
TCreaturesGameActionHandler::TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

// Chooses by type() and then confirms the class with a cast, so an action whose type and class
// disagree is dropped silently, as are null and types without a case. The methods without a
// parameter, such as leaveParty, need only the type to match.
void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    // The reference stays valid for the whole call because the by-value shared pointer keeps the
    // action alive, even if a slot reached from here releases its own copy.
    const IGameAction& Action = *pGameAction;
    // A named action fills both pointers, a plain creature action only the first, and other
    // actions neither. The cases below therefore test the pointer they use.
    const auto* pCreature = creatureHandlerCast<TGameActionCreature>(Action);
    const auto* pNamed = creatureHandlerCast<TGameActionCreatureWithName>(Action);
    switch (Action.type()) {
    // Types that belong to a class of their own are cast inside their case; the two casts above
    // cover only the shared creature classes.
    case TGameActionUseOnTarget::Type:
        if (const auto* pUse = creatureHandlerCast<TGameActionUseOnTarget>(Action))
            useOnTarget(*pUse);
        break;
    case TGameActionUseOnYourself::Type:
        if (const auto* pUse = creatureHandlerCast<TGameActionUseOnYourself>(Action))
            useOnYourself(*pUse);
        break;
    case GAMEACTION_LookAtCreature:
        if (pCreature)
            lookAtCreature(*pCreature);
        break;
    // These five share one method, which reads type() again to choose the command. A type added
    // here also needs a case in inspectPlayer, or that method returns without sending anything.
    case GAMEACTION_InviteToInspectPlayer:
    case GAMEACTION_AskToInspectPlayer:
    case GAMEACTION_AllowInspectPlayer:
    case GAMEACTION_InspectPlayer:
    case GAMEACTION_RevokeInspectPlayer:
        if (pNamed)
            inspectPlayer(*pNamed);
        break;
    case GAMEACTION_Attack:
        if (pCreature)
            attack(*pCreature);
        break;
    case GAMEACTION_StopAttack:
        stopAttacking();
        break;
    case GAMEACTION_Follow:
        if (pCreature)
            follow(*pCreature);
        break;
    case GAMEACTION_StopFollow:
        stopFollowing();
        break;
    case GAMEACTION_CreatureEntry:
        if (pCreature)
            highlightCreature(*pCreature);
        break;
    case GAMEACTION_CopyCreatureName:
        if (pCreature)
            copyCreatureName(*pCreature);
        break;
    case TGameActionStartTalkingToNPC::Type:
        if (const auto* pTalk = creatureHandlerCast<TGameActionStartTalkingToNPC>(Action))
            greet(*pTalk);
        break;
    case GAMEACTION_JoinAggression:
        if (pNamed)
            joinAggression(*pNamed);
        break;
    case GAMEACTION_InviteToParty:
        if (pNamed)
            inviteToParty(*pNamed);
        break;
    case GAMEACTION_JoinParty:
        if (pNamed)
            joinParty(*pNamed);
        break;
    case GAMEACTION_RevokePartyInvitation:
        if (pNamed)
            revokeInvitation(*pNamed);
        break;
    case GAMEACTION_PassPartyLeadership:
        if (pNamed)
            passLeadership(*pNamed);
        break;
    case GAMEACTION_LeaveParty:
        leaveParty();
        break;
    case TGameActionSetSharedExperience::Type:
        if (const auto* pShare = creatureHandlerCast<TGameActionSetSharedExperience>(Action))
            shareExperience(*pShare);
        break;
    // Each call checks its own target, so this sends two messages, one or none. With attack target
    // 57 and no follow target, only the attack message with identifier 0 goes out.
    case GAMEACTION_StopPlayer:
        stopAttacking();
        stopFollowing();
        break;
    case TGameActionAddGUITutorialMarker::Type:
        if (const auto* pMarker = creatureHandlerCast<TGameActionAddGUITutorialMarker>(Action))
            resolveCreatureTutorialMarker(*pMarker);
        break;
    default:
        break;
    }
}

// The identifier is stored first and without conditions, so the storage is told of the highlight
// even when there is no render provider or the creature is unknown. Marking the object on the map
// is a separate step that depends on the client option.
void TCreaturesGameActionHandler::highlightCreature(const zarno::input::TGameActionCreature& Action)
{
    const TCreatureID Id = creatureHandlerIdOf(Action);
    m_pCreatureStorage->setHighlightedCreatureID(Id);
    if (!m_pRenderProvider)
        return;
    const auto pCreature = m_pCreatureStorage->findCreature(Id);
    const bool HighlightUnderMouse
        = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::mouseHighlightTarget);
    // The provider is called in either case, with null when the creature is unknown or the option
    // is off. The condition covers the whole && test, so the creature is dereferenced only when it
    // was found.
    m_pRenderProvider->setHighlightedObject(
        pCreature && HighlightUnderMouse ? pCreature->getPlaceholderInstance().get() : nullptr);
}

// The target is stored before the signal is emitted, so a directly connected slot that reads the
// storage finds the new one. The creature is not looked up: an identifier the storage does not
// know is stored and sent all the same.
void TCreaturesGameActionHandler::follow(const zarno::input::TGameActionCreature& Action)
{
    const TCreatureID Id = creatureHandlerIdOf(Action);
    m_pCreatureStorage->setFollowTargetID(Id);
    zarno::protobuf::protocol::GameclientMessageFollow Message;
    Message.set_creature_id(Id);
    Message.set_check_id(Id);
    Q_EMIT sendFollow(Message);
}

// Returns early when nobody is followed, so a repeated call does not send a second message.
void TCreaturesGameActionHandler::stopFollowing()
{
    if (m_pCreatureStorage->getFollowTargetID() == 0)
        return;
    m_pCreatureStorage->setFollowTargetID(0);
    // Stopping uses the same message type as follow, with 0 in both fields in place of the
    // creature's identifier.
    zarno::protobuf::protocol::GameclientMessageFollow Message;
    Message.set_creature_id(0);
    Message.set_check_id(0);
    Q_EMIT sendFollow(Message);
}

// Same order of steps as follow. The stored value is also what useOnTarget aims at: after an
// attack on creature 57, using an object on the target goes to 57 for as long as the storage holds
// that identifier.
void TCreaturesGameActionHandler::attack(const zarno::input::TGameActionCreature& Action)
{
    const TCreatureID Id = creatureHandlerIdOf(Action);
    m_pCreatureStorage->setAttackTargetID(Id);
    zarno::protobuf::protocol::GameclientMessageAttack Message;
    Message.set_creature_id(Id);
    Message.set_check_id(Id);
    Q_EMIT sendAttack(Message);
}

// Once the target is 0, useOnTarget no longer has a creature to aim at and publishes a use-with
// action instead.
void TCreaturesGameActionHandler::stopAttacking()
{
    if (m_pCreatureStorage->getAttackTargetID() == 0)
        return;
    m_pCreatureStorage->setAttackTargetID(0);
    zarno::protobuf::protocol::GameclientMessageAttack Message;
    Message.set_creature_id(0);
    Message.set_check_id(0);
    Q_EMIT sendAttack(Message);
}

// The name comes from the stored creature and not from the action, so for an unknown creature the
// clipboard is left alone.
void TCreaturesGameActionHandler::copyCreatureName(const zarno::input::TGameActionCreature& Action)
{
    const auto pCreature = m_pCreatureStorage->findCreature(creatureHandlerIdOf(Action));
    if (pCreature && m_pClipboardHelper)
        m_pClipboardHelper->copyText(pCreature->getName());
}

// Sends the action's identifier without asking the storage, so the creature need not be known
// here.
void TCreaturesGameActionHandler::lookAtCreature(const zarno::input::TGameActionCreature& Action)
{
    zarno::protobuf::protocol::GameclientMessageLookAtCreature Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendLookAtCreature(Message);
}

// Translates the action type into the command field of a single message type; for example
// GAMEACTION_RevokeInspectPlayer becomes INSPECT_PLAYER_COMMAND_REVOKE_INVITATION. Only the
// identifier is sent, not the name the action carries.
void TCreaturesGameActionHandler::inspectPlayer(const zarno::input::TGameActionCreatureWithName& Action)
{
    using namespace zarno::protobuf::protocol;
    EInspectPlayerCommand Command = INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT;
    switch (Action.type()) {
    case zarno::input::GAMEACTION_InviteToInspectPlayer:
        Command = INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT;
        break;
    case zarno::input::GAMEACTION_AskToInspectPlayer:
        Command = INSPECT_PLAYER_COMMAND_ASK_TO_INSPECT;
        break;
    case zarno::input::GAMEACTION_AllowInspectPlayer:
        Command = INSPECT_PLAYER_COMMAND_ALLOW_TO_INSPECT;
        break;
    case zarno::input::GAMEACTION_InspectPlayer:
        Command = INSPECT_PLAYER_COMMAND_INSPECT;
        break;
    case zarno::input::GAMEACTION_RevokeInspectPlayer:
        Command = INSPECT_PLAYER_COMMAND_REVOKE_INVITATION;
        break;
    default:
        // A type outside the five above ends here, so the starting value of Command never goes out
        // for an unrelated action.
        return;
    }
    GameclientMessageInspectPlayer Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Message.set_command(Command);
    Q_EMIT sendInspectPlayer(Message);
}

// The target is read at the moment of use, not when the action was created. Both branches pass the
// location and object contexts on unchanged, so the follow-on action refers to the same object.
void TCreaturesGameActionHandler::useOnTarget(const zarno::input::TGameActionUseOnTarget& Action)
{
    const TCreatureID Target = m_pCreatureStorage->getAttackTargetID();
    if (Target != 0) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionUseOnCreature>(
            Action.locationContext(), Action.objectContext(), static_cast<qint32>(Target)));
    } else {
        // Without a target the player picks one, as for any object used with something.
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionUseWith>(Action.locationContext(), Action.objectContext()));
    }
}

// Becomes an ordinary use-on-creature action with the player's own identifier. While that
// identifier is still 0 there is nobody to aim at, and the action is dropped.
void TCreaturesGameActionHandler::useOnYourself(const zarno::input::TGameActionUseOnYourself& Action)
{
    const TCreatureID Player = m_pCreatureStorage->getPlayerID();
    if (Player == 0)
        return;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionUseOnCreature>(
        Action.locationContext(), Action.objectContext(), static_cast<qint32>(Player)));
}

// Like the other party orders, this only forwards the request; no party state is changed here.
void TCreaturesGameActionHandler::inviteToParty(const zarno::input::TGameActionCreatureWithName& Action)
{
    zarno::protobuf::protocol::GameclientMessageInviteToParty Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendInviteToParty(Message);
}

void TCreaturesGameActionHandler::joinParty(const zarno::input::TGameActionCreatureWithName& Action)
{
    zarno::protobuf::protocol::GameclientMessageJoinParty Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendJoinParty(Message);
}

void TCreaturesGameActionHandler::revokeInvitation(const zarno::input::TGameActionCreatureWithName& Action)
{
    zarno::protobuf::protocol::GameclientMessageRevokeInvitation Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendRevokeInvitation(Message);
}

void TCreaturesGameActionHandler::passLeadership(const zarno::input::TGameActionCreatureWithName& Action)
{
    zarno::protobuf::protocol::GameclientMessagePassLeadership Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendPassLeadership(Message);
}

// The message is sent with no field set, since leaving concerns no other creature.
void TCreaturesGameActionHandler::leaveParty()
{
    Q_EMIT sendLeaveParty(zarno::protobuf::protocol::GameclientMessageLeaveParty());
}

// Passes on the wanted state rather than toggling one, so repeating the same action sends the same
// value again.
void TCreaturesGameActionHandler::shareExperience(const zarno::input::TGameActionSetSharedExperience& Action)
{
    zarno::protobuf::protocol::GameclientMessageShareExperience Message;
    Message.set_enabled(Action.enabled());
    Q_EMIT sendShareExperience(Message);
}

// Both the player and the creature must be in the storage, because their positions decide whether
// the greeting is sent. From (100, 100, 7) a creature at (103, 97, 7) is 3 away on both axes and
// is greeted; one at (104, 100, 7) is 4 away and only produces the status line.
void TCreaturesGameActionHandler::greet(const zarno::input::TGameActionStartTalkingToNPC& Action)
{
    const auto pPlayer = m_pCreatureStorage->getPlayer();
    const auto pNpc = m_pCreatureStorage->findCreature(static_cast<TCreatureID>(Action.creatureId()));
    if (!pPlayer || !pNpc)
        return;
    const auto From = pPlayer->getPosition();
    const auto To = pNpc->getPosition();
    // The floor has to match exactly, so a creature directly above or below the player counts as
    // too far away.
    if (std::abs(To.x - From.x) > GreetingDistance || std::abs(To.y - From.y) > GreetingDistance || To.z != From.z) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
            qtTrId("you_are_too_far_away"), QColor(240, 240, 240)));
        return;
    }
    // The greeting is answered in the local channel, so that channel is shown first.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChatChannel>(
        zarno::input::GAMEACTION_OpenChatChannel, std::make_shared<zarno::chat::TLocalChatChannelIdentifier>()));
    zarno::protobuf::protocol::GameclientMessageGreet Message;
    Message.set_creature_id(pNpc->getID());
    Q_EMIT sendGreet(Message);
}

// Unlike attack, this does not set the attack target, so useOnTarget is not redirected by it.
void TCreaturesGameActionHandler::joinAggression(const zarno::input::TGameActionCreatureWithName& Action)
{
    zarno::protobuf::protocol::GameclientMessageJoinAggression Message;
    Message.set_creature_id(creatureHandlerIdOf(Action));
    Q_EMIT sendJoinAggression(Message);
}

// Publishes the same kind of action again with the creature replaced by a map coordinate. Markers
// with another location context, without a creature context or for an unknown creature are left
// alone.
void TCreaturesGameActionHandler::resolveCreatureTutorialMarker(
    const zarno::input::TGameActionAddGUITutorialMarker& Action)
{
    // A creature somewhere on the world view: the place is only known here.
    const auto& pContext = Action.context();
    if (!pContext || pContext->contextType() != zarno::input::TLocationWorldMapGameActionContext::ContextType)
        return;
    // A cast of a null object context gives null as well, so the one test below covers both a
    // missing context and one that does not describe a creature.
    const auto* pCreatureContext
        = dynamic_cast<const zarno::input::TObjectCreatureGameActionContext*>(Action.objectContext().get());
    if (!pCreatureContext)
        return;
    const auto pCreature = m_pCreatureStorage->findCreature(static_cast<TCreatureID>(pCreatureContext->creatureId()));
    if (!pCreature)
        return;
    // The map shows the marker on the field the creature stands on now.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(pCreature->getPosition()),
        Action.objectContext(), Action.markerID()));
}

} // namespace zarno::creatures

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TCreaturesGameActionHandler.cpp"
