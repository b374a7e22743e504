/*
 * Exercises the filtered and sorted list of appearance types, mostly through the proxy and in
 * places on the model beneath it. Types or tiered entries go into the model, a filter on the proxy
 * picks the rows, and the tests read back the ids in the shown order. Rows appear once a player is
 * connected and either a filter is set or the list accepts everything without one. Counts come
 * from the storage connected together with the player.
 */
#include "appearances/TAppearanceType.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "player/TPlayerData.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using zarno::appearances::TAppearanceType;
using zarno::appearances::TUpgradeableAppearanceType;
using zarno::gamewindow::TAppearanceTypeFilterOptions;
using zarno::gamewindow::TAppearanceTypeFilterSelection;
using zarno::gamewindow::TAppearanceTypeListModel;
using zarno::gamewindow::TAppearanceTypeListModelSortFilterProxy;

// The category is a plain number cast to the enum, so tests can name any value. Types that don't
// pass one share category 9.
TAppearanceType objectType(quint16 Id, const char* Name, int Category = 9)
{
    TAppearanceType Type;
    Type.id = Id;
    Type.name = QString::fromLatin1(Name);
    Type.objectCategory = static_cast<zarno::appearances::EObjectCategory>(Category);
    Type.hasCyclopediaType = true;
    Type.cyclopediaType = Id;
    return Type;
}

// Assigning through the base reference copies the type part and leaves the tier to be set
// separately. Without a tier the entry counts as untiered.
TUpgradeableAppearanceType entry(const TAppearanceType& Type, std::optional<quint8> Tier = std::nullopt)
{
    TUpgradeableAppearanceType Entry;
    static_cast<TAppearanceType&>(Entry) = Type;
    Entry.upgradeTier = Tier;
    return Entry;
}

class AppearanceTypeListTest : public ::testing::Test
{
protected:
    AppearanceTypeListTest()
        : m_Proxy(true, false, false, std::make_shared<zarno::config::TClientOptions>())
    {
    }

    // The visible type ids, in the proxy's order.
    std::vector<int> shownIds() const
    {
        std::vector<int> Ids;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            Ids.push_back(m_Proxy.index(Row, 0).data(TAppearanceTypeListModel::TypeIDRole).toInt());
        }
        return Ids;
    }
    // Has to run before rows are expected, since the proxy shows none without a player. The two
    // storages passed as null are not needed by these tests.
    void connectPlayer() { m_Proxy.connectToStorages(m_pPlayer, nullptr, nullptr, m_pCounts); }

    TAppearanceTypeListModelSortFilterProxy m_Proxy;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayer = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pCounts
        = std::make_shared<zarno::container::TObjectCountStorage>();
};

} // namespace

TEST_F(AppearanceTypeListTest, AnUnfilteredListShowsNothingUntilItAcceptsAllAndHasAPlayer)
{
    m_Proxy.setAppearanceTypes({ objectType(1, "Ash Staff"), objectType(2, "Birch Staff") });
    m_Proxy.setAcceptAllWithoutFilter(true);
    // Accepting everything is not enough while no player is connected; further down, a player is
    // not enough while the flag is off. Each step calls invalidate() so the rows are filtered
    // again before they are counted.
    m_Proxy.invalidate();
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    connectPlayer();
    m_Proxy.setAcceptAllWithoutFilter(false);
    m_Proxy.invalidate();
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    m_Proxy.setAcceptAllWithoutFilter(true);
    m_Proxy.invalidate();
    EXPECT_EQ(shownIds(), (std::vector<int> { 1, 2 }));
}

TEST_F(AppearanceTypeListTest, CategoriesStandForTheirGroups)
{
    struct TCase
    {
        const char* name;
        int category;
        std::vector<int> shown;
    };
    std::vector<TAppearanceType> Types;
    for (const int Category : { 13, 16, 17, 18, 19, 20, 21, 25, 29 }) {
        // The id is 100 plus the category, so the expected lists can be read as categories: 129 is
        // the type of category 29.
        Types.push_back(objectType(quint16(100 + Category), qPrintable(QStringLiteral("Type %1").arg(Category)),
            Category));
    }
    m_Proxy.setAppearanceTypes(Types);
    connectPlayer();
    // The grouping works in both directions: filtering by 29 brings in 16 to 21, and filtering by
    // 18 brings in 29 but not its neighbours. Category 25 appears under 255 alone.
    const TCase Cases[] = {
        { "all weapons takes 16 to 21, not quivers or shields", 29, { 116, 117, 118, 119, 120, 121, 129 } },
        { "a weapon category takes the all-weapons types", 18, { 118, 129 } },
        { "every category", 255, { 113, 116, 117, 118, 119, 120, 121, 125, 129 } },
        { "shields alone", 13, { 113 } },
    };
    for (const TCase& Case : Cases) {
        m_Proxy.setCategoryFilter(Case.category, TAppearanceTypeFilterOptions(), false);
        EXPECT_EQ(shownIds(), Case.shown) << Case.name;
    }
    // -1 restricts nothing either, but alone it shows no row.
    m_Proxy.setCategoryFilter(-1, TAppearanceTypeFilterOptions(), false);
    EXPECT_TRUE(shownIds().empty());
    // The name match ignores case and accepts part of a name: "type 1" finds Type 13 and Type 16
    // to Type 19, while those numbered from 20 on drop out.
    m_Proxy.setFilter(QStringLiteral("type 1"), TAppearanceTypeFilterOptions(), false);
    EXPECT_EQ(shownIds(), (std::vector<int> { 113, 116, 117, 118, 119 }));
}

TEST_F(AppearanceTypeListTest, TierAndClassificationSelectionsKeepTheirEntries)
{
    TAppearanceType Plain = objectType(1, "Plain Cloak");
    TAppearanceType Classified = objectType(2, "Runed Blade");
    Classified.hasUpgradeClassification = true;
    Classified.upgradeClassification = 2;
    // Entries go straight into the model because plain types carry no tier. Type 2 is listed
    // twice, so an id alone does not identify a row.
    m_Proxy.model().setItems({ entry(Plain), entry(Classified, 1), entry(Classified, 2) });
    connectPlayer();
    // As used below, kind 3 asks for one exact value and kind 1 for entries that have none; a
    // default selection restricts nothing.
    const auto selection = [](int Kind, int Value) {
        TAppearanceTypeFilterSelection Selection;
        Selection.kind = Kind;
        Selection.value = Value;
        return Selection;
    };
    const auto shownTiers = [this] {
        std::vector<int> Shown;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            const QModelIndex Index = m_Proxy.index(Row, 0);
            // Packs id and tier into one number: type 2 at tier 1 gives 21. A missing tier reads
            // as 0, so the plain type gives 10. This holds while tiers stay below 10.
            Shown.push_back(Index.data(TAppearanceTypeListModel::TypeIDRole).toInt() * 10
                + Index.data(TAppearanceTypeListModel::UpgradeTierRole).toInt());
        }
        return Shown;
    };
    const TAppearanceTypeFilterSelection Off;
    // The fifth argument selects by classification and the sixth by tier.
    m_Proxy.setCategoryFilter(255, TAppearanceTypeFilterOptions(false, false, false, false, Off, selection(3, 0)), false);
    EXPECT_EQ(shownTiers(), (std::vector<int> { 10 })) << "tier 0 keeps the untiered types only";
    m_Proxy.setCategoryFilter(255, TAppearanceTypeFilterOptions(false, false, false, false, Off, selection(3, 2)), false);
    EXPECT_EQ(shownTiers(), (std::vector<int> { 22 }));
    m_Proxy.setCategoryFilter(255, TAppearanceTypeFilterOptions(false, false, false, false, selection(1, 0), Off), false);
    EXPECT_EQ(shownTiers(), (std::vector<int> { 10 })) << "none keeps the types without classification";
    m_Proxy.setCategoryFilter(255, TAppearanceTypeFilterOptions(false, false, false, false, selection(3, 2), Off), false);
    // Both entries of type 2 have classification 2, so both stay whatever their tier.
    EXPECT_EQ(shownTiers(), (std::vector<int> { 21, 22 }));
    EXPECT_TRUE(m_Proxy.hasEntryInCategory(9));
    EXPECT_FALSE(m_Proxy.hasEntryInCategory(13));
}

TEST_F(AppearanceTypeListTest, NamesSortNumericallyWhateverTheCase)
{
    m_Proxy.setAppearanceTypes(
        { objectType(1, "rune 10"), objectType(2, "Rune 9"), objectType(3, "rune 2"), objectType(4, "Amulet") });
    connectPlayer();
    // All four names contain a "u", so this filter hides nothing and merely makes the list show
    // its rows.
    m_Proxy.setFilter(QStringLiteral("u"), TAppearanceTypeFilterOptions(), false);
    // The order is Amulet, rune 2, Rune 9, rune 10. Comparing character by character would put
    // "rune 10" before "rune 2", and a case-sensitive order would put "Rune 9" ahead of "rune 2".
    EXPECT_EQ(shownIds(), (std::vector<int> { 4, 3, 2, 1 }));
}

TEST_F(AppearanceTypeListTest, TheSameEntriesInAnotherOrderMoveNoRow)
{
    TAppearanceTypeListModel& Model = m_Proxy.model();
    Model.setItems({ entry(objectType(1, "A")), entry(objectType(2, "B")), entry(objectType(3, "C")) });
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    // These entries are built anew, so finding no change means they are compared by content, not
    // by identity.
    Model.setItems({ entry(objectType(1, "A")), entry(objectType(2, "B")), entry(objectType(3, "C")) });
    EXPECT_EQ(Changed.count(), 0);
    // The last entry moves to the front, which gives every row another type. The model rewrites
    // the rows in place, without removing and inserting any.
    Model.setItems({ entry(objectType(3, "C")), entry(objectType(1, "A")), entry(objectType(2, "B")) });
    EXPECT_EQ(Inserted.count(), 0);
    EXPECT_EQ(Removed.count(), 0);
    // The three rows changed as neighbours: one notification covers them.
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(Model.index(0).data(TAppearanceTypeListModel::TypeIDRole).toInt(), 3);
}

TEST_F(AppearanceTypeListTest, AbbreviatedTooltipsWriteOutSixtyFiveThousandItself)
{
    m_Proxy.setAppearanceTypes({ objectType(7, "Mossy Pebble") });
    connectPlayer();
    // The index stays usable throughout because the counts change while the rows do not.
    const QModelIndex Row = m_Proxy.model().index(0);
    // The two texts switch at different points: at 65000 the count string is already capped while
    // the tooltip still has the full number, and at 65001 the tooltip is capped as well. Its "x"
    // follows the capped text directly, hence "65k+x".
    m_pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(7, 0), 65000 } });
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::CountAndNameTooltipRole).toString(),
        QStringLiteral("65,000x Mossy Pebble"));
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::CountStringRole).toString(), QStringLiteral("65k+"));
    m_pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(7, 0), 65001 } });
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::CountAndNameTooltipRole).toString(),
        QStringLiteral("65k+x Mossy Pebble"));
    // This role reads 255 although the storage holds 65001.
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::CumulativeCountRole).toUInt(), 255u);
    EXPECT_FALSE(Row.data(TAppearanceTypeListModel::DecoItemObjectIDRole).isValid());
}

TEST_F(AppearanceTypeListTest, LockerOnlyHidesUnownedTypesAndTellsOfItsChangeOnce)
{
    m_Proxy.setAppearanceTypes({ objectType(7, "Mossy Pebble"), objectType(8, "Mossy Stone") });
    connectPlayer();
    // Type 8 gets a count and type 7 has no entry, so with both names matching the filter,
    // ownership alone separates them.
    m_pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(8, 0), 3 } });
    QSignalSpy LockerChanged(&m_Proxy, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged);
    m_Proxy.setFilter(QStringLiteral("mossy"), TAppearanceTypeFilterOptions(), true);
    EXPECT_EQ(LockerChanged.count(), 1);
    EXPECT_EQ(shownIds(), (std::vector<int> { 8 }));
    // The text differs but the locker flag stays true, so the signal count remains at one.
    m_Proxy.setFilter(QStringLiteral("moss"), TAppearanceTypeFilterOptions(), true);
    EXPECT_EQ(LockerChanged.count(), 1);
}
