/*
 * Feeds single server messages to the cyclopedia's message handler and checks what arrives in the
 * analyser storages behind it. The fixture owns the handler, the storages and a clock that moves
 * only when a test advances it, so times can be compared exactly. Each test builds its messages by
 * hand, passes them to the handler and then reads the storages or counts their signals. Amounts
 * and type ids beyond the usual ranges show where the handler widens or cuts them.
 */
#include "CyclopediaHandlerFixture.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using assetgen::TAppearancesFileBuilder;
using cyclopediahandlertest::TCyclopediaHandlerFixture;
using zarno::cyclopedia::THuntingSessionStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Builds a kill message with one loot object per drop, carrying nothing but its type id. The
// outfit id comes from the standard appearances, and the kill test expects a creature outfit made
// from it.
protocol::GameserverMessageKillTracking killOf(const char* pName, std::vector<quint32> Drops)
{
    protocol::GameserverMessageKillTracking Message;
    Message.mutable_creature()->set_name(pName);
    Message.mutable_creature()->mutable_outfit()->set_outfit_id(TAppearancesFileBuilder::PlainOutfit);
    for (const quint32 Drop : Drops) {
        Message.add_loot()->set_id(Drop);
    }
    return Message;
}

} // namespace

TEST(CyclopediaHandlerAnalyserTest, KillsAreCountedByNameAndEveryDropOfAKillSharesItsIdentifier)
{
    TCyclopediaHandlerFixture Fixture;
    auto& Handler = *Fixture.pHandler;
    // Both types are tracked before the kills come in, so that their drops can be read back below.
    Fixture.pItemTracking->addTrackedItem(TAppearancesFileBuilder::PlainObject, false, false);
    Fixture.pItemTracking->addTrackedItem(TAppearancesFileBuilder::HangableObject, false, false);
    QSignalSpy Killed(Fixture.pHuntingSession.get(), &THuntingSessionStorage::killedMonstersChanged);

    // A kill without drops is still counted.
    Handler.handleKillTrackingMessage(killOf("Vellup Mirefiddler", {}));
    EXPECT_EQ(Killed.count(), 1);
    Handler.handleKillTrackingMessage(killOf(
        "Vellup Mirefiddler", { TAppearancesFileBuilder::PlainObject, TAppearancesFileBuilder::HangableObject }));
    // Differs from the earlier name only in case and is counted as another monster.
    Handler.handleKillTrackingMessage(killOf("vellup mirefiddler", { TAppearancesFileBuilder::PlainObject }));
    EXPECT_EQ(Killed.count(), 3);
    const THuntingSessionStorage::TKilledMonsters Expected { { QStringLiteral("Vellup Mirefiddler"), 2 },
        { QStringLiteral("vellup mirefiddler"), 1 } };
    EXPECT_EQ(Fixture.pHuntingSession->killedMonsters(), Expected);

    // Newest first.
    const auto Plain = Fixture.pItemTracking->getRecentDropsOfType(TAppearancesFileBuilder::PlainObject);
    const auto Hangable = Fixture.pItemTracking->getRecentDropsOfType(TAppearancesFileBuilder::HangableObject);
    ASSERT_EQ(Plain.size(), 2u);
    ASSERT_EQ(Hangable.size(), 1u);
    // The second message dropped both objects, so its plain drop, the older one at index 1, shares
    // its identifier with the hangable one. The plain drop at index 0 comes from the third message
    // and has its own.
    EXPECT_EQ(Hangable[0].killId, Plain[1].killId);
    EXPECT_NE(Plain[0].killId, Plain[1].killId);
    EXPECT_EQ(Plain[1].creatureName, QStringLiteral("Vellup Mirefiddler"));
    // The clock has not moved since the kills, so the expiry lies exactly one minute ahead of it.
    EXPECT_EQ(Plain[1].expiry, Fixture.pClock->currentMilliseconds() + 60000);
    // The time of the kill is kept in whole seconds since the epoch, while the expiry above is in
    // milliseconds.
    EXPECT_EQ(Plain[1].killSeconds, static_cast<quint32>(Fixture.pClock->dateTime.toMSecsSinceEpoch() / 1000));
    EXPECT_NE(Plain[1].creatureOutfit, nullptr);
}

TEST(CyclopediaHandlerAnalyserTest, ImpactGoesToTheImpactOrTheDamageInputByKind)
{
    TCyclopediaHandlerFixture Fixture;
    auto& Handler = *Fixture.pHandler;
    protocol::GameserverMessageImpactTracking Healing;
    Healing.set_impact_type(protocol::IMPACTMESSAGE_HEALING);
    Healing.set_amount(40);
    // Healing ignores this damage type: the impact storage is expected to get -1 instead of fire.
    Healing.set_damage_type(protocol::TYPE_FIRE);
    Handler.handleImpactTrackingMessage(Healing);
    // Gives the later messages another time than the healing, which shows that each event is
    // stamped when it is handled.
    Fixture.pClock->advanceMilliseconds(250);
    protocol::GameserverMessageImpactTracking Dealt;
    Dealt.set_impact_type(protocol::IMPACTMESSAGE_DAMAGE_DONE);
    // More than a signed 32-bit integer holds; it must arrive unchanged.
    Dealt.set_amount(4000000000U);
    Dealt.set_damage_type(protocol::TYPE_ICE);
    Handler.handleImpactTrackingMessage(Dealt);
    protocol::GameserverMessageImpactTracking Taken;
    Taken.set_impact_type(protocol::IMPACTMESSAGE_DAMAGE_TAKEN);
    Taken.set_amount(75);
    Taken.set_damage_type(protocol::TYPE_AGONY);
    Taken.set_source_name("Bog Wisp");
    Handler.handleImpactTrackingMessage(Taken);

    // The fixture clock's starting time in milliseconds since the epoch; the two have to stay
    // equal.
    const qint64 Start = 1765000000000;
    // Each entry is an amount, a damage type and a time. The damage taken is missing here, as it
    // goes to the damage input alone.
    const std::vector<std::tuple<quint64, int, qint64>> Expected { { 40, -1, Start }, { 4000000000U, 4, Start + 250 } };
    EXPECT_EQ(Fixture.pImpact->calls, Expected);
    const auto Retained = Fixture.pDamageInput->events();
    ASSERT_EQ(Retained.size(), 1u);
    EXPECT_EQ(Retained[0].amount, 75u);
    // The number that agony is turned into.
    EXPECT_EQ(Retained[0].damageType, 11);
    EXPECT_EQ(Retained[0].sourceName, QStringLiteral("Bog Wisp"));
    EXPECT_EQ(Retained[0].time, Start + 250);
    EXPECT_EQ(Fixture.pDamageInput->total(), 75u);
}

TEST(CyclopediaHandlerAnalyserTest, MarketStatisticsKeepTheLaterPriceAndSkipOtherVariants)
{
    TCyclopediaHandlerFixture Fixture;
    protocol::GameserverMessageMarketStatistics Message;
    // A negative variant leaves the tier unset. Unset and 0 both stand for the plain object, so
    // the first two prices below compete for type 1000 and the later one, 12, wins.
    const auto AddPrice = [&Message](quint32 Type, quint64 Price, int Variant) {
        auto* pPrice = Message.add_prices();
        pPrice->set_object_type_id(Type);
        pPrice->set_price(Price);
        if (Variant >= 0) {
            pPrice->set_upgrade_tier(static_cast<quint32>(Variant));
        }
    };
    AddPrice(1000, 10, -1);
    AddPrice(1000, 12, 0);
    // Tier 1 is another variant, so type 1001 must not appear in the result at all.
    AddPrice(1001, 99, 1);
    // Cut to 16 bits.
    AddPrice(65536 + 1002, 7, -1);
    Fixture.pHandler->handleMarketStatisticsMessage(Message);
    // A message without prices is still passed on, as an empty map, and gives the second entry
    // checked below.
    Fixture.pHandler->handleMarketStatisticsMessage(protocol::GameserverMessageMarketStatistics());

    ASSERT_EQ(Fixture.pPrices->marketPrices.size(), 2u);
    const zarno::cyclopedia::TItemPriceStorage::TPriceMap Expected { { 1000, 12 }, { 1002, 7 } };
    EXPECT_EQ(Fixture.pPrices->marketPrices[0], Expected);
    EXPECT_TRUE(Fixture.pPrices->marketPrices[1].empty());
}

TEST(CyclopediaHandlerAnalyserTest, LootedAndWastedObjectsReachTheGainAndWasteWithTheirAmounts)
{
    TCyclopediaHandlerFixture Fixture;
    auto& Handler = *Fixture.pHandler;
    protocol::GameserverMessageItemLooted Looted;
    Looted.mutable_object()->set_id(TAppearancesFileBuilder::CumulativeObject);
    // The count is a protobuf extension of the object, not one of its plain fields, so it needs
    // this separate access.
    Looted.mutable_object()->MutableExtension(protocol::CumulativeObject::payload)->set_count(5);
    Looted.set_object_name("amber shards");
    Handler.handleItemLootedMessage(Looted);

    protocol::GameserverMessageItemWasted Wasted;
    Wasted.set_object_type_id(TAppearancesFileBuilder::CumulativeObject);
    Handler.handleItemWastedMessage(Wasted);
    // Reuses the message with another type; the first waste has already been handled and keeps its
    // own entry.
    Wasted.set_object_type_id(TAppearancesFileBuilder::PlainObject);
    Handler.handleItemWastedMessage(Wasted);

    const auto& LootedEntries = Fixture.pGainWaste->lootedEntries();
    // Checked first, because at() below throws for a missing type.
    ASSERT_EQ(LootedEntries.count(TAppearancesFileBuilder::CumulativeObject), 1u);
    EXPECT_EQ(LootedEntries.at(TAppearancesFileBuilder::CumulativeObject).totalCount, 5);
    const auto& WastedEntries = Fixture.pGainWaste->wastedEntries();
    // Both types were wasted once and get an entry each. The waste message carries only a type and
    // no count.
    ASSERT_EQ(WastedEntries.size(), 2u);
    // A used-up cumulative object counts one piece.
    EXPECT_EQ(WastedEntries.at(TAppearancesFileBuilder::CumulativeObject).totalCount, 1);
    EXPECT_EQ(WastedEntries.at(TAppearancesFileBuilder::PlainObject).totalCount, 1);
}

TEST(CyclopediaHandlerAnalyserTest, ExperienceChangesReachTheProgressAtTheSessionTime)
{
    TCyclopediaHandlerFixture Fixture;
    // The analyser has already moved on to the session's time.
    Fixture.pProgress->update(Fixture.pClock->currentMilliseconds());
    // Attached after the update above, so whatever that emits is not counted.
    QSignalSpy Changed(Fixture.pProgress.get(), &zarno::cyclopedia::TProgressStorage::experienceDataChanged);
    protocol::GameserverMessageXpChanged Message;
    Message.set_base_experience(100);
    Message.set_actual_experience(150);
    Fixture.pHandler->handleXpChangedMessage(Message);
    // The base and the actual experience arrive in one message and cause a single change signal.
    EXPECT_EQ(Changed.count(), 1);
    // The frame time still equals the session time set by the update, so handling the message has
    // not moved it.
    EXPECT_EQ(Fixture.pProgress->lastFrameTime(), Fixture.pClock->currentMilliseconds());
}
