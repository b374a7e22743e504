#include "shared/models/TPartialUpdateVectorAbstractListModel.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A row: a key that identifies it and a count that is its data.
struct TKeyedCount
{
    QString key;
    int count = 0;

    bool operator==(const TKeyedCount& Other) const { return key == Other.key && count == Other.count; }
};

struct TKeyedCountLess
{
    bool operator()(const TKeyedCount& First, const TKeyedCount& Second) const { return First.key < Second.key; }
};

struct TKeyedCountEqual
{
    bool operator()(const TKeyedCount& First, const TKeyedCount& Second) const { return First.key == Second.key; }
};

class TKeyedCountModel
    : public shared::TPartialUpdateVectorAbstractListModel<TKeyedCount, TKeyedCountLess, TKeyedCountEqual>
{
public:
    QHash<int, QByteArray> roleNames() const override { return { { 257, "key" } }; }
    QVariant itemData(const TKeyedCount& Item, int Role) const override
    {
        return Role == 257 ? QVariant(Item.key) : QVariant();
    }
};

// Writes each notification of the model as "insert a-b", "remove a-b" or "change a-b".
class TModelNotifications
{
public:
    explicit TModelNotifications(TKeyedCountModel& Model)
    {
        QObject::connect(&Model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int First, int Last) {
            m_Log << QStringLiteral("insert %1-%2").arg(First).arg(Last);
        });
        QObject::connect(&Model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int First, int Last) {
            m_Log << QStringLiteral("remove %1-%2").arg(First).arg(Last);
        });
        QObject::connect(
            &Model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight) {
                m_Log << QStringLiteral("change %1-%2").arg(TopLeft.row()).arg(BottomRight.row());
            });
    }

    QStringList take()
    {
        QStringList Log = m_Log;
        m_Log.clear();
        return Log;
    }

private:
    QStringList m_Log;
};

std::vector<TKeyedCount> rows(std::initializer_list<TKeyedCount> Rows)
{
    return Rows;
}

} // namespace

TEST(PartialUpdateListModel, ChangesOnlyTheRowsThatDiffer)
{
    struct Case
    {
        const char* what;
        std::vector<TKeyedCount> before;
        std::vector<TKeyedCount> after;
        std::vector<TKeyedCount> rowsAfter;
        QStringList notifications;
    };
    const Case Cases[] = {
        { "the same rows again", rows({ { "b", 1 }, { "a", 2 } }), rows({ { "b", 1 }, { "a", 2 } }),
            rows({ { "b", 1 }, { "a", 2 } }), {} },
        { "a first filling keeps the given order", {}, rows({ { "c", 1 }, { "a", 2 } }),
            rows({ { "c", 1 }, { "a", 2 } }), { "insert 0-1" } },
        { "an empty list removes everything at once", rows({ { "a", 1 }, { "b", 2 } }), {}, {}, { "remove 0-1" } },
        { "a changed count changes its row only", rows({ { "a", 1 }, { "b", 2 }, { "c", 3 } }),
            rows({ { "a", 1 }, { "b", 5 }, { "c", 3 } }), rows({ { "a", 1 }, { "b", 5 }, { "c", 3 } }),
            { "change 1-1" } },
        { "neighbouring changed rows change in one range, an unchanged row ends it",
            rows({ { "a", 1 }, { "b", 2 }, { "c", 3 }, { "d", 4 } }),
            rows({ { "a", 5 }, { "b", 6 }, { "c", 3 }, { "d", 7 } }),
            rows({ { "a", 5 }, { "b", 6 }, { "c", 3 }, { "d", 7 } }), { "change 0-1", "change 3-3" } },
        { "a changed run is told before a row goes", rows({ { "a", 1 }, { "b", 2 }, { "c", 3 } }),
            rows({ { "a", 5 }, { "c", 6 } }), rows({ { "a", 5 }, { "c", 6 } }),
            { "change 0-0", "remove 1-1", "change 1-1" } },
        { "a new key goes to its sorted place", rows({ { "a", 1 }, { "c", 3 } }),
            rows({ { "c", 3 }, { "b", 2 }, { "a", 1 } }), rows({ { "a", 1 }, { "b", 2 }, { "c", 3 } }),
            { "insert 1-1" } },
        { "a key that went is removed", rows({ { "a", 1 }, { "b", 2 }, { "c", 3 } }), rows({ { "a", 1 }, { "c", 3 } }),
            rows({ { "a", 1 }, { "c", 3 } }), { "remove 1-1" } },
        { "rows left after the walk go in one removal", rows({ { "a", 1 }, { "b", 2 }, { "c", 3 } }),
            rows({ { "a", 1 } }), rows({ { "a", 1 } }), { "remove 1-2" } },
        { "new keys beyond the last row are appended", rows({ { "a", 1 } }),
            rows({ { "a", 1 }, { "d", 4 }, { "c", 3 } }), rows({ { "a", 1 }, { "c", 3 }, { "d", 4 } }),
            { "insert 1-2" } },
        { "an unsorted first filling ends sorted", rows({ { "c", 1 }, { "a", 2 } }),
            rows({ { "a", 2 }, { "c", 1 }, { "b", 7 } }), rows({ { "a", 2 }, { "b", 7 }, { "c", 1 } }),
            { "insert 0-0", "insert 1-1", "remove 3-3" } },
    };
    for (const Case& Each : Cases) {
        TKeyedCountModel Model;
        Model.setItems(Each.before);
        TModelNotifications Notifications(Model);
        Model.setItems(Each.after);
        EXPECT_EQ(Model.items(), Each.rowsAfter) << Each.what;
        EXPECT_EQ(Notifications.take(), Each.notifications) << Each.what;
        EXPECT_EQ(Model.rowCount(), static_cast<int>(Each.rowsAfter.size())) << Each.what;
    }
}

// One model through a run of lists: a list in the order of the one before reuses that order, a list in another
// order or with a key twice is sorted again, equal keys keeping their given order.
TEST(PartialUpdateListModel, SuccessiveListsEndSortedWhateverOrderTheyCome)
{
    struct Step
    {
        const char* what;
        std::vector<TKeyedCount> list;
        std::vector<TKeyedCount> rowsAfter;
        QStringList notifications;
    };
    const Step Steps[] = {
        { "a sorted first filling", rows({ { "a", 1 }, { "b", 1 }, { "c", 1 } }),
            rows({ { "a", 1 }, { "b", 1 }, { "c", 1 } }), { "insert 0-2" } },
        { "a list in another order", rows({ { "c", 2 }, { "a", 2 }, { "b", 2 } }),
            rows({ { "a", 2 }, { "b", 2 }, { "c", 2 } }), { "change 0-2" } },
        { "the same order again", rows({ { "c", 3 }, { "a", 3 }, { "b", 3 } }),
            rows({ { "a", 3 }, { "b", 3 }, { "c", 3 } }), { "change 0-2" } },
        { "a key twice in the last list's order", rows({ { "b", 5 }, { "a", 5 }, { "b", 6 } }),
            rows({ { "a", 5 }, { "b", 5 }, { "b", 6 } }), { "change 0-1", "insert 2-2", "remove 3-3" } },
        { "a list whose order changed", rows({ { "b", 7 }, { "c", 7 }, { "a", 7 } }),
            rows({ { "a", 7 }, { "b", 7 }, { "c", 7 } }), { "change 0-1", "remove 2-2", "insert 2-2" } },
    };
    TKeyedCountModel Model;
    TModelNotifications Notifications(Model);
    for (const Step& Each : Steps) {
        Model.setItems(Each.list);
        EXPECT_EQ(Model.items(), Each.rowsAfter) << Each.what;
        EXPECT_EQ(Notifications.take(), Each.notifications) << Each.what;
    }
}

TEST(PartialUpdateListModel, ViewsReadTheRowsThroughTheRoles)
{
    TKeyedCountModel Model;
    Model.setItems(rows({ { "x", 1 } }));
    EXPECT_EQ(Model.data(Model.index(0), 257).toString(), QStringLiteral("x"));
    EXPECT_FALSE(Model.data(Model.index(0), 258).isValid());
    EXPECT_FALSE(Model.data(Model.index(1), 257).isValid());
}
