/*
 * Checks the way from a premium trigger or basic player data to feature lists and the premium time
 * storage, and the texts and icons shown for each feature. The handler turns the numbers of a
 * message into a feature list and emits it, or passes the premium flag and end to a storage if one
 * has been set. The message objects are tested apart from the handler: a ready-made set keyed by
 * feature number, and the renewal message whose text depends on the remaining days.
 */
#include "player/premium/PremiumMessages.h"
#include "player/premium/EPremiumFeature.h"
#include "player/premium/TPremiumMessage.h"
#include "player/premium/TPremiumMessageRenewPremium.h"
#include "player/premium/TPremiumProtocolMessageHandler.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "shared/platform/IClockService.h"

#include "support/TManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::game::EPremiumFeature;

// The test program's translator marks every translated identifier; the identifier is what counts here.
QString textIdOf(QString Text)
{
    // Turns "<premium_time_expires>" into "premium_time_expires". The parameter is taken by value,
    // so removing the brackets edits a copy and leaves the caller's string alone.
    return Text.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
}
using zarno::game::TPremiumProtocolMessageHandler;

zarno::protobuf::protocol::GameserverMessagePremiumTrigger triggers(std::initializer_list<int> Values)
{
    zarno::protobuf::protocol::GameserverMessagePremiumTrigger Message;
    // Order and duplicates are kept as given, because the test below expects the list to mirror
    // the message.
    for (const int Value : Values) {
        // Through the repeated field itself: the typed setter refuses undeclared values.
        Message.mutable_features()->Add(Value);
    }
    return Message;
}

TEST(PremiumProtocolMessageHandlerTest, TriggersBecomeFeatureListsInMessageOrder)
{
    TPremiumProtocolMessageHandler Handler;
    QSignalSpy Lists(&Handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList);

    // Feature 2 is sent twice and must be listed twice: the handler neither sorts nor removes
    // duplicates. Number 35 becomes the party list.
    Handler.handlePremiumTriggerMessage(triggers({ 2, 2, 35 }));
    ASSERT_EQ(Lists.count(), 1);
    EXPECT_EQ(Lists.at(0).at(0).value<std::vector<EPremiumFeature>>(),
        (std::vector<EPremiumFeature> { EPremiumFeature::ALL_SPELLS, EPremiumFeature::ALL_SPELLS,
            EPremiumFeature::PARTY_LIST }));

    try {
        // 39 is a known feature and 40 is not. The message is refused as a whole, so no list
        // holding just the 39 may be emitted, and the count below stays at the 1 from the first
        // message.
        Handler.handlePremiumTriggerMessage(triggers({ 39, 40 }));
        FAIL() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "EPremiumFeature 40 couldn't be converted");
    }
    EXPECT_EQ(Lists.count(), 1);
}

TEST(PremiumProtocolMessageHandlerTest, PlayerDataBasicReachesTheStorageOnlyWhenOneIsSet)
{
    TPremiumProtocolMessageHandler Handler;
    zarno::protobuf::protocol::GameserverMessagePlayerDataBasic Message;
    Message.set_premium(true);
    // Above 2147483647, the largest signed 32-bit number, so the end has to be carried as an
    // unsigned value.
    Message.set_premium_until(4000000000u);
    // Without a storage nothing happens.
    Handler.handlePlayerDataBasicMessage(Message);

    const auto pClock = std::make_shared<testsupport::TManualClock>();
    const auto pStorage = std::make_shared<zarno::game::TPremiumTimeStorage>(pClock);
    // Watches the storage before it is handed over. The single change counted below therefore
    // comes from the second delivery and not from the one made without a storage.
    QSignalSpy Changed(pStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged);
    Handler.setPremiumTimeStorage(pStorage);
    Handler.handlePlayerDataBasicMessage(Message);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(pStorage->isPremium());
}

TEST(PremiumMessagesTest, TheSetHoldsEveryFeatureButRenewPremium)
{
    for (const bool Large : { false, true }) {
        const auto Messages = zarno::game::createPremiumMessages(Large);
        // The keys run from 0 to 39, which would be 40 messages, and feature 14 is left out, so 39
        // remain for either icon size.
        EXPECT_EQ(Messages.size(), 39u);
        EXPECT_EQ(Messages.count(14), 0u);
        EXPECT_EQ(Messages.begin()->first, 0);
        EXPECT_EQ(Messages.rbegin()->first, 39);
        const QString Provider = Large ? "premium-icons-32x32" : "premium-icons-20x20";
        EXPECT_EQ(Messages.at(5)->imageUrl(), QStringLiteral("image://%1/%2").arg(Provider).arg(5));
        EXPECT_EQ(Messages.at(5)->feature(), 5);
    }
    const auto Messages = zarno::game::createPremiumMessages(false);
    EXPECT_EQ(textIdOf(Messages.at(1)->message()), "premium_feature_offlinetraining");
    EXPECT_EQ(textIdOf(Messages.at(39)->message()), "premium_use_skill_wheel");
    // A number beyond the last feature gives an empty text and no exception, unlike the protocol
    // handler, which throws for 40.
    EXPECT_TRUE(zarno::game::TPremiumMessage(40, false).message().isEmpty());
}

TEST(PremiumMessagesTest, RenewPremiumCountsDays)
{
    zarno::game::TPremiumMessageRenewPremium Message(false);
    EXPECT_EQ(Message.feature(), 14);
    EXPECT_EQ(Message.imageUrl(), "image://premium-icons-20x20/14");
    const struct
    {
        qint32 days;
        const char* textId;
    } Rows[] = { { 0, "premium_time_expires_plural" }, { 1, "premium_time_expires" },
        { 2, "premium_time_expires_plural" } };
    for (const auto& Row : Rows) {
        // One object serves all rows, so the text has to follow the current number of days and
        // must not stick to the one first produced.
        Message.setRemainingDays(Row.days);
        EXPECT_EQ(textIdOf(Message.message()), QString::fromLatin1(Row.textId)) << Row.days;
        // Through the virtual getter, as the property and the views read it.
        EXPECT_EQ(textIdOf(static_cast<const zarno::game::TPremiumMessage&>(Message).message()),
            QString::fromLatin1(Row.textId));
    }
}

} // namespace
