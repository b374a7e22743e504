#include "TQueuedServerMessageTest.h"
#include "cyclopedia/characterinfo/TCombatPlayerStatisticsProvider.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"
#include "player/tables/DamageTypeNames.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::TFakeServerMessage;

namespace {

// Values the server's records do not declare that a handler takes as sent rather than refusing them: read from the
// wire by the server translator and handed through the session's queue to the real handler, each must act as its own
// number, not as the field's default.
class ServerValuesAsSentTest : public gametest::TQueuedServerMessageTest
{
protected:
    ServerValuesAsSentTest()
        : TQueuedServerMessageTest(testsupport::EDeliveryReport::Thrown)
    {
    }
};

// An inspection of the given kind for the given window, of player 55: one object (type 3031) with a slot when a
// player is inspected, then the player's own entry (an invisible outfit).
QByteArray inspection(quint8 Kind, quint8 Window)
{
    TFakeServerMessage Message(118);
    Message.u8(Kind).u8(Window).u32(55).u8(1);
    if (Kind == 1) {
        Message.u8(1);
    }
    Message.string("Lantern").u16(3031).u8(0).u8(0);
    if (Kind == 1) {
        Message.string("Ada").u16(0).u16(0).u8(0);
    }
    return Message.bytes();
}

} // namespace

TEST_F(ServerValuesAsSentTest, AnInspectionOfAKindOrWindowTheRecordLacksGoesWhereItsNumberSays)
{
    const auto pHandler = m_pSession->getGameProtocolMessageHandler();
    std::vector<int> ObjectWindows;
    int PlayerDialogs = 0;
    QObject::connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::inspectObjectDataReceived,
        [&](std::vector<zarno::game::TInspectObjectData>, qint32 Window) { ObjectWindows.push_back(Window); });
    QObject::connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
        [&] { ++PlayerDialogs; });
    const struct
    {
        const char* name;
        quint8 kind;
        quint8 window;
        std::vector<int> objectWindows;
        int playerDialogs;
    } Rows[] = {
        { "an object for the inspection window", 0, 0, { 0 }, 0 },
        { "an object for a window the record lacks, which no dialog takes", 0, 7, { 7 }, 0 },
        { "a player for the inspection window", 1, 0, {}, 1 },
        { "a player for a window the record lacks shows nowhere", 1, 7, {}, 0 },
        { "a kind the record lacks is no object", 9, 0, {}, 1 },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        ObjectWindows.clear();
        PlayerDialogs = 0;
        EXPECT_EQ(receive(inspection(Row.kind, Row.window)), "");
        EXPECT_EQ(ObjectWindows, Row.objectWindows);
        EXPECT_EQ(PlayerDialogs, Row.playerDialogs);
    }
}

TEST_F(ServerValuesAsSentTest, AnExaltationResultOfAnActionTheRecordLacksIsNoFusion)
{
    std::vector<bool> Fusions;
    QObject::connect(m_pSession->getExaltationProtocolMessageHandler().get(),
        &zarno::exaltation::TExaltationProtocolMessageHandler::publishGameAction,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            if (const auto pResult
                = std::dynamic_pointer_cast<zarno::input::TGameActionShowExaltationResultDialog>(pAction)) {
                Fusions.push_back(pResult->resultInfo().isFusion);
            }
        });
    // A successful action on object 100 with no bonus.
    for (const quint8 Action : { 0, 1, 9 }) {
        EXPECT_EQ(receive(TFakeServerMessage(138).u8(Action).boolean(false).boolean(true).u16(100).u16(100).u8(0)), "");
    }
    EXPECT_EQ(Fusions, (std::vector<bool> { true, false, false }));
}

TEST(ServerValuesAsSentDataTest, AnAttackDamageTypeTheRecordLacksShowsAsUnknown)
{
    // The combat statistics page: eight percent skills, nine 16-bit values, the blessings, the attack of the given
    // type, a conversion to the given special type, armour, defence, mitigation, no reductions, no concoctions.
    const auto Combat = [](quint8 AttackType, quint8 SpecialType) {
        TFakeServerMessage Message(218);
        Message.u8(2).u8(0);
        for (int Skill = 0; Skill < 8; ++Skill) {
            Message.u16(100).u16(100);
        }
        for (int Value = 0; Value < 9; ++Value) {
            Message.u16(0);
        }
        Message.u8(1).u8(7).u16(40).u8(AttackType).u8(25).u8(SpecialType).u16(30).u16(20).scaled(2, 0);
        return Message.u8(0).u8(0).bytes();
    };
    // The page as the translator reads it and the character page's data object shows it.
    const auto Shown = [&](quint8 AttackType, quint8 SpecialType) {
        auto pRecord = std::make_unique<zarno::protobuf::protocol::CharacterInfoCombatStatistics>();
        testsupport::deliverServerMessage(
            Combat(AttackType, SpecialType),
            [&](std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pEnvelope) {
                *pRecord
                    = pEnvelope
                          ->GetExtension(zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo::payload)
                          .combat_statistics();
            },
            testsupport::EDeliveryReport::Thrown);
        const zarno::gamewindow::TCombatStatsQmlData Data(
            std::make_shared<zarno::cyclopedia::TCombatPlayerStatisticsProvider>(std::move(pRecord)));
        return std::vector<QString> { Data.attackTypeName(), Data.specialAttackTypeName() };
    };
    const QString Fire = zarno::game::damageTypeName(1);
    const QString Ice = zarno::game::damageTypeName(4);
    const QString Unknown = qtTrId("dummy_unknown");
    ASSERT_NE(zarno::game::damageTypeName(0), Unknown) << "the first type has a name of its own";
    EXPECT_EQ(Shown(1, 4), (std::vector<QString> { Fire, Ice }));
    EXPECT_EQ(Shown(40, 4), (std::vector<QString> { Unknown, Ice }));
    EXPECT_EQ(Shown(1, 40), (std::vector<QString> { Fire, Unknown }));
}
