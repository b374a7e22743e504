/*
 * Sends character info messages, one data category at a time, through the cyclopedia handler and
 * checks what the character info storage keeps. The category in the message picks both the part of
 * the storage that is filled and the value announced with the update signal; an error takes a
 * separate signal and leaves the storage alone. Each test builds its own fixture, so stored data
 * does not carry over between them. The static achievement data lies outside the fixture, and the
 * test that uses it sets and resets it itself.
 */
#include "CyclopediaHandlerFixture.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_store.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using assetgen::TAppearancesFileBuilder;
using cyclopediahandlertest::TCyclopediaHandlerFixture;
using zarno::cyclopedia::ECharacterInfoDataType;
using zarno::cyclopedia::ECharacterInfoErrorType;
using zarno::cyclopedia::TCharacterInfoStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Sets the category and nothing else. Callers add the payload belonging to it, or send the message
// bare to see how a category without payload is treated.
protocol::GameserverMessageCyclopediaCharacterInfo characterInfo(protocol::ECharacterinfoData DataType)
{
    protocol::GameserverMessageCyclopediaCharacterInfo Message;
    Message.set_data_type(DataType);
    return Message;
}

// A negative Tier leaves the protobuf field unset, which is different from sending tier 0: the
// summary keeps the two apart.
void addItem(google::protobuf::RepeatedPtrField<protocol::CharacterInfoItemDetail>* pList, quint32 Type, int Tier,
    quint32 Amount)
{
    auto* pDetail = pList->Add();
    pDetail->set_appearance_type_id(Type);
    if (Tier >= 0) {
        pDetail->set_upgrade_tier(static_cast<quint32>(Tier));
    }
    pDetail->set_amount(Amount);
}

} // namespace

// The error is announced together with the category that was asked for, so a listener can tell
// which request failed. It has to be looked at before the payload.
TEST(CyclopediaHandlerCharacterInfoTest, AnErrorIsAnnouncedAndNothingIsStored)
{
    TCyclopediaHandlerFixture Fixture;
    QSignalSpy Errors(Fixture.pCharacterInfo.get(), &TCharacterInfoStorage::errorReceived);
    QSignalSpy Updates(Fixture.pCharacterInfo.get(), &TCharacterInfoStorage::infoUpdated);
    auto Message = characterInfo(protocol::CHARACTERINFO_DATA_KILLS);
    Message.set_error(protocol::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY);
    // A payload next to the error. If the handler stored it anyway, hasData would be true and an
    // update would be counted.
    Message.add_kills()->set_description("ignored");
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Message);
    ASSERT_EQ(Errors.count(), 1);
    EXPECT_EQ(Errors.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::RecentPvpKills);
    EXPECT_EQ(Errors.at(0).at(1).value<ECharacterInfoErrorType>(), ECharacterInfoErrorType::NoPermissionForCharacter);
    EXPECT_EQ(Updates.count(), 0);
    EXPECT_FALSE(Fixture.pCharacterInfo->hasData(ECharacterInfoDataType::RecentPvpKills));
}

// Checks the conversions between message and storage: the level is cut to 16 bits, so 65536 + 120
// becomes 120, colours outside the palette fall back to 0, and the add-on number is split into two
// flags.
TEST(CyclopediaHandlerCharacterInfoTest, TheBaseInformationKeepsPaletteColoursAndTheAddOnBits)
{
    TCyclopediaHandlerFixture Fixture;
    auto Message = characterInfo(protocol::CHARACTERINFO_DATA_CHARACTER);
    auto* pBase = Message.mutable_base_information();
    pBase->set_name("Ysolde Brightwater");
    pBase->set_vocation("Druid");
    pBase->set_level(65536 + 120);
    pBase->set_title("Fen Walker");
    pBase->set_is_own_character(true);
    auto* pOutfit = pBase->mutable_outfit();
    pOutfit->set_outfit_id(TAppearancesFileBuilder::MaskedOutfit);
    // In binary 10: the first add-on's bit is clear and the second one's is set.
    pOutfit->set_addons(2);
    pOutfit->mutable_colors()->set_head(140);
    pOutfit->mutable_colors()->set_torso(7);
    // 133 is still accepted and kept, whereas the head's 140 is replaced. The detail colour is
    // left unset and reads 0.
    pOutfit->mutable_colors()->set_legs(133);
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Message);

    const auto Info = Fixture.pCharacterInfo->baseInformation();
    EXPECT_EQ(Info.name, QStringLiteral("Ysolde Brightwater"));
    EXPECT_EQ(Info.title, QStringLiteral("Fen Walker"));
    EXPECT_EQ(Info.level, 120);
    EXPECT_EQ(Info.outfitId, TAppearancesFileBuilder::MaskedOutfit);
    // Beyond the palette: white, index 0.
    EXPECT_EQ(Info.headColor, 0);
    EXPECT_EQ(Info.torsoColor, 7);
    EXPECT_EQ(Info.legsColor, 133);
    EXPECT_EQ(Info.detailColor, 0);
    EXPECT_FALSE(Info.firstAddOn);
    EXPECT_TRUE(Info.secondAddOn);
    EXPECT_TRUE(Info.isOwnCharacter);
}

// Entries are keyed by object type and tier, with a separate amount for each place. The six items
// below make five entries, because the untiered 1005 in the inventory and the one in the depot
// share a key.
TEST(CyclopediaHandlerCharacterInfoTest, TheItemSummaryMergesPlacesByTypeAndTier)
{
    TCyclopediaHandlerFixture Fixture;
    auto Message = characterInfo(protocol::CHARACTERINFO_DATA_ITEMS);
    auto* pItems = Message.mutable_item_list();
    addItem(pItems->mutable_inventory_items(), 1005, -1, 3);
    addItem(pItems->mutable_inventory_items(), TAppearancesFileBuilder::UpgradeableObject, 2, 1);
    addItem(pItems->mutable_depot_items(), 1005, -1, 40);
    addItem(pItems->mutable_depot_items(), TAppearancesFileBuilder::UpgradeableObject, 1, 1);
    // Tier 0 sent is not the same entry as no tier at all.
    addItem(pItems->mutable_stash_items(), 1005, 0, 9);
    addItem(pItems->mutable_store_inbox_items(), 1000, -1, 2);
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Message);

    const auto Summary = Fixture.pCharacterInfo->itemSummary();
    ASSERT_EQ(Summary.size(), 5u);
    // Tier 1 comes before tier 2 although tier 2 was added first, so the order follows the key and
    // not the arrival of the items.
    EXPECT_EQ(Summary[0].objectTypeId, TAppearancesFileBuilder::UpgradeableObject);
    EXPECT_EQ(Summary[0].tier, 1);
    EXPECT_EQ(Summary[0].depotAmount, 1u);
    EXPECT_EQ(Summary[1].tier, 2);
    EXPECT_EQ(Summary[1].inventoryAmount, 1u);
    EXPECT_EQ(Summary[2].objectTypeId, 1000);
    EXPECT_EQ(Summary[2].storeInboxAmount, 2u);
    EXPECT_EQ(Summary[2].name, QStringLiteral("river stone"));
    // Searched for instead of indexed, so the test does not depend on whether the untiered entry
    // of type 1005 comes before or after its tier 0 entry.
    const auto Untiered = std::find_if(
        Summary.begin(), Summary.end(), [](const auto& Entry) { return Entry.objectTypeId == 1005 && !Entry.hasTier; });
    ASSERT_NE(Untiered, Summary.end());
    EXPECT_EQ(Untiered->inventoryAmount, 3u);
    EXPECT_EQ(Untiered->depotAmount, 40u);
    // The 9 in the stash were sent with tier 0 and must not be counted here.
    EXPECT_EQ(Untiered->stashAmount, 0u);
}

// Covers three shapes of inspected object: a stack with a position, a single piece without one,
// and a character shown by its outfit. An object sent without an inventory position gets slot 99,
// while the left hand maps to slot 6.
TEST(CyclopediaHandlerCharacterInfoTest, InspectedObjectsGetTheirSlotPictureAndAmount)
{
    TCyclopediaHandlerFixture Fixture;
    auto Message = characterInfo(protocol::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    auto* pStack = Message.add_inspect_objects();
    pStack->set_name("amber shards");
    pStack->mutable_object()->set_id(TAppearancesFileBuilder::CumulativeObject);
    pStack->mutable_object()->MutableExtension(protocol::CumulativeObject::payload)->set_count(5);
    pStack->set_inventory_position(protocol::INVENTORY_POSITION_LEFT_HAND);
    auto* pDetail = pStack->add_details();
    pDetail->set_key("Weight");
    pDetail->set_value("1.00 oz");
    pStack->add_imbuement_icon_ids(17);
    auto* pSingle = Message.add_inspect_objects();
    pSingle->mutable_object()->set_id(TAppearancesFileBuilder::CumulativeObject);
    // A count of 1 gives an empty amount text; the stack of 5 above gives "5".
    pSingle->mutable_object()->MutableExtension(protocol::CumulativeObject::payload)->set_count(1);
    auto* pCharacter = Message.add_inspect_objects();
    pCharacter->set_name("Ysolde Brightwater");
    // No object is set here, so the appearance has to come from the outfit.
    pCharacter->mutable_outfit()->set_outfit_id(TAppearancesFileBuilder::PlainOutfit);
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Message);

    const auto Objects = Fixture.pCharacterInfo->inspection();
    ASSERT_EQ(Objects.size(), 3u);
    EXPECT_EQ(Objects[0].slot, 6);
    EXPECT_EQ(Objects[0].amountText, QStringLiteral("5"));
    EXPECT_EQ(Objects[0].details.size(), 1u);
    EXPECT_EQ(Objects[0].imbuementValues, std::vector<quint32> { 17 });
    EXPECT_EQ(Objects[1].slot, 99);
    EXPECT_TRUE(Objects[1].amountText.isEmpty());
    EXPECT_EQ(Objects[2].slot, 99);
    EXPECT_NE(Objects[2].appearance, nullptr);
}

// Sends five categories in a row through one storage. Each kept category is announced once, in the
// order of arrival, and paging values are stored per category.
TEST(CyclopediaHandlerCharacterInfoTest, PagedListsAchievementsAndRecordsAreStoredByCategory)
{
    zarno::cyclopedia::TStaticContentInformation StaticData;
    // Achievement 8 with grade 2. It is the only one with static data, so the other two ids below
    // have to be resolved without it.
    StaticData.achievements.push_back({ 8, 2, QStringLiteral("Lantern Bearer"), QStringLiteral("Light the way.") });
    zarno::assets::storeStaticData(StaticData);
    TCyclopediaHandlerFixture Fixture;
    QSignalSpy Updates(Fixture.pCharacterInfo.get(), &TCharacterInfoStorage::infoUpdated);

    auto Deaths = characterInfo(protocol::CHARACTERINFO_DATA_DEATHS);
    auto* pDeath = Deaths.add_deaths();
    pDeath->set_time(1765000000);
    pDeath->set_description("Killed by a bog wisp.");
    Deaths.set_current_page(2);
    Deaths.set_page_count(5);
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Deaths);
    EXPECT_EQ(Fixture.pCharacterInfo->recentDeaths().size(), 1u);
    EXPECT_EQ(Fixture.pCharacterInfo->currentPage(ECharacterInfoDataType::RecentDeaths), 2);
    EXPECT_EQ(Fixture.pCharacterInfo->numberOfPages(ECharacterInfoDataType::RecentDeaths), 5);

    auto Achievements = characterInfo(protocol::CHARACTERINFO_DATA_ACHIEVEMENTS);
    // Points are kept in 16 bits: 65536 + 30 is stored as 30.
    Achievements.mutable_achievements()->set_achievement_points(65536 + 30);
    auto* pKnown = Achievements.mutable_achievements()->add_achievements();
    pKnown->set_achievement_id(8);
    // For an achievement with static data this text is passed over in favour of the static name.
    pKnown->set_name("server text");
    auto* pSecret = Achievements.mutable_achievements()->add_achievements();
    pSecret->set_achievement_id(9);
    // A secret achievement missing from the static data takes its name from the message. The next
    // one, neither secret nor known, gets the translated placeholder and grade 1.
    pSecret->set_is_secret(true);
    pSecret->set_name("Hidden Path");
    pSecret->set_grade(3);
    auto* pUnknown = Achievements.mutable_achievements()->add_achievements();
    pUnknown->set_achievement_id(10);
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(Achievements);
    const auto& Stored = *Fixture.pCharacterInfo->achievementStorage();
    EXPECT_TRUE(Stored.isLoaded);
    EXPECT_EQ(Stored.achievementPoints, 30);
    ASSERT_EQ(Stored.achievements().size(), 3u);
    EXPECT_EQ(Stored.achievements()[0].name, QStringLiteral("Lantern Bearer"));
    EXPECT_EQ(Stored.achievements()[0].grade, 2);
    EXPECT_EQ(Stored.achievements()[1].name, QStringLiteral("Hidden Path"));
    EXPECT_EQ(Stored.achievements()[2].name, QStringLiteral("(unknown)"));
    EXPECT_EQ(Stored.achievements()[2].grade, 1);

    // Neither message has a payload, yet both are stored and announced. Account information goes
    // out under the general stats category, and its pointer is set afterwards.
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(characterInfo(protocol::CHARACTERINFO_DATA_ACCOUNTINFOS));
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(characterInfo(protocol::CHARACTERINFO_DATA_TITLES));
    // The skill wheel's category is not kept here.
    Fixture.pHandler->handleCyclopediaCharacterInfoMessage(
        characterInfo(protocol::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL));
    std::vector<ECharacterInfoDataType> Announced;
    for (const auto& Arguments : Updates) {
        Announced.push_back(Arguments.at(0).value<ECharacterInfoDataType>());
    }
    // Four values for five messages, as the skill wheel category causes no update.
    const std::vector<ECharacterInfoDataType> Expected { ECharacterInfoDataType::RecentDeaths,
        ECharacterInfoDataType::Achievements, ECharacterInfoDataType::GeneralStats, ECharacterInfoDataType::Titles };
    EXPECT_EQ(Announced, Expected);
    EXPECT_NE(Fixture.pCharacterInfo->accountInfos(), nullptr);
    // Puts back empty static data, so that achievement 8 does not stay known to later tests in the
    // process.
    zarno::assets::storeStaticData({});
}
