/*
 * Checks the forge's storage on its own, without the message handler: what it starts with, how its
 * costs are looked up and when it signals a change. Base data is merged into the cost tables and
 * signals on each call, while groups, history, balances and dust limit signal only when a value
 * really differs. Lookups throw for missing keys instead of returning a default, so a cost must
 * have been stored before it is asked for.
 */
#include "exaltation/TExaltationStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using zarno::exaltation::TExaltationStorage;

namespace {

// Gives base data whose other fields keep the defaults of TBaseData, which lets a test also see
// what a plain record does to the scalars. An entry is cost, tier, classification, while
// fusionGoldCost takes classification, then tier: { 2000, 1, 4 } is read back with (4, 1).
TExaltationStorage::TBaseData forgeCosts(std::vector<TExaltationStorage::TFusionGoldCostEntry> FusionCosts)
{
    TExaltationStorage::TBaseData Data;
    Data.fusionGoldCosts = std::move(FusionCosts);
    return Data;
}

TExaltationStorage::TFusionGroup fusionGroupOf(std::vector<TExaltationStorage::TGroupEntry> Entries)
{
    return TExaltationStorage::TFusionGroup { std::move(Entries) };
}

} // namespace

TEST(ExaltationStorage, StartsWithTheForgeDefaults)
{
    const TExaltationStorage Storage;
    EXPECT_EQ(Storage.dustPerSliver(), 20);
    EXPECT_EQ(Storage.sliversPerDustConversion(), 3);
    EXPECT_EQ(Storage.sliversPerCore(), 50);
    EXPECT_EQ(Storage.dustLimitIncreaseOffset(), 75);
    EXPECT_EQ(Storage.currentDustLimit(), 100);
    EXPECT_EQ(Storage.maximumDustLimit(), 225);
    EXPECT_EQ(Storage.fusionDustCost(), 100);
    EXPECT_EQ(Storage.convergenceFusionDustCost(), 130);
    EXPECT_EQ(Storage.transferDustCost(), 100);
    EXPECT_EQ(Storage.convergenceTransferDustCost(), 160);
    EXPECT_EQ(Storage.fusionSuccessChance(), 50);
    EXPECT_EQ(Storage.fusionSuccessChanceBonus(), 15);
    EXPECT_EQ(Storage.baseTierLoss(), 100);
    EXPECT_EQ(Storage.improvedTierLoss(), 50);
    EXPECT_EQ(Storage.historyCurrentPage(), 0);
    EXPECT_EQ(Storage.historyPageCount(), 1);
    EXPECT_EQ(Storage.dustBalance() + Storage.sliverCount() + Storage.exaltedCoreCount(), 0);
}

// Base data never clears a table: a tier the second data omits keeps the first cost, and the signal always fires.
TEST(ExaltationStorage, BaseDataOverwritesCostsAndKeepsTheOmittedOnes)
{
    TExaltationStorage Storage;
    QSignalSpy BaseData(&Storage, &TExaltationStorage::baseDataChanged);
    auto First = forgeCosts({ { 1000, 0, 4 }, { 2000, 1, 4 }, { 3000, 2, 4 } });
    First.convergenceFusionGoldCosts = { { 7000, 1 } };
    First.convergenceTransferGoldCosts = { { 8000, 2 } };
    First.transferCoreCosts = { { 3, 2 } };
    First.improvedTierLoss = 40;
    Storage.setBaseData(First);
    // This record carries tier 1 alone. Its cost goes from 2000 to 2500, while tiers 0 and 2 and
    // the three other tables keep what the first record brought. The improved tier loss of 40,
    // being a scalar, falls back to the default 50.
    Storage.setBaseData(forgeCosts({ { 2500, 1, 4 } }));
    // Identical to the call before, and signalled all the same, hence the count of 3.
    Storage.setBaseData(forgeCosts({ { 2500, 1, 4 } }));
    EXPECT_EQ(BaseData.count(), 3);
    EXPECT_EQ(Storage.fusionGoldCost(4, 0), 1000u);
    EXPECT_EQ(Storage.fusionGoldCost(4, 1), 2500u);
    EXPECT_EQ(Storage.fusionGoldCost(4, 2), 3000u);
    EXPECT_EQ(Storage.convergenceFusionGoldCost(1), 7000u);
    EXPECT_EQ(Storage.convergenceTransferGoldCost(2), 8000u);
    EXPECT_EQ(Storage.transferCoreCost(2), 3);
    // The scalars are replaced as a whole; the tier loss without reduction is fixed.
    EXPECT_EQ(Storage.improvedTierLoss(), 50);
    EXPECT_EQ(Storage.baseTierLoss(), 100);
}

TEST(ExaltationStorage, CostLookupsFailForKeysTheServerDidNotSend)
{
    TExaltationStorage Storage;
    // The tier-255 entry is bait: 0 - 1 wraps to 255 in an unsigned byte, so a transfer lookup
    // that simply subtracted would find 9999 and not throw.
    Storage.setBaseData(forgeCosts({ { 1000, 0, 4 }, { 2000, 1, 4 }, { 3000, 2, 4 }, { 9999, 255, 4 } }));
    // Moving a tier-3 object's tier costs a tier-2 fusion.
    EXPECT_EQ(Storage.transferGoldCost(4, 3), 3000u);
    EXPECT_EQ(Storage.transferGoldCost(4, 1), 1000u);
    // Tier 0 has nothing to move: it fails instead of reading the tier-255 cost.
    EXPECT_THROW(Storage.transferGoldCost(4, 0), std::out_of_range);
    // The misses differ in kind: an unknown classification, an unknown tier of a known one, and
    // tables that never got an entry.
    EXPECT_THROW(Storage.fusionGoldCost(5, 0), std::out_of_range);
    EXPECT_THROW(Storage.fusionGoldCost(4, 3), std::out_of_range);
    EXPECT_THROW(Storage.convergenceFusionGoldCost(1), std::out_of_range);
    EXPECT_THROW(Storage.convergenceTransferGoldCost(1), std::out_of_range);
    EXPECT_THROW(Storage.transferCoreCost(1), std::out_of_range);
}

TEST(ExaltationStorage, GroupsAnnounceOnlyRealChanges)
{
    TExaltationStorage Storage;
    QSignalSpy Fusion(&Storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy Transfer(&Storage, &TExaltationStorage::transferGroupsChanged);
    const std::vector<TExaltationStorage::TFusionGroup> Groups { fusionGroupOf({ { 3100, 1, 2 }, { 3101, 1, 1 } }) };
    Storage.setFusionGroups(Groups);
    // Equal by value, entry for entry, so there is no second signal.
    Storage.setFusionGroups(Groups);
    EXPECT_EQ(Fusion.count(), 1);
    // One entry's count differs.
    Storage.setFusionGroups({ fusionGroupOf({ { 3100, 1, 3 }, { 3101, 1, 1 } }) });
    EXPECT_EQ(Fusion.count(), 2);
    // Convergence groups are a separate list but report through the same signal, so the count goes
    // from 2 to 3.
    Storage.setConvergenceFusionGroups(Groups);
    EXPECT_EQ(Fusion.count(), 3);
    // The convergence transfer list has no signal of its own.
    Storage.setConvergenceTransferGroups({ TExaltationStorage::TTransferGroup { { { 3200, 2, 1 } }, { { 3300, 0, 1 } } } });
    Storage.setConvergenceTransferGroups(Storage.convergenceTransferGroups());
    EXPECT_EQ(Transfer.count(), 1);
}

TEST(ExaltationStorage, HistoryAndBalancesAnnounceOnlyRealChanges)
{
    TExaltationStorage Storage;
    QSignalSpy History(&Storage, &TExaltationStorage::historyChanged);
    QSignalSpy Balances(&Storage, &TExaltationStorage::exaltedCurrencyBalanceChanged);
    QSignalSpy Limit(&Storage, &TExaltationStorage::currentDustLimitChanged);
    const std::vector<TExaltationStorage::THistoryEntry> Entries { { 100, "Fusion", "a ring", true } };
    // Page 0 of 1 without entries is the starting state, so this call changes nothing.
    Storage.setHistory(0, 1, {});
    Storage.setHistory(1, 3, Entries);
    Storage.setHistory(1, 3, Entries);
    EXPECT_EQ(History.count(), 1);
    Storage.setDustBalance(0);
    Storage.setDustBalance(40);
    // Each balance is compared with its own former value: 40 slivers is a change although dust is
    // already 40. Of the five calls, the first and the last repeat a value, which leaves three
    // signals.
    Storage.setSliverCount(40);
    Storage.setExaltedCoreCount(2);
    Storage.setExaltedCoreCount(2);
    EXPECT_EQ(Balances.count(), 3);
    Storage.setCurrentDustLimit(100);
    // 300 lies above the default maximum of 225 and is stored as it is; the setter does not clamp.
    Storage.setCurrentDustLimit(300);
    EXPECT_EQ(Limit.count(), 1);
    EXPECT_EQ(Storage.currentDustLimit(), 300);
}

// Closing the dialog drops the lists it showed and the history page silently; what the forge itself knows stays.
TEST(ExaltationStorage, ClearingTheDialogDataKeepsConvergenceGroupsAndBalances)
{
    TExaltationStorage Storage;
    const std::vector<TExaltationStorage::TFusionGroup> Groups { fusionGroupOf({ { 3100, 1, 2 } }) };
    Storage.setFusionGroups(Groups);
    Storage.setConvergenceFusionGroups(Groups);
    Storage.setTransferGroups({ TExaltationStorage::TTransferGroup { { { 3200, 2, 1 } }, {} } });
    Storage.setConvergenceTransferGroups({ TExaltationStorage::TTransferGroup { { { 3200, 2, 1 } }, {} } });
    Storage.setHistory(3, 5, { { 100, "Fusion", "a ring", false } });
    Storage.setDustBalance(80);
    // The spies are attached after the setup, so they count only what clearDialogData emits. The
    // two group signals fire once each; the history is the part that goes without a signal.
    QSignalSpy History(&Storage, &TExaltationStorage::historyChanged);
    QSignalSpy Fusion(&Storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy Transfer(&Storage, &TExaltationStorage::transferGroupsChanged);

    Storage.clearDialogData();
    EXPECT_EQ(Storage.historyCurrentPage(), 0);
    EXPECT_EQ(Storage.historyPageCount(), 1);
    EXPECT_TRUE(Storage.historyEntries().empty());
    EXPECT_EQ(History.count(), 0);
    EXPECT_EQ(Fusion.count(), 1);
    EXPECT_EQ(Transfer.count(), 1);
    EXPECT_TRUE(Storage.fusionGroups().empty());
    EXPECT_TRUE(Storage.transferGroups().empty());
    EXPECT_EQ(Storage.convergenceFusionGroups().size(), 1U);
    EXPECT_EQ(Storage.convergenceTransferGroups().size(), 1U);
    EXPECT_EQ(Storage.dustBalance(), 80);
}
