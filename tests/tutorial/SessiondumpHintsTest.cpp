/*
 * Checks TSessiondumpHints when it is filled from code and not from JSON. One test passes two
 * outfits through createOutfit with a real appearance factory and compares the resulting
 * configurations; the other adds hints out of order and looks at the list that hints() returns.
 */
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"

#include <gtest/gtest.h>

namespace {

using assetgen::TAppearancesFileBuilder;
using zarno::appearances::TCustomizableOutfitAppearanceInstance;
using zarno::tutorial::TSessiondumpHints;
using zarno::tutorial::TSessiondumpOutfit;

// The smallest hint that can be added: it has a time and publishes nothing, so the list's order
// can be tested without any action.
class TTestHint : public zarno::tutorial::TSessiondumpHintBase
{
public:
    explicit TTestHint(qint64 Timestamp)
        : TSessiondumpHintBase(2)
    {
        setTimestamp(Timestamp);
    }
    std::vector<std::shared_ptr<zarno::input::IGameAction>> takeGameActionsToPublish() override { return {}; }
};

TSessiondumpOutfit outfit(quint16 TypeId, quint8 Head, int Addons)
{
    TSessiondumpOutfit Outfit;
    Outfit.outfitTypeId = TypeId;
    Outfit.configuration.head = Head;
    // Bit 1 is the first addon and bit 2 the second, so 3 sets both and 0 neither.
    Outfit.configuration.firstAddon = (Addons & 1) != 0;
    Outfit.configuration.secondAddon = (Addons & 2) != 0;
    return Outfit;
}

TEST(SessiondumpHintsTest, CreateOutfitTakesTheChosenEntryUnchanged)
{
    const auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        TAppearancesFileBuilder::standard().load());
    // The female entry is all zero but for its (masked) outfit type: it is still the one taken.
    const TSessiondumpHints Hints(
        outfit(TAppearancesFileBuilder::MaskedOutfit, 94, 3), outfit(TAppearancesFileBuilder::MaskedOutfit, 0, 0));

    // The flag picks the entry: true takes the first constructor argument, false the second. The
    // cast gives null if the factory built another kind of appearance.
    const auto pMale = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(Hints.createOutfit(true, pFactory));
    ASSERT_NE(pMale, nullptr);
    // Just the configuration is compared, so the type id 0 given here plays no part.
    EXPECT_EQ(pMale->outfitConfiguration(), outfit(0, 94, 3).configuration);
    EXPECT_TRUE(pMale->outfitConfiguration().firstAddon);
    EXPECT_TRUE(pMale->outfitConfiguration().secondAddon);

    const auto pFemale
        = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(Hints.createOutfit(false, pFactory));
    ASSERT_NE(pFemale, nullptr);
    // An all-zero configuration is a valid choice and must not fall back to the male entry, whose
    // head is 94.
    EXPECT_EQ(pFemale->outfitConfiguration(), zarno::appearances::TOutfitConfiguration {});
}

TEST(SessiondumpHintsTest, HintsAreACopyInTimeOrder)
{
    TSessiondumpHints Hints(TSessiondumpOutfit {}, TSessiondumpOutfit {});
    EXPECT_TRUE(Hints.hints().empty());

    const auto pLate = std::make_shared<TTestHint>(5000);
    const auto pEarly = std::make_shared<TTestHint>(100);
    Hints.addHint(pLate);
    Hints.addHint(pEarly);

    auto Copy = Hints.hints();
    ASSERT_EQ(Copy.size(), 2u);
    // Pointers are compared, so the list has to hand out the added hints themselves and not
    // duplicates of them.
    EXPECT_EQ(Copy[0], pEarly);
    EXPECT_EQ(Copy[1], pLate);
    // Clearing the returned vector leaves the stored list at two, so callers may change their copy
    // freely; the hints in it are still shared.
    Copy.clear();
    EXPECT_EQ(Hints.hints().size(), 2u);
}

} // namespace
