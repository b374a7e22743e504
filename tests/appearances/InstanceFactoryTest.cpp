/*
 * Checks how TAppearanceInstanceFactory chooses the class of an instance, and how its tracker
 * follows the instances it made. Input arrives as a protocol record, as a plain id or as a stored
 * identity; the result comes back as a base pointer, so the tests cast it down to see which class
 * was chosen. Creating an instance raises the count of its type and destroying it lowers the
 * count, which makes the lifetime of the test's pointers part of what is checked. The first live
 * instance of a type also triggers the requests for its sheets.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
using zarno::creatures::ECreatureLookDirection;
using zarno::worldmap::TWorldMapCoordinate;
namespace protocol = zarno::protobuf::protocol;

// Each test gets its own manager and factory, so the tracker's counts start at zero. The manager
// is declared first because the factory is built from it.
class InstanceFactory : public ::testing::Test
{
protected:
    std::shared_ptr<TAppearancesManager> m_pManager = TAppearancesFileBuilder::standard().load();
    TAppearanceInstanceFactory m_Factory{m_pManager};

    std::shared_ptr<TObjectAppearanceInstance> fromRecord(const protocol::AppearanceInstance& Record)
    {
        return m_Factory.createFromRecord(Record, TWorldMapCoordinate(0, 0, 7), TAnimationInfo{});
    }
    // The record carries nothing but an id. Tests add the extensions, so without one only the type
    // itself can decide the class.
    static protocol::AppearanceInstance record(quint32 Id)
    {
        protocol::AppearanceInstance Record;
        Record.set_id(Id);
        return Record;
    }
    qint32 count(EAppearanceKind Kind, quint16 Id) const { return m_Factory.tracker()->instanceCount({Id, Kind}); }
};

TEST_F(InstanceFactory, UnknownIdsUseTheInvisiblePlaceholderCountedUnderObjectZero)
{
    // Neither 4321 nor 999 has a type, and both calls still return an instance instead of null.
    // The two pointers stay alive until the counts are read, one for the object and one for the
    // missile.
    const auto pObject = fromRecord(record(4321));
    const auto pMissile = m_Factory.createMissile(
        999, TWorldMapCoordinate(1, 1, 7), 0, TWorldMapCoordinate(2, 1, 7), 0, TAnimationInfo{});
    EXPECT_EQ(pObject->appearanceType().id, 0);
    EXPECT_EQ(pMissile->appearanceType().id, 0);
    EXPECT_EQ(count(EAppearanceKind::OBJECT, 0), 2) << "every placeholder kind counts as the object 0";
    EXPECT_EQ(count(EAppearanceKind::MISSILE, 999), 0);
}

TEST_F(InstanceFactory, TheFirstExtensionInTestOrderDecidesTheKind)
{
    // Two extensions on one record show the precedence: liquid is tested before cumulative, and
    // below, upgradeable before expire. Reordering those tests in the factory would change the
    // class chosen here.
    auto LiquidAndCumulative = record(TAppearancesFileBuilder::LiquidContainer);
    LiquidAndCumulative.MutableExtension(protocol::LiquidObject::payload)->set_liquid_type(1);
    LiquidAndCumulative.MutableExtension(protocol::CumulativeObject::payload)->set_count(5);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(fromRecord(LiquidAndCumulative)));

    auto UpgradeableAndExpire = record(TAppearancesFileBuilder::UpgradeableObject);
    UpgradeableAndExpire.MutableExtension(protocol::UpgradeableObject::payload)->set_upgrade_tier(2);
    UpgradeableAndExpire.MutableExtension(protocol::ExpireObject::payload)->set_remaining_seconds(5);
    const auto pUpgradeable =
        std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(fromRecord(UpgradeableAndExpire));
    ASSERT_TRUE(pUpgradeable);
    EXPECT_EQ(pUpgradeable->upgradeTier(), 2);

    // These two records have no extension, so the different classes follow from their types: the
    // hangable flag picks one, and the plain object falls through to the pattern class.
    EXPECT_TRUE(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(
        fromRecord(record(TAppearancesFileBuilder::HangableObject))));
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(
        fromRecord(record(TAppearancesFileBuilder::PlainObject))));
}

TEST_F(InstanceFactory, ExpireRecordsCountInSecondsAndInstancesInMilliseconds)
{
    auto Record = record(TAppearancesFileBuilder::ExpireObject);
    // 90 seconds become 90 * 1000 = 90000 milliseconds. No update has run yet, so nothing has been
    // subtracted.
    Record.MutableExtension(protocol::ExpireObject::payload)->set_remaining_seconds(90);
    const auto pExpire = std::dynamic_pointer_cast<TExpireObjectAppearanceInstance>(fromRecord(Record));
    ASSERT_TRUE(pExpire);
    EXPECT_EQ(pExpire->remainingMilliseconds(), 90000);
}

TEST_F(InstanceFactory, ContainerCategoriesNeedALootOrObtainFlagAndSkipBitsThatNameNoCategory)
{
    struct Case
    {
        const char* name;
        quint32 flags;
        quint32 lootMask;
        std::set<EObjectCategory> loot;
        bool hasCount;
    };
    // Bit n of the mask stands for the category with the number n: 0x6 has bits 1 and 2 set,
    // giving armors and amulets, and bit 30 gives gold. The mask counts only with flag 1 or 8, and
    // the content count only with flag 2. Bits without a category are dropped and don't spoil the
    // others.
    const std::vector<Case> Cases{
        {"no flag: masks ignored", 0, 0x6, {}, false},
        {"loot container", 1, 0x6, {EObjectCategory::ARMORS, EObjectCategory::AMULETS}, false},
        {"obtain container, bit 0 ignored", 8, 0x7, {EObjectCategory::ARMORS, EObjectCategory::AMULETS}, false},
        {"bits 26 and 27 name nothing", 1, (1u << 26) | (1u << 27) | (1u << 30), {EObjectCategory::GOLD}, false},
        {"content count", 2, 0, {}, true},
    };
    for (const Case& Row : Cases) {
        auto Record = record(TAppearancesFileBuilder::ContainerObject);
        auto* pContainer = Record.MutableExtension(protocol::ContainerObject::payload);
        pContainer->set_flags(Row.flags);
        pContainer->set_loot_categories(Row.lootMask);
        // The count is set for every row, so a row without flag 2 shows that it is ignored and
        // reads as 0.
        pContainer->set_content_count(7);
        const auto pInstance = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(fromRecord(Record));
        ASSERT_TRUE(pInstance) << Row.name;
        EXPECT_EQ(pInstance->lootCategories(), Row.loot) << Row.name;
        EXPECT_EQ(pInstance->hasCount(), Row.hasCount) << Row.name;
        EXPECT_EQ(pInstance->count(), Row.hasCount ? 7u : 0u) << Row.name;
        // No row sets flag 4, which is the one that attaches an effect.
        EXPECT_FALSE(pInstance->fieldEffect()) << Row.name;
    }
}

TEST_F(InstanceFactory, AHighlightedContainerCarriesEffect252)
{
    auto Record = record(TAppearancesFileBuilder::ContainerObject);
    Record.MutableExtension(protocol::ContainerObject::payload)->set_flags(4);
    const auto pInstance = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(fromRecord(Record));
    // Both pointers are asserted before they are followed, so a wrong class ends the test instead
    // of crashing it.
    ASSERT_TRUE(pInstance && pInstance->fieldEffect());
    EXPECT_EQ(pInstance->fieldEffect()->appearanceType().id, 252);
    EXPECT_EQ(pInstance->fieldEffect()->appearanceType().kind, EAppearanceKind::EFFECT);
}

TEST_F(InstanceFactory, OutfitsAreCustomizableOnlyWithAMaskOrAddonsToShow)
{
    TOutfitConfiguration NoAddons;
    TOutfitConfiguration FirstAddon;
    FirstAddon.firstAddon = true;
    const auto Direction = ECreatureLookDirection::SOUTH;
    // Here the mask alone is enough, as no add-on is chosen. The second case asks for an add-on
    // that the outfit has no pattern row for, so the request alone doesn't make it customizable.
    EXPECT_TRUE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfit(TAppearancesFileBuilder::MaskedOutfit, Direction, NoAddons, TAnimationInfo{})));
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfit(TAppearancesFileBuilder::PlainOutfit, Direction, FirstAddon, TAnimationInfo{})))
        << "one layer and one pattern row: nothing to colour, no add-on row";
}

TEST_F(InstanceFactory, AMountedShowOffSocketShowsTheOutfitInItsMountedPattern)
{
    auto Record = record(TAppearancesFileBuilder::ShowOffSocketObject);
    auto* pSocket = Record.MutableExtension(protocol::ShowOffSocketObject::payload);
    // Outfit and mount are both set, and the mount is what moves the outfit to pattern depth 1.
    // The direction east selects look 1.
    pSocket->mutable_outfit()->set_outfit_id(TAppearancesFileBuilder::MaskedOutfit);
    pSocket->mutable_mount()->set_outfit_id(TAppearancesFileBuilder::PlainOutfit);
    pSocket->set_direction(protocol::CREATURE_DIRECTION_EAST);
    const auto pInstance = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(fromRecord(Record));
    ASSERT_TRUE(pInstance);
    const auto pOutfit = std::dynamic_pointer_cast<TOutfitAppearanceInstance>(pInstance->outfit());
    ASSERT_TRUE(pOutfit && pInstance->mount());
    EXPECT_EQ(pOutfit->patternDepth(), 1);
    EXPECT_EQ(pOutfit->idleLook(), 1);
    EXPECT_EQ(count(EAppearanceKind::OBJECT, TAppearancesFileBuilder::ShowOffSocketObject), 0)
        << "the socket itself is not counted";
    // The outfit inside the socket is an instance of its own and is counted under its own type.
    EXPECT_EQ(count(EAppearanceKind::OUTFIT, TAppearancesFileBuilder::MaskedOutfit), 1);
}

TEST_F(InstanceFactory, TheFirstInstanceOfATypeRequestsItsSheetsOnce)
{
    // The spy is connected before the first outfit is made, since the requests are sent during
    // creation.
    QSignalSpy Requests(m_Factory.tracker().get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    const auto create = [this] {
        return m_Factory.createOutfit(TAppearancesFileBuilder::MaskedOutfit, ECreatureLookDirection::NORTH,
            TOutfitConfiguration{}, TAnimationInfo{});
    };
    auto pFirst = create();
    auto pSecond = create();
    ASSERT_EQ(Requests.count(), 2) << "its sprites live in both large sheets";
    EXPECT_EQ(Requests.at(0).at(0).toString(), "sheet-large-a.png");
    EXPECT_EQ(Requests.at(1).at(0).toString(), "sheet-large-b.png");
    // Two instances are alive, yet the sheet counts 1, because it counts types and not instances.
    EXPECT_EQ(m_Factory.tracker()->spritesheetCount("sheet-large-a.png"), 1);

    // The type ends only when the second instance goes as well. The next creation takes the count
    // from 0 to 1 again and repeats both requests, 2 + 2 = 4.
    pFirst.reset();
    pSecond.reset();
    EXPECT_EQ(m_Factory.tracker()->spritesheetCount("sheet-large-a.png"), 0);
    pFirst = create();
    EXPECT_EQ(Requests.count(), 4) << "the type lived again";
}

TEST_F(InstanceFactory, AnInstanceMayOutliveItsFactory)
{
    std::shared_ptr<TObjectAppearanceInstance> pLeftOver;
    {
        // The inner block destroys the factory while the instance lives on outside. The manager
        // belongs to the fixture and stays.
        TAppearanceInstanceFactory ShortLived { m_pManager };
        pLeftOver = ShortLived.createFromRecord(record(3031), TWorldMapCoordinate(0, 0, 7), TAnimationInfo {});
        // This shows that the instance was tracked, so that its end after the block really has a
        // count to give back.
        ASSERT_EQ(ShortLived.tracker()->instanceCount(pLeftOver->appearanceType().identifier()), 1);
    }
    // Its end has nobody left to tell, and must not reach the tracker that is gone.
    pLeftOver.reset();
    SUCCEED();
}

TEST_F(InstanceFactory, TutorialMarksAreEffects56And57)
{
    EXPECT_EQ(m_Factory.createTutorialFieldEffect(0, TWorldMapCoordinate(1, 2, 7))->appearanceType().id, 56);
    EXPECT_EQ(m_Factory.createTutorialFieldEffect(1, TWorldMapCoordinate(1, 2, 7))->appearanceType().id, 57);
    // Only 0 and 1 name a mark. Any other number tested here gives a null pointer, not the
    // placeholder used for unknown ids.
    EXPECT_FALSE(m_Factory.createTutorialFieldEffect(2, TWorldMapCoordinate(1, 2, 7)));
}

// Each identity goes through the factory and is read back from the instance. The comparison fails
// if the kind, the hook direction or the count is lost on the way.
TEST_F(InstanceFactory, IdentitiesRecreateTheirKind)
{
    TObjectAppearanceInstanceTypeID Hangable;
    Hangable.typeId = TAppearancesFileBuilder::HangableObject;
    Hangable.kind = 3;
    Hangable.hookDirection = 2;
    const auto pHangable = m_Factory.createObjectFromTypeID(Hangable, TAnimationInfo{});
    EXPECT_EQ(objectTypeIdentity(pHangable), Hangable);

    TObjectAppearanceInstanceTypeID Cumulative;
    Cumulative.typeId = TAppearancesFileBuilder::CumulativeObject;
    Cumulative.kind = 2;
    Cumulative.count = 5;
    EXPECT_EQ(objectTypeIdentity(m_Factory.createObjectFromTypeID(Cumulative, TAnimationInfo{})), Cumulative);
}

} // namespace
