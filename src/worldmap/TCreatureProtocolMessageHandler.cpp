/*
 * Applies the server's creature messages to the stored creatures. Most handlers only unwrap a
 * creature record and pass it to updateOrCreateCreatureFromProtobuf, which finds or creates the
 * creature and has applyCreatureData copy the fields that are present. Moves go to the world-map
 * storage instead, while marks, the player's ID and target clearing act directly on the creature
 * or the creature storage. A creature that cannot be found is logged and passed over for records
 * and marks, but makes a move throw.
 */
#include "worldmap/TCreatureProtocolMessageHandler.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/CreaturesLogging.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "shared/platform/IClockService.h"
#include "shared/text/ColorCodes.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <stdexcept>

namespace zarno::creatures {

namespace {

// The values the client knows; a closed record keeps others out, but a value is never trusted blindly.
quint8 creatureHandlerCheckedEnum(int Value, int Highest)
{
    // Checked before narrowing: 260 would become 4 in a quint8 and pass for a known value.
    if (Value < 0 || Value > Highest)
        throw std::runtime_error("unhandled enum value");
    return static_cast<quint8>(Value);
}

zarno::worldmap::TWorldMapCoordinate creatureHandlerCoordinate(const zarno::protobuf::protocol::Coordinate& Record)
{
    return zarno::worldmap::TWorldMapCoordinate(qint32(Record.x()), qint32(Record.y()), qint32(Record.z()));
}

} // namespace

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(
    const zarno::protobuf::protocol::CreatureData& Record)
{
    std::shared_ptr<TCreature> pCreature;
    // Equal IDs mean an update, different ones a replacement. A record with replaced_id 40 and id
    // 40 changes creature 40 in place; with replaced_id 12 and id 40 it removes 12 and creates 40.
    const bool IsNew = Record.replaced_id() != Record.id();
    if (!IsNew) {
        pCreature = m_pCreatureStorage->findCreature(Record.id());
        // An update may carry only a few fields, so no creature is made up from it; the record is
        // logged and dropped.
        if (!pCreature) {
            qCWarning(lcCreatures, "updateOrCreateCreatureFromProtobuf: no creature with id %u found", Record.id());
            return;
        }
    } else {
        m_pCreatureStorage->removeCreature(Record.replaced_id());
        pCreature = m_pCreatureStorage->createCreature(Record.id());
    }
    applyCreatureData(*pCreature, Record);
    // Comes after applyCreatureData so that whoever hears of the added player finds its name, type
    // and outfit already set.
    if (IsNew) {
        pCreature->renewSequenceNumber();
        if (pCreature->isPlayer())
            m_pCreatureStorage->emitPlayerAdded(pCreature);
    }
}

// Copies only the fields the record carries; an absent one leaves the creature's value alone,
// which lets one method serve full and partial records. The order matters in places: the direction
// is needed by the outfit and mount, the type by the icons. An enum value out of range throws, and
// the fields before it are then already applied.
void TCreatureProtocolMessageHandler::applyCreatureData(
    TCreature& Creature, const zarno::protobuf::protocol::CreatureData& Record)
{
    if (Record.has_name())
        Creature.setName(QString::fromStdString(Record.name()));
    if (Record.has_health_percent())
        Creature.setHealthPercent(static_cast<quint8>(Record.health_percent()));
    // The record's creature_value is the mana percentage.
    if (Record.has_creature_value())
        Creature.setManaPercent(static_cast<quint8>(Record.creature_value()));
    // Enumerations as sent, an undeclared number included, so that it is refused rather than skipped.
    if (zarno::protobuf::protocol::hasEnumValue(Record, Record.has_direction(), Record.kDirectionFieldNumber))
        Creature.setLookDirection(static_cast<ECreatureLookDirection>(
            creatureHandlerCheckedEnum(zarno::protobuf::protocol::rawEnumValue(Record, Record.has_direction(),
                                           Record.direction(), Record.kDirectionFieldNumber),
                3)));
    // The intensity decides whether there is light data at all: a colour sent without it is
    // ignored.
    if (Record.has_light_intensity()) {
        Creature.setLight(TCreatureLight { static_cast<quint8>(Record.light_intensity()),
            zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Record.light_color())) });
    }
    if (Record.has_speed())
        Creature.setSpeed(static_cast<quint16>(Record.speed()));
    if (Record.has_player_killer_flag())
        Creature.setPlayerKillerFlag(static_cast<quint8>(Record.player_killer_flag()));
    if (Record.has_party_flag())
        Creature.setPartyFlag(static_cast<quint8>(Record.party_flag()));
    if (Record.has_inspection_state())
        Creature.setInspectionState(static_cast<quint8>(Record.inspection_state()));
    if (Record.has_guild_flag())
        Creature.setGuildFlag(static_cast<quint8>(Record.guild_flag()));
    // Taken over before the icon loop below asks isPlayerType, so that the icons are sorted by the
    // type this record brings.
    if (Record.has_creature_type())
        Creature.setType(static_cast<quint8>(Record.creature_type()));
    if (Record.has_master_id())
        Creature.setSummonerID(Record.master_id());
    if (Record.has_npc_speech_flag())
        Creature.setNpcSpeechFlag(static_cast<quint8>(Record.npc_speech_flag()));
    if (Record.has_unpassable())
        Creature.setUnpassable(Record.unpassable());
    // 255 takes the marker away and is not looked up as a colour. An absent field is a third case
    // and keeps the present marker.
    if (Record.has_mark_color()) {
        if (Record.mark_color() == 255)
            Creature.clearMarker();
        else
            Creature.setMarker(zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Record.mark_color())));
    }
    // The record's creature_flag tells whether the creature is within shared-experience distance.
    if (Record.has_creature_flag())
        Creature.setInSharedExperienceDistance(Record.creature_flag());
    if (zarno::protobuf::protocol::hasEnumValue(Record, Record.has_vocation(), Record.kVocationFieldNumber))
        Creature.setVocation(
            creatureHandlerCheckedEnum(zarno::protobuf::protocol::rawEnumValue(Record, Record.has_vocation(),
                                           Record.vocation(), Record.kVocationFieldNumber),
                4));
    // A repeated protobuf field cannot tell an empty list from one that was not sent; icons_sent
    // does. When it is present the list replaces all earlier icons, so an empty list removes them.
    if (Record.has_icons_sent()) {
        Creature.clearFurtherIcons();
        for (const auto& Icon : Record.other_icons()) {
            // For a creature that is not a player the creature icon wins if both are set. For a
            // player type the creature icon is ignored and only a player icon counts. An entry
            // with neither adds nothing.
            if (zarno::protobuf::protocol::hasEnumValue(Icon, Icon.has_creature_icon(), Icon.kCreatureIconFieldNumber)
                && !Creature.isPlayerType()) {
                Creature.addFurtherIcon(TCreatureFurtherIcon::CreatureIcon,
                    creatureHandlerCheckedEnum(zarno::protobuf::protocol::rawEnumValue(Icon, Icon.has_creature_icon(),
                                                   Icon.creature_icon(), Icon.kCreatureIconFieldNumber),
                        5),
                    static_cast<quint16>(Icon.number()));
            } else if (zarno::protobuf::protocol::hasEnumValue(
                           Icon, Icon.has_player_icon(), Icon.kPlayerIconFieldNumber)) {
                Creature.addFurtherIcon(TCreatureFurtherIcon::PlayerIcon,
                    creatureHandlerCheckedEnum(zarno::protobuf::protocol::rawEnumValue(Icon, Icon.has_player_icon(),
                                                   Icon.player_icon(), Icon.kPlayerIconFieldNumber),
                        24),
                    static_cast<quint16>(Icon.number()));
            }
        }
    }
    // Both come last because the instances are built with the creature's look direction, which
    // this same record may have changed above.
    applyOutfit(Record, Creature);
    applyMount(Record, Creature);
}

void TCreatureProtocolMessageHandler::applyOutfit(const zarno::protobuf::protocol::CreatureData& Record, TCreature& Creature)
{
    // Without an outfit in the record, or without a factory to build one, the creature keeps the
    // instance it has.
    if (!Record.has_outfit() || !m_pFactory)
        return;
    Creature.setOutfitInstance(m_pFactory->createOutfitFromRecord(Record.outfit(), Creature.getLookDirection()));
}

void TCreatureProtocolMessageHandler::applyMount(const zarno::protobuf::protocol::CreatureData& Record, TCreature& Creature)
{
    if (!Record.has_mount())
        return;
    // Three cases: no mount field changes nothing, outfit ID 0 dismounts, and any other ID builds
    // a new instance and mounts.
    if (Record.mount().outfit_id() == 0) {
        Creature.setMounted(false); // the mount instance stays for the next time
        return;
    }
    // The instance is put in place before the flag is set. Without a factory the flag is still
    // set, with whatever mount instance the creature already has.
    if (m_pFactory)
        Creature.setMountInstance(m_pFactory->createOutfitFromRecord(Record.mount(), Creature.getLookDirection()));
    Creature.setMounted(true);
}

// The message names the creature in one of two ways, by ID or by field and stack position. Both
// end in the same moveCreature call, so an ID is first translated into the place where the
// creature stands.
void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(
    zarno::protobuf::protocol::GameserverMessageMoveCreature Message)
{
    const zarno::worldmap::TWorldMapCoordinate To = creatureHandlerCoordinate(Message.to_position());
    if (Message.has_creature_id()) {
        const auto pCreature = m_pCreatureStorage->findCreature(Message.creature_id());
        // Unlike in a record update, an unknown ID is an error here, because without the creature
        // there is no source field to move from.
        if (!pCreature)
            throw std::runtime_error(QStringLiteral("no creature with id %1 found").arg(Message.creature_id()).toStdString());
        // The field is searched for the creature's placeholder, not for the creature itself, so
        // the stack position cannot be found without one.
        const auto pPlaceholder = pCreature->getPlaceholderInstance();
        if (!pPlaceholder)
            throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
        const zarno::worldmap::TWorldMapCoordinate From = pCreature->getPosition();
        const auto pField = m_pWorldMapStorage->field(From);
        // 255 is passed on when the storage has no field at the creature's position; the move is
        // still handed over, and moveCreature has to deal with that value.
        const quint8 StackPosition = pField ? pField->stackPositionOf(pPlaceholder) : 255;
        m_pWorldMapStorage->moveCreature(From, StackPosition, To);
        return;
    }
    // Without a creature ID the source comes from the message alone, and no creature is looked up
    // here.
    m_pWorldMapStorage->moveCreature(creatureHandlerCoordinate(Message.from_position()),
        static_cast<quint8>(Message.from_stack_position()), To);
}

void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess Message)
{
    m_pCreatureStorage->setPlayerID(Message.player_creature_id());
}

// A session dump names the own character just as a login does, so both set the same ID.
void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    zarno::protobuf::protocol::GameserverMessageSessionDumpStart Message)
{
    m_pCreatureStorage->setPlayerID(Message.player_creature_id());
}

// Like the other handlers that only forward a record, this one does not check which fields came
// with it. A health message that also carried a name would rename the creature, and any of them
// creates a creature when the record's two IDs differ.
void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureUpdate Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureOutfit Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureHealth Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureSpeed Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureSkull Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureParty Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

// Differs from its neighbours only in the field that holds the record, creature instead of
// creature_data.
void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    zarno::protobuf::protocol::GameserverMessageInspectionState Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureUnpass Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

// Carries a bare ID and colour instead of a creature record, so it does its own search. Kind 2 is
// the marker that applyCreatureData also sets, kind 1 the temporary mark; other kinds are ignored.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureMarks Message)
{
    const auto pCreature = m_pCreatureStorage->findCreature(Message.creature_id());
    if (!pCreature) {
        qCWarning(lcCreatures, "handleCreatureMarksMessage: no creature with id %u found", Message.creature_id());
        return;
    }
    const auto Color = static_cast<quint8>(Message.mark_color());
    if (Message.mark_kind() == 2) {
        // The full value is compared, not the narrowed one: 511 would shrink to 255 but does not
        // clear the marker.
        if (Message.mark_color() == 255)
            pCreature->clearMarker();
        else
            pCreature->setMarker(zarno::shared::colorFromWebSafeIndex(Color));
    } else if (Message.mark_kind() == 1) {
        // The temporary mark is stamped with the current clock time. It has no clearing value: 255
        // goes through the colour lookup like any other number.
        pCreature->setTemporaryMark(zarno::shared::colorFromWebSafeIndex(Color), m_pClock->currentMilliseconds());
    }
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureData Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

// Has an effect on the light only if the record holds an intensity, since applyCreatureData reads
// the colour together with it.
void TCreatureProtocolMessageHandler::handleCreatureLightMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureLight Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature_data());
}

void TCreatureProtocolMessageHandler::handleClearTargetMessage(
    zarno::protobuf::protocol::GameserverMessageClearTarget Message)
{
    // 0 names no creature: it would match an empty attack target and end the follow.
    const TCreatureID ID = Message.creature_id();
    if (ID == 0)
        return;
    // Only a target that is still current is cleared. If the player has already switched from 12
    // to 40, a message for 12 changes nothing. The attack target is tested first, and a message
    // clears at most one of the two, even if both name the same creature.
    if (ID == m_pCreatureStorage->getAttackTargetID())
        m_pCreatureStorage->setAttackTargetID(0);
    else if (ID == m_pCreatureStorage->getFollowTargetID())
        m_pCreatureStorage->setFollowTargetID(0);
}

} // namespace zarno::creatures
