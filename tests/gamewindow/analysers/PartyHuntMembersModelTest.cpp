/*
 * Checks a list model of party hunt members together with the proxy that sorts it. Members are set
 * on the model, names are read back through the proxy, and a model tester on each watches that the
 * signals match the rows. A row of the proxy therefore isn't the same row of the model.
 */
#include "gamewindow/analysers/TPartyHuntMembersListModel.h"
#include "gamewindow/analysers/TPartyHuntMembersListModelSortFilterProxy.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using zarno::cyclopedia::TPartyHuntMember;
using zarno::gamewindow::TPartyHuntMembersListModel;

namespace {

TPartyHuntMember partyHuntTestMember(quint32 Id, const QString& Name, quint64 Gain = 0, quint64 Waste = 0)
{
    TPartyHuntMember Member;
    Member.characterId = Id;
    Member.name = Name;
    Member.isInParty = true;
    Member.gain = Gain;
    Member.waste = Waste;
    // Both sides are cast before subtracting, since 1000 - 1500 in quint64 would wrap around
    // instead of giving -500.
    Member.balance = static_cast<qint64>(Gain) - static_cast<qint64>(Waste);
    return Member;
}

class PartyHuntMembersModelTest : public ::testing::Test
{
protected:
    QStringList namesInProxyOrder() const
    {
        QStringList Names;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            Names.append(m_Proxy.index(Row, 0).data(TPartyHuntMembersListModel::NameRole).toString());
        }
        return Names;
    }

    // The proxy and both testers take the address of an earlier member, so the order of these
    // declarations matters.
    TPartyHuntMembersListModel m_Model;
    zarno::gamewindow::TPartyHuntMembersListModelSortFilterProxy m_Proxy { &m_Model };
    QAbstractItemModelTester m_ModelTester { &m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester m_ProxyTester { &m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

} // namespace

TEST_F(PartyHuntMembersModelTest, MembersSortByNameIgnoringCaseAndShowTheirFigures)
{
    // A comparison by character code would put "Carol" before "bob", as capitals come first.
    m_Model.setMembers({ partyHuntTestMember(7, "Carol", 1000, 1500), partyHuntTestMember(8, "bob", 10, 0),
        partyHuntTestMember(0, "Alva") });
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "Alva", "bob", "Carol" }));
    const QModelIndex Carol = m_Proxy.index(2, 0);
    EXPECT_EQ(Carol.data(TPartyHuntMembersListModel::BalanceRole), QVariant(qlonglong(-500)));
    EXPECT_EQ(Carol.data(TPartyHuntMembersListModel::GainRole), QVariant(qulonglong(1000)));
    EXPECT_EQ(Carol.data(TPartyHuntMembersListModel::CharacterIdRole), QVariant(7u));
    EXPECT_FALSE(Carol.data(Qt::DisplayRole).isValid());

    // Fewer members: the surplus rows go, the others show the new records.
    m_Model.setMembers({ partyHuntTestMember(9, "Dara") });
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "Dara" }));
    m_Model.setMembers({});
    EXPECT_EQ(m_Proxy.rowCount(), 0);
}

TEST_F(PartyHuntMembersModelTest, ANewLeaderReannouncesOnlyTheLeaderRole)
{
    m_Model.setMembers({ partyHuntTestMember(7, "Carol"), partyHuntTestMember(8, "bob") });
    // Created after setMembers(), so only the change of leader is counted.
    QSignalSpy DataChanged(&m_Model, &QAbstractItemModel::dataChanged);
    m_Model.setLeaderId(8);
    ASSERT_EQ(DataChanged.count(), 1);
    // Argument 2 of dataChanged holds the roles. The braces make a vector with this one role;
    // parentheses would make one of that many zeros.
    EXPECT_EQ(DataChanged[0][2].value<QVector<int>>(), QVector<int> { TPartyHuntMembersListModel::IsLeaderRole });
    EXPECT_EQ(m_Model.index(1, 0).data(TPartyHuntMembersListModel::IsLeaderRole), QVariant(true));
    EXPECT_EQ(m_Model.index(0, 0).data(TPartyHuntMembersListModel::IsLeaderRole), QVariant(false));
    // Naming the same leader again must not make the views redraw.
    m_Model.setLeaderId(8);
    EXPECT_EQ(DataChanged.count(), 1);
}
