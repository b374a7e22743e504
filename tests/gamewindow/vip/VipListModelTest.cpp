/*
 * Puts VIPs into a TVipStorage and checks which rows TVipWidgetDataModel makes of them and what
 * its sort and filter proxy then shows. Changes run from storage to model to proxy, and the tests
 * write at the storage end and read names, groups, ids and highlights at the other. A VIP has a
 * row for each group it is in, so the tests count rows rather than VIPs. Grouping, hiding and sort
 * order are settings of the proxy and leave the model's rows as they are.
 */
#include "creatures/TVipStorage.h"
#include "gamewindow/vip/TVipRenderInfo.h"
#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QStringList>

#include <memory>
#include <vector>

using zarno::creatures::EVipState;
using zarno::gamewindow::EVipSortCriterion;
using zarno::gamewindow::TVipRenderInfo;
using zarno::gamewindow::TVipWidgetDataModel;
using zarno::gamewindow::TVipWidgetDataModelSortFilterProxy;

namespace {

class VipListModelTest : public ::testing::Test
{
protected:
    VipListModelTest()
    {
        // The proxy is attached while the model is still empty, so it learns of the rows through
        // the model's change signals.
        m_Proxy.setSourceModel(&m_Model);
        // The names mix upper and lower case on purpose: by id they would run beta, Alpha, Zephyr,
        // and by character code Alpha, Zephyr, beta. Only an order that ignores case gives Alpha,
        // beta, Zephyr.
        m_pStorage->setGroups({ { 3, QStringLiteral("beta crew"), true }, { 4, QStringLiteral("Alpha Guard"), true },
                                  { 7, QStringLiteral("Zephyr"), false } },
            2);
        m_Model.setVipStorage(m_pStorage);
    }

    // Calling it again with an id already stored updates that VIP instead of adding a second one,
    // which the highlight test relies on.
    void addVip(quint32 Id, const QString& Name, quint8 Icon, EVipState State, std::vector<uint8_t> Groups = {})
    {
        m_pStorage->addOrUpdateVip(Id, Name, QString(), Icon, false, State, Groups);
    }

    // "name/group" per shown row, in the proxy's order.
    QStringList shownRows() const
    {
        QStringList Rows;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            const QModelIndex Index = m_Proxy.index(Row, 0);
            Rows << Index.data(TVipWidgetDataModel::VipNameRole).toString() + QLatin1Char('/')
                    + Index.data(TVipWidgetDataModel::GroupNameRole).toString();
        }
        return Rows;
    }
    QStringList shownNames() const
    {
        QStringList Names;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row)
            Names << m_Proxy.index(Row, 0).data(TVipWidgetDataModel::VipNameRole).toString();
        return Names;
    }
    void showGroups(bool Show)
    {
        m_Proxy.setShowGroups(Show);
        // Makes the proxy filter and sort again, so the rows read next follow the new setting.
        m_Proxy.invalidate();
    }
    // Gives the first row in model order when the VIP is in several groups, and null when it has
    // none.
    std::shared_ptr<TVipRenderInfo> rowOf(quint32 Id) const
    {
        for (const auto& pRow : m_Model.rows()) {
            if (pRow->characterID() == Id)
                return pRow;
        }
        return nullptr;
    }

    std::shared_ptr<zarno::creatures::TVipStorage> m_pStorage = std::make_shared<zarno::creatures::TVipStorage>();
    // Members are destroyed in reverse order, so the proxy goes before the model it reads from.
    TVipWidgetDataModel m_Model;
    TVipWidgetDataModelSortFilterProxy m_Proxy;
};

} // namespace

TEST_F(VipListModelTest, AVipInThreeGroupsStandsInEachWithGroupsShownAndOnceWithout)
{
    // Group 7 is first in this list but is neither the lowest id nor the first by name, so the
    // single row left without groups shows that the list's own order decides.
    addVip(5, QStringLiteral("Mira Quell"), 0, EVipState::Online, { 7, 3, 4 });
    EXPECT_EQ(m_Model.rowCount(), 3);

    showGroups(true);
    EXPECT_EQ(shownRows(),
        QStringList({ QStringLiteral("Mira Quell/Alpha Guard"), QStringLiteral("Mira Quell/beta crew"),
            QStringLiteral("Mira Quell/Zephyr") }));
    showGroups(false);
    EXPECT_EQ(shownRows(), QStringList { QStringLiteral("Mira Quell/Zephyr") }) << "the row of its first group";
}

TEST_F(VipListModelTest, UngroupedVipsAndUnknownGroupsSortAfterEveryNamedGroup)
{
    // With no translator installed qtTrId returns the identifier itself. That begins with "v" and
    // would come before Zephyr by name, so its place at the end is a rule of its own.
    const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    addVip(1, QStringLiteral("Abel Thorn"), 0, EVipState::Online);
    // No group 9 was set up, so this VIP falls under the ungrouped title.
    addVip(2, QStringLiteral("Bram Oake"), 0, EVipState::Online, { 9 });
    addVip(3, QStringLiteral("Cora Lind"), 0, EVipState::Online, { 7 });
    addVip(4, QStringLiteral("Dara Fenn"), 0, EVipState::Online, { 3 });
    m_Proxy.selectSortCriterion(EVipSortCriterion::ByName);
    showGroups(true);

    EXPECT_EQ(shownRows(),
        QStringList({ QStringLiteral("Dara Fenn/beta crew"), QStringLiteral("Cora Lind/Zephyr"),
            QStringLiteral("Abel Thorn/") + Ungrouped, QStringLiteral("Bram Oake/") + Ungrouped }));
}

TEST_F(VipListModelTest, HidingOfflineVipsDropsStatesZeroAndFiveOnly)
{
    // Ids start at 1 while states start at 0, so state 0 belongs to VIP 1. The names carry the
    // state number to make the result readable.
    for (quint32 State = 0; State <= 5; ++State)
        addVip(State + 1, QStringLiteral("State %1").arg(State), 0, EVipState(State));
    m_Proxy.setHideOfflineVips(true);
    m_Proxy.invalidate();

    EXPECT_EQ(shownNames(),
        QStringList({ QStringLiteral("State 1"), QStringLiteral("State 2"), QStringLiteral("State 3"),
            QStringLiteral("State 4") }));
}

TEST_F(VipListModelTest, TheLatestSortChoiceLeadsAndEarlierOnesBreakTies)
{
    // The two called alice differ in icon, and each icon is shared by two VIPs, so a tie arises
    // under either criterion. With icon leading and name second, icon 1 gives alice (4), Cyra (3)
    // and icon 2 gives alice (2), Bob (1).
    addVip(1, QStringLiteral("Bob"), 2, EVipState::Offline);
    addVip(2, QStringLiteral("alice"), 2, EVipState::Online);
    addVip(3, QStringLiteral("Cyra"), 1, EVipState::Pending);
    addVip(4, QStringLiteral("alice"), 1, EVipState::Online);
    const struct
    {
        const char* name;
        std::vector<EVipSortCriterion> choices;
        std::vector<quint32> expectedIds;
    } Rows[] = {
        { "nothing chosen keeps the storage's order", {}, { 1, 2, 3, 4 } },
        { "by name ignores case: alice before Bob", { EVipSortCriterion::ByName }, { 2, 4, 1, 3 } },
        { "icon, then name: by name with the icon breaking the tie",
            { EVipSortCriterion::ByIcon, EVipSortCriterion::ByName }, { 4, 2, 1, 3 } },
        { "icon again leads, the name breaks its ties",
            { EVipSortCriterion::ByIcon, EVipSortCriterion::ByName, EVipSortCriterion::ByIcon }, { 4, 3, 2, 1 } },
        { "status ranks online before offline and pending", { EVipSortCriterion::ByName, EVipSortCriterion::ByStatus },
            { 2, 4, 1, 3 } },
    };
    for (const auto& Row : Rows) {
        // Clears the choices of the previous table row, which would otherwise go on breaking ties
        // in this one.
        m_Proxy.setVipSortOrder({});
        for (const EVipSortCriterion Choice : Row.choices)
            m_Proxy.selectSortCriterion(Choice);
        std::vector<quint32> Ids;
        // A shown position is no index into the model's rows, so it is mapped back to the source
        // first.
        for (int Shown = 0; Shown < m_Proxy.rowCount(); ++Shown)
            Ids.push_back(m_Model.rows()[size_t(m_Proxy.mapToSource(m_Proxy.index(Shown, 0)).row())]->characterID());
        EXPECT_EQ(Ids, Row.expectedIds) << Row.name;
    }
    // Left over from the last table row, where name was chosen first and status second.
    EXPECT_EQ(m_Proxy.vipSortOrder(), (std::vector<EVipSortCriterion> { EVipSortCriterion::ByStatus, EVipSortCriterion::ByName }))
        << "each criterion once, the latest first";
}

TEST_F(VipListModelTest, ComingOnlineHighlightsTheRowsForOneSecond)
{
    const struct
    {
        const char* name;
        EVipState from;
        EVipState to;
        bool highlighted;
    } Rows[] = {
        { "offline to online", EVipState::Offline, EVipState::Online, true },
        { "logged out to logged in", EVipState::Logout, EVipState::InitialLogin, true },
        { "pending to online", EVipState::Pending, EVipState::Online, false },
        { "online to training", EVipState::Online, EVipState::ExerciseWeaponTraining, false },
    };
    for (const auto& Row : Rows) {
        // VIP 8 stays stored between passes. It is put back to its starting state before the
        // listener is connected, so that this update is not counted.
        addVip(8, QStringLiteral("Tamsin Reed"), 0, Row.from, { 3, 4 });
        std::vector<int> ChangedRows;
        const auto Connection = QObject::connect(&m_Model, &QAbstractItemModel::dataChanged,
            [&ChangedRows](const QModelIndex& First) { ChangedRows.push_back(First.row()); });
        m_pStorage->setVipState(8, Row.to);
        // ChangedRows lives for one pass while the model lives on, so the listener must go before
        // the vector does.
        QObject::disconnect(Connection);

        // Each row's change announces every row of its VIP.
        EXPECT_EQ(ChangedRows, (std::vector<int> { 0, 1, 0, 1 })) << Row.name << ": both rows, in place";
        for (const auto& pRow : m_Model.rows()) {
            EXPECT_EQ(pRow->state(), Row.to) << Row.name;
            EXPECT_EQ(pRow->highlighted(), Row.highlighted) << Row.name;
            EXPECT_EQ(m_Model.index(0).data(TVipWidgetDataModel::VipHighlightedRole).toBool(), Row.highlighted);
            EXPECT_EQ(pRow->highlightTimer().isActive(), Row.highlighted) << Row.name;
            EXPECT_EQ(pRow->highlightTimer().interval(), 1000);
        }
        if (Row.highlighted) {
            // The second is up.
            const auto pRow = rowOf(8);
            // Calls the timer's slot by name in place of waiting a second. The call fails if no
            // such slot can be invoked.
            ASSERT_TRUE(QMetaObject::invokeMethod(pRow.get(), "onHighlightedTimerTimeout"));
            EXPECT_FALSE(pRow->highlighted()) << Row.name;
            EXPECT_FALSE(m_Model.index(0).data(TVipWidgetDataModel::VipHighlightedRole).toBool()) << Row.name;
        }
    }
}

TEST_F(VipListModelTest, AVipGoingOfflineWithinItsSecondLosesTheHighlight)
{
    addVip(8, QStringLiteral("Tamsin Reed"), 0, EVipState::Offline);
    // No event loop runs between these changes, so the timer cannot time out and clear the
    // highlight by itself.
    m_pStorage->setVipState(8, EVipState::Online);
    m_pStorage->setVipState(8, EVipState::Logout);

    const auto pRow = rowOf(8);
    EXPECT_FALSE(pRow->highlighted()) << "a highlight whose timer stopped would never end";
    EXPECT_FALSE(pRow->highlightTimer().isActive());
}

TEST_F(VipListModelTest, RemovalTakesEveryRowOfTheVipAndUnknownIdsChangeNothing)
{
    addVip(1, QStringLiteral("Abel Thorn"), 0, EVipState::Online, { 3, 4 });
    addVip(2, QStringLiteral("Bram Oake"), 0, EVipState::Online, { 4 });
    int Removals = 0;
    // Abel Thorn has two rows and Bram Oake one. Two removals therefore mean that only Abel's rows
    // went, and that id 99 took nothing.
    QObject::connect(&m_Model, &QAbstractItemModel::rowsRemoved, [&Removals] { ++Removals; });

    m_pStorage->removeVip(1);
    m_Model.onVipRemoved(99);
    m_Model.onVipStateChanged(99, EVipState::Online);

    EXPECT_EQ(Removals, 2) << "one row at a time";
    ASSERT_EQ(m_Model.rowCount(), 1);
    EXPECT_EQ(m_Model.index(0).data(TVipWidgetDataModel::VipNameRole).toString(), QStringLiteral("Bram Oake"));
    // Row 5 does not exist, so the index is invalid and gives an empty variant.
    EXPECT_FALSE(m_Model.index(5).data(TVipWidgetDataModel::VipNameRole).isValid());

    // The storage still holds Bram Oake; detaching it is enough to empty the model.
    m_Model.setVipStorage(nullptr);
    EXPECT_EQ(m_Model.rowCount(), 0);
}
