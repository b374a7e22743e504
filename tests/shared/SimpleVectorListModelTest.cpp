#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

struct TNamedNumber
{
    QString Name;
    int Number = 0;
};

class TNamedNumberModel : public shared::TSimpleVectorAbstractListModel<TNamedNumber>
{
public:
    QHash<int, QByteArray> roleNames() const override { return { { 257, "name" }, { 258, "number" } }; }

    // An index that the model's own index() would refuse, to ask what lies outside the vector.
    QModelIndex unboundIndex(int Row) const { return createIndex(Row, 0); }

    QVariant itemData(const TNamedNumber& Item, int Role) const override
    {
        switch (Role) {
        case 257:
            return Item.Name;
        case 258:
            return Item.Number;
        default:
            return {};
        }
    }
};

std::vector<TNamedNumber> namedNumbers(int Count)
{
    std::vector<TNamedNumber> Items;
    for (int Number = 0; Number < Count; ++Number) {
        Items.push_back({ QStringLiteral("n%1").arg(Number), Number });
    }
    return Items;
}

TEST(SimpleVectorListModel, PassesTheModelTesterFromEmptyThroughGrowingShrinkingAndClearing)
{
    TNamedNumberModel Model;
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Model.setItems(namedNumbers(3));
    Model.setItems(namedNumbers(5));
    Model.setItems(namedNumbers(5));
    Model.setItems(namedNumbers(2));
    Model.clearItems();
    EXPECT_EQ(Model.rowCount(), 0);
}

// Given a model of some rows, when it is replaced by another count, then rows change only at the end and every
// row that is left is reported changed.
TEST(SimpleVectorListModel, ReplacingAddsOrRemovesRowsAtTheEndThenReportsEveryRowChanged)
{
    struct TCase
    {
        const char* Name;
        int OldCount;
        int NewCount;
        std::vector<int> Inserted; // first, last
        std::vector<int> Removed; // first, last
        std::vector<int> Changed; // first, last
    };
    const TCase Cases[] = {
        { "three to five", 3, 5, { 3, 4 }, {}, { 0, 4 } },
        { "five to two", 5, 2, {}, { 2, 4 }, { 0, 1 } },
        { "four to four", 4, 4, {}, {}, { 0, 3 } },
        { "empty to two", 0, 2, { 0, 1 }, {}, { 0, 1 } },
        { "five to none", 5, 0, {}, { 0, 4 }, {} },
        { "none to none", 0, 0, {}, {}, {} },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TNamedNumberModel Model;
        Model.setItems(namedNumbers(Case.OldCount));
        QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);

        Model.setItems(namedNumbers(Case.NewCount));

        const auto range = [](const QSignalSpy& Spy, int FirstArgument) {
            if (Spy.isEmpty())
                return std::vector<int> {};
            EXPECT_EQ(Spy.count(), 1);
            const QList<QVariant>& Arguments = Spy.first();
            if (FirstArgument == 0) // dataChanged(topLeft, bottomRight, roles)
                return std::vector<int> { Arguments[0].toModelIndex().row(), Arguments[1].toModelIndex().row() };
            return std::vector<int> { Arguments[1].toInt(), Arguments[2].toInt() };
        };
        EXPECT_EQ(range(Inserted, 1), Case.Inserted);
        EXPECT_EQ(range(Removed, 1), Case.Removed);
        EXPECT_EQ(range(Changed, 0), Case.Changed);
        if (!Changed.isEmpty()) {
            EXPECT_TRUE(Changed.first()[2].value<QVector<int>>().isEmpty()) << "all roles";
        }
        EXPECT_EQ(Model.rowCount(), Case.NewCount);
        EXPECT_EQ(Model.items().size(), static_cast<size_t>(Case.NewCount));
    }
}

TEST(SimpleVectorListModel, AnswersRowsInsideTheVectorAndInvalidDataOutside)
{
    TNamedNumberModel Model;
    Model.setItems({ { "Aldora", 7 }, { "Brem", 9 } });

    EXPECT_EQ(Model.data(Model.index(1), 257).toString(), "Brem");
    EXPECT_EQ(Model.data(Model.index(0), 258).toInt(), 7);
    EXPECT_FALSE(Model.data(Model.index(0), 259).isValid()) << "unknown role";
    EXPECT_FALSE(Model.data(QModelIndex(), 257).isValid()) << "invalid index";
    EXPECT_FALSE(Model.data(Model.unboundIndex(2), 257).isValid()) << "row past the vector";
    EXPECT_FALSE(Model.data(Model.unboundIndex(-1), 257).isValid()) << "negative row";
    EXPECT_EQ(Model.rowCount(Model.index(0)), 0) << "a row has no children";
}

} // namespace
