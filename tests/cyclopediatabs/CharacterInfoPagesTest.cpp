/*
 * Turns hand-made character data into the objects behind the character pages and compares their
 * texts, colours, rows and signals with expected values. Each test fills a protocol message or
 * plain struct, passes it to one or two display objects or proxy models, and reads the result
 * through getters or model roles. Small helpers build the input and flatten models and object
 * lists into string lists, so content and order are compared in one step. The achievement test
 * also replaces the static data, which lives outside the session, and empties it again at its end.
 */
#include "TCyclopediaTabTestSession.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/TStaticContentInformation.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "gamewindow/characterinfo/TAccountInfoQmlData.h"
#include "gamewindow/characterinfo/TAchievementInfoController.h"
#include "gamewindow/characterinfo/TCharacterTitlesInfoQmlData.h"
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"
#include "gamewindow/characterinfo/TDamageReductionQmlData.h"
#include "gamewindow/characterinfo/TDeathQmlData.h"
#include "gamewindow/characterinfo/TKillQmlData.h"
#include "gamewindow/characterinfo/TQmlAchievement.h"
#include "gamewindow/characterinfo/TStorePurchasesQmlData.h"
#include "gamewindow/items/TItemSummaryModelSortFilterProxy.h"
#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "player/tables/DamageTypeNames.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_social.pb.h"
#include "shared/text/ColorCodes.h"
#include "support/TScopedClientLocale.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

using zarno::cyclopedia::TItemInformation;
using zarno::gamewindow::TAchievementInfoController;
using zarno::gamewindow::TItemSummaryModel;
using zarno::gamewindow::TItemSummaryModelSortFilterProxy;
using zarno::gamewindow::TOutfitMountSummonSkinsListDataModelSortFilterProxy;
using zarno::gamewindow::TTitlesSortProxyModel;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Local times of these tests are one hour east of UTC.
class CharacterInfoPagesTest : public ::testing::Test
{
protected:
    // Zone names of the Etc family carry the reversed sign: Etc/GMT-1 is ahead of UTC, so second 0
    // reads as 01:00:00. Being a fixture member, the object exists before a test body runs and is
    // destroyed after it, which keeps the expected times independent of the machine's own zone.
    testsupport::TScopedClientLocale m_ClientLocale { "Etc/GMT-1" };
};

// A negative Tier, the default, stands for an item without a tier. Such an item still gets tier 0,
// so it differs from a real tier 0 item just in hasTier.
TItemInformation pagesTestItem(const QString& Name, quint32 Inventory, quint32 Depot, int Tier = -1)
{
    TItemInformation Item;
    Item.name = Name;
    Item.inventoryAmount = Inventory;
    Item.depotAmount = Depot;
    Item.hasTier = Tier >= 0;
    // The clamp comes before the cast because -1 cast to quint8 would become 255.
    Item.tier = static_cast<quint8>(Tier < 0 ? 0 : Tier);
    return Item;
}

// Reads column 0 through the model it is given, so a proxy yields its rows already filtered and in
// sorted order. Values go through QVariant's string conversion: a number becomes "3", a bool
// "true", and a role without data an empty string.
QStringList pagesTestColumn(const QAbstractItemModel& Model, int Role)
{
    QStringList Values;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Values.append(Model.index(Row, 0).data(Role).toString());
    }
    return Values;
}

// Fill runs before the record is moved into the provider, so a callback must not keep a reference
// to it for later changes. Fields the callback leaves alone keep their protobuf defaults, which
// makes an empty callback the way to get an all-zero record.
std::shared_ptr<zarno::cyclopedia::TCombatPlayerStatisticsProvider> pagesTestCombat(
    const std::function<void(protocol::CharacterInfoCombatStatistics&)>& Fill)
{
    auto pRecord = std::make_unique<protocol::CharacterInfoCombatStatistics>();
    Fill(*pRecord);
    return std::make_shared<zarno::cyclopedia::TCombatPlayerStatisticsProvider>(std::move(pRecord));
}

// A session whose character information holds the given unlocked achievements.
std::shared_ptr<cyclopediatabstest::TCyclopediaTabTestSession> pagesTestAchievementSession(
    const std::vector<zarno::cyclopedia::TAchievement>& Unlocked)
{
    auto pSession = std::make_shared<cyclopediatabstest::TCyclopediaTabTestSession>();
    auto& Storage = *pSession->getCharacterInfoStorage()->achievementStorage();
    for (const auto& Achievement : Unlocked) {
        Storage.addAchievement(Achievement);
    }
    // The totals are set by hand and do not follow from the list: even with one secret achievement
    // unlocked the storage says 6. That lets a test tell values passed on from the storage from
    // values the controller counts itself.
    Storage.totalSecretAchievements = 6;
    Storage.achievementPoints = 44;
    // Called last, when entries and totals are in place. The controller gets the session later
    // still, so it meets finished data.
    pSession->getCharacterInfoStorage()->setAchievementsComplete();
    return pSession;
}

// The name given here is a fallback. An id that is also in the static table shows the table's
// name, so 2 appears as "Alpha Seeker", while 50, absent from the table, appears as "Hidden 50".
// Grade behaves alike: 0 here does not override the table.
zarno::cyclopedia::TAchievement pagesTestUnlocked(quint16 Id, quint32 Time, bool Secret = false, quint8 Grade = 0)
{
    zarno::cyclopedia::TAchievement Achievement;
    Achievement.achievementId = Id;
    Achievement.unlockTime = Time;
    Achievement.isSecret = Secret;
    Achievement.grade = Grade;
    Achievement.name = QStringLiteral("Hidden %1").arg(Id);
    return Achievement;
}

// Keeps the controller's order, so a comparison checks the sorting too. The cast is unchecked and
// relies on the list holding nothing but TQmlAchievement objects.
QStringList pagesTestAchievementNames(const TAchievementInfoController& Controller)
{
    QStringList Names;
    for (QObject* pObject : Controller.achievementList()) {
        Names.append(static_cast<zarno::gamewindow::TQmlAchievement*>(pObject)->name());
    }
    return Names;
}

} // namespace

// Checks the time format down to the second and the mapping from kill code to text. Codes 0 to 4
// have their own texts; 7 stands for a code outside that range and must fall back to the unknown
// text.
TEST_F(CharacterInfoPagesTest, DeathsAndKillsShowLocalTimesWithSecondsAndTheirKind)
{
    EXPECT_EQ(zarno::gamewindow::TDeathQmlData(0, QStringLiteral("Bitten by a fen adder.")).timestamp(),
        QStringLiteral("1970-01-01, 01:00:00"));
    const struct {
        int code;
        const char* text;
    } Kinds[] = { { 0, "charinfo_kill_justified" }, { 1, "charinfo_kill_unjustified" }, { 2, "charinfo_kill_guildwar" },
        { 3, "charinfo_kill_assisted" }, { 4, "charinfo_kill_arena" }, { 7, "dummy_unknown" } };
    for (const auto& Kind : Kinds) {
        // 61 seconds after the epoch is one minute and one second, so with the hour of the zone
        // all three parts of the clock read 01 and a dropped part would show.
        const zarno::gamewindow::TKillQmlData Kill(61, QStringLiteral("<b>Orrin</b>"), Kind.code);
        EXPECT_EQ(Kill.unjustified(), qtTrId(Kind.text)) << Kind.code;
        // The number is kept as given even when the text falls back: 7 stays 7 beside the unknown
        // text.
        EXPECT_EQ(Kill.unjustifiedCode(), Kind.code);
        EXPECT_EQ(Kill.timestamp(), QStringLiteral("1970-01-01, 01:01:01"));
        // Server texts stay as they came.
        EXPECT_EQ(Kill.description(), QStringLiteral("<b>Orrin</b>"));
    }
}

// Covers the number formats of the combat page: sign and decimals of reductions, the colour of the
// blessing button, an empty record and a filled one.
TEST_F(CharacterInfoPagesTest, CombatFiguresFormatReductionsMitigationAndBlessings)
{
    // The values are hundredths of a percent: 1250 * 0.01 gives 12.5. A gain carries a plus sign,
    // zero carries none and still uses the reduction tooltip, and a loss keeps its minus in the
    // figure but not in the tooltip.
    const struct {
        qint32 value;
        double percent;
        const char* text;
        const char* tooltip;
        const char* amount;
    } Reductions[] = { { 1250, 12.5, "+12.5%", "charinfo_damage_reduction_tooltip", "12.5%" },
        { 0, 0.0, "0%", "charinfo_damage_reduction_tooltip", "0%" },
        { -300, -3.0, "-3%", "charinfo_damage_increase_tooltip", "3%" } };
    for (const auto& Row : Reductions) {
        const zarno::gamewindow::TDamageReductionQmlData Reduction(1, Row.value * 0.01);
        EXPECT_DOUBLE_EQ(Reduction.reductionPercent(), Row.percent) << Row.text;
        EXPECT_EQ(Reduction.reductionPercentString(), QString::fromLatin1(Row.text));
        // A negative reduction is told as an increase, by its size.
        EXPECT_EQ(Reduction.tooltipText(),
            qtTrId(Row.tooltip).arg(Reduction.damageTypeName(), QString::fromLatin1(Row.amount)))
            << Row.text;
    }

    // A maximum of 0 gives green although nothing is owned, so it has to be told apart from 0 of
    // 8, which is grey. 3 of 8 shows that a partial set is already gold.
    const struct {
        quint32 current;
        quint32 maximum;
        const char* color;
    } Blessings[] = { { 0, 0, "green" }, { 0, 8, "grey" }, { 3, 8, "gold" } };
    for (const auto& Row : Blessings) {
        const zarno::gamewindow::TCombatStatsQmlData Stats(pagesTestCombat([&](auto& Record) {
            Record.set_current_blessings(Row.current);
            Record.set_max_blessings(Row.maximum);
        }));
        EXPECT_EQ(Stats.blessingButtonColor(), QString::fromLatin1(Row.color)) << Row.current << Row.maximum;
    }

    // An untouched record gives a bare "0%" for the mitigation, without the two decimals a
    // non-zero value gets, and an empty reduction list.
    const zarno::gamewindow::TCombatStatsQmlData Zero(pagesTestCombat([](auto&) {}));
    EXPECT_EQ(Zero.mitigationPercentString(), QStringLiteral("0%"));
    EXPECT_TRUE(Zero.damageReductions().isEmpty());
    EXPECT_FALSE(Zero.hasSpecialAttackConversion());

    const zarno::gamewindow::TCombatStatsQmlData Stats(pagesTestCombat([](auto& Record) {
        Record.set_mitigation_percent(12.5);
        Record.set_attack_value(12345);
        Record.set_attack_damage_type(protocol::TYPE_FIRE);
        // A negative percentage as the server's 32 bits carry it.
        Record.set_special_attack_conversion_percent(static_cast<quint32>(-5));
        // The order in which the types are added does not matter to the page: the list comes back
        // sorted by damage type name.
        for (const auto Type : { protocol::TYPE_PHYSICAL, protocol::TYPE_DEATH, protocol::TYPE_EARTH }) {
            auto* pReduction = Record.add_damage_reductions();
            pReduction->set_damage_type(Type);
            pReduction->set_reduction(100);
        }
    }));
    EXPECT_EQ(Stats.mitigationPercentString(), QStringLiteral("12.50%"));
    EXPECT_EQ(Stats.attackValueString(), QStringLiteral("12,345"));
    // The protocol's fire value must come out as the name of damage type 1.
    EXPECT_EQ(Stats.attackTypeName(), zarno::game::damageTypeName(1));
    // The field is unsigned, so -5 travels as 4294967291 and has to be read back as a signed
    // number. A negative conversion does not count as having one, yet its text still shows the
    // figure.
    EXPECT_FALSE(Stats.hasSpecialAttackConversion());
    EXPECT_EQ(Stats.specialAttackConversionString(), QStringLiteral("-5%"));
    QStringList Names;
    for (QObject* pReduction : Stats.damageReductions()) {
        Names.append(static_cast<zarno::gamewindow::TDamageReductionQmlData*>(pReduction)->damageTypeName());
    }
    // Comparing with a sorted copy alone would also pass for an empty or shortened list, hence the
    // separate check for three entries.
    QStringList Sorted = Names;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Names.size(), 3);
    EXPECT_EQ(Names, Sorted);
}

// Feeds one or two entries into each purchase list and checks that they arrive in the matching
// model, then does the same for the badges and loyalty title of the account.
TEST_F(CharacterInfoPagesTest, StorePurchasesShowBoostsAsHoursAndMinutesAndFillTheirLists)
{
    protocol::CharacterInfoStorePurchases Record;
    // Seconds left over are cut off, not rounded: 3599 is 59 minutes and 59 seconds and shows as
    // 00:59, and the 59 seconds of the daily reward boost below show as 00:00.
    Record.set_remaining_store_xp_boost(3599);
    Record.set_remaining_daily_reward_xp_boost(59);
    Record.add_store_blessings()->set_name("Ember Ward");
    Record.add_hireling_outfits()->set_name("Apron");
    Record.add_hireling_outfits()->set_name("Ledger Coat");
    Record.add_house_items()->set_appearance_type_id(3100);
    Record.add_hireling_jobs(protocol::TRADER);
    zarno::gamewindow::TStorePurchasesQmlData Purchases(
        std::make_shared<zarno::cyclopedia::TStorePurchasesStorage>(Record));
    EXPECT_EQ(Purchases.remainingStoreXpBoost(), QStringLiteral("00:59"));
    EXPECT_EQ(Purchases.remainingDailyRewardXpBoost(), QStringLiteral("00:00"));
    EXPECT_EQ(static_cast<QAbstractItemModel*>(Purchases.storeBlessings())->rowCount(), 1);
    EXPECT_EQ(static_cast<QAbstractItemModel*>(Purchases.hirelingOutfits())->rowCount(), 2);
    auto* pHouseItems = static_cast<QAbstractItemModel*>(Purchases.houseItems());
    ASSERT_EQ(pHouseItems->rowCount(), 1);
    EXPECT_EQ(pHouseItems->index(0, 0).data(zarno::gamewindow::THouseItemModel::AppearanceTypeIDRole).toInt(), 3100);
    // Jobs are delivered as translated texts in a string list, unlike the blessings, outfits and
    // house items, which are item models.
    EXPECT_EQ(Purchases.hirelingJobs(), QStringList { qtTrId("charinfo_hireling_job_trader") });

    protocol::CharacterInfoAccountInfos Account;
    Account.add_badges()->set_badge_name("Early Riser");
    zarno::gamewindow::TAccountInfoQmlData AccountData(zarno::cyclopedia::TAccountInfosStorage { Account });
    auto* pBadges = static_cast<QAbstractItemModel*>(AccountData.accountBadges());
    ASSERT_EQ(pBadges->rowCount(), 1);
    // The role is given as a bare number, Qt::UserRole + 2 or 258, so renumbering the roles of the
    // badge model would make this line fail.
    EXPECT_EQ(pBadges->index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("Early Riser"));
    // Without a loyalty title the page says there is none; a title stays as the server sent it.
    EXPECT_EQ(AccountData.loyaltyTitleText(), qtTrId("charinfo_no_loyaltytitle"));
    Account.set_loyalty_title("Keeper of Lanterns");
    // A new data object is built because the title was added to the message after AccountData had
    // been made from it.
    EXPECT_EQ(zarno::gamewindow::TAccountInfoQmlData(zarno::cyclopedia::TAccountInfosStorage { Account }).loyaltyTitleText(),
        QStringLiteral("Keeper of Lanterns"));
}

// Follows one set of items through sorting, the two place switches, the name filter and the loot
// colouring option. The later steps build on the filter state left by the earlier ones, so their
// order matters.
TEST_F(CharacterInfoPagesTest, TheItemSummaryFiltersByPlaceAndNameAndOrdersByNameThenTier)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    // The colouring starts switched off so that the picture roles are known to be empty before the
    // option changes further down.
    pOptions->setIntOption(zarno::config::colorizeLootStyle, 0);
    TItemSummaryModelSortFilterProxy Proxy(pOptions);
    // Checks the proxy's signals and indexes on each model change and aborts the run on an
    // inconsistency. It is declared after the proxy and so is destroyed before it; the other model
    // testers follow the same order.
    QAbstractItemModelTester Tester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A sort filter proxy leaves rows in source order until sort is called with a column.
    Proxy.sort(0);
    auto DepotOnly = pagesTestItem(QStringLiteral("Broadsword"), 0, 5);
    // This is the one item given a value tier, which is why it alone gets a loot picture once the
    // option is on. It lies in the depot only, so it stays hidden until the depot is switched on.
    DepotOnly.valueTier = 2;
    // Three items share a name apart from case, in the order tier 3, tier 1, no tier. The expected
    // 0, 1, 3 needs names compared without case first and the tier as tie-breaker; a
    // case-sensitive sort would put "axe" behind "Sword".
    Proxy.itemSummaryModel().setItems({ pagesTestItem(QStringLiteral("Sword"), 1, 0),
        pagesTestItem(QStringLiteral("axe"), 2, 0, 3), DepotOnly, pagesTestItem(QStringLiteral("Axe"), 1, 0, 1),
        pagesTestItem(QStringLiteral("Axe"), 1, 0) });
    Proxy.applyFilters();
    EXPECT_EQ(pagesTestColumn(Proxy, TItemSummaryModel::NameRole),
        (QStringList { "Axe", "Axe", "axe", "Sword" }));
    EXPECT_EQ(pagesTestColumn(Proxy, TItemSummaryModel::UpgradeTierRole), (QStringList { "0", "1", "3", "0" }));

    // Setting the same value twice must announce one change.
    QSignalSpy FilterChanges(&Proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
    Proxy.setShowDepot(true);
    Proxy.setShowDepot(true);
    EXPECT_EQ(FilterChanges.size(), 1);
    // The lower-case pattern matches anywhere in the name, so "Broadsword" passes too and, sorted
    // by name, becomes row 0. Its total of 5 is 0 carried plus 5 in the depot.
    Proxy.updateNameFilter(QStringLiteral("sword"));
    EXPECT_EQ(pagesTestColumn(Proxy, TItemSummaryModel::NameRole), (QStringList { "Broadsword", "Sword" }));
    EXPECT_EQ(Proxy.index(0, 0).data(TItemSummaryModel::TotalAmountRole).toInt(), 5);
    // The loot value picture follows the option at every read.
    EXPECT_EQ(Proxy.index(0, 0).data(TItemSummaryModel::LootValueSourceUnderRole).toString(), QString());
    // Nothing tells the proxy about the change; the next read has to pick up the new style. Style
    // 1 fills the picture under the item and leaves the one over it empty.
    pOptions->setIntOption(zarno::config::colorizeLootStyle, 1);
    EXPECT_FALSE(Proxy.index(0, 0).data(TItemSummaryModel::LootValueSourceUnderRole).toString().isEmpty());
    EXPECT_EQ(Proxy.index(0, 0).data(TItemSummaryModel::LootValueSourceOverRole).toString(), QString());
    EXPECT_EQ(Proxy.index(1, 0).data(TItemSummaryModel::LootValueSourceUnderRole).toString(), QString());

    // With both places off nothing passes, although "sword" still matches two names.
    Proxy.setShowInventory(false);
    Proxy.setShowDepot(false);
    EXPECT_EQ(Proxy.rowCount(), 0);
}

// One proxy holds outfits, mounts and summon skins and shows one kind at a time. The test walks
// through the kinds and checks which source filters each accepts and whose colours the getters
// return.
TEST_F(CharacterInfoPagesTest, TheOutfitFilterIgnoresSourcesAKindNeverHasAndColoursTheShownKind)
{
    TOutfitMountSummonSkinsListDataModelSortFilterProxy Proxy;
    QAbstractItemModelTester Tester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Source 7 lies outside the known sources, and the mount's source 1 reads as quest.
    zarno::cyclopedia::TCharacterInfoPlayerOutfitData Odd;
    Odd.id = 130;
    Odd.source = 7;
    zarno::cyclopedia::TCharacterInfoMountData QuestMount;
    QuestMount.id = 360;
    QuestMount.source = 1;
    zarno::cyclopedia::TCharacterInfoSummonSkinData Skin;
    Skin.id = 9;
    Proxy.outfitsModel().setItems({ Odd, QuestMount, Skin });
    // The four indexes are in the order head, torso, legs, detail. The two lists share no number,
    // so a colour taken from the wrong kind or position shows up: head of the outfit is 1, detail
    // of the mount is 8.
    Proxy.setOutfitColorIndices({ 1, 2, 3, 4 });
    Proxy.setMountColorIndices({ 5, 6, 7, 8 });

    // An unknown source reads as standard and passes that filter.
    Proxy.setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Standard);
    // No kind has been chosen yet, so the single row also shows that the proxy starts with
    // outfits: the mount and the skin are held back.
    ASSERT_EQ(Proxy.rowCount(), 1);
    EXPECT_EQ(Proxy.index(0, 0).data(zarno::gamewindow::TOutfitsMountsSummonSkinsModel::OutfitIDRole).toInt(), 130);
    EXPECT_EQ(Proxy.headColor(), zarno::shared::createColorFromEightBitHSV(1));

    // Going back to All first makes the next check clear: if the refused Standard left any trace,
    // the filter would no longer read All.
    Proxy.setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::All);
    Proxy.setTypeFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Mounts);
    EXPECT_EQ(Proxy.detailColor(), zarno::shared::createColorFromEightBitHSV(8));
    QSignalSpy SourceChanges(&Proxy, &TOutfitMountSummonSkinsListDataModelSortFilterProxy::sourceFilterChanged);
    // Mounts have no standard source, so the request is dropped without a change or a signal.
    // Quest, which mounts do have, is accepted and finds the one mount.
    Proxy.setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Standard);
    EXPECT_EQ(Proxy.sourceFilter(), TOutfitMountSummonSkinsListDataModelSortFilterProxy::All);
    EXPECT_EQ(SourceChanges.size(), 0);
    Proxy.setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Quest);
    EXPECT_EQ(SourceChanges.size(), 1);
    EXPECT_EQ(Proxy.rowCount(), 1);

    QSignalSpy TypeChanges(&Proxy, &TOutfitMountSummonSkinsListDataModelSortFilterProxy::typeFilterChanged);
    QSignalSpy HeadChanges(&Proxy, &TOutfitMountSummonSkinsListDataModelSortFilterProxy::headColorIndexChanged);
    // Changing the kind keeps the source filter at Quest and announces the kind alone; the signal
    // for the head colour index stays quiet even though the colour getters now answer differently.
    Proxy.setTypeFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::SummonSkins);
    EXPECT_EQ(TypeChanges.size(), 1);
    EXPECT_EQ(HeadChanges.size(), 0);
    EXPECT_EQ(Proxy.sourceFilter(), TOutfitMountSummonSkinsListDataModelSortFilterProxy::Quest);
    // Summon skins have no colours of their own, so all four parts read black instead of keeping
    // those of the mount shown before.
    for (const QColor& Color : { Proxy.headColor(), Proxy.torsoColor(), Proxy.legsColor(), Proxy.detailColor() }) {
        EXPECT_EQ(Color, QColor(Qt::black));
    }
}

// Joins the table of known achievements with the unlocked ones of the session, then checks names,
// dates, sorting, filtering and counts on the merged list.
TEST_F(CharacterInfoPagesTest, AchievementsMergeTheUnlockedWithTheStaticTableOnce)
{
    zarno::cyclopedia::TStaticContentInformation StaticData;
    // The fields used are id, grade and name. The rows are not in name order, and the lower-case
    // "apple Picker" reveals whether case counts when sorting.
    StaticData.achievements = { { 1, 2, QStringLiteral("Beta Walker"), {} }, { 2, 4, QStringLiteral("Alpha Seeker"), {} },
        { 3, 4, QStringLiteral("Zebra Rider"), {} }, { 4, 3, QStringLiteral("apple Picker"), {} } };
    zarno::assets::storeStaticData(StaticData);
    // Ids 2 and 4 are in the table as well and must not appear twice; 50 is secret and known from
    // the session alone. Four table rows plus this one make the five names expected below.
    const auto pSession = pagesTestAchievementSession({ pagesTestUnlocked(2, 86400 * 365), pagesTestUnlocked(4, 86400),
        pagesTestUnlocked(50, 86400 * 2, true, 2) });
    TAchievementInfoController Controller;
    Controller.setGameSession(pSession);

    Controller.setFilterCriterion(TAchievementInfoController::All);
    EXPECT_EQ(pagesTestAchievementNames(Controller),
        (QStringList { "Alpha Seeker", "Beta Walker", "Hidden 50", "Zebra Rider", "apple Picker" }));
    auto* pAlpha = static_cast<zarno::gamewindow::TQmlAchievement*>(Controller.achievementList().at(0));
    // 365 days after the epoch is midnight UTC on 1 January 1971, one o'clock local time, so the
    // date is the same in both. A locked achievement has no date and gives an empty text.
    EXPECT_EQ(pAlpha->unlockDateString(), QStringLiteral("1971-01-01"));
    EXPECT_EQ(static_cast<zarno::gamewindow::TQmlAchievement*>(Controller.achievementList().at(1))->unlockDateString(),
        QString());

    // Newest first: day 365, day 2, day 1. The locked ones follow without a date, and their order
    // among themselves is left open by comparing the first three names.
    Controller.setSortingCriterion(TAchievementInfoController::UnlockDate);
    const QStringList ByDate = pagesTestAchievementNames(Controller);
    EXPECT_EQ(ByDate.mid(0, 3), (QStringList { "Alpha Seeker", "Hidden 50", "apple Picker" }));

    // Highest grade first, with equal grades ordered by name: the two of grade 4, then the one of
    // grade 3.
    Controller.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(pagesTestAchievementNames(Controller).mid(0, 3),
        (QStringList { "Alpha Seeker", "Zebra Rider", "apple Picker" }));
    // Choosing the current criterion again must not rebuild the list. Equal pointers show that the
    // objects themselves were kept, not merely replaced by equal ones.
    const QList<QObject*> Kept = Controller.achievementList();
    QSignalSpy ListChanges(&Controller, &TAchievementInfoController::achievementListChanged);
    Controller.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(ListChanges.size(), 0);
    EXPECT_EQ(Controller.achievementList(), Kept);

    Controller.setFilterCriterion(TAchievementInfoController::Locked);
    for (QObject* pObject : Controller.achievementList()) {
        const auto* pLocked = static_cast<zarno::gamewindow::TQmlAchievement*>(pObject);
        EXPECT_TRUE(pLocked->unlockDateString().isEmpty() && !pLocked->secret()) << pLocked->name().toStdString();
    }
    // Four known minus two unlocked leaves two. The size check is needed because the loop above
    // would also pass on an empty list.
    EXPECT_EQ(Controller.achievementList().size(), 2);

    Controller.updateAchievementCounts();
    EXPECT_EQ(Controller.totalRegularAchievements(), 4);
    EXPECT_EQ(Controller.unlockedRegularAchievements(), 2);
    EXPECT_EQ(Controller.unlockedSecretAchievements(), 1);
    // The counts by grade mix both origins: grade 2 comes from the secret achievement's own
    // record, while 4 and 3 come from the table, since the records of ids 2 and 4 were made with
    // grade 0.
    EXPECT_EQ(Controller.unlockedGrade2Achievements(), 1);
    EXPECT_EQ(Controller.unlockedGrade4Achievements(), 1);
    EXPECT_EQ(Controller.unlockedGrade3Achievements(), 1);
    // These two are the storage's figures passed through, not counted from the list.
    EXPECT_EQ(Controller.totalSecretAchievements(), 6);
    EXPECT_EQ(Controller.achievementPointsSum(), 44);

    // Without a session the list and the totals go to zero, including the regular total, although
    // the static table still holds four rows.
    Controller.setGameSession(nullptr);
    Controller.updateAchievementList();
    Controller.updateAchievementCounts();
    EXPECT_TRUE(Controller.achievementList().isEmpty());
    EXPECT_EQ(Controller.totalSecretAchievements(), 0);
    EXPECT_EQ(Controller.totalRegularAchievements(), 0);
    // The static data outlives this test, so it is emptied to keep the four rows out of later
    // ones.
    zarno::assets::storeStaticData({});
}

// Checks how the current title is resolved against the list, then the sorting and the two filters
// of the title proxy.
TEST_F(CharacterInfoPagesTest, TitlesListCaseInsensitiveAndKnowTheCurrentTitle)
{
    // Builds a fresh storage per call, with the five titles fixed and the current id variable. The
    // titles cover each pairing of permanent and unlocked.
    const auto Make = [](quint32 Current) {
        protocol::CharacterInfoTitles Record;
        Record.set_current_title_id(Current);
        const struct {
            quint32 id;
            const char* name;
            bool permanent;
            bool unlocked;
        } Titles[] = { { 1, "Beta", true, true }, { 2, "alpha", false, false }, { 3, "Gamma", true, false },
            { 4, "Scarlet Warden", false, true }, { 5, "Marsh Caller", false, false } };
        for (const auto& Title : Titles) {
            auto* pTitle = Record.add_titles();
            pTitle->set_title_id(Title.id);
            pTitle->set_name(Title.name);
            pTitle->set_is_permanent(Title.permanent);
            pTitle->set_is_unlocked(Title.unlocked);
        }
        return std::make_shared<zarno::cyclopedia::TCharacterTitlesInfoStorage>(Record);
    };
    // An id missing from the list, here 9, still counts as having a title, but shows the text for
    // none and reports id 0. Active is true there as well; it turns false for title 2, which is in
    // the list and locked.
    const struct {
        const char* name;
        quint32 current;
        const char* shown;
        bool has;
        bool active;
        uint id;
    } Rows[] = { { "no title", 0, "charinfo_character_title_no_title", false, true, 0 },
        { "a title not in the list", 9, "charinfo_character_title_no_title", true, true, 0 },
        { "a locked temporary title", 2, "alpha", true, false, 2 } };
    for (const auto& Row : Rows) {
        zarno::gamewindow::TCharacterTitlesInfoQmlData Data(Make(Row.current));
        // The row for title 2 carries a literal name, the others carry text ids that must be
        // translated.
        const QString Shown = Row.current == 2 ? QString::fromLatin1(Row.shown) : qtTrId(Row.shown);
        EXPECT_EQ(Data.currentTitle(), Shown) << Row.name;
        EXPECT_EQ(Data.hasCurrentTitle(), Row.has) << Row.name;
        EXPECT_EQ(Data.isCurrentTitleActive(), Row.active) << Row.name;
        EXPECT_EQ(Data.currentTitleId(), Row.id) << Row.name;
    }

    zarno::gamewindow::TCharacterTitlesInfoQmlData Data(Make(1));
    auto& Proxy = Data.titlesProxy();
    QAbstractItemModelTester Tester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Unlike the achievement names, these are ordered without regard to case, so "alpha" comes
    // before "Beta".
    EXPECT_EQ(pagesTestColumn(Proxy, zarno::gamewindow::TTitlesModel::NameRole),
        (QStringList { "alpha", "Beta", "Gamma", "Marsh Caller", "Scarlet Warden" }));
    // The one false belongs to "Gamma", permanent but locked. Temporary titles can be chosen even
    // while locked, as "alpha" and "Marsh Caller" show.
    EXPECT_EQ(pagesTestColumn(Proxy, zarno::gamewindow::TTitlesModel::CanBeChosenRole),
        (QStringList { "true", "true", "false", "true", "true" }));
    EXPECT_FALSE(Proxy.index(0, 0).data(257).isValid());
    QSignalSpy FilterChanges(&Proxy, &TTitlesSortProxyModel::filterChanged);
    Proxy.setTitleFilter(TTitlesSortProxyModel::ShowLockedTitles);
    Proxy.setTitleFilter(TTitlesSortProxyModel::ShowLockedTitles);
    EXPECT_EQ(FilterChanges.size(), 1);
    // Both filters apply together. "AR" is found without regard to case in "Marsh Caller" and
    // "Scarlet Warden", but the second is unlocked and stays out until all titles are shown again.
    Proxy.setNameFilter(QStringLiteral("AR"));
    EXPECT_EQ(pagesTestColumn(Proxy, zarno::gamewindow::TTitlesModel::NameRole), QStringList { "Marsh Caller" });
    Proxy.setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    EXPECT_EQ(pagesTestColumn(Proxy, zarno::gamewindow::TTitlesModel::NameRole),
        (QStringList { "Marsh Caller", "Scarlet Warden" }));
}
