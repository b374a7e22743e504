/*
 * Tests the list of passive abilities in two layers: a model that reads a small fixed table and a
 * proxy that sorts it by name and adds whether the current vocation can use an ability. Rows are
 * read through the proxy as a view would read them, and the vocation comes from the connected
 * session's player data or is 0 without a session. Two model testers watch both layers during each
 * test.
 */
#include "TPassiveAbilityTestStorage.h"
#include "TWidgetTestSession.h"

#include "gamewindow/status/TPassiveAbilityListDataModel.h"
#include "gamewindow/status/TPassiveAbilityListDataModelSortFilterProxy.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TPlayerData.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <map>

using zarno::game::TPassiveAbilityInfo;
using zarno::gamewindow::TPassiveAbilityListDataModel;
using zarno::gamewindow::TPassiveAbilityListDataModelSortFilterProxy;

namespace {

using gamewindowtest::TPassiveAbilityTestStorage;

// The members build on each other in their order: the model keeps the address of m_Storage, the
// proxy takes the model, and the testers, destroyed first, observe both.
class PassiveAbilityListTest : public ::testing::Test
{
protected:
    // Without the call to sort the proxy would pass the rows on in the model's order. The dynamic
    // setting keeps them sorted when the source changes.
    void SetUp() override
    {
        m_Proxy.setDynamicSortFilter(true);
        m_Proxy.sort(0);
    }

    QStringList namesInProxyOrder() const
    {
        QStringList Names;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            Names.append(m_Proxy.index(Row, 0).data(TPassiveAbilityListDataModel::NameRole).toString());
        }
        return Names;
    }

    TPassiveAbilityTestStorage m_Storage;
    std::shared_ptr<TPassiveAbilityListDataModel> m_pModel = std::make_shared<TPassiveAbilityListDataModel>(&m_Storage);
    TPassiveAbilityListDataModelSortFilterProxy m_Proxy { m_pModel };
    // In fatal mode a breach of the item model's rules, such as a wrong parent or row count, ends
    // the run at the moment it happens.
    QAbstractItemModelTester m_ModelTester { m_pModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester m_ProxyTester { &m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

} // namespace

TEST_F(PassiveAbilityListTest, TheModelListsTheTableInIdentifierOrderWithItsRoles)
{
    // The table has three rows, and the one with identifier 5 stands in the middle.
    ASSERT_EQ(m_pModel->rowCount(), 3);
    const QModelIndex Second = m_pModel->index(1, 0);
    EXPECT_EQ(Second.data(TPassiveAbilityListDataModel::EnumIdRole), QVariant(5u));
    EXPECT_EQ(Second.data(TPassiveAbilityListDataModel::NameRole).toString(), "agility");
    EXPECT_EQ(Second.data(TPassiveAbilityListDataModel::IconIndexRole), QVariant(12));
    EXPECT_EQ(
        Second.data(TPassiveAbilityListDataModel::IconUrlRole).toString(), "image://passiveability-icons-32x32/12");
    // Usability is the proxy's addition, so the model itself has to leave this role unanswered.
    EXPECT_FALSE(Second.data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole).isValid());
    EXPECT_FALSE(Second.data(Qt::DisplayRole).isValid());
    // Row 3 is one past the last, so index() gives an invalid index and its data an invalid value.
    EXPECT_FALSE(m_pModel->index(3, 0).data(TPassiveAbilityListDataModel::NameRole).isValid());
}

TEST_F(PassiveAbilityListTest, NamesSortIgnoringCase)
{
    // A comparison by character code would put "agility" last, since capital letters come before
    // small ones.
    EXPECT_EQ(namesInProxyOrder(), (QStringList { "agility", "Bravery", "Calm" }));
}

TEST_F(PassiveAbilityListTest, UsabilityFollowsTheSessionsVocationAndIsNoneWithoutASession)
{
    // Without a session the vocation is 0, which only "agility" lists.
    m_Proxy.connectToGameSession(nullptr);
    // The row numbers in this test are those of the sorted proxy: 0 is "agility", 1 is "Bravery"
    // and 2 is "Calm".
    EXPECT_EQ(m_Proxy.index(0, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole), QVariant(true));
    EXPECT_EQ(m_Proxy.index(1, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole), QVariant(false));

    auto pSession = std::make_shared<gamewindowtest::TWidgetTestSession>();
    // Set before the session is connected, so the proxy has to read the vocation while connecting,
    // without any signal.
    pSession->pPlayerData->setVocation(2);
    m_Proxy.connectToGameSession(pSession);
    EXPECT_EQ(m_Proxy.currentVocation(), 2);
    EXPECT_EQ(m_Proxy.index(0, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole), QVariant(false));
    EXPECT_EQ(m_Proxy.index(1, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole), QVariant(true));

    pSession->pPlayerData->setVocation(4);
    // Emitted by hand, so the proxy hears of the new vocation without the test having to wait for
    // the event loop.
    Q_EMIT pSession->pPlayerData->playerDataChanged();
    EXPECT_EQ(m_Proxy.index(2, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole), QVariant(true));
}

TEST_F(PassiveAbilityListTest, DataByRoleNameIsTextAndEmptyForRolesTheSourceDoesNotAnswer)
{
    EXPECT_EQ(
        m_Proxy.getDataWithRoleName(0, "iconUrl"), QVariant(QStringLiteral("image://passiveability-icons-32x32/12")));
    // The identifier is the number 5 in the model and arrives here as the text "5".
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "enumId"), QVariant(QStringLiteral("5")));
    // The proxy answers this role through data(), but the lookup by name asks the source model,
    // which does not know it, and so gives an empty text.
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "usableByCurrentVocation"), QVariant(QString()));
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "noSuchRole"), QVariant(QString()));
    // With three rows the valid range is 0 to 2; -1 and 3 are the nearest rows outside it.
    EXPECT_EQ(m_Proxy.getDataWithRoleName(-1, "name"), QVariant(QString()));
    EXPECT_EQ(m_Proxy.getDataWithRoleName(3, "name"), QVariant(QString()));
}
