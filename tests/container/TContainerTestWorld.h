/*
 * Gives the container tests a shared set of appearances, a factory on top of them and short
 * helpers that make objects, stacks and open containers. The appearances are built once from the
 * standard set plus the objects listed in EIds, each with just the flags a test needs. The calls
 * lead downwards: container() makes its own object through object(), which asks factory(), which
 * loads appearances() at its first use. The tests therefore share this data and must not change
 * it.
 */
#pragma once

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <memory>
#include <vector>

namespace containertest {

// The standard appearances with the objects the container actions and views care about.
struct TContainerTestWorld
{
    // The ids are 16 bits wide, so they can be passed to object() and container() directly. Each
    // of them has to be registered in appearances() below before an object of it is made.
    enum EIds : quint16 {
        Backpack = 400,
        SupplyStash = 205,
        Ring = 410,
        RingInUse = 411,
        MonsterCorpse = 420,
        PlayerCorpse = 421,
        MarketObject = 430,
        CyclopediaObject = 440,
        Statue = 450,
        // Pairs of an object and the one it changes into while in use, of every mix of liquid and tier kinds.
        LiquidFlask = 460,
        TieredFlaskInUse = 461,
        TieredCharm = 462,
        LiquidCharmInUse = 463,
        LiquidVial = 464,
        LiquidVialInUse = 465,
        TieredAmulet = 466,
        TieredAmuletInUse = 467,
    };

    static std::shared_ptr<zarno::appearances::TAppearancesManager> appearances()
    {
        // The lambda is called on the spot and its result kept in a static, so the builder runs
        // once and later calls return the same manager.
        static const auto pManager = [] {
            namespace file = zarno::protobuf::appearances;
            auto Builder = assetgen::TAppearancesFileBuilder::standard();
            // Adds an appearance and gives it one frame group before handing it back, so the lines
            // below only have to set flags. The returned reference points into Builder and is used
            // right away, while Builder is alive.
            const auto object = [&Builder](quint32 Id) -> file::Appearance& {
                auto& Object = Builder.addObject(Id);
                assetgen::TAppearancesFileBuilder::addFrameGroup(
                    Object, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
                return Object;
            };
            auto* pBackpack = object(Backpack).mutable_flags();
            pBackpack->set_container(true);
            pBackpack->set_take(true);
            // A container like the backpack, but marked as immovable where the backpack can be
            // taken.
            auto* pStash = object(SupplyStash).mutable_flags();
            pStash->set_container(true);
            pStash->set_unmove(true);
            object(Ring).mutable_flags()->set_take(true);
            auto* pRingInUse = object(RingInUse).mutable_flags();
            pRingInUse->set_take(true);
            // The link is stored on the object in use and names the one it came from: 411 points
            // to 410. The plain ring has no link of its own, so going the other way takes a
            // search.
            pRingInUse->mutable_changedtoexpire()->set_former_object_typeid(Ring);
            // Both corpses get the same flags. They differ only in the last one, which is true for
            // 421 and explicitly false for 420.
            for (const quint32 Id : { quint32(MonsterCorpse), quint32(PlayerCorpse) }) {
                auto* pCorpse = object(Id).mutable_flags();
                pCorpse->set_container(true);
                pCorpse->set_corpse(true);
                pCorpse->set_take(true);
                pCorpse->set_player_corpse(Id == PlayerCorpse);
            }
            auto* pMarket = object(MarketObject).mutable_flags();
            pMarket->set_take(true);
            pMarket->mutable_market()->set_category(zarno::protobuf::shared::ITEM_CATEGORY_ARMORS);
            // The object is traded under its own id, so looking up the trade id leads back to the
            // same type.
            pMarket->mutable_market()->set_trade_as_object_id(MarketObject);
            auto* pCyclopedia = object(CyclopediaObject).mutable_flags();
            pCyclopedia->set_take(true);
            pCyclopedia->mutable_cyclopediaitem()->set_cyclopedia_type(CyclopediaObject);
            object(Statue).mutable_flags()->set_unmove(true);
            // Returns the flags it has set, so the caller can add the link to the former object in
            // the same statement.
            const auto liquid = [&object](quint32 Id) {
                auto* pFlags = object(Id).mutable_flags();
                pFlags->set_liquidcontainer(true);
                return pFlags;
            };
            // Works like the lambda above for objects that can have a tier; each of them gets
            // classification 2.
            const auto tiered = [&object](quint32 Id) {
                auto* pFlags = object(Id).mutable_flags();
                pFlags->mutable_upgradeclassification()->set_upgrade_classification(2);
                return pFlags;
            };
            liquid(LiquidFlask);
            // This pair goes from liquid to tiered and the next one from tiered to liquid. The
            // last two keep their kind. A test can thus tell whether the kind is taken from the
            // object or from the one it changes into.
            tiered(TieredFlaskInUse)->mutable_changedtoexpire()->set_former_object_typeid(LiquidFlask);
            tiered(TieredCharm);
            liquid(LiquidCharmInUse)->mutable_changedtoexpire()->set_former_object_typeid(TieredCharm);
            liquid(LiquidVial);
            liquid(LiquidVialInUse)->mutable_changedtoexpire()->set_former_object_typeid(LiquidVial);
            tiered(TieredAmulet);
            tiered(TieredAmuletInUse)->mutable_changedtoexpire()->set_former_object_typeid(TieredAmulet);
            return Builder.load();
        }();
        return pManager;
    }

    static zarno::appearances::TAppearanceInstanceFactory& factory()
    {
        // The constructor argument calls appearances(), so the manager is complete before the
        // factory exists.
        static zarno::appearances::TAppearanceInstanceFactory Factory(appearances());
        return Factory;
    }

    // Makes an object with a default position and default animation, for tests that care about the
    // type alone.
    static std::shared_ptr<zarno::appearances::TAppearanceInstance> object(quint16 TypeId)
    {
        return factory().createObject(
            TypeId, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
    }

    // Each stack has the same standard type, so two stacks differ in nothing but their count.
    static std::shared_ptr<zarno::appearances::TAppearanceInstance> stack(quint8 Count)
    {
        return factory().createCumulativeObject(
            assetgen::TAppearancesFileBuilder::CumulativeObject, Count, zarno::appearances::TAnimationInfo());
    }

    // An open container of four slots a page showing the objects; the first is the container's own object.
    static std::shared_ptr<zarno::container::TContainer> container(zarno::container::TContainerID Id,
        std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Objects, bool HasParent = false,
        quint16 ContainerTypeId = Backpack)
    {
        zarno::container::TContainer::TProperties Properties;
        Properties.Id = Id;
        // The container's own object is made here from ContainerTypeId and is separate from
        // Objects, all of which go into the page. For container(7, { object(100), stack(3) }) that
        // means a backpack holding two objects.
        Properties.pContainerObject = object(ContainerTypeId);
        // Written in lower case so that a test can see where the name is capitalised for display.
        Properties.Name = QStringLiteral("mossy satchel");
        Properties.Capacity = 4;
        Properties.HasParent = HasParent;
        Properties.IsUpdatable = true;
        // Has to be read before the next line moves the vector away; afterwards its size no longer
        // tells how many objects there were.
        Properties.TotalObjectCount = static_cast<quint32>(Objects.size());
        Properties.Objects = std::move(Objects);
        return std::make_shared<zarno::container::TContainer>(Properties);
    }
};

} // namespace containertest
