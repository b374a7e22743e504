/*
 * Drives the transaction details dialog through its controller and checks the layout the QML view
 * builds for each state. Without details the view holds only its waiting layout; setting details
 * on the open dialog brings up the layout for a single transaction. The tests look items up by
 * object name in the view the controller returns, so the dialog must be shown first.
 */
#include "TStoreDialogsFixture.h"

#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "store/TStoreTransactionDetails.h"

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
    // The same item pointer after a second show proves that the view was kept and not rebuilt.
    m_Details.showDialog();
    EXPECT_EQ(m_Details.dialogItem(), pView);

    QSignalSpy Closed(&m_Details, &TMarketCoinTransactionDetailsDialogController::dialogClosed);
    // No details ever arrived, so closing has no loaded state to take back and this spy must stay
    // at zero.
    QSignalSpy Loaded(&m_Details, &TMarketCoinTransactionDetailsDialogController::transactionLoadedChanged);
    m_Details.requestClose();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Loaded.count(), 0);
    EXPECT_EQ(m_Details.dialogItem(), nullptr);
    EXPECT_FALSE(m_Details.isDialogOnStack());
    EXPECT_FALSE(m_Details.transactionLoaded());
    EXPECT_TRUE(m_Details.multiTransactionChildTransactionList().isEmpty());
}

// A single transaction names its amounts in their long form: their labels are as wide as their words and pick no
// shorter one.
TEST_F(TransactionDetailsDialogTest, ASingleTransactionNamesItsAmountsInTheirLongForm)
{
    m_Details.showDialog();
    zarno::store::TStoreTransactionDetails Details;
    Details.transactionId = 7;
    Details.single.coinBalanceChange = 25000;
    Details.single.pricePerPiece = 1500;
    Details.single.goldBalanceChange = -37500000;
    m_Details.setTransactionDetails(Details);
    QQuickItem* pSingle = findItem(m_Details.dialogItem(), "singleLayout");
    ASSERT_NE(pSingle, nullptr);
    QStringList Texts;
    for (const QQuickItem* pItem : pSingle->findChildren<QQuickItem*>()) {
        // The class behind a QML Text is private to Qt, so it is recognised by its class name and
        // read through its text property.
        if (pItem->inherits("QQuickText")) {
            Texts << pItem->property("text").toString();
        }
    }
    EXPECT_TRUE(Texts.contains(QStringLiteral("25,000")) && Texts.contains(QStringLiteral("1,500")))
        << Texts.join(QLatin1Char('|')).toStdString();
    for (const QString& Text : Texts) {
        // Qt separates the length variants of one translated text with U+009C, so a label still
        // holding that character would carry several forms to pick from.
        EXPECT_FALSE(Text.contains(QChar(0x9C))) << Text.toStdString();
    }
}

} // namespace
