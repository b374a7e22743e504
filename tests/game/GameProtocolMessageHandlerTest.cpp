/*
 * Passes protobuf messages straight to the protocol message handler, without a connection, and
 * checks what comes out. Results show up in three places: signals the handler emits, constants it
 * writes to the shared movement speed calculator, and modifications it gives to the spell storage.
 * The handler keeps some state between messages, such as whether the player has died, so the order
 * of messages within a test matters. Fields a test leaves unset check the defaults.
 */
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "player/TSpellInfoStorage.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

using zarno::game::TGameProtocolMessageHandler;

namespace {

// Keeps a copy of what the handler delivers and does not call the base class, so lookups in this
// storage stay unmodified. A test that needs changed cooldowns must use a real storage.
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
    // Declared last because it takes the calculator and the storage above. The two middle
    // arguments are null, so tests with this fixture must use messages that do without them.
    TGameProtocolMessageHandler Handler { pCalculator, nullptr, nullptr, &SpellInfoStorage };
};

} // namespace

TEST_F(GameProtocolMessageHandler, LoginSuccessSetsTheWorldsMovementAndAnnouncesTheLoginLast)
{
    // One list for three signals, since separate spies would give counts but not the order between
    // them.
    std::vector<std::string> Order;
    QObject::connect(&Handler, &TGameProtocolMessageHandler::settingHintsFromServer,
        [&](bool CanChange) { Order.push_back(CanChange ? "hints:true" : "hints:false"); });
    QObject::connect(&Handler, &TGameProtocolMessageHandler::worldTypeReceived,
        [&](zarno::game::EWorldType WorldType) { Order.push_back("world:" + std::to_string(WorldType)); });
    QObject::connect(&Handler, &TGameProtocolMessageHandler::loginSuccess, [&] { Order.push_back("login"); });

    zarno::protobuf::protocol::GameserverMessageLoginSuccess Message;
    Message.set_beat_duration(50);
    // Three different values, so that mixed-up constants would show. All three have exact binary
    // forms.
    Message.set_speed_formula_a(812.5);
    Message.set_speed_formula_b(240.75);
    Message.set_speed_formula_c(-4410.25);
    Message.set_can_change_pvp_frame_setting(true);
    Message.set_world_type(zarno::protobuf::protocol::RETRO_OPEN_PVP);
    Handler.handleLoginSuccessMessage(Message);

    // The login comes last so that whoever reacts to it already has the hint setting and the world
    // type.
    EXPECT_EQ(Order, (std::vector<std::string> { "hints:true", "world:3", "login" }));
    EXPECT_EQ(pCalculator->getStepGranularity(), 50);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantA(), 812.5);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantB(), 240.75);
    EXPECT_DOUBLE_EQ(pCalculator->getSpeedConstantC(), -4410.25);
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
    // The start of a recording shares the movement fields with a login but must not announce one.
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
    // After the death a pending state must not send the player into the world, so the count stays
    // at 1.
    Handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(EnterWorld.count(), 1);

    // The death dialog lets the player back in; from then on pending states enter again.
    Handler.emitSendEnterWorldMessage();
    Handler.handlePendingStateEnteredMessage({});
    // The three are the first pending state, the explicit call after the death, and the pending
    // state after that. The explicit call both sends the signal itself and ends the suppression.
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
        // Comparing the whole list also catches a reason that is sent twice or not at all.
        EXPECT_EQ(Received, std::vector<ESessionEndInformation> { Expected }) << Protocol;
        // The lambda refers to this round's list. Left connected, it would write into a destroyed
        // vector when the next case emits the signal.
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
    // The entry for spell 7 stands between the two for spell 1, so grouping has to gather entries
    // that are not adjacent and still keep -500 before -250.
    add(1, zarno::protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, -500);
    add(7, zarno::protobuf::protocol::SPELL_MODIFICATION_MANA, 20);
    add(1, zarno::protobuf::protocol::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, -250);
    Handler.handleSpellDataModificationMessage(Message);

    // The handler passes on the whole message in one call, as a map keyed by spell id, not one
    // call per entry.
    ASSERT_EQ(SpellInfoStorage.Captured.size(), 1U);
    const auto& Modifications = SpellInfoStorage.Captured.front();
    ASSERT_EQ(Modifications.size(), 2U);
    ASSERT_EQ(Modifications.at(1).size(), 2U);
    EXPECT_EQ(Modifications.at(1)[0].kind, zarno::game::TSpellModification::COOLDOWN_MILLISECONDS);
    EXPECT_EQ(Modifications.at(1)[0].value, -500);
    EXPECT_EQ(Modifications.at(1)[1].kind, zarno::game::TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS);
    EXPECT_EQ(Modifications.at(7).front().value, 20);
}

TEST_F(GameProtocolMessageHandler, DeathTypesAndTheFairFightFactor)
{
    using TDeath = TGameProtocolMessageHandler::EDeathType;
    struct TCase
    {
        int kind;
        int factor; // -1: absent
        TDeath type;
        qint32 expectedFactor;
    };
    // The kind decides first. For kind 0, a factor below 100 makes the fight unfair and is passed
    // on, as with 99; 100 or no factor at all gives a regular death with factor 0. Kinds 1 and 2
    // ignore the 40 and report 0.
    const TCase Cases[] = {
        { 0, -1, TDeath::DEATH_TYPE_REGULAR, 0 },
        { 0, 100, TDeath::DEATH_TYPE_REGULAR, 0 },
        { 0, 99, TDeath::DEATH_TYPE_UNFAIR_FIGHT, 99 },
        { 1, 40, TDeath::DEATH_TYPE_PVP_WITH_BLESSING, 0 },
        { 2, 40, TDeath::DEATH_TYPE_NO_PENALTY_ZONE, 0 },
    };
    for (const TCase& Case : Cases) {
        // Starts empty for each case, and the connection is dropped at the end of the round
        // because the lambda holds a reference to this list. The handler itself is shared, so the
        // dialog must open again for a player already marked dead.
        std::vector<std::pair<TDeath, qint32>> Opened;
        const auto Connection = QObject::connect(&Handler, &TGameProtocolMessageHandler::requestOpenDeathDialog,
            [&](TDeath Type, qint32 Factor, bool) { Opened.emplace_back(Type, Factor); });
        zarno::protobuf::protocol::GameserverMessageDead Message;
        Message.set_death_type(static_cast<zarno::protobuf::protocol::DEATH_TYPE>(Case.kind));
        // A negative factor leaves the optional field unset, which is not the same as sending 0.
        if (Case.factor >= 0)
            Message.set_fair_fight_factor(static_cast<uint32_t>(Case.factor));
        Handler.handleDeadMessage(Message);
        ASSERT_EQ(Opened.size(), 1U) << Case.kind << " " << Case.factor;
        EXPECT_EQ(Opened[0].first, Case.type) << Case.kind << " " << Case.factor;
        EXPECT_EQ(Opened[0].second, Case.expectedFactor) << Case.kind << " " << Case.factor;
        QObject::disconnect(Connection);
    }
}

TEST_F(GameProtocolMessageHandler, TwoCooldownModificationsShortenEveryLookup)
{
    // A real storage with its own handler, because the fixture's storage only records the
    // modifications and never applies them.
    zarno::game::TSpellInfoStorage Storage;
    TGameProtocolMessageHandler RealHandler(pCalculator, nullptr, nullptr, &Storage);
    // Read before any modification arrives, so the checks below do not depend on the spell's
    // actual cooldown.
    const qint64 StaticCooldown = Storage.spellInfo(1).cooldown;
    zarno::protobuf::protocol::GameserverMessageSpellDataModification Message;
    for (int Count = 0; Count < 2; ++Count) {
        auto* pEntry = Message.add_modifications();
        pEntry->set_spell_id(1);
        pEntry->set_modification_type(zarno::protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
        pEntry->set_value(-500);
    }
    RealHandler.handleSpellDataModificationMessage(Message);
    // Two entries of the same kind for one spell add up: -500 twice takes 1000 off the static
    // value.
    EXPECT_EQ(Storage.spellInfo(1).cooldown, StaticCooldown - 1000);
    // The sum is applied to the result of a lookup. If it were written back to the stored spell,
    // this second lookup would be 2000 short.
    EXPECT_EQ(Storage.spellInfo(1).cooldown, StaticCooldown - 1000) << "lookups do not add up";

    // A message without entries still counts as an update and takes away the earlier
    // modifications.
    RealHandler.handleSpellDataModificationMessage({});
    EXPECT_EQ(Storage.spellInfo(1).cooldown, StaticCooldown) << "a later message replaces the map";
}

TEST_F(GameProtocolMessageHandler, TheOutfitMemorialKeepsItsListsInOrder)
{
    std::vector<zarno::game::TOutfitMemorialData> Opened;
    QObject::connect(&Handler, &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog,
        [&](const zarno::game::TOutfitMemorialData& Data) { Opened.push_back(Data); });
    zarno::protobuf::protocol::GameserverMessageOutfitMemorial Message;
    Message.add_one_addon_golden_outfit_owners("Eldra");
    Message.add_one_addon_golden_outfit_owners("Torvik");
    Message.set_full_token_outfit_gold_tokens(3);
    Handler.handleOutfitMemorialMessage(Message);
    ASSERT_EQ(Opened.size(), 1U);
    EXPECT_EQ(Opened[0].OneAddonGoldenOutfitOwners, (QStringList { "Eldra", "Torvik" }));
    // Lists and numbers the message leaves out arrive empty and as 0, which also shows that the
    // filled list and the token count did not land in a neighbouring field.
    EXPECT_TRUE(Opened[0].BaseGoldenOutfitOwners.isEmpty());
    EXPECT_EQ(Opened[0].FullTokenOutfitGoldToken, 3);
    EXPECT_EQ(Opened[0].BaseGoldenOutfitCost, 0);
}

TEST_F(GameProtocolMessageHandler, InspectionListsGoToTheDialogOfTheirKind)
{
    // Each entry pairs the length of the list with the window or the player id it was sent for.
    std::vector<std::pair<size_t, qint32>> Objects;
    std::vector<std::pair<size_t, quint32>> Players;
    QObject::connect(&Handler, &TGameProtocolMessageHandler::inspectObjectDataReceived,
        [&](const std::vector<zarno::game::TInspectObjectData>& List, qint32 Window) {
            Objects.emplace_back(List.size(), Window);
            // Ends the lambda before List[0] is read; it does not end the test itself.
            ASSERT_FALSE(List.empty());
            EXPECT_EQ(List[0].Name, "Crystal Coin");
            // The message sets no slot, so 99 is the value the handler gives in its place.
            EXPECT_EQ(List[0].Slot, 99);
            ASSERT_EQ(List[0].Details.size(), 1U);
            EXPECT_EQ(List[0].Details[0].first, "Weight");
        });
    QObject::connect(&Handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
        [&](const std::vector<zarno::game::TInspectObjectData>& List, quint32 Player) {
            Players.emplace_back(List.size(), Player);
        });

    zarno::protobuf::protocol::GameserverMessageInspectionList Message;
    Handler.handleInspectionListMessage(Message);
    EXPECT_TRUE(Objects.empty()) << "an empty list shows nothing";

    auto* pElement = Message.add_objects();
    pElement->set_name("Crystal Coin");
    auto* pDetail = pElement->add_details();
    pDetail->set_key("Weight");
    pDetail->set_value("0.10 oz");
    Message.set_window(zarno::protobuf::protocol::INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
    Handler.handleInspectionListMessage(Message);
    // One object, and 1 as the number of the item info window. No inspection type has been set so
    // far, and the default takes the path for objects.
    EXPECT_EQ(Objects, (std::vector<std::pair<size_t, qint32>> { { 1, 1 } }));

    // The same message is reused and changed step by step, so it still holds the coin and the item
    // info window. With the player type, that window opens no dialog.
    Message.set_inspection_type(zarno::protobuf::protocol::INSPECT_PLAYER);
    Handler.handleInspectionListMessage(Message);
    EXPECT_TRUE(Players.empty()) << "a player inspection outside the inspection window shows nothing";
    Message.set_window(zarno::protobuf::protocol::INSPECT_WINDOW_INSPECT);
    Handler.handleInspectionListMessage(Message);
    Message.set_player_id(0x10000009);
    Handler.handleInspectionListMessage(Message);
    // The first entry comes from the message without a player id, which is reported as 0xFFFFFFFF;
    // the second carries the id set afterwards. The call made with the wrong window has left no
    // entry.
    EXPECT_EQ(Players, (std::vector<std::pair<size_t, quint32>> { { 1, 0xFFFFFFFFU }, { 1, 0x10000009 } }));
}
