/*
 * Tests the credit transfer and hireling dialogs from both ends: key presses and item properties
 * in the QML view, and direct calls and signals on the controllers. Confirming either dialog
 * closes it and emits one signal with the entered values, while cancelling, closing or an
 * incomplete name emits none. Both controllers share the fixture's window, so typed text goes to
 * whichever field has the focus.
 */
#include "TStoreDialogsFixture.h"

#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "support/WindowTyping.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::THirelingConfigurationDialogController;
using zarno::gamewindow::TTransferCreditsDialogController;

class TransferAndHirelingDialogsTest : public TStoreDialogsFixture
{
protected:
    // Types into the focused field of the shown dialog.
    void type(const QString& Text)
    {
        // Keys reach a field only once the window is active and an item has the focus, which the
        // platform may grant with a delay. The ASSERT leaves just this helper, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        m_Window.show();
        m_Window.requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Window.activeFocusItem() != nullptr; }));
        testsupport::typeIntoWindow(m_Window, Text);
    }

    TTransferCreditsDialogController m_Transfer { &m_Engine, placeholder() };
    THirelingConfigurationDialogController m_Hireling { &m_Engine, placeholder() };
};

TEST_F(TransferAndHirelingDialogsTest, CreditNumbersAreGroupedTheEnglishWay)
{
    // The rows cover a number too short for a separator, one and two separators, and a sign that
    // must not count as a digit.
    const struct
    {
        int value;
        const char* text;
    } Rows[] = { { 25, "25" }, { 1250, "1,250" }, { 1000000, "1,000,000" }, { -4500, "-4,500" } };
    for (const auto& Row : Rows) {
        EXPECT_EQ(m_Transfer.formatCreditNumber(Row.value), QString::fromLatin1(Row.text)) << Row.value;
    }
}

TEST_F(TransferAndHirelingDialogsTest, TheTransferViewOffersWholePacketsUpToTheTransferableCoins)
{
    // With 1070 coins in packets of 250, four whole packets fit, so the slider ends at 4 * 250 =
    // 1000 and the remaining 70 can't be chosen. The label still shows the full 1,070.
    m_Transfer.showDialog(1070, 250);
    QQuickItem* pView = m_Transfer.dialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/TransferCreditsDialog.qml");
    EXPECT_EQ(m_Transfer.maximumNameLength(), 29);
    QQuickItem* pSlider = findItem(pView, "amount");
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(pSlider->property("from").toDouble(), 250.0);
    EXPECT_EQ(pSlider->property("to").toDouble(), 1000.0) << "the largest whole packet below 1070";
    EXPECT_EQ(pSlider->property("stepSize").toDouble(), 250.0);
    EXPECT_EQ(pSlider->property("value").toDouble(), 250.0);
    EXPECT_EQ(findItem(pView, "transferableAmount")->property("text").toString(), "Transferable Zarno Coins: 1,070");
    EXPECT_EQ(findItem(pView, "recipient")->property("maximumLength").toInt(), 29);

    // Nothing to send without a name; Return does nothing then either.
    QSignalSpy Requested(&m_Transfer, &TTransferCreditsDialogController::transferRequested);
    EXPECT_FALSE(findItem(pView, "transferButton")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(type("\r"));
    EXPECT_EQ(Requested.count(), 0);

    // The slider is left alone, so the request carries its starting value of one packet, 250. The
    // final Return confirms in place of the button.
    ASSERT_NO_FATAL_FAILURE(type("Mira Quellstone\r"));
    ASSERT_EQ(Requested.count(), 1);
    EXPECT_EQ(Requested[0][0].toString(), "Mira Quellstone");
    EXPECT_EQ(Requested[0][1].value<qint64>(), 250);
    EXPECT_EQ(m_Transfer.dialogItem(), nullptr);
}

// A handler that opens the dialog again gets a fresh view, because the dialog closes before it asks.
TEST_F(TransferAndHirelingDialogsTest, ATransferRequestClosesTheDialogBeforeItIsAnnounced)
{
    m_Transfer.showDialog(500, 100);
    QQuickItem* pFirstView = m_Transfer.dialogItem();
    bool ClosedWhenAnnounced = false;
    // The connection is direct, so the lambda runs inside requestTransfer and sees the
    // controller's state at the very moment of the signal. It opens the second dialog before
    // requestTransfer returns.
    QObject::connect(&m_Transfer, &TTransferCreditsDialogController::transferRequested, &m_Transfer,
        [&](const QString&, qint64) {
            ClosedWhenAnnounced = m_Transfer.dialogItem() == nullptr && !m_Transfer.isDialogOnStack();
            m_Transfer.showDialog(900, 300);
        });
    m_Transfer.requestTransfer("Orrin Talvesk", 400);
    EXPECT_TRUE(ClosedWhenAnnounced);
    ASSERT_NE(m_Transfer.dialogItem(), nullptr);
    EXPECT_NE(m_Transfer.dialogItem(), pFirstView);
    // The values of the second opening must survive the end of the first request: 900 and 300, not
    // 500 and 100.
    EXPECT_EQ(m_Transfer.transferableCredits(), 900);
    EXPECT_EQ(m_Transfer.creditPacketSize(), 300);

    // Created after the first request, so it counts only what the cancel might emit.
    QSignalSpy Requested(&m_Transfer, &TTransferCreditsDialogController::transferRequested);
    m_Transfer.requestCancel();
    EXPECT_EQ(m_Transfer.dialogItem(), nullptr);
    EXPECT_EQ(Requested.count(), 0);
}

TEST_F(TransferAndHirelingDialogsTest, AHirelingNeedsANameOfTwoCharactersAtLeast)
{
    struct TDone
    {
        zarno::store::TOfferID offer;
        QString name;
        zarno::creatures::ECreatureSex sex;
    };
    std::vector<TDone> Done;
    QObject::connect(&m_Hireling, &THirelingConfigurationDialogController::hirelingConfigurationDone, &m_Hireling,
        [&](zarno::store::TOfferID Offer, const QString& Name, zarno::creatures::ECreatureSex Sex) {
            Done.push_back({ Offer, Name, Sex });
        });
    // Showing the open dialog again replaces the offer it stands for, so the later confirmation
    // must report 77 and not 41.
    m_Hireling.showDialog(41);
    m_Hireling.showDialog(77);
    EXPECT_EQ(m_Hireling.offerId(), 77u) << "the second opening names the offer";
    QQuickItem* pView = m_Hireling.dialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/HirelingConfigurationDialog.qml");
    EXPECT_TRUE(findItem(pView, "male")->property("checked").toBool()) << "male is preselected";
    EXPECT_EQ(findItem(pView, "hirelingName")->property("maximumLength").toInt(), 29);

    // One character: neither the button nor Return confirms.
    ASSERT_NO_FATAL_FAILURE(type("B\r"));
    EXPECT_FALSE(findItem(pView, "buyButton")->isEnabled());
    EXPECT_TRUE(Done.empty());

    // An empty name from anywhere leaves the dialog open and tells nobody.
    m_Hireling.requestHireling(QString(), 1);
    EXPECT_TRUE(Done.empty());
    EXPECT_NE(m_Hireling.dialogItem(), nullptr);

    // Setting the property instead of clicking leaves the keyboard focus in the name field for the
    // typing that follows.
    findItem(pView, "female")->setProperty("checked", true);
    // The field still holds the "B" typed before, so these letters complete it to "Bramble". That
    // also shows that neither refused attempt cleared the entry.
    ASSERT_NO_FATAL_FAILURE(type("ramble\r"));
    ASSERT_EQ(Done.size(), 1u);
    EXPECT_EQ(Done[0].offer, 77u);
    EXPECT_EQ(Done[0].name, "Bramble");
    EXPECT_EQ(Done[0].sex, zarno::creatures::CREATURE_SEX_FEMALE);
    EXPECT_EQ(m_Hireling.dialogItem(), nullptr);

    // The dialog is opened once more to show that a plain close emits dialogClosed but adds no
    // second entry to Done.
    m_Hireling.showDialog(77);
    QSignalSpy Closed(&m_Hireling, &THirelingConfigurationDialogController::dialogClosed);
    m_Hireling.requestClose();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Done.size(), 1u);
}

} // namespace
