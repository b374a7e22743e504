/*
 * Hands server messages to a TSkillWheelProtocolMessageHandler and checks the storage it fills,
 * the game actions it publishes and the client messages it sends. The handler shares its three
 * storages with the fixture, so a test prepares creatures or character information there, delivers
 * a message and reads the outcome back. Wheels are built as protobuf messages by wheelMessage or,
 * where decoding matters, as wire bytes by wheelWire. Tests of unusable wheels store a good one
 * first, so that a kept state differs from one that was never filled.
 */
#include "SkillWheelTextsEnvironment.h"

#include "creatures/TCreatureStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TSelectAtelierGemGameAction.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "support/TFakeServerMessage.h"
#include "support/TLogCapture.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <QStringList>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using zarno::skillwheel::TSkillWheelProtocolMessageHandler;
using zarno::skillwheel::TSkillWheelStorage;

constexpr quint32 SeenCreature = 0x10000042;

// One gem as the server lists it. An empty second or supreme leaves the protobuf field unset,
// which is not the same as sending modifier 0.
struct TGemRecord
{
    // Wider than the 8 bits the storage keeps, so that a test can send an id such as 0x104.
    quint32 id;
    int affinity;
    quint32 first;
    std::optional<quint32> second;
    std::optional<quint32> supreme;
    bool locked = false;
};

// With its defaults this is a complete, acceptable wheel. TilePoints is the number of tile values
// written, not an amount of points. Gems fills the inventory list and Socketed the separate list
// of ids, and the two need not agree, so a test can socket an id that no gem has.
protocol::GameserverMessageSkillWheel wheelMessage(quint32 CreatureId, int TilePoints = 36,
    const std::vector<TGemRecord>& Gems = {}, const std::vector<quint32>& Socketed = {})
{
    protocol::GameserverMessageSkillWheel Message;
    Message.set_creature_id(CreatureId);
    Message.set_open_mode(protocol::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    Message.set_vocation(protocol::VOCATION_SORCERER);
    Message.set_regular_skill_points(40);
    Message.set_special_skill_points(3);
    for (int Tile = 0; Tile < TilePoints; ++Tile) {
        Message.add_tile_values(Tile == 14 ? 50u : 0u);
    }
    // Does not fit into 16 bits. The storage keeps the low 16, so 0x10005 is read back as 5, while
    // 812 stays as it is.
    Message.add_bonus_point_item_types(0x10005);
    Message.add_bonus_point_item_types(812);
    for (const TGemRecord& Record : Gems) {
        auto& Gem = *Message.add_gems();
        Gem.set_gem_id(Record.id);
        Gem.set_locked(Record.locked);
        Gem.set_domain_affinity(static_cast<protocol::EProtocolGemDomainAffinity>(Record.affinity));
        Gem.set_quality(protocol::GEM_QUALITY_GREATER); // never read: the modifiers decide
        Gem.set_modifier_1(Record.first);
        if (Record.second) {
            Gem.set_modifier_2(*Record.second);
        }
        if (Record.supreme) {
            Gem.set_modifier_3(*Record.supreme);
        }
    }
    for (const quint32 Id : Socketed) {
        Message.add_socketed_gem_ids(Id);
    }
    return Message;
}

class SkillWheelMessagesTest : public SkillWheelTextsTest
{
protected:
    void SetUp() override
    {
        // An ASSERT inside the base SetUp leaves just that function. The wrapper makes this one
        // stop as well, instead of going on with a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(SkillWheelTextsTest::SetUp());
        // Known by name in the creature storage, so wheels of SeenCreature find their player name
        // there.
        auto pSeen = m_pCreatures->createCreature(SeenCreature);
        pSeen->setName(QStringLiteral("Maren Quillfeather"));
        m_pCreatures->addCreature(pSeen);
        QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Actions.push_back(pAction); });
        QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const protocol::GameclientMessageGemAtelier& Message) { m_AtelierSent.push_back(Message); });
        QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::sendApplySkillWheel,
            [this](const protocol::GameclientMessageApplySkillWheel& Message) { m_ApplySent.push_back(Message); });
    }

    // Reduces the recorded actions to their kinds for comparison. The actions themselves stay in
    // m_Actions for tests that look at their content.
    std::vector<int> actionKinds() const
    {
        std::vector<int> Kinds;
        for (const auto& pAction : m_Actions) {
            Kinds.push_back(pAction->type());
        }
        return Kinds;
    }

    std::shared_ptr<TSkillWheelStorage> m_pStorage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> m_pCharacterInfo
        = std::make_shared<zarno::cyclopedia::TCharacterInfoStorage>();
    // Must stay below the three storages: members are initialised in the order of declaration, and
    // the handler is built from those pointers.
    TSkillWheelProtocolMessageHandler m_Handler { m_pStorage, m_pCreatures, m_pCharacterInfo };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Actions;
    std::vector<protocol::GameclientMessageGemAtelier> m_AtelierSent;
    std::vector<protocol::GameclientMessageApplySkillWheel> m_ApplySent;
};

// A good wheel with gem 4 is stored first. A wheel with a wrong number of tiles must then publish
// the warning and leave wheel, inventory and unspent points untouched.
TEST_F(SkillWheelMessagesTest, AWheelWithoutExactly36TilesOnlyWarnsThatNoWheelIsAvailable)
{
    m_Handler.handleSkillWheelMessage(wheelMessage(SeenCreature, 36, { { 4, 0, 31, std::nullopt, std::nullopt } }));
    // Set to a value of its own, so that a reset by the refused wheels would show.
    m_pStorage->setUnspentSkillPoints(7);
    const auto Wheel = m_pStorage->getServerSkillWheel();
    const auto Inventory = m_pStorage->getGemInventory();
    ASSERT_TRUE(Wheel);
    // One below and one above 36: a check for missing tiles alone would let 37 through.
    for (const int Tiles : { 35, 37 }) {
        m_Actions.clear();
        m_Handler.handleSkillWheelMessage(wheelMessage(SeenCreature, Tiles));
        EXPECT_EQ(actionKinds(), std::vector<int> { zarno::input::GAMEACTION_NoSkillWheelYet }) << Tiles << " tiles";
        EXPECT_EQ(m_pStorage->getServerSkillWheel(), Wheel) << Tiles << " tiles";
        EXPECT_EQ(m_pStorage->getGemInventory(), Inventory) << Tiles << " tiles";
        EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 7) << Tiles << " tiles";
    }
}

// Given gems in field 9 and some of them (and one unknown id) in field 8, when the wheel arrives, then the
// inventory holds every gem, the later gem of an affinity wins its slot, and the storage has both before 301.
TEST_F(SkillWheelMessagesTest, AWheelFillsTheStorageAndSocketsTheListedGemsBeforeItIsShown)
{
    // The three signals go into one list because their order matters: whoever reacts to action 301
    // reads the storage, so wheel and gems must already be there.
    QStringList Order;
    QObject::connect(m_pStorage.get(), &TSkillWheelStorage::serverSkillWheelChanged, [&] { Order << "wheel"; });
    QObject::connect(m_pStorage.get(), &TSkillWheelStorage::gemInventoryChanged, [&] { Order << "gems"; });
    QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::publishGameAction,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Order << QString::number(pAction->type()); });

    const std::vector<TGemRecord> Gems { { 0x104, 0, 31, 32u, std::nullopt }, { 5, 2, 7, std::nullopt, std::nullopt },
        { 6, 2, 30, 31u, 4u, true }, { 7, 1, 32, std::nullopt, 9u } };
    // Id 4 finds the gem sent as 0x104 and takes slot 0. Gem 5 takes slot 2 and then gives way to
    // gem 6 of the same affinity, which comes later in both lists. 99 belongs to no gem and is
    // skipped, and the repeated 4 changes nothing.
    m_Handler.handleSkillWheelMessage(wheelMessage(SeenCreature, 36, Gems, { 4, 5, 99, 6, 4 }));

    EXPECT_EQ(Order, (QStringList { "wheel", "gems", "301" }));
    const auto Wheel = m_pStorage->getServerSkillWheel();
    ASSERT_TRUE(Wheel);
    EXPECT_EQ(Wheel->getVocation(), 2);
    EXPECT_EQ(Wheel->getTilePoints(14), 50);
    EXPECT_EQ(Wheel->gems().getSocketedGemId(0), std::optional<uint8_t>(4)) << "the low 8 bits of 0x104";
    EXPECT_EQ(Wheel->gems().getSocketedGemId(2), std::optional<uint8_t>(6)) << "the later gem of affinity 2";
    EXPECT_FALSE(Wheel->gems().getSocketedGemId(1)) << "gem 7 is listed in the inventory only";
    EXPECT_FALSE(Wheel->gems().getSocketedGemId(3));
    // The open mode for adding points is stored as permission 2, with which the page lets points
    // be added but not taken away.
    EXPECT_EQ(m_pStorage->getEditPermission(), 2);
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("Maren Quillfeather"));
    EXPECT_FALSE(m_pStorage->isLocalPlayer());
    EXPECT_EQ(m_pStorage->getRegularSkillPoints(), 40);
    EXPECT_EQ(m_pStorage->getSpecialSkillPoints(), 3);
    EXPECT_EQ(m_pStorage->getBonusPointItems(), (std::vector<uint16_t> { 5, 812 }));

    // The inventory keeps the order of the message, so index 1 is gem 5 and index 3 is gem 7.
    const auto& Inventory = m_pStorage->getGemInventory();
    ASSERT_EQ(Inventory.size(), 4u);
    EXPECT_EQ(Inventory[0].gemId, 4);
    EXPECT_TRUE(Inventory[2].isLocked);
    EXPECT_EQ(Inventory[2].supremeModifier, std::optional<int32_t>(4));
    EXPECT_FALSE(Inventory[1].secondBasicModifier) << "a lesser gem, whatever quality field 4 says";
    EXPECT_FALSE(Inventory[3].secondBasicModifier);
    EXPECT_EQ(Inventory[3].supremeModifier, std::optional<int32_t>(9)) << "a supreme without a second basic";
}

TEST_F(SkillWheelMessagesTest, TheNameComesFromTheCreatureTheCharacterInformationOrTheStandIn)
{
    auto pOwn = m_pCreatures->createCreature(77);
    pOwn->setName(QStringLiteral("Tovin Ashgrove"));
    m_pCreatures->addCreature(pOwn);
    m_pCreatures->setPlayerID(77);

    m_Handler.handleSkillWheelMessage(wheelMessage(4242));
    EXPECT_EQ(m_pStorage->getPlayerName(), qtTrId("skill_wheel_dialog_name_dummy"));
    // qtTrId returns the id itself when no translation is loaded. The comparison above would then
    // hold with the bare id on both sides, and this line rules that out.
    EXPECT_NE(m_pStorage->getPlayerName(), QStringLiteral("skill_wheel_dialog_name_dummy")) << "a text, not its id";
    EXPECT_FALSE(m_pStorage->isLocalPlayer());

    zarno::cyclopedia::TCharacterBaseInfo Character;
    Character.name = QStringLiteral("Ysolde Brightwater");
    Character.isOwnCharacter = true;
    m_pCharacterInfo->setBaseInformation(Character);
    // The same message again: the new name and the local player flag can come from nothing but the
    // character information set in between.
    m_Handler.handleSkillWheelMessage(wheelMessage(4242));
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("Ysolde Brightwater"));
    EXPECT_TRUE(m_pStorage->isLocalPlayer());

    m_Handler.handleSkillWheelMessage(wheelMessage(77));
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("Tovin Ashgrove")) << "the creature on screen comes first";
    EXPECT_EQ(m_pStorage->isLocalPlayer(), m_pCreatures->findCreature(77)->isPlayer());
}

// The slot catches the error and logs it. Nothing is published, and the wheel and the gem stored
// before remain.
TEST_F(SkillWheelMessagesTest, AWheelOfACharacterWithoutVocationIsDroppedAndLoggedAtTheSlot)
{
    m_Handler.handleSkillWheelMessage(wheelMessage(SeenCreature, 36, { { 4, 0, 31, std::nullopt, std::nullopt } }));
    m_Actions.clear();
    const auto Wheel = m_pStorage->getServerSkillWheel();

    // Complete apart from the vocation, with 36 tiles and a socketed gem, so nothing else can be
    // the cause of the refusal.
    auto NoVocation = wheelMessage(SeenCreature, 36, { { 9, 1, 31, std::nullopt, std::nullopt } }, { 9 });
    NoVocation.set_vocation(protocol::VOCATION_NONE);
    // A vocation field that is not set at all must end like an explicit VOCATION_NONE.
    auto Absent = NoVocation;
    Absent.clear_vocation();
    for (const auto& Message : { NoVocation, Absent }) {
        // A new capture for each message, so the second one cannot pass on the log line of the
        // first.
        testsupport::TLogCapture Log;
        EXPECT_NO_THROW(m_Handler.handleSkillWheelMessage(Message));
        EXPECT_TRUE(Log.contains(QStringLiteral("invalid vocation"))) << Log.messages().join('\n').toStdString();
    }
    EXPECT_TRUE(m_Actions.empty()) << "neither shown nor warned about";
    EXPECT_EQ(m_pStorage->getServerSkillWheel(), Wheel);
    ASSERT_EQ(m_pStorage->getGemInventory().size(), 1u);
    EXPECT_EQ(m_pStorage->getGemInventory()[0].gemId, 4);
}

// The wire form of a sorcerer's wheel with one socketed lesser gem of the given id and affinity byte.
QByteArray wheelWire(quint8 GemId, quint8 Affinity)
{
    testsupport::TFakeServerMessage Message(95);
    Message.u32(SeenCreature).boolean(true).u8(1).u8(3).u16(40).u16(3);
    for (int Tile = 0; Tile < 36; ++Tile) {
        Message.u16(0);
    }
    // The gem id is written twice, once as a socketed id and once in the gem's own record. The two
    // have to match for the gem to reach a slot.
    return Message.u16(0).u8(1).u8(GemId).u8(1).u8(GemId).boolean(false).u8(Affinity).u8(0).u8(31).bytes();
}

// The wheel has four quarters, 0 to 3, so affinity byte 4 is the first without a slot. A wheel
// with a usable gem goes in as well, and the stored state must survive the refused one.
TEST_F(SkillWheelMessagesTest, AGemOfAnAffinityTheRecordLacksIsRefusedAndTheStorageKeepsItsWheel)
{
    // Writes the gems and the four slots as one comparable text, with 0 for an empty slot. A lone
    // gem 5 of affinity 2 in its slot gives "5/2 0 0 5 0 ".
    const auto Stored = [this] {
        std::string Text;
        for (const auto& Gem : m_pStorage->getGemInventory()) {
            Text += std::to_string(Gem.gemId) + '/' + std::to_string(Gem.affinity) + ' ';
        }
        if (const auto Wheel = m_pStorage->getServerSkillWheel()) {
            for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
                Text += std::to_string(Wheel->gems().getSocketedGemId(Quarter).value_or(0)) + ' ';
            }
        }
        return Text;
    };
    // Decodes the bytes into an envelope and hands its wheel extension to the handler, so a
    // refusal may come from either step. Both a thrown error and a logged one count.
    const auto Receive = [this](const QByteArray& Wire) {
        return testsupport::deliverServerMessage(
            Wire,
            [this](std::shared_ptr<protocol::GameserverMessage> pEnvelope) {
                m_Handler.handleSkillWheelMessage(
                    pEnvelope->GetExtension(protocol::GameserverMessageSkillWheel::payload));
            },
            testsupport::EDeliveryReport::ThrownOrLogged);
    };
    // Read as the first affinity, gem 6 would take the top left slot.
    testsupport::expectRefused(
        { { "gem affinity", wheelWire(5, 2), wheelWire(6, 4), Stored } }, Receive, "unhandled enum value");
}

// The wheel goes out as 36 tile values and up to four gem ids. An empty slot leaves its field
// unset instead of sending 0.
TEST_F(SkillWheelMessagesTest, ApplyingAWheelSendsItsPointsAndTheIdsOfItsSocketedGemsOnly)
{
    ::skillwheel::TSkillWheel Wheel(1);
    ASSERT_TRUE(Wheel.changeTilePoints(14, 50));
    m_Handler.applySkillWheel(Wheel);
    ASSERT_EQ(m_ApplySent.size(), 1u);
    // Refers into m_ApplySent, so it must not be used after the next applySkillWheel, whose
    // push_back may move the elements.
    const auto& Bare = m_ApplySent[0];
    ASSERT_EQ(Bare.slot_points_size(), 36);
    EXPECT_EQ(Bare.slot_points(14), 50u);
    EXPECT_FALSE(Bare.has_gem_1() || Bare.has_gem_2() || Bare.has_gem_3() || Bare.has_gem_4());

    // Affinities count from 0 and the message's fields from 1: the gem of affinity 1 arrives as
    // gem_2 and the one of affinity 3 as gem_4. Modifiers and lock state are not sent.
    Wheel.gems().socketGem({ 12, false, 1, 31, std::nullopt, std::nullopt });
    Wheel.gems().socketGem({ 200, true, 3, 7, 32, 4 });
    m_Handler.applySkillWheel(Wheel);
    ASSERT_EQ(m_ApplySent.size(), 2u);
    const auto& WithGems = m_ApplySent[1];
    EXPECT_FALSE(WithGems.has_gem_1());
    EXPECT_EQ(WithGems.gem_2(), 12u);
    EXPECT_FALSE(WithGems.has_gem_3());
    EXPECT_EQ(WithGems.gem_4(), 200u);
}

// Revealing names a quality, while the other three actions name a gem. Both share one oneof in the
// message, so the test also checks which member is set.
TEST_F(SkillWheelMessagesTest, GemAtelierActionsNameTheGemOrTheQualityAndAnUnknownQualitySendsNothing)
{
    m_Handler.gemAtelierDestroyGem(7);
    m_Handler.gemAtelierRevealGem(2);
    m_Handler.gemAtelierChangeAffinity(44);
    m_Handler.gemAtelierToggleLock(255);
    ASSERT_EQ(m_AtelierSent.size(), 4u);
    const struct
    {
        int action;
        bool byQuality;
        quint32 operand;
    } Expected[] = { { 0, false, 7 }, { 1, true, 2 }, { 2, false, 44 }, { 3, false, 255 } };
    for (std::size_t Row = 0; Row < 4; ++Row) {
        const auto& Sent = m_AtelierSent[Row];
        EXPECT_EQ(Sent.action(), Expected[Row].action) << Row;
        EXPECT_EQ(Sent.argument_case() == protocol::GameclientMessageGemAtelier::kQuality, Expected[Row].byQuality)
            << Row;
        // Reads the member that belongs to the action; the other one would merely give its default
        // value.
        EXPECT_EQ(Expected[Row].byQuality ? quint32(Sent.quality()) : Sent.gem_index(), Expected[Row].operand) << Row;
    }

    for (const int Quality : { 3, -1 }) {
        // Written out instead of using EXPECT_THROW, so that the error text is compared as well.
        try {
            m_Handler.gemAtelierRevealGem(Quality);
            ADD_FAILURE() << "quality " << Quality << " was accepted";
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
    // Still the four from above: a bad quality throws before anything is sent.
    EXPECT_EQ(m_AtelierSent.size(), 4u);
}

TEST_F(SkillWheelMessagesTest, OnlyTheSkillWheelBalancesAreTakenAndGemCountsKeepTheirLow32Bits)
{
    // Takes both number fields of the message, so a test can give them different values and see
    // which one is read.
    const auto balance = [this](protocol::EResource Kind, quint64 Amount, qint32 Value) {
        protocol::GameserverMessageResourceBalance Message;
        Message.set_resource_type(Kind);
        Message.set_amount(Amount);
        Message.set_signed_amount(Value);
        m_Handler.handleResourceBalanceMessage(Message);
    };
    // The points come from the signed field, so 12 is stored and 999 ignored. The gem counts below
    // are taken from the amount instead.
    balance(protocol::RESOURCE_UNSPENT_SKILL_POINTS, 999, 12);
    balance(protocol::RESOURCE_LESSER_UNIDENTIFIED_GEMS, 3, 0);
    balance(protocol::RESOURCE_REGULAR_UNIDENTIFIED_GEMS, 0xFFFFFFFFull, 0);
    // 2^32 + 5 does not fit into 32 bits, and the low half leaves 5.
    balance(protocol::RESOURCE_GREATER_UNIDENTIFIED_GEMS, (1ull << 32) + 5, 0);
    EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 12) << "kind 80 reads field 3";
    EXPECT_EQ(m_pStorage->getUnrevealedGems(0), 3);
    // The signed 32-bit count holds the balance's low 32 bits.
    EXPECT_EQ(m_pStorage->getUnrevealedGems(1), -1);
    EXPECT_EQ(m_pStorage->getUnrevealedGems(2), 5);

    // Kinds that do not belong to the wheel. If they were taken, 1 or 2 would replace one of the
    // stored values.
    balance(protocol::RESOURCE_EXALTED_DUST, 1, 1);
    balance(protocol::RESOURCE_BANK_GOLD_BALANCE, 2, 2);
    EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 12);
    EXPECT_EQ(m_pStorage->getUnrevealedGems(0), 3);
}

TEST_F(SkillWheelMessagesTest, ARevealedGemAsksTheAtelierToSelectItAndRequestsNameTheCreature)
{
    protocol::GameserverMessageGemAtelierGemRevealed Revealed;
    // Just the low 8 bits name the gem: 0x1FE becomes 0xFE, which is 254.
    Revealed.set_revealed_gem(0x1FE);
    m_Handler.handleGemAtelierGemRevealedMessage(Revealed);
    ASSERT_EQ(actionKinds(), std::vector<int> { zarno::input::GAMEACTION_SelectAtelierGem });
    const auto pSelect
        = std::dynamic_pointer_cast<zarno::input::gameactions::TSelectAtelierGemGameAction>(m_Actions[0]);
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->gemId(), 0xFE);
    EXPECT_TRUE(m_pStorage->getGemInventory().empty()) << "the gem comes with the next wheel";

    // The fixture does not record wheel requests, so this test connects to them itself.
    std::vector<quint32> Requested;
    QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::sendRequestSkillWheel,
        [&](const protocol::GameclientMessageRequestSkillWheel& Message) {
            Requested.push_back(Message.creature_id());
        });
    m_Handler.requestSkillWheel(SeenCreature);
    EXPECT_EQ(Requested, std::vector<quint32> { SeenCreature });
}

} // namespace
