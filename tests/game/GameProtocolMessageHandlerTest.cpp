#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TSpellInfoStorage.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

using zarno::game::TGameProtocolMessageHandler;

namespace {

class TCapturingSpellInfoStorage : public zarno::game::TSpellInfoStorage
{
public:
    void setSpellModifications(zarno::game::TSpellModifications&& Modifications) override
    {
        Captured.push_back(Modifications);
    }
    std::vector<zarno::game::TSpellModifications> Captured;
};

class GameProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCalculator
        = std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    TCapturingSpellInfoStorage SpellInfoStorage;
    TGameProtocolMessageHandler Handler { pCalculator, nullptr, nullptr, &SpellInfoStorage };
};

} // namespace

TEST_F(GameProtocolMessageHandler, LoginSuccessSetsTheWorldsMovementAndAnnouncesTheLoginLast)
{
    std::vector<std::string> Order;
    QObject::connect(&Handler, &TGameProtocolMessageHandler::settingHintsFromServer,
        [&](bool CanChange) { Order.push_back(CanChange ? "hints:true" : "hints:false"); });
    QObject::connect(&Handler, &TGameProtocolMessageHandler::worldTypeReceived,
        [&](zarno::game::EWorldType WorldType) { Order.push_back("world:" + std::to_string(WorldType)); });
    QObject::connect(&Handler, &TGameProtocolMessageHandler::loginSuccess, [&] { Order.push_back("login"); });

    zarno::protobuf::protocol::GameserverMessageLoginSuccess Message;
    Message.set_beat_duration(50);
    Message.set_speed_formula_a(857.36);
    Message.set_speed_formula_b(261.29);
    Message.set_speed_formula_c(-4795.01);
    Message.set_can_change_pvp_frame_setting(true);
    Message.set_world_type(zarno::protobuf::protocol::RETRO_OPEN_PVP);
    Handler.handleLoginSuccessMessage(Message);

    EXPECT_EQ(Order, (std::vector<std::string> { "hints:true", "world:3", "login" }));
    EXPECT_EQ(pCalculator->getStepGranularity(), 50);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantA(), 857.36);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantB(), 261.29);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantC(), -4795.01);
}

TEST_F(GameProtocolMessageHandler, ARecordingStartSetsTheMovementOnly)
{
    QSignalSpy Login(&Handler, &TGameProtocolMessageHandler::loginSuccess);
    zarno::protobuf::protocol::GameserverMessageSessionDumpStart Message;
    Message.set_beat_duration(25);
    Message.set_speed_formula_a(1.5);
    Handler.handleSessionDumpStartMessage(Message);
    EXPECT_EQ(pCalculator->getStepGranularity(), 25);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantA(), 1.5);
    EXPECT_EQ(Login.count(), 0);
}

TEST_F(GameProtocolMessageHandler, PendingStateEntersTheWorldUnlessThePlayerDiedSince)
{
    QSignalSpy EnterWorld(&Handler, &TGameProtocolMessageHandler::sendEnterWorldMessage);
    QSignalSpy Dead(&Handler, &TGameProtocolMessageHandler::deadMessage);
    Handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(EnterWorld.count(), 1);

    Handler.handleDeadMessage({});
    EXPECT_EQ(Dead.count(), 1);
    Handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(EnterWorld.count(), 1);

    // The death dialog lets the player back in; from then on pending states enter again.
    Handler.emitSendEnterWorldMessage();
    Handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(EnterWorld.count(), 3);
}

TEST_F(GameProtocolMessageHandler, SessionEndReasonsPassUnchanged)
{
    using zarno::game::ESessionEndInformation;
    namespace protocol = zarno::protobuf::protocol;
    const std::vector<std::pair<protocol::SESSION_END_INFORMATION, ESessionEndInformation>> Cases {
        { protocol::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME, ESessionEndInformation::ConfirmQuitGame },
        { protocol::SESSION_END_INFORMATION_CHARACTER_TRADE, ESessionEndInformation::CharacterTrade },
        { protocol::SESSION_END_INFORMATION_OTHER, ESessionEndInformation::Other },
        { protocol::SESSION_END_INFORMATION_REJECTQUITGAME, ESessionEndInformation::RejectQuitGame }
    };
    for (const auto& [Protocol, Expected] : Cases) {
        std::vector<ESessionEndInformation> Received;
        const auto Connection = QObject::connect(&Handler, &TGameProtocolMessageHandler::sessionEndInformation,
            [&](ESessionEndInformation Reason) { Received.push_back(Reason); });
        protocol::GameserverMessageSessionEndInformation Message;
        Message.set_reason(Protocol);
        Handler.handleSessionEndInformationMessage(Message);
        EXPECT_EQ(Received, std::vector<ESessionEndInformation> { Expected }) << Protocol;
        QObject::disconnect(Connection);
    }
}

TEST_F(GameProtocolMessageHandler, SpellModificationsAreGroupedBySpellInMessageOrder)
{
    zarno::protobuf::protocol::GameserverMessageSpellDataModification Message;
    const auto add = [&](uint32_t Spell, zarno::protobuf::protocol::EProtocolSpellModification Kind, int32_t Value) {
        auto* pEntry = Message.add_modifications();
        pEntry->set_spell_id(Spell);
        pEntry->set_modification_type(Kind);
        pEntry->set_value(Value);
    };
    add(1, zarno::protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, -500);
    add(7, zarno::protobuf::protocol::SPELL_MODIFICATION_MANA, 20);
    add(1, zarno::protobuf::protocol::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, -250);
    Handler.handleSpellDataModificationMessage(Message);

    ASSERT_EQ(SpellInfoStorage.Captured.size(), 1U);
    const auto& Modifications = SpellInfoStorage.Captured.front();
    ASSERT_EQ(Modifications.size(), 2U);
    ASSERT_EQ(Modifications.at(1).size(), 2U);
    EXPECT_EQ(Modifications.at(1)[0].kind, zarno::game::TSpellModification::COOLDOWN_MILLISECONDS);
    EXPECT_EQ(Modifications.at(1)[0].value, -500);
    EXPECT_EQ(Modifications.at(1)[1].kind, zarno::game::TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS);
    EXPECT_EQ(Modifications.at(7).front().value, 20);
}
