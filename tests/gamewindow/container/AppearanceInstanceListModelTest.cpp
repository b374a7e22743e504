/*
 * Drives the container list model through its row count, its roles and its Qt signals, with game
 * objects built from a generated appearances file. Most tests hand the model a list of object
 * pointers, read the rows back by role number and use signal spies to pin which rows and roles
 * were announced as changed. Type counts come from the objects themselves until a count storage is
 * connected, and from that storage afterwards. The client options shared with the model decide
 * whether expiry texts appear.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "gamewindow/container/TAppearanceInstanceListModel.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TAppearanceInstanceListModel;
using TObjects = std::vector<TAppearanceInstanceListModel::TObjectPointer>;
using TBuilder = assetgen::TAppearancesFileBuilder;

// The tests address the model by these numbers, so they have to stay equal to the offsets the
// model uses.
constexpr int TypeIDRole = Qt::UserRole + 1;
constexpr int CumulativeCountRole = Qt::UserRole + 2;
constexpr int TypeCountRole = Qt::UserRole + 3;
constexpr int CountStringRole = Qt::UserRole + 4;
constexpr int AlternativeSlotStringRole = Qt::UserRole + 5;

// Built on the first call and kept until the process ends, so the appearances file is loaded once
// for all tests and the types stay alive as long as the objects using them.
zarno::appearances::TAppearanceInstanceFactory& instanceFactory()
{
    static zarno::appearances::TAppearanceInstanceFactory Factory(TBuilder::standard().load());
    return Factory;
}

// Each call creates a new object. Two lists made here therefore hold different pointers even
// though their objects look alike, and the model treats them as changed.
TAppearanceInstanceListModel::TObjectPointer plainObject()
{
    return instanceFactory().createObject(
        TBuilder::PlainObject, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
}

TObjects plainObjects(int Count)
{
    TObjects Objects;
    for (int Index = 0; Index < Count; ++Index) {
        Objects.push_back(plainObject());
    }
    return Objects;
}

// An expiring object whose remaining time another view shows: its timed refresh is not this model's business.
class TSealedExpireObject : public zarno::appearances::TExpireObjectAppearanceInstance
{
public:
    using zarno::appearances::TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance;
};

class AppearanceInstanceListModelTest : public ::testing::Test
{
protected:
    // Both expiry options are switched on so that expiry texts are shown unless a test turns one
    // off. The fixture is new for each test, so such a change does not carry over.
    void SetUp() override
    {
        m_pOptions->setBoolOption(zarno::config::showExpireInContainers, true);
        m_pOptions->setBoolOption(zarno::config::showExpireWhenUnused, true);
    }

    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
};

} // namespace

TEST_F(AppearanceInstanceListModelTest, PaddingRowsFillTheMinimumWithEmptySlots)
{
    TAppearanceInstanceListModel Model(m_pOptions, 32, false);
    ASSERT_EQ(Model.rowCount(), 32);
    // The first and the last of the 32 rows stand for the whole padding. An empty slot has type 0
    // and type count 0, yet its cumulative count is 1.
    for (const int Row : { 0, 31 }) {
        const QModelIndex Index = Model.index(Row);
        EXPECT_EQ(Index.data(TypeIDRole).toInt(), 0);
        EXPECT_EQ(Index.data(CumulativeCountRole).toInt(), 1);
        EXPECT_EQ(Index.data(TypeCountRole).toUInt(), 0u);
        EXPECT_TRUE(Index.data(CountStringRole).toString().isEmpty());
        EXPECT_TRUE(Index.data(AlternativeSlotStringRole).toString().isEmpty());
    }
    EXPECT_FALSE(Model.index(0).data(Qt::UserRole + 40).isValid());
    // A list: nothing hangs under a row.
    EXPECT_EQ(Model.rowCount(Model.index(0)), 0);
}

TEST_F(AppearanceInstanceListModelTest, ReplacingObjectsTellsInsertedRemovedAndChangedRowsOnly)
{
    TAppearanceInstanceListModel Model(m_pOptions, 32, false);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);

    const TObjects Five = plainObjects(5);
    Model.setItems(Five);
    // Five objects fit into the 32 existing rows, so none is inserted. The change runs to row 31,
    // which means the padding rows are announced too.
    EXPECT_EQ(Inserted.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 31);

    // The same pointers again: nothing at all.
    Changed.clear();
    Model.setItems(Five);
    EXPECT_EQ(Changed.count(), 0);

    // Growing past the minimum inserts the new rows and changes the kept ones.
    Model.setItems(plainObjects(40));
    // The signal carries parent, first and last row: 40 objects over 32 rows add rows 32 to 39.
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 32);
    EXPECT_EQ(Inserted.at(0).at(2).toInt(), 39);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 31);

    // Shrinking below the minimum removes the rows above it only.
    Changed.clear();
    Model.setItems(plainObjects(3));
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 32);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 39);
    EXPECT_EQ(Model.rowCount(), 32);
    Removed.clear();
    // Going from 3 objects to 1 stays below the minimum both times, so the row count holds at 32.
    Model.setItems(plainObjects(1));
    EXPECT_EQ(Removed.count(), 0);
    EXPECT_EQ(Model.rowCount(), 32);
}

TEST_F(AppearanceInstanceListModelTest, CountsComeFromTheCountStorageWhenOneIsConnected)
{
    TAppearanceInstanceListModel Model(m_pOptions, 0, false);
    Model.setItems({ plainObject() });
    EXPECT_EQ(Model.index(0).data(TypeCountRole).toUInt(), 1u);

    auto pCounts = std::make_shared<zarno::container::TObjectCountStorage>();
    Model.connectToStorages(nullptr, pCounts);
    // A connected storage replaces the object's own count at once: with no entry for the type, the
    // 1 seen before becomes 0.
    EXPECT_EQ(Model.index(0).data(TypeCountRole).toUInt(), 0u);

    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(TBuilder::PlainObject, 0), 1234567 } });
    ASSERT_EQ(Changed.count(), 1);
    // The comparison of the role lists depends on their order.
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(), (QVector<int> { TypeCountRole, CountStringRole }));
    // The text holds several lengths of the same number, longest first, separated by U+009C, which
    // lets Qt pick one that fits. Thousands and millions are cut, not rounded: 1234567 gives 1234k
    // and 1kk.
    EXPECT_EQ(Model.index(0).data(CountStringRole).toString(),
        QStringLiteral("1,234,567\u009C1234567\u009C1234k\u009C1kk"));
}

TEST_F(AppearanceInstanceListModelTest, AbbreviatedCountsShortenFromTenThousand)
{
    struct TCase
    {
        qint32 count;
        const char* text;
    };
    // The values sit on both sides of each step: 9999 is still written out, 64999 is cut to 64k
    // instead of rounding up, and 65000 reaches the capped text.
    const TCase Cases[] = { { 9999, "9999" }, { 10000, "10k" }, { 64999, "64k" }, { 65000, "65k+" } };
    TAppearanceInstanceListModel Model(m_pOptions, 0, true);
    auto pCounts = std::make_shared<zarno::container::TObjectCountStorage>();
    // Here the storage is connected before the items are set, the reverse of the test above;
    // counts have to work in both orders.
    Model.connectToStorages(nullptr, pCounts);
    Model.setItems({ plainObject() });
    for (const TCase& Case : Cases) {
        pCounts->setObjectCounts({ { zarno::container::TObjectCountKey(TBuilder::PlainObject, 0), Case.count } });
        EXPECT_EQ(Model.index(0).data(CountStringRole).toString(), QString::fromLatin1(Case.text)) << Case.count;
    }
}

TEST_F(AppearanceInstanceListModelTest, ExpiryTextsAndTheirTimedRefreshFollowTheContainerOption)
{
    zarno::appearances::TAnimationInfo Start;
    Start.startTimestamp = 0;
    const auto pExpiring = instanceFactory().createExpireObject(TBuilder::ExpireObject, 90000, false, false, Start);
    const auto& ExpireType = pExpiring->appearanceType();
    // It gets the same type and arguments as the plain object, so the two rows differ by class
    // alone.
    const auto pSealed = std::make_shared<TSealedExpireObject>(ExpireType, 90000, false, false, Start);
    TAppearanceInstanceListModel Model(m_pOptions, 0, false);
    Model.setItems({ pExpiring, pSealed });
    EXPECT_FALSE(Model.index(0).data(AlternativeSlotStringRole).toString().isEmpty());

    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    Model.updateWithTimestamp(2000);
    // One refresh, for the plain expiring object alone and only its text.
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(), QVector<int> { AlternativeSlotStringRole });

    Changed.clear();
    m_pOptions->setBoolOption(zarno::config::showExpireInContainers, false);
    // Drops whatever the option change itself announced, so that the zero below speaks for the
    // timed refresh alone.
    Changed.clear();
    EXPECT_TRUE(Model.index(0).data(AlternativeSlotStringRole).toString().isEmpty());
    Model.updateWithTimestamp(4000);
    EXPECT_EQ(Changed.count(), 0);
}

TEST_F(AppearanceInstanceListModelTest, AStackShowsItsCountAndAChangedMinimumReReadsEveryRow)
{
    TAppearanceInstanceListModel Model(m_pOptions, 4, false);
    Model.setItems({ instanceFactory().createCumulativeObject(
        TBuilder::CumulativeObject, 37, zarno::appearances::TAnimationInfo()) });
    // Without a storage, the stack size of 37 serves as both the cumulative count and the type
    // count.
    EXPECT_EQ(Model.index(0).data(CumulativeCountRole).toInt(), 37);
    EXPECT_EQ(Model.index(0).data(TypeCountRole).toUInt(), 37u);
    EXPECT_EQ(Model.index(0).data(TypeIDRole).toInt(), int(TBuilder::CumulativeObject));

    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    // Rows 0 to 3 go and rows 0 to 7 come, instead of four rows being appended. Views thus read
    // every row afresh, but anything tied to the old rows is lost.
    Model.setMinimumRowCount(8);
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 3);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(2).toInt(), 7);
    // Setting the same minimum again must not rebuild the rows.
    Model.setMinimumRowCount(8);
    EXPECT_EQ(Inserted.count(), 1);
}
