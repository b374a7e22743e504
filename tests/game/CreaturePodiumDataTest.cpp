#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

namespace {

using zarno::game::TConfigureCreaturePodiumData;

TEST(CreaturePodiumData, OutfitsKeepToThePaletteAndObjectLooksShowTheObject)
{
    zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium Message;
    auto* pCurrent = Message.mutable_outfit();
    pCurrent->set_outfit_id(140);
    pCurrent->mutable_colors()->set_head(200);
    pCurrent->mutable_colors()->set_detail(77);
    pCurrent->set_addons(3);
    auto* pSkin = Message.add_skins();
    pSkin->set_race_id(12);
    pSkin->set_name("stone guardian");
    pSkin->mutable_outfit()->set_outfit_id(140);
    pSkin->mutable_outfit()->set_object_appearance_id(2950);

    const TConfigureCreaturePodiumData Data = TConfigureCreaturePodiumData::fromMessage(Message);
    EXPECT_EQ(Data.CurrentOutfit.LookType, 140);
    EXPECT_EQ(Data.CurrentOutfit.Head, 133);
    EXPECT_EQ(Data.CurrentOutfit.Detail, 77);
    EXPECT_EQ(Data.CurrentOutfit.Addons, 3);
    ASSERT_EQ(Data.Entries.size(), 1U);
    EXPECT_EQ(Data.Entries.front().Outfit.LookType, 2950);
    EXPECT_TRUE(Data.Entries.front().IsObject);
}

} // namespace
