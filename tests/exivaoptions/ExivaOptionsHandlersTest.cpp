/*
 * Checks how the exiva options travel between server, storage and user actions. A server update
 * goes through the protocol handler into the storage; a user action goes to the action handler,
 * which works from the stored options and has the protocol handler emit a client update. Both
 * handlers share the storage, and sending leaves it unchanged: it changes when the server answers,
 * so the tests set it directly where such an answer is assumed. The fixture records client updates
 * and published actions as they are emitted.
 */
#include "exivaoptions/TExivaOptionsGameActionHandler.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "exivaoptions/TGameActionUpdateExivaOptions.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_social.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

using zarno::exivaoptions::TExivaOptionFlags;
using zarno::exivaoptions::TExivaOptionsGameActionHandler;
using zarno::exivaoptions::TExivaOptionsProtocolMessageHandler;
using zarno::exivaoptions::TExivaOptionsStorage;
using zarno::protobuf::protocol::ExivaOptionsUpdate;
using zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions;
using zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions;

namespace {

using TNames = std::vector<std::string>;

// What one client update carried.
struct TSentExivaUpdate
{
    // Fixed order: everyone, guild, party, VIPs, character whitelist, guild whitelist. The
    // expected vectors in the tests rely on it, so a start of true, false, true reads as everyone
    // on, guild off, party on.
    std::vector<bool> flags;
    TNames characterAdditions;
    TNames characterRemovals;
    TNames guildAdditions;
    TNames guildRemovals;
};

template <typename TRepeated> TNames exivaTestNames(const TRepeated& Names)
{
    return TNames(Names.begin(), Names.end());
}

// Unpacks a client update as it is emitted and checks on the way that the switches are present.
// The check is an EXPECT because a GoogleTest ASSERT returns without a value and cannot be used in
// a function that returns one. A failure is therefore reported while the test runs on.
TSentExivaUpdate exivaTestSentUpdate(const GameclientMessageUpdateExivaOptions& Message)
{
    const ExivaOptionsUpdate& Options = Message.options();
    // Every switch goes out explicitly, false ones too.
    EXPECT_TRUE(Options.has_allow_everyone() && Options.has_allow_guild() && Options.has_allow_party()
        && Options.has_allow_vips() && Options.has_allow_character_whitelist() && Options.has_allow_guild_whitelist());
    return { { Options.allow_everyone(), Options.allow_guild(), Options.allow_party(), Options.allow_vips(),
                 Options.allow_character_whitelist(), Options.allow_guild_whitelist() },
        exivaTestNames(Options.added_whitelist_characters()), exivaTestNames(Options.removed_whitelist_characters()),
        exivaTestNames(Options.added_whitelist_guilds()), exivaTestNames(Options.removed_whitelist_guilds()) };
}

class ExivaOptionsHandlersTest : public ::testing::Test
{
protected:
    ExivaOptionsHandlersTest()
    {
        QObject::connect(m_pProtocolHandler.get(), &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions,
            [this](const GameclientMessageUpdateExivaOptions& Message) { m_Sent.push_back(exivaTestSentUpdate(Message)); });
        QObject::connect(m_pProtocolHandler.get(), &TExivaOptionsProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        // Both handlers publish into one list, so m_Published shows their actions in the order of
        // emission, without telling which handler sent them.
        QObject::connect(m_pActionHandler.get(), &TExivaOptionsGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }

    void receive(const GameserverMessageUpdateExivaOptions& Message)
    {
        m_pProtocolHandler->handleUpdateExivaOptionsMessage(Message);
    }

    // Order of declaration matters: the protocol handler is built from the storage, and the action
    // handler from both, so each must be initialised before the next.
    std::shared_ptr<TExivaOptionsStorage> m_pStorage = std::make_shared<TExivaOptionsStorage>();
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pProtocolHandler
        = std::make_shared<TExivaOptionsProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<TExivaOptionsGameActionHandler> m_pActionHandler
        = std::make_shared<TExivaOptionsGameActionHandler>(m_pProtocolHandler, m_pStorage);
    std::vector<TSentExivaUpdate> m_Sent;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(ExivaOptionsHandlersTest, AServerUpdateSetsTheSwitchesAndChangesTheWhitelistsByItsSets)
{
    m_pStorage->addToCharacterWhitelist({ QStringLiteral("Idris Fenwick"), QStringLiteral("Oona Marsh") });
    GameserverMessageUpdateExivaOptions Message;
    auto* pOptions = Message.mutable_options();
    // Only two switches are set. The others read as false, which turns guild and party off, as a
    // new storage allows both; the several changed switches still give one allowedGroupsChanged.
    pOptions->set_allow_everyone(true);
    pOptions->set_allow_vips(true);
    // Additions come first: a name both added and removed ends up absent.
    pOptions->add_added_whitelist_characters("Tamsin Reed");
    pOptions->add_added_whitelist_characters("Oona Marsh");
    // After the additions the list holds Idris, Oona and Tamsin, and after the removal Idris and
    // Oona again. Removing first would leave Tamsin in.
    pOptions->add_removed_whitelist_characters("Tamsin Reed");
    // The name goes beyond ASCII, so it also checks that the UTF-8 text of the message is decoded
    // correctly.
    pOptions->add_added_whitelist_guilds("Ærvik Wardens");
    QSignalSpy GroupsChanged(m_pStorage.get(), &TExivaOptionsStorage::allowedGroupsChanged);
    QSignalSpy CharactersChanged(m_pStorage.get(), &TExivaOptionsStorage::characterWhitelistChanged);

    receive(Message);

    EXPECT_TRUE(m_pStorage->allowEveryone());
    EXPECT_FALSE(m_pStorage->allowGuild());
    EXPECT_FALSE(m_pStorage->allowParty());
    EXPECT_TRUE(m_pStorage->allowVIPs());
    EXPECT_EQ(GroupsChanged.count(), 1);
    // Names the update does not mention stay.
    EXPECT_EQ(m_pStorage->characterWhitelist(),
        (TExivaOptionsStorage::TNameSet { QStringLiteral("Idris Fenwick"), QStringLiteral("Oona Marsh") }));
    EXPECT_EQ(CharactersChanged.count(), 2) << "one add and one removal, each announced once";
    EXPECT_EQ(m_pStorage->guildWhitelist(), (TExivaOptionsStorage::TNameSet { QStringLiteral("Ærvik Wardens") }));
}

TEST_F(ExivaOptionsHandlersTest, AnUpdateWithoutItsRecordClearsEverySwitchAndKeepsTheWhitelists)
{
    // Every switch is turned on first, so that each false below is a change made by the update.
    m_pStorage->setAllowEveryone(true);
    m_pStorage->setAllowedGroups(true, true, true, true, true);
    m_pStorage->addToGuildWhitelist({ QStringLiteral("Lantern Guild") });

    // Without the options record each switch reads as its default, false, and is applied as such.
    // The whitelists arrive as additions and removals, so empty ones leave the guild in place.
    receive(GameserverMessageUpdateExivaOptions());

    EXPECT_FALSE(m_pStorage->allowEveryone());
    EXPECT_FALSE(m_pStorage->allowGuild() || m_pStorage->allowParty() || m_pStorage->allowVIPs()
        || m_pStorage->allowCharacterWhitelist() || m_pStorage->allowGuildWhitelist());
    EXPECT_EQ(m_pStorage->guildWhitelist().size(), 1U);
}

TEST_F(ExivaOptionsHandlersTest, ASuppressedExivaIsPublishedForTheChat)
{
    m_pProtocolHandler->handleExivaSuppressedMessage({});
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_ExivaSuppressed);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(ExivaOptionsHandlersTest, TheToggleHotkeyTwiceBeforeTheAnswerSendsTheSameInvertedValueTwice)
{
    // The value sent is the opposite of the stored one, not of the last one sent. The storage
    // still says false at the second press, so both presses send true.
    m_pActionHandler->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ToggleExivaAllowAll));
    m_pActionHandler->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ToggleExivaAllowAll));

    ASSERT_EQ(m_Sent.size(), 2U);
    // Apart from the first, these are the values a new storage starts with: guild and party on,
    // the other three off.
    const std::vector<bool> Expected { true, true, true, false, false, false };
    EXPECT_EQ(m_Sent[0].flags, Expected);
    EXPECT_EQ(m_Sent[1].flags, Expected) << "sending does not change the storage";
    EXPECT_TRUE(m_Sent[0].characterAdditions.empty() && m_Sent[0].guildRemovals.empty());
    EXPECT_FALSE(m_pStorage->allowEveryone());
    ASSERT_EQ(m_Published.size(), 2U);
    const auto* pStatus = dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(m_Published[0].get());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->text(), qtTrId("exivaoptions_toggle_allow_everyone_to_true"));

    // Once the server reports it, the toggle turns it off.
    m_pStorage->setAllowEveryone(true);
    m_pActionHandler->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ToggleExivaAllowAll));
    EXPECT_FALSE(m_Sent.back().flags[0]);
    EXPECT_EQ(static_cast<const zarno::input::TGameActionSetStatusLine&>(*m_Published.back()).text(),
        qtTrId("exivaoptions_toggle_allow_everyone_to_false"));
}

TEST_F(ExivaOptionsHandlersTest, TheDialogsStateIsSentAsTheDifferencesToTheStoredWhitelists)
{
    using TNameSet = zarno::input::TGameActionUpdateExivaOptions::TNameSet;
    m_pStorage->addToCharacterWhitelist({ QStringLiteral("idris fenwick"), QStringLiteral("Oona Marsh") });
    m_pStorage->addToGuildWhitelist({ QStringLiteral("Lantern Guild") });
    TExivaOptionFlags Flags;
    // Party is not set here and is expected as true in each row, which is the default of
    // TExivaOptionFlags.
    Flags.AllowEveryone = true;
    Flags.AllowGuild = false;
    // Additions are the dialog's names missing from the storage, removals the stored names missing
    // from the dialog. Names are compared with case, so "Idris Fenwick" against "idris fenwick" is
    // one addition and one removal. Order counts in the expected vectors: "Oona Marsh" comes
    // before "idris fenwick", as capitals have lower code values.
    const struct
    {
        const char* name;
        TNameSet characters;
        TNameSet guilds;
        TSentExivaUpdate expected;
    } Rows[] = {
        { "unchanged lists send the six switches and four empty lists",
            { QStringLiteral("Oona Marsh"), QStringLiteral("idris fenwick") }, { QStringLiteral("Lantern Guild") },
            { { true, false, true, false, false, false }, {}, {}, {}, {} } },
        { "a change of letter case adds the new form and removes the old",
            { QStringLiteral("Idris Fenwick"), QStringLiteral("Oona Marsh") }, { QStringLiteral("Lantern Guild") },
            { { true, false, true, false, false, false }, { "Idris Fenwick" }, { "idris fenwick" }, {}, {} } },
        { "empty lists remove every stored name", {}, {},
            { { true, false, true, false, false, false }, {}, { "Oona Marsh", "idris fenwick" }, {},
                { "Lantern Guild" } } },
    };
    for (const auto& Row : Rows) {
        // Only the recording is reset. The storage stays as set up, so every row is compared with
        // the same stored lists.
        m_Sent.clear();
        m_pActionHandler->handleGameAction(
            std::make_shared<zarno::input::TGameActionUpdateExivaOptions>(Flags, Row.characters, Row.guilds));
        ASSERT_EQ(m_Sent.size(), 1U) << Row.name;
        EXPECT_EQ(m_Sent[0].flags, Row.expected.flags) << Row.name;
        EXPECT_EQ(m_Sent[0].characterAdditions, Row.expected.characterAdditions) << Row.name;
        EXPECT_EQ(m_Sent[0].characterRemovals, Row.expected.characterRemovals) << Row.name;
        EXPECT_EQ(m_Sent[0].guildAdditions, Row.expected.guildAdditions) << Row.name;
        EXPECT_EQ(m_Sent[0].guildRemovals, Row.expected.guildRemovals) << Row.name;
    }
    EXPECT_EQ(m_pStorage->characterWhitelist().size(), 2U) << "only the server's answer changes the storage";
}

TEST_F(ExivaOptionsHandlersTest, TheVipMenuEntriesChangeOneNameAndKeepTheStoredSwitches)
{
    // The arguments are guild, party, VIPs, character whitelist and guild whitelist. The everyone
    // switch has its own setter and stays false, which gives the six values expected in Stored.
    m_pStorage->setAllowedGroups(false, true, true, true, false);
    m_pActionHandler->handleGameAction(std::make_shared<zarno::input::TGameActionVip>(QStringLiteral("Tamsin Reed"), 260));
    // The name is not in the stored whitelist, and the removal is sent all the same.
    m_pActionHandler->handleGameAction(std::make_shared<zarno::input::TGameActionVip>(QStringLiteral("Oona Marsh"), 261));
    // Nothing else reaches the server.
    m_pActionHandler->handleGameAction(nullptr);
    m_pActionHandler->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowExivaOptions));

    ASSERT_EQ(m_Sent.size(), 2U);
    const std::vector<bool> Stored { false, false, true, true, true, false };
    EXPECT_EQ(m_Sent[0].flags, Stored);
    EXPECT_EQ(m_Sent[0].characterAdditions, TNames { "Tamsin Reed" });
    EXPECT_TRUE(m_Sent[0].characterRemovals.empty());
    EXPECT_EQ(m_Sent[1].characterRemovals, TNames { "Oona Marsh" });
    EXPECT_TRUE(m_Sent[1].characterAdditions.empty());
}
