#include "protocol/TAppearanceTypeSets.h"

#include <gtest/gtest.h>

#include <memory>

using zarno::protocol::TAppearanceTypeSets;

TEST(AppearanceTypeSets, ACopyHasTheSameMembersAndLeavesTheOriginalIntact)
{
    std::array<TAppearanceTypeSets::TTypeIdSet, TAppearanceTypeSets::SetCount> Sets;
    for (int Set = 0; Set < TAppearanceTypeSets::SetCount; ++Set) {
        Sets[Set] = { static_cast<quint16>(Set), static_cast<quint16>(1000 + Set) };
    }
    const TAppearanceTypeSets Original(Sets);
    auto pCopy = std::make_unique<TAppearanceTypeSets>(Original);
    for (int Set = 0; Set < TAppearanceTypeSets::SetCount; ++Set) {
        const auto Which = static_cast<TAppearanceTypeSets::ESet>(Set);
        EXPECT_EQ(pCopy->set(Which), Original.set(Which));
        EXPECT_TRUE(pCopy->contains(Which, static_cast<quint16>(1000 + Set)));
        EXPECT_FALSE(pCopy->contains(Which, static_cast<quint16>(Set + 1)));
    }
    pCopy.reset();
    EXPECT_TRUE(Original.contains(TAppearanceTypeSets::DecoKit, 1008));
    EXPECT_TRUE(Original.contains(TAppearanceTypeSets::Upgradeable, 4));
    EXPECT_TRUE(TAppearanceTypeSets().set(TAppearanceTypeSets::Cumulative).isEmpty());
}
