/*
 * Checks how the market's classification and tier boxes derive their entries and filters from the
 * fusion gold costs in an exaltation storage. The tests fill a storage through setBaseData, hand
 * it over inside a session and compare texts, selectors and expanded appearance types with those
 * costs. A tier selector depends on the classification selection as well as on its own index, so
 * the tests pass both. One test covers the boxes while there is no session.
 */
#include "TWidgetTestSession.h"

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/market/UpgradeClassificationFilters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using zarno::exaltation::TExaltationStorage;

// An entry reads gold cost, tier, classification: { 400, 1, 3 } sets the cost of tier 1 in
// classification 3 to 400.
void storeForgeFusionGoldCosts(
    TExaltationStorage& Storage, const std::vector<TExaltationStorage::TFusionGoldCostEntry>& Costs)
{
    TExaltationStorage::TBaseData Data;
    Data.fusionGoldCosts = Costs;
    Storage.setBaseData(Data);
}
using zarno::gamewindow::TAppearanceTypeFilterSelection;

// A session whose forge knows classifications 1 (tiers 0 and 1 costed) and 3 (tiers 0 to 2 costed).
class TForgeSession : public gamewindowtest::TWidgetTestSession
{
public:
    TForgeSession()
    {
        // The in-class initialiser of pExaltation runs before this body, so the storage already
        // exists here.
        storeForgeFusionGoldCosts(*pExaltation, { { 100, 0, 1 }, { 200, 1, 1 }, { 300, 0, 3 }, { 400, 1, 3 }, { 500, 2, 3 } });
    }
    std::shared_ptr<TExaltationStorage> getExaltationStorage() const override { return pExaltation; }

    std::shared_ptr<TExaltationStorage> pExaltation = std::make_shared<TExaltationStorage>();
};

TAppearanceTypeFilterSelection selection(int Kind, int Value)
{
    TAppearanceTypeFilterSelection Selection;
    Selection.kind = Kind;
    Selection.value = Value;
    return Selection;
}

} // namespace

TEST(ExaltationStorageTiers, CostedTiersLeadOneTierHigherAndUniteAscending)
{
    TExaltationStorage Storage;
    // The entries come in unsorted on purpose, since the lists below must be ascending whatever
    // the input order.
    storeForgeFusionGoldCosts(Storage, { { 500, 2, 4 }, { 300, 0, 4 }, { 400, 1, 4 }, { 50, 0, 2 } });
    EXPECT_EQ(Storage.upgradeClassifications(), (std::vector<quint8> { 2, 4 }));
    // Costs exist for tiers 0, 1 and 2; the list ends one higher, at tier 3, which has no cost of
    // its own.
    EXPECT_EQ(Storage.upgradeTiersOfClassification(4), (std::vector<quint8> { 0, 1, 2, 3 }));
    EXPECT_TRUE(Storage.upgradeTiersOfClassification(7).empty());
    // Classification 2 gives tiers 0 and 1, classification 4 gives 0 to 3; a tier found in both
    // appears once.
    EXPECT_EQ(Storage.allUpgradeTiers(), (std::vector<quint8> { 0, 1, 2, 3 }));
    // Later costs overwrite, costs not mentioned stay.
    storeForgeFusionGoldCosts(Storage, { { 999, 1, 4 } });
    EXPECT_EQ(Storage.fusionGoldCost(4, 1), 999u);
    EXPECT_EQ(Storage.fusionGoldCost(4, 2), 500u);
    // An unknown classification gives an empty tier list above, but asking for its cost throws, so
    // callers must know that the cost exists.
    EXPECT_THROW(Storage.fusionGoldCost(5, 0), std::out_of_range);
}

TEST(UpgradeClassificationFilters, SelectorsFollowTheComboBoxIndexes)
{
    const auto pSession = std::make_shared<TForgeSession>();
    struct TCase
    {
        const char* name;
        int index;
        int kind;
        int value;
    };
    const TCase Cases[] = {
        { "all", 0, TAppearanceTypeFilterSelection::All, 0 },
        { "none", 1, TAppearanceTypeFilterSelection::None, 0 },
        { "the first classification", 2, TAppearanceTypeFilterSelection::One, 1 },
        { "the second classification", 3, TAppearanceTypeFilterSelection::One, 3 },
        { "beyond the list", 4, TAppearanceTypeFilterSelection::Off, 0 },
    };
    for (const TCase& Case : Cases) {
        // Indexes 0 and 1 are fixed entries, so a classification sits at its list position plus 2:
        // index 3 is position 1, which holds classification 3. Index 4 would be position 2 of a
        // list of two and filters nothing.
        const auto Selector = zarno::market::classificationFilterSelector(true, pSession, Case.index);
        EXPECT_EQ(Selector.kind, Case.kind) << Case.name;
        EXPECT_EQ(Selector.value, Case.value) << Case.name;
        EXPECT_TRUE(Selector.text.isEmpty());
    }
    // With false as first argument the filter is off, although index 2 would otherwise choose
    // classification 1.
    EXPECT_EQ(zarno::market::classificationFilterSelector(false, pSession, 2).kind, TAppearanceTypeFilterSelection::Off);
    // The two classification entries share one text here, so this checks their count and place,
    // not which classification each stands for.
    EXPECT_EQ(zarno::market::classificationFilterTexts(true, pSession),
        (QStringList { "market_filter_class_all", "market_filter_class_none", "market_filter_class",
            "market_filter_class" }));
}

TEST(UpgradeClassificationFilters, TierListsAndTheirSelectors)
{
    const auto pSession = std::make_shared<TForgeSession>();
    // "all" lists every tier once, ascending: 0 to 2 from classification 1 and 0 to 3 from classification 3.
    EXPECT_EQ(zarno::market::tierFilterTexts(true, pSession, selection(TAppearanceTypeFilterSelection::All, 0)).size(), 4);
    // Classification 1 has costs for tiers 0 and 1, which makes the three entries 0, 1 and 2.
    EXPECT_EQ(zarno::market::tierFilterTexts(true, pSession, selection(TAppearanceTypeFilterSelection::One, 1)).size(), 3);
    EXPECT_TRUE(zarno::market::tierFilterTexts(true, pSession, selection(TAppearanceTypeFilterSelection::None, 0)).isEmpty());
    // No fixed entries stand before the tiers, so the index counts straight into 0, 1, 2, 3.
    const auto Third = zarno::market::tierFilterSelector(true, selection(TAppearanceTypeFilterSelection::All, 0), pSession, 3);
    EXPECT_EQ(Third.kind, TAppearanceTypeFilterSelection::One);
    EXPECT_EQ(Third.value, 3);
    // An index left over from the longer list gives no tier filter.
    EXPECT_EQ(zarno::market::tierFilterSelector(true, selection(TAppearanceTypeFilterSelection::One, 1), pSession, 3).kind,
        TAppearanceTypeFilterSelection::Off);
}

TEST(UpgradeClassificationFilters, WithoutASessionEveryBoxHoldsOneEmptyEntryAndNothingFilters)
{
    // The expected list holds one empty string and is not an empty list, unlike the tier texts for
    // None above.
    EXPECT_EQ(zarno::market::classificationFilterTexts(false, nullptr), QStringList { QString() });
    EXPECT_EQ(zarno::market::tierFilterTexts(true, nullptr, selection(TAppearanceTypeFilterSelection::All, 0)),
        QStringList { QString() });
    EXPECT_EQ(zarno::market::classificationFilterSelector(true, nullptr, 2).kind, TAppearanceTypeFilterSelection::Off);
    EXPECT_EQ(zarno::market::tierFilterSelector(true, selection(TAppearanceTypeFilterSelection::All, 0), nullptr, 0).kind,
        TAppearanceTypeFilterSelection::Off);
}

TEST(UpgradeClassificationFilters, ExpansionGivesOneEntryPerTierOfTheClassification)
{
    const auto pSession = std::make_shared<TForgeSession>();
    zarno::appearances::TAppearanceType Plain;
    Plain.id = 5;
    zarno::appearances::TAppearanceType Classified;
    Classified.id = 6;
    Classified.hasUpgradeClassification = true;
    Classified.upgradeClassification = 1;
    // The copy keeps hasUpgradeClassification set; only the number changes, to one for which the
    // forge has no costs.
    zarno::appearances::TAppearanceType Untiered = Classified;
    Untiered.id = 7;
    Untiered.upgradeClassification = 9;
    const auto Entries = zarno::market::expandUpgradeTiers({ Plain, Classified, Untiered }, pSession);
    // Plain gives one entry, Classified three for tiers 0 to 2, and Untiered none. The check is
    // fatal because the lines below index up to 3.
    ASSERT_EQ(Entries.size(), 4u);
    EXPECT_FALSE(Entries[0].upgradeTier.has_value());
    EXPECT_EQ(Entries[1].id, 6);
    EXPECT_EQ(Entries[1].upgradeTier, std::optional<quint8>(0));
    EXPECT_EQ(Entries[3].upgradeTier, std::optional<quint8>(2));
}
