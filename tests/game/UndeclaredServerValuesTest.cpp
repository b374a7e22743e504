/*
 * Sends hand-built server messages through a session's queue and checks that a value outside the
 * declared ones is refused without side effects in the part that would use it. The receive helper
 * returns the text of the error, or an empty string when the message went through. Each test
 * watches a signal or a stored state across refused messages and also sends a declared value,
 * which proves that the watched path works and that the silence before it meant something.
 */
#include "TQueuedServerMessageTest.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "player/premium/TPremiumProtocolMessageHandler.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "reporting/TReportingStorage.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <string>
#include <vector>

using testsupport::TFakeServerMessage;
using zarno::game::IGameSession;

namespace {

// Session-level values that the server's records do not declare, read from the wire by the server translator and
// handed through the session's message queue to its handlers. Read as the field's default each would pass for a
// harmless value (a confirmed quit, open PvP, a list of type 0, reports allowed); each must be refused instead.
class UndeclaredServerValuesTest : public gametest::TQueuedServerMessageTest
{
protected:
    // With thrown errors, a refusal comes back to the test as the result of receive, where its
    // text can be compared.
    UndeclaredServerValuesTest() : TQueuedServerMessageTest(testsupport::EDeliveryReport::Thrown) {}
};

} // namespace

TEST_F(UndeclaredServerValuesTest, ASessionEndReasonTheRecordLacksIsRefusedAndNoEndIsAnnounced)
{
    using zarno::game::ESessionEndInformation;
    std::vector<ESessionEndInformation> Ends;
    QObject::connect(m_pSession.get(), &IGameSession::sessionEndInformation,
        [&](ESessionEndInformation Reason) { Ends.push_back(Reason); });
    // Two kinds of undeclared value are tried: 50 lies between the declared 0 and 100, and 0xFF is
    // the largest value a byte can hold.
    EXPECT_EQ(receive(TFakeServerMessage(0x18).u8(50)), "unhandled enum value");
    EXPECT_EQ(receive(TFakeServerMessage(0x18).u8(0xFF)), "unhandled enum value");
    EXPECT_TRUE(Ends.empty()) << "an unknown end is no confirmed quit";

    // Here 100 arrives as RejectQuitGame and 0 as ConfirmQuitGame. The list compared below also
    // fixes their order and shows that the refused messages added nothing.
    EXPECT_EQ(receive(TFakeServerMessage(0x18).u8(100)), "");
    EXPECT_EQ(receive(TFakeServerMessage(0x18).u8(0)), "");
    EXPECT_EQ(Ends,
        (std::vector<ESessionEndInformation> {
            ESessionEndInformation::RejectQuitGame, ESessionEndInformation::ConfirmQuitGame }));
}

TEST_F(UndeclaredServerValuesTest, AWorldTypeTheRecordLacksRefusesTheLoginAfterTheMovementAndHints)
{
    const auto pHandler = m_pSession->getGameProtocolMessageHandler();
    std::vector<int> WorldTypes;
    QObject::connect(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::worldTypeReceived,
        [&](zarno::game::EWorldType WorldType) { WorldTypes.push_back(static_cast<int>(WorldType)); });
    QSignalSpy Hints(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::settingHintsFromServer);
    QSignalSpy Logins(pHandler.get(), &zarno::game::TGameProtocolMessageHandler::loginSuccess);

    // The value 5 directly follows 4, which is accepted further down, so the boundary itself is
    // tested.
    for (const quint8 WorldType : { 5, 0xFF }) {
        SCOPED_TRACE(WorldType);
        EXPECT_EQ(receive(TFakeServerMessage::loginSuccess("store", 25, WorldType)),
            "invalid protocol world type enum value");
    }
    // Each of the two refused logins has sent its hints once, because they are announced before
    // the world type is converted. A refused login is therefore not free of effects.
    EXPECT_EQ(Hints.count(), 2) << "the steps before the world type have happened";
    EXPECT_TRUE(WorldTypes.empty()) << "no login as open PvP";
    EXPECT_EQ(Logins.count(), 0);

    EXPECT_EQ(receive(TFakeServerMessage::loginSuccess("store", 25, 4)), "");
    EXPECT_EQ(WorldTypes, std::vector<int> { 4 });
    EXPECT_EQ(Logins.count(), 1);
}

TEST_F(UndeclaredServerValuesTest, AnEditListOfATypeTheRecordLacksOpensNoDialog)
{
    QSignalSpy Dialogs(m_pSession->getEditTextProtocolMessageHandler().get(),
        &zarno::game::TEditTextProtocolMessageHandler::requestEditListDialog);
    // The value 4 is one above the accepted 3. The rest of the message is the same in both cases,
    // so the type alone decides.
    for (const quint8 ListType : { 4, 0xFF }) {
        SCOPED_TRACE(ListType);
        EXPECT_EQ(receive(TFakeServerMessage(151).u8(ListType).u32(9).string("Eldra")), "Invalid enum value");
    }
    EXPECT_EQ(Dialogs.count(), 0) << "no list dialog of type 0";

    EXPECT_EQ(receive(TFakeServerMessage(151).u8(3).u32(9).string("Eldra")), "");
    ASSERT_EQ(Dialogs.count(), 1);
    // The signal's third argument carries the list type, and 3 on the wire has to arrive as
    // NameDoor.
    EXPECT_EQ(Dialogs.at(0).at(2).value<zarno::game::EEditListType>(), zarno::game::EEditListType::NameDoor);
}

TEST_F(UndeclaredServerValuesTest, APremiumTriggerWithAFeatureTheRecordLacksAdvertisesNothing)
{
    // In these messages the first byte after the type is the number of features that follow. A
    // count of 4 with 2, 41, 35 and 40 fails at 41, and the valid 2 before it is not announced on
    // its own.
    QSignalSpy Lists(m_pSession->getPremiumProtocolMessageHandler().get(),
        &zarno::game::TPremiumProtocolMessageHandler::newPremiumFeatureList);
    // The first undeclared feature is the one named, wherever the declared ones stand.
    EXPECT_EQ(
        receive(TFakeServerMessage(158).u8(4).u8(2).u8(41).u8(35).u8(40)), "EPremiumFeature 41 couldn't be converted");
    EXPECT_EQ(Lists.count(), 0) << "no list without the unknown feature";

    // Repeated features are kept and the order stays: 2, 2 and 39 become ALL_SPELLS twice and then
    // SKILL_WHEEL.
    EXPECT_EQ(receive(TFakeServerMessage(158).u8(3).u8(2).u8(2).u8(39)), "");
    ASSERT_EQ(Lists.count(), 1);
    EXPECT_EQ(Lists.at(0).at(0).value<std::vector<zarno::game::EPremiumFeature>>(),
        (std::vector<zarno::game::EPremiumFeature> { zarno::game::EPremiumFeature::ALL_SPELLS,
            zarno::game::EPremiumFeature::ALL_SPELLS, zarno::game::EPremiumFeature::SKILL_WHEEL }));
}

TEST_F(UndeclaredServerValuesTest, ABugReportStateTheRecordLacksLeavesTheStorageAsItWas)
{
    const auto pStorage = m_pSession->getReportingStorage();
    EXPECT_EQ(receive(TFakeServerMessage(0x1A).u8(4)), "unhandled enum value");
    EXPECT_EQ(pStorage->bugReportState(), zarno::reporting::TReportingStorage::Unknown) << "not taken as allowed";

    EXPECT_EQ(receive(TFakeServerMessage(0x1A).u8(2)), "");
    EXPECT_EQ(pStorage->bugReportState(), 2);
    // This refusal meets a state that is already stored, so it shows that 2 survives instead of
    // falling back to Unknown.
    EXPECT_EQ(receive(TFakeServerMessage(0x1A).u8(0xFF)), "unhandled enum value");
    EXPECT_EQ(pStorage->bugReportState(), 2);
}
