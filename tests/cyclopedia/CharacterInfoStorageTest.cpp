/*
 * Checks how character information from protobuf records is kept and answered. Two providers each
 * take over one statistics record and answer the same questions from it, with defaults where their
 * record has nothing to say. The storage takes records or ready values per category, reports which
 * categories it holds and announces changes through infoUpdated. Clearing is where categories
 * differ most: some drop their data, some keep part of it, and the account information outlives
 * even clearAll.
 */
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "protobuf/creature.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using zarno::cyclopedia::ECharacterInfoDataType;
using zarno::cyclopedia::TCharacterInfoStorage;
using zarno::cyclopedia::TCombatPlayerStatisticsProvider;
using zarno::cyclopedia::TGeneralPlayerStatisticsProvider;
namespace protocol = zarno::protobuf::protocol;

namespace {

// The row kinds of the skill rows that the providers are asked for.
constexpr int StorageTestMagicLevelRow = 4;
// Rows are numbered apart from the protocol's skill types: this row 16 is protocol skill 13, so
// the two must not be mixed.
constexpr int StorageTestFishingRow = 16;
constexpr int StorageTestCriticalHitChanceRow = 21;
constexpr int StorageTestManaLeechRow = 24;

// The loyalty value is derived as base plus one, so that level, base and loyalty differ and a
// mix-up between them shows. A base of 40 gives a loyalty value of 41.
void addStorageTestSkill(protocol::CharacterInfoGeneralStatistics& Record, protocol::EProtocolCharacterInfoSkillType Type,
    quint32 Level, quint32 Base, float Progress)
{
    auto* pSkill = Record.add_skills();
    pSkill->set_skill_type(Type);
    pSkill->mutable_skill()->set_value(Level);
    pSkill->mutable_skill()->set_base_value(Base);
    pSkill->mutable_skill()->set_loyalty_value(Base + 1);
    pSkill->mutable_skill()->set_progress(Progress);
}

// Lists the categories by casting the numbers 0 to 12. The loops over this list check each
// category, including those a test never sets, so a category numbered above 12 needs a higher
// bound here.
std::vector<ECharacterInfoDataType> allStorageTestTypes()
{
    std::vector<ECharacterInfoDataType> Types;
    for (int Type = 0; Type <= 12; ++Type) {
        Types.push_back(static_cast<ECharacterInfoDataType>(Type));
    }
    return Types;
}

} // namespace

TEST(CharacterInfoStorageTest, TheGeneralProviderAnswersFromItsRecordAndZeroElsewhere)
{
    auto pRecord = std::make_unique<protocol::CharacterInfoGeneralStatistics>();
    pRecord->set_level(312);
    pRecord->set_experience(987654321);
    // Each factor has its own number, which pins down the mapping: value_4 becomes Base (150 reads
    // 1.5), value_6 LowLevelBonus (50 reads 0.5), value_7 StoreBoost and value_8 HuntingFactor
    // (120 reads 1.2).
    pRecord->set_value_4(150);
    pRecord->set_value_6(50);
    pRecord->set_value_7(0);
    pRecord->set_value_8(120);
    pRecord->set_experience_gain_rate(3599);
    // Read back through getXpBoostButtonFlag().
    pRecord->set_value_10(true);
    pRecord->mutable_capacity()->set_value(580000);
    pRecord->mutable_capacity()->set_base_value(570000);
    pRecord->mutable_speed()->set_value(420);
    pRecord->mutable_speed()->set_base_value(400);
    pRecord->set_food(900);
    addStorageTestSkill(*pRecord, protocol::CHARACTERINFO_SKILLTYPE_FISHING, 44, 40, 12.5F);
    // A second entry for the same skill with other numbers: if the last entry won, the fishing
    // check below would see 99 instead of 44.
    addStorageTestSkill(*pRecord, protocol::CHARACTERINFO_SKILLTYPE_FISHING, 99, 99, 0.0F);
    auto* pBoost = pRecord->add_magic_skill_boosts();
    pBoost->set_damage_type(protocol::TYPE_ICE);
    pBoost->set_boost(3);
    // The provider takes ownership of the record. Everything has to be filled in before this line,
    // as pRecord is null afterwards.
    const TGeneralPlayerStatisticsProvider Provider(std::move(pRecord));

    EXPECT_EQ(Provider.getLevel(), 312);
    EXPECT_EQ(Provider.getExperience(), 987654321);
    // The server sends the factors in hundredths.
    EXPECT_DOUBLE_EQ(Provider.getExperienceGainFactors().Base, 1.5);
    EXPECT_DOUBLE_EQ(Provider.getExperienceGainFactors().LowLevelBonus, 0.5);
    EXPECT_DOUBLE_EQ(Provider.getExperienceGainFactors().StoreBoost, 0.0);
    EXPECT_DOUBLE_EQ(Provider.getExperienceGainFactors().HuntingFactor, 1.2);
    EXPECT_EQ(Provider.getStoreXpBoostSeconds(), 3599);
    EXPECT_TRUE(Provider.getXpBoostButtonFlag());
    EXPECT_EQ(Provider.getTotalCapacity(), 580000);
    EXPECT_EQ(Provider.getBaseCapacity(), 570000);
    EXPECT_EQ(Provider.getSpeed().Speed, 420);
    EXPECT_EQ(Provider.getSpeed().BaseSpeedCopy, 400);
    EXPECT_EQ(Provider.getFoodSeconds(), 900);
    // Fishing asks for protocol skill 13 and takes the first entry of it.
    EXPECT_EQ(TGeneralPlayerStatisticsProvider::protocolSkillTypeOfRow(StorageTestFishingRow), 13);
    // In order: level, base, loyalty value and progress.
    EXPECT_EQ(Provider.getSkill(StorageTestFishingRow), (zarno::game::TSkillValue { 44, 40, 41, 12.5 }));
    // Not listed, or answered by the combat statistics only.
    EXPECT_EQ(Provider.getSkill(StorageTestMagicLevelRow), zarno::game::TSkillValue());
    // Critical hits and onslaught give a default value here instead of failing, so a caller may
    // ask either provider for any of these rows.
    EXPECT_EQ(Provider.getSkill(StorageTestCriticalHitChanceRow), zarno::game::TSkillValue());
    EXPECT_EQ(Provider.getOnslaught(), zarno::game::TSkillValue());
    ASSERT_EQ(Provider.getDamageTypeValues().size(), 1u);
    // The pair holds the damage type as a number, 4 for ice, and then the boost.
    EXPECT_EQ(Provider.getDamageTypeValues()[0], std::make_pair(4, 3));
}

TEST(CharacterInfoStorageTest, TheCombatProviderAnswersCriticalLeechAndBonusesWithNeutralGain)
{
    auto pRecord = std::make_unique<protocol::CharacterInfoCombatStatistics>();
    pRecord->mutable_critical_hit_chance()->set_value(10.5F);
    pRecord->mutable_critical_hit_chance()->set_base_value(10.0F);
    // No base value is set here, so the check below also covers a record that is only partly
    // filled: the missing base reads 0.
    pRecord->mutable_mana_leech()->set_value(2.0F);
    pRecord->mutable_ruse()->set_value(4.25F);
    pRecord->mutable_ruse()->set_base_value(4.0F);
    pRecord->set_cleave_percent(7);
    pRecord->set_perfect_shot_damage_range_3(55);
    auto* pConcoction = pRecord->add_concoctions();
    // Too large for 16 bits: 70001 - 65536 leaves 4465 as the type.
    pConcoction->set_appearance_type_id(70001);
    // Above the signed 32-bit maximum of 2147483647; passing through such an integer would make it
    // negative.
    pConcoction->set_seconds_remaining(4000000000U);
    const TCombatPlayerStatisticsProvider Provider(std::move(pRecord));

    EXPECT_EQ(Provider.getLevel(), 0);
    EXPECT_EQ(Provider.getExperience(), 0);
    const auto& Factors = Provider.getExperienceGainFactors();
    // Without experience data the factors are neutral: Base and HuntingFactor read 1, the two
    // additions 0. Zeros throughout would wipe out any gain multiplied by them.
    EXPECT_EQ(std::make_tuple(Factors.Base, Factors.LowLevelBonus, Factors.StoreBoost, Factors.HuntingFactor),
        std::make_tuple(1.0, 0.0, 0.0, 1.0));
    // The combat record has only a value and a base for this skill. The base also fills the
    // loyalty place, so 10 appears twice, and the progress is 0.
    EXPECT_EQ(Provider.getSkill(StorageTestCriticalHitChanceRow), (zarno::game::TSkillValue { 10.5, 10, 10, 0 }));
    EXPECT_EQ(Provider.getSkill(StorageTestManaLeechRow), (zarno::game::TSkillValue { 2, 0, 0, 0 }));
    EXPECT_EQ(Provider.getSkill(StorageTestFishingRow), zarno::game::TSkillValue());
    EXPECT_EQ(Provider.getRuse(), (zarno::game::TSkillValue { 4.25, 4, 4, 0 }));
    EXPECT_TRUE(Provider.getDamageTypeValues().empty());
    EXPECT_EQ(Provider.combatStatistics().CleavePercent, 7);
    // The ranges count from 1 in the record and from 0 in the array, so range 3 is found at index
    // 2.
    EXPECT_EQ(Provider.combatStatistics().PerfectShotExtraDamage[2], 55);
    const auto Concoctions = Provider.activeConcoctions();
    ASSERT_EQ(Concoctions.size(), 1u);
    // The type is 16 bits; the seconds widen without turning negative.
    EXPECT_EQ(Concoctions[0].appearanceTypeId, static_cast<quint16>(70001));
    EXPECT_EQ(Concoctions[0].secondsRemaining, 4000000000LL);
}

TEST(CharacterInfoStorageTest, PagesReadOneExceptForStoredDeathsAndKills)
{
    TCharacterInfoStorage Storage;
    // After the entries come the current page and the number of pages, here page 2 of 4.
    Storage.setRecentDeaths({ { 0, QStringLiteral("Slain by a fen grumbler.") } }, 2, 4);
    // An empty list still stores its page numbers, here page 3 of 3.
    Storage.setRecentPvpKills({}, 3, 3);
    for (const auto Type : allStorageTestTypes()) {
        const bool Paged = Type == ECharacterInfoDataType::RecentDeaths || Type == ECharacterInfoDataType::RecentPvpKills;
        // One comparison covers both cases: a paged category must differ from 1, and the others
        // must read exactly 1. This works only because none of the page numbers stored above is 1.
        EXPECT_EQ(Storage.currentPage(Type) != 1, Paged) << static_cast<int>(Type);
        EXPECT_EQ(Storage.numberOfPages(Type) != 1, Paged) << static_cast<int>(Type);
    }
    // Dropping the deaths keeps their page numbers; clearing everything resets them.
    Storage.clearData(ECharacterInfoDataType::RecentDeaths);
    // The deaths themselves are gone, although their page numbers survive below.
    EXPECT_FALSE(Storage.hasData(ECharacterInfoDataType::RecentDeaths));
    EXPECT_EQ(Storage.currentPage(ECharacterInfoDataType::RecentDeaths), 2);
    EXPECT_EQ(Storage.numberOfPages(ECharacterInfoDataType::RecentDeaths), 4);
    Storage.clearAll();
    for (const auto Type : allStorageTestTypes()) {
        EXPECT_EQ(Storage.currentPage(Type), 1) << static_cast<int>(Type);
        EXPECT_EQ(Storage.numberOfPages(Type), 1) << static_cast<int>(Type);
    }
}

TEST(CharacterInfoStorageTest, ClearAllDropsEveryCategoryButTheAccountInformation)
{
    TCharacterInfoStorage Storage;
    // The spy records only what is emitted after its construction, so it has to exist before the
    // first setter is called.
    QSignalSpy Updates(&Storage, &TCharacterInfoStorage::infoUpdated);
    protocol::CharacterInfoAccountInfos Account;
    Account.set_is_premium(true);
    Account.set_loyalty_title("Keeper of Lanterns");
    auto* pBadge = Account.add_badges();
    pBadge->set_badge_id(12);
    pBadge->set_badge_name("Early Riser");
    Storage.setAccountInfos(Account);
    // Shown on the general statistics page, so announced as that; never reported as held.
    ASSERT_EQ(Updates.size(), 1);
    // The first index picks the emission, the second its argument, which is the announced
    // category.
    EXPECT_EQ(Updates.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::GeneralStats);
    EXPECT_FALSE(Storage.hasData(ECharacterInfoDataType::AccountInfos));

    Storage.setBaseInformation({ QStringLiteral("Mira Vell"), {}, {}, 20 });
    // Empty records and default values are enough from here on: a category counts as held once it
    // has been set, whatever its content.
    Storage.setGeneralStatistics(std::make_unique<protocol::CharacterInfoGeneralStatistics>());
    Storage.setCombatStatistics(std::make_unique<protocol::CharacterInfoCombatStatistics>());
    Storage.setItemSummary({});
    Storage.setStorePurchases({});
    Storage.setOutfitsMountsSummonSkins({});
    Storage.setInspection({});
    Storage.setCharacterTitles({});
    // Achievements have no record of their own to set; this call alone marks them as held, even
    // with none added.
    Storage.setAchievementsComplete();
    for (const auto Type : allStorageTestTypes()) {
        // The account information is not reported although it was set above. For the other three
        // nothing has been stored in this test.
        const bool NeverHeld = Type == ECharacterInfoDataType::AccountInfos || Type == ECharacterInfoDataType::SkillWheel
            || Type == ECharacterInfoDataType::RecentDeaths || Type == ECharacterInfoDataType::RecentPvpKills;
        EXPECT_EQ(Storage.hasData(Type), !NeverHeld) << static_cast<int>(Type);
    }

    Storage.clearAll();
    for (const auto Type : allStorageTestTypes()) {
        EXPECT_FALSE(Storage.hasData(Type)) << static_cast<int>(Type);
    }
    // The base information is no category of its own in the loop above, so its reset to an empty
    // name and level 0 is checked separately.
    EXPECT_EQ(Storage.baseInformation().name, QString());
    EXPECT_EQ(Storage.baseInformation().level, 0);
    const auto pAccount = Storage.accountInfos();
    // The account information is still there after clearAll. The check has to stop the test on
    // null, since the lines below dereference the pointer.
    ASSERT_NE(pAccount, nullptr);
    EXPECT_TRUE(pAccount->isPremium);
    EXPECT_EQ(pAccount->loyaltyTitle, QStringLiteral("Keeper of Lanterns"));
    ASSERT_EQ(pAccount->badges.size(), 1u);
    EXPECT_EQ(pAccount->badges[0].badgeID, 12u);
    // The record named only an id and a name for the badge; being listed at all makes it unlocked
    // and visible.
    EXPECT_TRUE(pAccount->badges[0].isBadgeUnlocked && pAccount->badges[0].isBadgeVisible);
}

TEST(CharacterInfoStorageTest, AchievementsAreReportedOnlyOnceComplete)
{
    TCharacterInfoStorage Storage;
    QSignalSpy Updates(&Storage, &TCharacterInfoStorage::infoUpdated);
    zarno::cyclopedia::TAchievement Secret;
    Secret.achievementId = 5;
    Secret.isSecret = true;
    Secret.name = QStringLiteral("Quiet Steps");
    // Goes straight to the inner achievement storage. That neither announces anything nor marks
    // the category as held, so a partly received list stays unreported.
    Storage.achievementStorage()->addAchievement(Secret);
    EXPECT_FALSE(Storage.hasData(ECharacterInfoDataType::Achievements));
    EXPECT_EQ(Updates.size(), 0);
    // Marks the end of the list: only now does the category count as held, and exactly one signal
    // goes out for it.
    Storage.setAchievementsComplete();
    EXPECT_TRUE(Storage.hasData(ECharacterInfoDataType::Achievements));
    ASSERT_EQ(Updates.size(), 1);
    EXPECT_EQ(Updates.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::Achievements);
    // Drops both the mark and the achievements collected so far, so a new list starts from empty.
    Storage.clearData(ECharacterInfoDataType::Achievements);
    EXPECT_FALSE(Storage.hasData(ECharacterInfoDataType::Achievements));
    EXPECT_TRUE(Storage.achievementStorage()->achievements().empty());
}

TEST(CharacterInfoStorageTest, RecordsBecomeStoragesWithTheirTextsColoursAndOrder)
{
    TCharacterInfoStorage Storage;
    protocol::CharacterInfoStorePurchases Purchases;
    Purchases.set_remaining_store_xp_boost(3599);
    Purchases.set_prey_slots(3);
    for (const auto Job : { protocol::COOK, protocol::BANKER }) {
        Purchases.add_hireling_jobs(Job);
    }
    // A job value the client does not know keeps its place with an empty text.
    Purchases.mutable_hireling_jobs()->Add(4);
    auto* pBlessing = Purchases.add_store_blessings();
    pBlessing->set_name("Ember Ward");
    pBlessing->set_count(2);
    auto* pHouseItem = Purchases.add_house_items();
    pHouseItem->set_appearance_type_id(3100);
    pHouseItem->set_name("reed bench");
    pHouseItem->set_count(1);
    Storage.setStorePurchases(Purchases);
    const auto pPurchases = Storage.storePurchases();
    ASSERT_NE(pPurchases, nullptr);
    EXPECT_EQ(pPurchases->remainingStoreXpBoost, 3599u);
    EXPECT_EQ(pPurchases->preySlots, 3);
    // The unknown job leaves an empty string at its own position, so the third text still belongs
    // to the third job of the record.
    EXPECT_EQ(pPurchases->hirelingJobs,
        (std::vector<QString> { QStringLiteral("charinfo_hireling_job_cook"),
            QStringLiteral("charinfo_hireling_job_banker"), QString() }));
    ASSERT_EQ(pPurchases->storeBlessings.size(), 1u);
    EXPECT_EQ(pPurchases->storeBlessings[0].count, 2);
    ASSERT_EQ(pPurchases->houseItems.size(), 1u);
    EXPECT_EQ(pPurchases->houseItems[0].appearanceTypeId, 3100);

    protocol::CharacterInfoOutfitsMountsSummonSkins Outfits;
    auto* pMount = Outfits.add_mounts();
    pMount->set_id(7);
    // Origins are turned into plain numbers: QUEST reads 1 and STORE, used for the outfit below,
    // reads 2.
    pMount->set_origin(protocol::QUEST);
    auto* pOutfit = Outfits.add_outfits();
    pOutfit->set_id(130);
    pOutfit->set_addons(3);
    pOutfit->set_origin(protocol::STORE);
    Outfits.add_summon_skins()->set_id(9);
    // Only one of the four colours is set. It must land at index 1, with the colours around it
    // left at 0.
    Outfits.mutable_outfit_colors()->set_torso(77);
    Storage.setOutfitsMountsSummonSkins(Outfits);
    const auto pOutfits = Storage.outfitsMountsSummonSkins();
    ASSERT_NE(pOutfits, nullptr);
    // Colours missing from the record read 0.
    EXPECT_EQ(pOutfits->outfitColors, (std::array<quint8, 4> { 0, 77, 0, 0 }));
    // No mount colours were set at all, so all four read 0.
    EXPECT_EQ(pOutfits->mountColors, (std::array<quint8, 4> {}));
    // Joins the three lists in a fixed order by kind: outfits, then mounts, then summon skins. The
    // std::get calls below throw if an entry holds another kind, so they check the order as well
    // as the values.
    const auto Entries = pOutfits->allEntries();
    ASSERT_EQ(Entries.size(), 3u);
    EXPECT_EQ(std::get<zarno::cyclopedia::TCharacterInfoPlayerOutfitData>(Entries[0]).addons, 3);
    EXPECT_EQ(std::get<zarno::cyclopedia::TCharacterInfoPlayerOutfitData>(Entries[0]).source, 2);
    EXPECT_EQ(std::get<zarno::cyclopedia::TCharacterInfoMountData>(Entries[1]).source, 1);
    EXPECT_EQ(std::get<zarno::cyclopedia::TCharacterInfoSummonSkinData>(Entries[2]).id, 9);

    protocol::CharacterInfoTitles Titles;
    Titles.set_current_title_id(2);
    auto* pTitle = Titles.add_titles();
    pTitle->set_title_id(2);
    pTitle->set_name("Lamplighter");
    pTitle->set_is_permanent(true);
    Storage.setCharacterTitles(Titles);
    // Must not be null, because the following checks read through the pointer.
    ASSERT_NE(Storage.characterTitles(), nullptr);
    EXPECT_EQ(Storage.characterTitles()->currentTitleId, 2);
    ASSERT_EQ(Storage.characterTitles()->titles.size(), 1u);
    EXPECT_TRUE(Storage.characterTitles()->titles[0].isPermanent);
    // Titles stay through a clearing of their category alone.
    Storage.clearData(ECharacterInfoDataType::Titles);
    // Unlike achievements and recent deaths, which the same call drops.
    EXPECT_TRUE(Storage.hasData(ECharacterInfoDataType::Titles));
}
