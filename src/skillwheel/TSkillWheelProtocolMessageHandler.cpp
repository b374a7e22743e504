/*
 * Translates between the skill-wheel and gem-atelier messages of the protocol and the client's own
 * types. Requests are built as protobuf messages and emitted as signals, without waiting for an
 * answer. An incoming wheel is checked for its tile count, converted and stored by
 * storeSkillWheel, and only then is the action published that shows the dialog. An exception on
 * that way drops the message with a warning in the log. Resource balances reach the same storage
 * separately, one value per message.
 */
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include "creatures/TCreatureStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "enumconversion/TEnumConversionTable.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "skillwheel/SkillWheelLogging.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/SkillWheelVocation.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace zarno::skillwheel {

namespace {

using zarno::protocol::TEnumConversionTable;

// Tile values an incoming wheel must have, and the number an apply message sends.
constexpr int SkillWheelTileCount = 36;
constexpr int UnspentSkillPointsResource = 80;
// The balances of unrevealed gems are numbered in the order of the gem qualities, so the distance
// from this number is the quality.
constexpr int LesserUnrevealedGemsResource = 81;
constexpr int GreaterUnrevealedGemsResource = 83;

// Identity tables: the protocol and the client number these the same, but a value outside them is no value.
const TEnumConversionTable& editPermissionTable()
{
    // Built on the first call and shared afterwards, so a caller never meets a table that is not
    // constructed yet.
    static const auto Table = TEnumConversionTable::identity(0, 2);
    return Table;
}

const TEnumConversionTable& gemAffinityTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

const TEnumConversionTable& gemQualityTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 2);
    return Table;
}

const TEnumConversionTable& skillWheelVocationTable()
{
    // These are the creature's vocation numbers, not the wheel's 0 to 3; storeSkillWheel
    // translates the result further.
    static const auto Table = TEnumConversionTable::identity(0, 4);
    return Table;
}

// Built before the program's entry point, as every conversion table is.
[[maybe_unused]] const bool SkillWheelTablesBuilt
    = (editPermissionTable(), gemAffinityTable(), gemQualityTable(), skillWheelVocationTable(), true);

::skillwheel::gems::TInventoryGem convertGem(const zarno::protobuf::protocol::Gem& Record)
{
    ::skillwheel::gems::TInventoryGem Gem;
    // Cut to 8 bits, just as storeSkillWheel does with the socketed ids, so that the two can be
    // compared.
    Gem.gemId = static_cast<uint8_t>(Record.gem_id());
    Gem.isLocked = Record.locked();
    // As sent: an affinity the table lacks is refused, not read as the first one.
    Gem.affinity = gemAffinityTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
        Record, Record.has_domain_affinity(), Record.domain_affinity(), Record.kDomainAffinityFieldNumber));
    // The quality is not read: it follows from the modifiers present.
    Gem.firstBasicModifier = static_cast<int32_t>(Record.modifier_1());
    // Presence decides, not the value: a modifier sent as 0 is still a modifier. A field left out
    // keeps the optional empty, which lowers the quality computed for the gem.
    if (Record.has_modifier_2()) {
        Gem.secondBasicModifier = static_cast<int32_t>(Record.modifier_2());
    }
    if (Record.has_modifier_3()) {
        Gem.supremeModifier = static_cast<int32_t>(Record.modifier_3());
    }
    return Gem;
}

// The storage's signed 32-bit count takes the low 32 bits of the 64-bit balance, as the daily-reward balances do.
int lowGemCount(quint64 Amount)
{
    // An amount of 7 stays 7, while 4294967301, which is 2^32 + 5, comes out as 5.
    return static_cast<int>(static_cast<quint32>(Amount));
}

} // namespace

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> pCharacterInfoStorage)
    : m_pSkillWheelStorage(std::move(pSkillWheelStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
{
}

TSkillWheelProtocolMessageHandler::~TSkillWheelProtocolMessageHandler() = default;

// Only emits the request; a wheel sent in reply is taken in by handleSkillWheelMessage.
void TSkillWheelProtocolMessageHandler::requestSkillWheel(quint32 CreatureId)
{
    zarno::protobuf::protocol::GameclientMessageRequestSkillWheel Message;
    Message.set_creature_id(CreatureId);
    Q_EMIT sendRequestSkillWheel(Message);
}

void TSkillWheelProtocolMessageHandler::applySkillWheel(::skillwheel::TSkillWheel Wheel)
{
    zarno::protobuf::protocol::GameclientMessageApplySkillWheel Message;
    // The points carry no tile numbers, so the position in the list identifies the tile;
    // storeSkillWheel reads incoming values by the same order.
    for (unsigned Tile = 0; Tile < SkillWheelTileCount; ++Tile) {
        Message.add_slot_points(static_cast<quint32>(Wheel.getTilePoints(Tile)));
    }
    using TSetGem = void (zarno::protobuf::protocol::GameclientMessageApplySkillWheel::*)(uint32_t);
    // The message has a separate setter for each quarter's gem. The array lets the loop pick one
    // by number: quarter 2 calls set_gem_3. The order of the entries must therefore stay that of
    // the quarters.
    const TSetGem SetGem[] = { &zarno::protobuf::protocol::GameclientMessageApplySkillWheel::set_gem_1,
        &zarno::protobuf::protocol::GameclientMessageApplySkillWheel::set_gem_2,
        &zarno::protobuf::protocol::GameclientMessageApplySkillWheel::set_gem_3,
        &zarno::protobuf::protocol::GameclientMessageApplySkillWheel::set_gem_4 };
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        // An empty slot leaves its field unset; sending 0 instead could not be told from a gem
        // with id 0.
        if (const auto Gem = Wheel.gems().getSlot(Quarter)) {
            (Message.*SetGem[Quarter])(Gem->gemId);
        }
    }
    Q_EMIT sendApplySkillWheel(Message);
}

// Asks for a creature's wheel by way of the character info request, whose data type selects the
// skill wheel, and leaves through a signal of its own.
void TSkillWheelProtocolMessageHandler::requestSkillWheelViaCyclopedia(quint32 CreatureId)
{
    zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CreatureId);
    Message.set_data_type(zarno::protobuf::protocol::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
    Q_EMIT sendRequestSkillWheelViaCyclopedia(Message);
}

void TSkillWheelProtocolMessageHandler::gemAtelierDestroyGem(quint8 GemId)
{
    sendGemAtelierGemAction(zarno::protobuf::protocol::GEM_ATELIER_PLAYER_ACTION_DESTROY, GemId);
}

void TSkillWheelProtocolMessageHandler::gemAtelierRevealGem(int GemQuality)
{
    zarno::protobuf::protocol::GameclientMessageGemAtelier Message;
    Message.set_action(zarno::protobuf::protocol::GEM_ATELIER_PLAYER_ACTION_REVEAL);
    // Goes through the table because the cast alone would accept any number as a quality.
    Message.set_quality(
        static_cast<zarno::protobuf::protocol::EGemQualityLevel>(gemQualityTable().toProtocol(GemQuality)));
    Q_EMIT sendGemAtelierAction(Message);
}

void TSkillWheelProtocolMessageHandler::gemAtelierChangeAffinity(quint8 GemId)
{
    sendGemAtelierGemAction(zarno::protobuf::protocol::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY, GemId);
}

void TSkillWheelProtocolMessageHandler::gemAtelierToggleLock(quint8 GemId)
{
    sendGemAtelierGemAction(zarno::protobuf::protocol::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK, GemId);
}

// Shared by the actions that name an existing gem. Revealing builds its own message, since it
// sends a quality in place of a gem index.
void TSkillWheelProtocolMessageHandler::sendGemAtelierGemAction(int Action, quint8 GemId)
{
    zarno::protobuf::protocol::GameclientMessageGemAtelier Message;
    Message.set_action(static_cast<zarno::protobuf::protocol::EGemAtelierPlayerAction>(Action));
    Message.set_gem_index(GemId);
    Q_EMIT sendGemAtelierAction(Message);
}

void TSkillWheelProtocolMessageHandler::handleSkillWheelMessage(
    zarno::protobuf::protocol::GameserverMessageSkillWheel Message)
{
    // Any other count is taken to mean that there is no wheel: the warning is published and the
    // storage keeps what it had. The check also keeps the tile loop of storeSkillWheel within the
    // list.
    if (Message.tile_values_size() != SkillWheelTileCount) {
        publishSimpleGameAction(input::GAMEACTION_NoSkillWheelYet);
        return;
    }
    try {
        storeSkillWheel(Message);
    } catch (const std::exception& Error) {
        qCWarning(lcSkillWheel) << "skill wheel with" << Message.gems_size() << "gems and"
                                << Message.socketed_gem_ids_size() << "socketed gems dropped:" << Error.what();
        // Leaving here skips the dialog action, so a dropped message does not bring up a dialog
        // with older data.
        return;
    }
    publishSimpleGameAction(input::GAMEACTION_ShowSkillWheelDialog);
}

// Builds the wheel, the name and the gem list in local variables first and hands them to the
// storage in the last two calls. The vocation is converted before the rest because the wheel is
// constructed with it. A new conversion that can throw belongs before those calls, or a failure
// could leave a new wheel beside old gems.
void TSkillWheelProtocolMessageHandler::storeSkillWheel(
    const zarno::protobuf::protocol::GameserverMessageSkillWheel& Message)
{
    // Everything that can fail is converted before the storage is touched.
    const int Vocation = TransformCreatureToSkillWheelVocation(
        static_cast<quint8>(skillWheelVocationTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_vocation(), Message.vocation(), Message.kVocationFieldNumber))));
    ::skillwheel::TSkillWheel Wheel(Vocation);
    for (int Tile = 0; Tile < SkillWheelTileCount; ++Tile) {
        Wheel.grid().setPoints(static_cast<unsigned>(Tile), static_cast<int32_t>(Message.tile_values(Tile)));
    }
    std::vector<uint16_t> BonusPointItems;
    BonusPointItems.reserve(static_cast<std::size_t>(Message.bonus_point_item_types_size()));
    for (const quint32 Item : Message.bonus_point_item_types()) {
        BonusPointItems.push_back(static_cast<uint16_t>(Item));
    }

    // The placeholder remains only if neither source below gives a name; the wheel then counts as
    // another character's.
    QString PlayerName = qtTrId("skill_wheel_dialog_name_dummy");
    bool IsLocalPlayer = false;
    // A creature found by the message's id takes precedence and settles both the name and whether
    // it is the local player.
    if (const auto pCreature = m_pCreatureStorage ? m_pCreatureStorage->findCreature(Message.creature_id()) : nullptr) {
        PlayerName = pCreature->getName();
        IsLocalPlayer = pCreature->isPlayer();
    } else if (m_pCharacterInfoStorage) {
        const auto Character = m_pCharacterInfoStorage->baseInformation();
        // An empty name counts as no information and leaves both defaults in place.
        if (!Character.name.isEmpty()) {
            PlayerName = Character.name;
            IsLocalPlayer = Character.isOwnCharacter;
        }
    }

    TSkillWheelStorage::TInventory Gems;
    // The list must be complete before the socketed ids are resolved, because those are mere
    // references to gems in it.
    Gems.reserve(static_cast<std::size_t>(Message.gems_size()));
    for (const auto& Record : Message.gems()) {
        Gems.push_back(convertGem(Record));
    }
    // A later gem of an affinity replaces an earlier one in its slot; an identifier without a gem is skipped.
    for (const quint32 SocketedId : Message.socketed_gem_ids()) {
        const auto GemId = static_cast<uint8_t>(SocketedId);
        for (const auto& Gem : Gems) {
            if (Gem.gemId == GemId) {
                // The gem's own affinity picks the slot, not the position of its id in the
                // message. If gems 3 and 7 both have affinity 1 and the ids arrive as 3, 7, gem 7
                // ends up in that slot.
                Wheel.gems().socketGem(Gem);
                // Should two gems share an id, the first in the list is the one socketed.
                break;
            }
        }
    }
    // Still ahead of the storage calls, so that a permission number that fails to convert leaves
    // the stored wheel and gems alone.
    const int EditPermission = editPermissionTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_open_mode(), Message.open_mode(), Message.kOpenModeFieldNumber));

    // Tested after the conversions, so a malformed message is reported even when there is no
    // storage to fill.
    if (!m_pSkillWheelStorage) {
        return;
    }
    m_pSkillWheelStorage->setServerSkillWheel(EditPermission, PlayerName, IsLocalPlayer,
        static_cast<int>(Message.regular_skill_points()), static_cast<int>(Message.special_skill_points()),
        BonusPointItems, Wheel);
    // Gems is moved away and must not be read after this. The wheel holds its own copies of the
    // socketed gems.
    m_pSkillWheelStorage->setGemInventory(std::move(Gems));
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    zarno::protobuf::protocol::GameserverMessageResourceBalance Message)
{
    if (!m_pSkillWheelStorage) {
        return;
    }
    const int Resource = Message.resource_type();
    if (Resource == UnspentSkillPointsResource) {
        // Skill points are read from the signed field of the message, gem counts from the unsigned
        // one.
        m_pSkillWheelStorage->setUnspentSkillPoints(static_cast<int>(Message.signed_amount()));
    } else if (Resource >= LesserUnrevealedGemsResource && Resource <= GreaterUnrevealedGemsResource) {
        // Resource 83 gives 83 - 81 = 2, the greater quality. Types outside 80 to 83 are passed
        // over.
        m_pSkillWheelStorage->setUnrevealedGems(Resource - LesserUnrevealedGemsResource, lowGemCount(Message.amount()));
    }
}

// Passes on only the index of the revealed gem, cut to 8 bits like the ids in convertGem, and
// leaves the storage untouched.
void TSkillWheelProtocolMessageHandler::handleGemAtelierGemRevealedMessage(
    zarno::protobuf::protocol::GameserverMessageGemAtelierGemRevealed Message)
{
    // The new gem itself comes with the next skill-wheel message.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TSelectAtelierGemGameAction>(
        static_cast<quint8>(Message.revealed_gem())));
}

// For actions whose type number says everything, such as the warning and the request to show the
// dialog.
void TSkillWheelProtocolMessageHandler::publishSimpleGameAction(int Type)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

} // namespace zarno::skillwheel

#include "moc_TSkillWheelProtocolMessageHandler.cpp"
