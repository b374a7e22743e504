/*
 * Checks that a trade object shows its item through its properties and raises itemChanged when a
 * shown value differs, not each time setItem is called. One object and one signal spy run through
 * the whole test, so every expected count builds on the calls before it and the steps cannot be
 * reordered. The items come from one shared factory.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "trade/TPlayerTradeObject.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using assetgen::TAppearancesFileBuilder;
using zarno::trade::TPlayerTradeObject;

namespace {

zarno::appearances::TAppearanceInstanceFactory& playerTradeObjectFactory()
{
    // Built on the first call and kept until the process ends, so the appearances are loaded once
    // however often the factory is asked for.
    static zarno::appearances::TAppearanceInstanceFactory Factory(TAppearancesFileBuilder::standard().load());
    return Factory;
}

} // namespace

TEST(PlayerTradeObjectTest, AnItemIsAnnouncedOnceAndOnlyWhenAShownValueChanged)
{
    TPlayerTradeObject Object;
    QSignalSpy Changed(&Object, &TPlayerTradeObject::itemChanged);
    const zarno::appearances::TAnimationInfo Animation;
    const auto pStack = playerTradeObjectFactory().createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, 40, Animation);
    Object.setItem(pStack);
    Object.setItem(pStack);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Object.appearanceID(), static_cast<uint>(TAppearancesFileBuilder::CumulativeObject));
    EXPECT_EQ(Object.objectCount(), 40u);

    // Another instance that shows the same is no change; a tier alone is.
    Object.setItem(playerTradeObjectFactory().createUpgradeableObject(TAppearancesFileBuilder::UpgradeableObject, 0, Animation));
    EXPECT_EQ(Changed.count(), 2);
    // The 0 passed above is the tier, not an amount: the object still counts as 1.
    EXPECT_EQ(Object.objectCount(), 1u);
    Object.setItem(playerTradeObjectFactory().createUpgradeableObject(TAppearancesFileBuilder::UpgradeableObject, 0, Animation));
    EXPECT_EQ(Changed.count(), 2);
    Object.setItem(playerTradeObjectFactory().createUpgradeableObject(TAppearancesFileBuilder::UpgradeableObject, 2, Animation));
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Object.objectUpgradeTier(), 2u);

    // An empty slot shows nothing.
    Object.setItem(nullptr);
    EXPECT_EQ(Object.appearanceID(), 0u);
    EXPECT_EQ(Object.liquidType(), TPlayerTradeObject::ELiquidType::EMPTY);
    EXPECT_EQ(Object.hookDirection(), TPlayerTradeObject::EHookDirection::NONE);

    Object.setSlotID(3);
    EXPECT_EQ(Object.slotID(), 3u);
    // The count stood at 3 after the tier change; emptying the slot and then setting the slot ID
    // bring it to 5, so a changed ID is announced as well.
    EXPECT_EQ(Changed.count(), 5);
    // QML reads the properties in their own types.
    EXPECT_EQ(Object.property("slotID").userType(), QMetaType::UInt);
    EXPECT_EQ(Object.property("liquidType").value<TPlayerTradeObject::ELiquidType>(), TPlayerTradeObject::ELiquidType::EMPTY);
}
