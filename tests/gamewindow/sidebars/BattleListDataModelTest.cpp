/*
 * Checks how the battle list model turns successive sets of draw commands into row changes, and
 * what it answers for unknown roles and rows. Each update hands over the complete set; the model
 * keeps its rows ordered by creature id and reports just the differences, which signal spies
 * count.
 */
#include "gamewindow/sidebars/TBattleListDataModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using zarno::creatures::TBattleListDrawCommand;
using zarno::gamewindow::TBattleListDataModel;

namespace {

// Fields not set here keep their defaults, so two rows built from the same arguments are equal to
// the model.
TBattleListDrawCommand battleListRow(quint32 CreatureId, const QString& Name, float Health = 1.0F)
{
    TBattleListDrawCommand Row;
    Row.creatureID = CreatureId;
    Row.creatureName = Name;
    Row.healthProgressbarPercent = Health;
    return Row;
}

QStringList namesOf(const TBattleListDataModel& Model)
{
    QStringList Names;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Names.append(Model.data(Model.index(Row), TBattleListDataModel::CreatureNameRole).toString());
    }
    return Names;
}

} // namespace

TEST(BattleListDataModelTest, NewRowsAreMergedInCreatureOrderWithExactNotifications)
{
    TBattleListDataModel Model;
    // Attached before the first update, it checks the model's consistency on each change and
    // aborts the test on a violation.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);

    // Ids 30, 10, 20 arrive unsorted and become rows 10, 20, 30, each announced by an insertion of
    // its own.
    Model.updateDrawCommands(
        { battleListRow(30, "Ashen Prowler"), battleListRow(10, "Cave Rat"), battleListRow(20, "Orrin") });
    EXPECT_EQ(namesOf(Model), QStringList({ "Cave Rat", "Orrin", "Ashen Prowler" }));
    EXPECT_EQ(Inserted.count(), 3);

    Inserted.clear();
    // Against rows 10, 20, 30 this drops 20, adds 40 at the end, changes the health of 10 and
    // leaves 30 alone: one signal of each kind.
    Model.updateDrawCommands(
        { battleListRow(40, "Bog Toad"), battleListRow(10, "Cave Rat", 0.5F), battleListRow(30, "Ashen Prowler") });
    EXPECT_EQ(namesOf(Model), QStringList({ "Cave Rat", "Ashen Prowler", "Bog Toad" }));
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Inserted.count(), 1);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    // The colour role is reported along with the percentage, although only the health was changed.
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(),
        QVector<int>(
            { TBattleListDataModel::HealthProgressbarPercentRole, TBattleListDataModel::HealthProgressbarColorRole }));
    EXPECT_FLOAT_EQ(Model.data(Model.index(0), TBattleListDataModel::HealthProgressbarPercentRole).toFloat(), 0.5F);

    Changed.clear();
    Removed.clear();
    Inserted.clear();
    // The same set again must stay silent, or views would update for nothing.
    Model.updateDrawCommands(
        { battleListRow(40, "Bog Toad"), battleListRow(10, "Cave Rat", 0.5F), battleListRow(30, "Ashen Prowler") });
    EXPECT_EQ(Changed.count() + Removed.count() + Inserted.count(), 0);

    Model.updateDrawCommands({});
    EXPECT_EQ(Model.rowCount(), 0);
    // All three rows leave in a single removal, unlike the insertions above.
    EXPECT_EQ(Removed.count(), 1);
    // This spy is never cleared, so it covers the whole test: a reset would make views rebuild all
    // their rows.
    EXPECT_EQ(Reset.count(), 0);
}

TEST(BattleListDataModelTest, RolesOutsideTheTableAndRowsBeyondTheEndGiveNothing)
{
    TBattleListDataModel Model;
    Model.updateDrawCommands({ battleListRow(7, "Orrin") });
    // Qt::UserRole is 256, just below the first role; the next line tries 281, just past the last.
    EXPECT_FALSE(Model.data(Model.index(0), Qt::UserRole).isValid());
    EXPECT_FALSE(Model.data(Model.index(0), TBattleListDataModel::PlayerVocationRole + 1).isValid());
    // With one row, index(1) is already an invalid index, and data() has to answer it with an
    // invalid QVariant.
    EXPECT_FALSE(Model.data(Model.index(1), TBattleListDataModel::CreatureNameRole).isValid());
    EXPECT_EQ(Model.roleNames().value(TBattleListDataModel::CreatureIdRole), "creatureID");
    EXPECT_EQ(Model.roleNames().value(TBattleListDataModel::PlayerVocationRole), "playerVocation");
    EXPECT_EQ(Model.data(Model.index(0), TBattleListDataModel::CreatureIdRole).toUInt(), 7U);
    // The views name the roles; their numbers run from 257 to 280.
    EXPECT_EQ(int(TBattleListDataModel::CreatureIdRole), 257);
    EXPECT_EQ(int(TBattleListDataModel::PlayerVocationRole), 280);
}
