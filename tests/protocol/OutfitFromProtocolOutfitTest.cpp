#include "protocol/OutfitFromProtocolOutfit.h"
#include "protobuf/creature.pb.h"

#include <gtest/gtest.h>

namespace {

using zarno::protobuf::protocol::Outfit;
using zarno::shared::outfitFromProtocolOutfit;

TEST(OutfitFromProtocolOutfit, AbsentFieldsStayEmpty)
{
    const auto Look = outfitFromProtocolOutfit(Outfit());
    EXPECT_EQ(Look.OutfitId, 0);
    EXPECT_EQ(Look.Head + Look.Torso + Look.Legs + Look.Detail, 0);
    EXPECT_FALSE(Look.FirstAddOn || Look.SecondAddOn || Look.IsObjectOutfit);
}

TEST(OutfitFromProtocolOutfit, ColoursStayInThePaletteAndAddOnsComeFromTheirBits)
{
    Outfit Record;
    Record.set_outfit_id(0x12345);
    Record.mutable_colors()->set_head(200);
    Record.mutable_colors()->set_torso(133);
    Record.mutable_colors()->set_legs(0x101);
    Record.set_addons(2);
    const auto Look = outfitFromProtocolOutfit(Record);
    EXPECT_EQ(Look.OutfitId, 0x2345);
    EXPECT_EQ(Look.Head, 133);
    EXPECT_EQ(Look.Torso, 133);
    // Only the low byte counts.
    EXPECT_EQ(Look.Legs, 1);
    EXPECT_EQ(Look.Detail, 0);
    EXPECT_FALSE(Look.FirstAddOn);
    EXPECT_TRUE(Look.SecondAddOn);
    EXPECT_FALSE(Look.IsObjectOutfit);
}

TEST(OutfitFromProtocolOutfit, AnObjectAppearanceReplacesTheOutfitWhateverItsId)
{
    for (const bool WithOutfitId : { false, true }) {
        Outfit Record;
        if (WithOutfitId) {
            Record.set_outfit_id(128);
        }
        Record.set_object_appearance_id(3031);
        const auto Look = outfitFromProtocolOutfit(Record);
        EXPECT_EQ(Look.OutfitId, 3031) << WithOutfitId;
        EXPECT_TRUE(Look.IsObjectOutfit) << WithOutfitId;
    }
}

} // namespace
