/*
 * Translates game actions into protobuf client messages and emits them through signals.
 * handleGameAction picks the method by action type; the method fills a fresh message from the
 * action and emits it as its last step, so an exception on the way sends nothing. Two methods do
 * more or less than that: toggling the mount publishes another game action instead of a message,
 * and tactics are also written to the shared player data. The creature storage serves only to find
 * out whether the own creature is mounted.
 */
#include "game/player/TPlayerGameActionHandler.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/player/PlayerProtocolConversions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionSetHirelingName.h"
#include "gameactions/actions/features/TGameActionSetHirelingOutfit.h"
#include "gameactions/actions/objects/TGameActionSetCreaturePodiumConfiguration.h"
#include "gameactions/actions/objects/TGameActionSetShowOffSocketConfiguration.h"
#include "gameactions/actions/player/TGameActionMountPlayer.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "gameactions/actions/player/TGameActionSetPlayerOutfit.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/actions/player/TGameActionUnmountPlayer.h"
#include "player/TPlayerData.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <stdexcept>

namespace zarno::game {

namespace {

// The four colours travel packed, head in the low byte.
void playerActionFillColors(quint32 Packed, zarno::protobuf::protocol::OutfitColor& Colors)
{
    // For example 0x04030201 gives head 1, torso 2, legs 3 and detail 4; the mask keeps each
    // colour within 0 to 255.
    Colors.set_head(Packed & 0xFFU);
    Colors.set_torso((Packed >> 8U) & 0xFFU);
    Colors.set_legs((Packed >> 16U) & 0xFFU);
    Colors.set_detail((Packed >> 24U) & 0xFFU);
}

// Shared by the player, hireling and socket messages. Addons is passed on as given, so a caller
// that holds separate switches must combine them into one number first.
void playerActionFillOutfit(quint16 LookType, quint32 Colors, quint32 Addons, zarno::protobuf::protocol::Outfit& Outfit)
{
    Outfit.set_outfit_id(LookType);
    playerActionFillColors(Colors, *Outfit.mutable_colors());
    Outfit.set_addons(Addons);
}

// Names a podium or socket by map coordinate, stack position and object type together; Value is
// the stack position.
void playerActionFillTarget(const zarno::worldmap::TWorldMapCoordinate& Position, quint8 Value, quint16 TypeId,
    zarno::protobuf::protocol::ShowOffSocketTarget& Target)
{
    Target.mutable_coordinate()->set_x(static_cast<quint32>(Position.x));
    Target.mutable_coordinate()->set_y(static_cast<quint32>(Position.y));
    Target.mutable_coordinate()->set_z(static_cast<quint32>(Position.z));
    Target.set_stack_position(Value);
    Target.set_type_id(TypeId);
}

zarno::protobuf::protocol::ECreatureDirection playerActionDirection(quint8 Direction)
{
    // Direction is unsigned, so testing the upper end is enough: 0 to 3 pass, 4 and above throw.
    // The test has to come before the cast, which would take any number.
    if (Direction > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<zarno::protobuf::protocol::ECreatureDirection>(Direction);
}

} // namespace

// pCreatureStorage may be null, and toggling the mount then does nothing. pPlayerData must not be
// null, as setTactics dereferences it.
TPlayerGameActionHandler::TPlayerGameActionHandler(
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage, std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

// Only asks the server: neither the creature nor the player data is changed here.
void TPlayerGameActionHandler::mount()
{
    zarno::protobuf::protocol::GameclientMessageMount Message;
    Message.set_mounted(true);
    Q_EMIT sendMount(Message);
}

void TPlayerGameActionHandler::unmount()
{
    zarno::protobuf::protocol::GameclientMessageMount Message;
    Message.set_mounted(false);
    Q_EMIT sendMount(Message);
}

void TPlayerGameActionHandler::toggleMounted()
{
    // Without a storage or an own creature there is no state to invert, so the toggle is dropped
    // silently.
    const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr;
    if (!pPlayer) {
        return;
    }
    if (pPlayer->isMounted()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionUnmountPlayer>());
    } else {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionMountPlayer>());
    }
}

void TPlayerGameActionHandler::requestOutfits(
    const std::shared_ptr<zarno::input::TGameActionRequestOutfitsFromServer>& pAction)
{
    // The window kind is tested before a message is built: 0 to 3 are accepted, and a value such
    // as 4 or -1 throws.
    const qint32 Kind = pAction->outfitWindow();
    if (Kind < 0 || Kind > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    zarno::protobuf::protocol::GameclientMessageGetOutfit Message;
    Message.set_mode(static_cast<zarno::protobuf::protocol::EGetOutfitMode>(Kind));
    Message.set_try_on_id(static_cast<quint16>(pAction->value()));
    Message.set_hireling_id(static_cast<quint32>(pAction->creatureId()));
    Q_EMIT sendGetOutfit(Message);
}

void TPlayerGameActionHandler::setPlayerOutfit(const std::shared_ptr<zarno::input::TGameActionSetPlayerOutfit>& pAction)
{
    zarno::protobuf::protocol::GameclientMessageSetOutfit Message;
    // The type says which extra part goes with the outfit: player data here, a hireling id or
    // socket data in the other two methods that use this message.
    Message.set_type(zarno::protobuf::protocol::SETOUTFIT_PLAYER);
    playerActionFillOutfit(pAction->lookType(), pAction->colors(), pAction->addons(), *Message.mutable_outfit());
    auto& Data = *Message.mutable_player_data();
    Data.set_mount_id(pAction->mountLookType());
    playerActionFillColors(pAction->mountColors(), *Data.mutable_mount_color());
    // Independent of the mount id above: the chosen mount is sent even when this flag is false.
    Data.set_mounted(pAction->mounted());
    Data.set_summon_id(pAction->summonLookType());
    Data.set_random_mount(pAction->randomMount());
    Q_EMIT sendSetOutfit(Message);
}

void TPlayerGameActionHandler::setHirelingOutfit(
    const std::shared_ptr<zarno::input::TGameActionSetHirelingOutfit>& pAction)
{
    zarno::protobuf::protocol::GameclientMessageSetOutfit Message;
    Message.set_type(zarno::protobuf::protocol::SETOUTFIT_HIRELING);
    // The hireling action carries its add-ons as two switches, while the player action already
    // holds one number. The first alone gives 1, the second alone 2, both 3.
    const quint32 Addons = (pAction->firstAddon() ? 1U : 0U) | (pAction->secondAddon() ? 2U : 0U);
    playerActionFillOutfit(pAction->lookType(), pAction->colors(), Addons, *Message.mutable_outfit());
    Message.set_hireling_id(static_cast<quint32>(pAction->hirelingCreatureId()));
    Q_EMIT sendSetOutfit(Message);
}

void TPlayerGameActionHandler::setCreaturePodiumConfiguration(
    const std::shared_ptr<zarno::input::TGameActionSetCreaturePodiumConfiguration>& pAction)
{
    zarno::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration Message;
    Message.set_race_id(pAction->raceId());
    auto& Configuration = *Message.mutable_configuration();
    playerActionFillTarget(pAction->podiumCoordinate(), pAction->podiumStackPosition(), pAction->podiumObjectTypeId(),
        *Configuration.mutable_target());
    Configuration.set_show_socket(pAction->showSocket());
    Configuration.set_show_outfit(pAction->showOutfit());
    // Throws for a direction above 3. As the emit comes last, the partly filled message is then
    // simply discarded.
    Configuration.set_direction(playerActionDirection(pAction->lookDirection()));
    Q_EMIT sendSetCreaturePodiumConfiguration(Message);
}

void TPlayerGameActionHandler::setHirelingName(const std::shared_ptr<zarno::input::TGameActionSetHirelingName>& pAction)
{
    zarno::protobuf::protocol::GameclientMessageSetHirelingName Message;
    // toStdString encodes as UTF-8, so a name with letters outside ASCII is sent complete.
    Message.set_name(pAction->name().toStdString());
    Message.set_creature_id(static_cast<quint32>(pAction->creatureId()));
    Message.set_object_id(pAction->objectId());
    Q_EMIT sendSetHirelingName(Message);
}

void TPlayerGameActionHandler::setShowOffSocketConfiguration(
    const std::shared_ptr<zarno::input::TGameActionSetShowOffSocketConfiguration>& pAction)
{
    zarno::protobuf::protocol::GameclientMessageSetOutfit Message;
    // Reuses the outfit message under its own type, so outfit, mount and socket target travel
    // together.
    Message.set_type(zarno::protobuf::protocol::SETOUTFIT_SHOW_OFF_SOCKET);
    playerActionFillOutfit(pAction->lookType(), pAction->colors(), pAction->addons(), *Message.mutable_outfit());
    auto& Socket = *Message.mutable_show_off_socket_data();
    Socket.set_mount_id(pAction->mountLookType());
    playerActionFillColors(pAction->mountColors(), *Socket.mutable_mount_color());
    playerActionFillTarget(
        pAction->socketCoordinate(), pAction->socketValue(), pAction->socketObjectTypeId(), *Socket.mutable_target());
    Socket.set_direction(playerActionDirection(pAction->lookDirection()));
    Socket.set_show_socket(pAction->showSocket());
    Q_EMIT sendSetOutfit(Message);
}

void TPlayerGameActionHandler::setTactics(const std::shared_ptr<zarno::input::TGameActionSetTactics>& pAction)
{
    m_pPlayerData->setAttackMode(static_cast<quint32>(pAction->attackMode()));
    // Chase and secure arrive as numbers; any value other than 0 counts as on, for the stored data
    // and for the message alike.
    m_pPlayerData->setChaseMode(pAction->chaseMode() != 0);
    m_pPlayerData->setSecureMode(pAction->secureMode() != 0);
    m_pPlayerData->setPvpMode(static_cast<quint32>(pAction->pvpMode()));
    zarno::protobuf::protocol::GameclientMessageSetTactics Message;
    // Both modes pass their range check while the message is filled, attack 1 to 3 here and PvP 0
    // to 3 below, so a value outside stops the method before the emit.
    Message.set_attack_mode(
        static_cast<zarno::protobuf::protocol::EAttackMode>(convertAttackMode(pAction->attackMode())));
    Message.set_chase_opponents(pAction->chaseMode() != 0);
    Message.set_secure_mode(pAction->secureMode() != 0);
    Message.set_pvp_mode(static_cast<zarno::protobuf::protocol::ETacticsPvpMode>(convertPvpMode(pAction->pvpMode())));
    Q_EMIT sendSetTactics(Message);
}

// Shares its message type with disallowEveryoneToInspect; the command alone tells the two apart.
void TPlayerGameActionHandler::allowEveryoneToInspect()
{
    zarno::protobuf::protocol::GameclientMessageInspectPlayer Message;
    Message.set_command(zarno::protobuf::protocol::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    Q_EMIT sendInspectPlayer(Message);
}

void TPlayerGameActionHandler::disallowEveryoneToInspect()
{
    zarno::protobuf::protocol::GameclientMessageInspectPlayer Message;
    Message.set_command(zarno::protobuf::protocol::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
    Q_EMIT sendInspectPlayer(Message);
}

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // type() is called on the pointer next, so a null action has to leave here.
    if (!pGameAction) {
        return;
    }
    using namespace zarno::input;
    // Action types without a case fall to default and are ignored, so this can receive a mixed
    // stream of actions. A new action needs its own case here before it has any effect.
    switch (pGameAction->type()) {
    case GAMEACTION_AllowEveryoneToInspect:
        allowEveryoneToInspect();
        break;
    case GAMEACTION_DisallowEveryoneToInspect:
        disallowEveryoneToInspect();
        break;
    case TGameActionMountPlayer::Type:
        mount();
        break;
    case TGameActionUnmountPlayer::Type:
        unmount();
        break;
    // Ends in one of the two cases above once the published mount or unmount action comes back.
    case GAMEACTION_ToggleMounted:
        toggleMounted();
        break;
    case TGameActionRequestOutfitsFromServer::Type:
        // The type number alone does not prove the class, so the cast is tested: an action of
        // another class yields null and is skipped. The same pattern guards the other actions that
        // carry data.
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionRequestOutfitsFromServer>(pGameAction))
            requestOutfits(pAction);
        break;
    case TGameActionSetPlayerOutfit::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetPlayerOutfit>(pGameAction))
            setPlayerOutfit(pAction);
        break;
    case TGameActionSetHirelingOutfit::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetHirelingOutfit>(pGameAction))
            setHirelingOutfit(pAction);
        break;
    case TGameActionSetHirelingName::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetHirelingName>(pGameAction))
            setHirelingName(pAction);
        break;
    case TGameActionSetShowOffSocketConfiguration::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetShowOffSocketConfiguration>(pGameAction))
            setShowOffSocketConfiguration(pAction);
        break;
    case TGameActionSetTactics::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetTactics>(pGameAction))
            setTactics(pAction);
        break;
    case TGameActionSetCreaturePodiumConfiguration::Type:
        if (const auto pAction = std::dynamic_pointer_cast<TGameActionSetCreaturePodiumConfiguration>(pGameAction))
            setCreaturePodiumConfiguration(pAction);
        break;
    default:
        break;
    }
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerGameActionHandler.cpp"
