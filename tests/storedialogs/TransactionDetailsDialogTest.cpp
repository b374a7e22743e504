#include "TStoreDialogsFixture.h"

#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

#include <QQmlContext>
#include <QSignalSpy>

namespace {

using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::TMarketCoinTransactionDetailsDialogController;

class TransactionDetailsDialogTest : public TStoreDialogsFixture
{
protected:
    TMarketCoinTransactionDetailsDialogController m_Details { &m_Engine, placeholder() };
};

TEST_F(TransactionDetailsDialogTest, TheDialogWaitsForTheDetailsAndAShowOfAnOpenDialogKeepsIt)
{
    m_Details.showDialog();
    QQuickItem* pView = m_Details.dialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/MarketCoinTransactionDetails.qml");
    EXPECT_TRUE(m_Details.isDialogOnStack());
    EXPECT_NE(findItem(pView, "waitingLayout"), nullptr);
    EXPECT_EQ(findItem(pView, "singleLayout"), nullptr);
    EXPECT_EQ(findItem(pView, "multiLayout"), nullptr);
    m_Details.showDialog();
    EXPECT_EQ(m_Details.dialogItem(), pView);

    QSignalSpy Closed(&m_Details, &TMarketCoinTransactionDetailsDialogController::dialogClosed);
    QSignalSpy Loaded(&m_Details, &TMarketCoinTransactionDetailsDialogController::transactionLoadedChanged);
    m_Details.requestClose();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Loaded.count(), 0);
    EXPECT_EQ(m_Details.dialogItem(), nullptr);
    EXPECT_FALSE(m_Details.isDialogOnStack());
    EXPECT_FALSE(m_Details.transactionLoaded());
    EXPECT_TRUE(m_Details.multiTransactionChildTransactionList().isEmpty());
}

} // namespace
