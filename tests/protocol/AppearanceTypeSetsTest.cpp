#include "protocol/TAppearanceTypeSets.h"
#include "protocol/types/TSpecialAppearancesForProtocolParsing.h"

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

namespace {


using zarno::appearances::TSpecialAppearancesForProtocolParsing;

TEST(AppearanceTypeSets, TakeTheManagersSetsUnderTheSameNames)
{
    std::array<TSpecialAppearancesForProtocolParsing::TIdSet, TSpecialAppearancesForProtocolParsing::SetCount> Sets;
    for (int Set = 0; Set < TSpecialAppearancesForProtocolParsing::SetCount; ++Set) {
        Sets[Set].insert(static_cast<quint16>(100 + Set));
    }
    const TAppearanceTypeSets Copy = TAppearanceTypeSets::fromAppearances(TSpecialAppearancesForProtocolParsing(Sets));
    const std::vector<std::pair<TAppearanceTypeSets::ESet, quint16>> Expected{{TAppearanceTypeSets::Cumulative, 100},
        {TAppearanceTypeSets::Liquid, 101}, {TAppearanceTypeSets::Container, 102},
        {TAppearanceTypeSets::ShowOffSocket, 103}, {TAppearanceTypeSets::Upgradeable, 104},
        {TAppearanceTypeSets::Wearout, 105}, {TAppearanceTypeSets::Expire, 106}, {TAppearanceTypeSets::ExpireStop, 107},
        {TAppearanceTypeSets::DecoKit, 108}};
    for (const auto& [Set, Id] : Expected) {
        EXPECT_TRUE(Copy.contains(Set, Id)) << Id;
        EXPECT_EQ(Copy.set(Set).size(), 1) << Id;
    }
}

} // namespace
