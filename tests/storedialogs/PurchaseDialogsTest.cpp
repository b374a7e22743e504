/*
 * Runs the purchase success and confirmation dialogs with their real QML documents and checks
 * texts, animations, key handling and the reported answer. A test calls a controller's show
 * method, finds the parts of dialogItem() by name, and presses keys in the fixture's window.
 * dialogItem() is null once a dialog has closed, which is how the tests tell an immediate close
 * from one that waits for an animation. Showing a dialog again while it is open replaces its
 * content.
 */
#include "TStoreDialogsFixture.h"

#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreOffer.h"

#include <QQmlContext>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::TStorePurchaseConfirmationDialogController;
using zarno::gamewindow::TStorePurchaseSuccessDialogController;

// A lantern in three amounts; its picture is an outfit for both sexes.
zarno::store::TStoreOffer confirmationOffer()
{
    zarno::store::TStoreOffer Offer;
    Offer.name = "Ferryman's Lantern";
    // Gives offer ids 41, 45 and 50 at prices 100, 500 and 1000. The tests choose an amount by its
    // id: 45 is five lanterns for 500.
    for (const quint32 Amount : { 1, 5, 10 }) {
        zarno::store::TStoreOfferQuantityConfiguration Quantity;
        Quantity.offerId = 40 + Amount;
        Quantity.quantity = Amount;
        Quantity.price = 100 * Amount;
        Quantity.basePrice = 100 * Amount;
        Offer.quantities.push_back(Quantity);
    }
    Offer.visualisation.kind = 4;
    Offer.visualisation.maleAppearanceTypeId = 128;
    Offer.visualisation.femaleAppearanceTypeId = 136;
    return Offer;
}

class PurchaseDialogsTest : public TStoreDialogsFixture
{
protected:
    // The ASSERT macro leaves only this function, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void pressKey(Qt::Key Key)
    {
        m_Window.show();
        m_Window.requestActivate();
        // Activation arrives through the event loop. A key sent before an item has the focus would
        // reach no item, and the test would blame the dialog.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Window.activeFocusItem() != nullptr; }));
        QTest::keyClick(&m_Window, Key);
    }

    TStorePurchaseSuccessDialogController m_Success { &m_Engine, placeholder() };
    TStorePurchaseConfirmationDialogController m_Confirmation { std::make_shared<zarno::store::TDynamicallyLoadedImageManager>(
                                                                    nullptr, nullptr, nullptr),
        &m_Engine, placeholder(), nullptr };
};

TEST_F(PurchaseDialogsTest, TheSuccessTextIsPlainAndANewSuccessReplacesIt)
{
    m_Success.showDialog("Bought the <b>Ferryman's Lantern</b>.");
    QQuickItem* pView = m_Success.dialogItem();
    ASSERT_NE(pView, nullptr);
    // The base URL of the item's context tells which QML document created it.
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/StorePurchaseSuccessDialog.qml");
    QQuickItem* pText = findItem(pView, "message");
    ASSERT_NE(pText, nullptr);
    // The text property returns the raw string in any format, so this check is what shows that the
    // tags are displayed as written and not applied as markup.
    EXPECT_EQ(pText->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(pText->property("text").toString(), "Bought the <b>Ferryman's Lantern</b>.");
    // Only the start is compared, because the frame number after the slash moves on while the
    // animation plays.
    EXPECT_TRUE(findItem(pView, "buttonAnimation")->property("source").toString().startsWith(
        "image://purchasecomplete-idle-animation/"));

    m_Success.showDialog("Bought a second lantern.");
    // The item is the same one, so the open dialog was updated and not rebuilt; pText from above
    // is still valid for the next check.
    EXPECT_EQ(m_Success.dialogItem(), pView);
    EXPECT_EQ(pText->property("text").toString(), "Bought a second lantern.");

    QSignalSpy Closed(&m_Success, &TStorePurchaseSuccessDialogController::dialogClosed);
    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_Escape));
    // The count is read without waiting for a timer, so a close delayed by an animation would
    // fail.
    EXPECT_EQ(Closed.count(), 1) << "Escape closes at once";
}

TEST_F(PurchaseDialogsTest, ReturnPlaysThePressedAnimationAndThenCloses)
{
    m_Success.showDialog("Done.");
    QQuickItem* pAnimation = findItem(m_Success.dialogItem(), "buttonAnimation");
    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_Return));
    EXPECT_TRUE(pAnimation->property("source").toString().startsWith("image://purchasecomplete-pressed-animation/"));
    // Closing right on the key press would pass the wait below too; this check tells the two
    // apart.
    EXPECT_NE(m_Success.dialogItem(), nullptr) << "the animation plays first";
    // The wait ends as soon as the dialog is gone; 10 seconds is just the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_Success.dialogItem() == nullptr; }, 10000));
}

// A success that arrives while the one before plays its confirmation starts the dialog afresh: idle, its text to be
// read, and the earlier animation no longer closes it.
TEST_F(PurchaseDialogsTest, ANewSuccessDuringTheConfirmationStartsTheDialogAfresh)
{
    m_Success.showDialog("Bought a lantern.");
    QQuickItem* pView = m_Success.dialogItem();
    QQuickItem* pAnimation = findItem(pView, "buttonAnimation");
    // A QML timer is no visual item, so it is looked up by object name among all child objects.
    QObject* pPressedTimer = pView->findChild<QObject*>("pressedTimer");
    ASSERT_NE(pPressedTimer, nullptr);
    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_Return));
    // Without a running timer here, finding it stopped after the second success would prove
    // nothing.
    ASSERT_TRUE(pPressedTimer->property("running").toBool());

    m_Success.showDialog("Bought a second lantern.");
    EXPECT_EQ(m_Success.dialogItem(), pView);
    EXPECT_EQ(findItem(pView, "message")->property("text").toString(), "Bought a second lantern.");
    EXPECT_FALSE(pPressedTimer->property("running").toBool()) << "the first confirmation would close the dialog";
    // The exact frame can be compared here, unlike after a key press: no events are processed
    // since showDialog(), so the idle animation still stands at its first frame.
    EXPECT_EQ(pAnimation->property("source").toString(), "image://purchasecomplete-idle-animation/0");

    // The second text has a confirmation of its own, from its first frames, whose first lasts no time.
    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_Return));
    EXPECT_TRUE(pAnimation->property("source").toString().startsWith("image://purchasecomplete-pressed-animation/"));
    // Frame 1 is accepted beside 0, as the timer may already have fired once while the key was
    // delivered.
    EXPECT_LE(pView->property("pressedFrame").toInt(), 1);
    EXPECT_TRUE(pPressedTimer->property("running").toBool());
}

// Every frame of both animations fills the square confirm button: none is a strip lower than the button.
TEST_F(PurchaseDialogsTest, EveryFrameOfTheConfirmButtonIsSquareOfTheButtonsSize)
{
    m_Success.showDialog("Done.");
    const QQuickItem* pButton = findItem(m_Success.dialogItem(), "confirmButton");
    ASSERT_NE(pButton, nullptr);
    ASSERT_EQ(pButton->width(), pButton->height()) << "the button is square";
    // The numbers are frame counts: frames 0 to 5 are requested from the idle provider and 0 to 12
    // from the pressed one.
    const std::pair<const char*, int> Animations[] = { { "purchasecomplete-idle-animation", 6 },
        { "purchasecomplete-pressed-animation", 13 } };
    for (const auto& [pName, Frames] : Animations) {
        auto* pProvider = dynamic_cast<QQuickImageProvider*>(m_Engine.imageProvider(QLatin1String(pName)));
        ASSERT_NE(pProvider, nullptr) << pName;
        for (int Frame = 0; Frame < Frames; ++Frame) {
            QSize Size;
            // The provider is asked directly and with an invalid size, which requests no scaling.
            // The picture is measured as the provider makes it, before a QML image could stretch
            // it to the button.
            const QImage Picture = pProvider->requestImage(QString::number(Frame), &Size, QSize());
            EXPECT_EQ(Picture.size(), pButton->size().toSize()) << pName << " frame " << Frame;
        }
    }
}

// The box is hidden for purchases whose data the player just gave: its "do not ask again" cannot be ticked, so the
// answer always asks again.
TEST_F(PurchaseDialogsTest, AConfirmationWithoutTheBoxStillReportsAskingAgain)
{
    std::vector<std::pair<zarno::store::TOfferID, bool>> Confirmed;
    QObject::connect(&m_Confirmation, &TStorePurchaseConfirmationDialogController::confirmPurchase, &m_Confirmation,
        [&](zarno::store::TOfferID Offer, bool Ask) {
            // The lambda runs inside the emit, so a null item here means the controller closed the
            // dialog before it sent the signal.
            EXPECT_EQ(m_Confirmation.dialogItem(), nullptr) << "closed before the order";
            Confirmed.emplace_back(Offer, Ask);
        });
    m_Confirmation.showDialog(45, confirmationOffer(), nullptr, false, false);
    QQuickItem* pView = m_Confirmation.dialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/StorePurchaseConfirmationDialog.qml");
    EXPECT_FALSE(findItem(pView, "doNotAskAgain")->isVisible());
    // The two arg() calls fill the lowest numbered marker first: the amount 5 belonging to id 45,
    // then the name.
    EXPECT_EQ(findItem(pView, "offerName")->property("text").toString(), qtTrId("store_offer_name_with_quantity")
                                                                             .arg(5)
                                                                             .arg("Ferryman's Lantern"));
    EXPECT_EQ(findItem(pView, "price")->property("text").toString(), "500");
    ASSERT_NO_FATAL_FAILURE(pressKey(Qt::Key_Return));
    // Fatal on purpose: the next line reads element 0, which must exist.
    ASSERT_EQ(Confirmed.size(), 1u);
    EXPECT_EQ(Confirmed[0], std::make_pair(zarno::store::TOfferID(45), true));

    // A cancel orders nothing.
    m_Confirmation.showDialog(45, confirmationOffer(), nullptr, false, true);
    m_Confirmation.closeRequested();
    // The one entry is still that of the first confirmation; an order on cancel would make it two.
    EXPECT_EQ(Confirmed.size(), 1u);
    EXPECT_EQ(m_Confirmation.dialogItem(), nullptr);
}

TEST_F(PurchaseDialogsTest, EachConfirmationReplacesItsOfferAndAHirelingShowsTheChosenSex)
{
    m_Confirmation.showDialog(41, confirmationOffer(), nullptr, true, true);
    // A QPointer turns null when its object is destroyed, so the test can ask about the old offer
    // without touching freed memory.
    QPointer<QObject> pFirst = m_Confirmation.offerToPurchase();
    m_Confirmation.showDialog(41, confirmationOffer(), nullptr, true, true);
    // deleteLater() acts only when its event is delivered, and no event loop runs at this point.
    // This call delivers the pending deletions for all objects; the second offer has to survive
    // it, as checked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull()) << "the first offer object is gone";
    ASSERT_NE(m_Confirmation.offerToPurchase(), nullptr);

    using zarno::store::TQmlStoreVisualisation;
    // The last row passes 0 cast to the enum and expects the female figure, so of these three
    // values only CREATURE_SEX_MALE shows the male one.
    const struct
    {
        zarno::creatures::ECreatureSex sex;
        TQmlStoreVisualisation::EQmlGender shown;
    } Rows[] = { { zarno::creatures::CREATURE_SEX_MALE, TQmlStoreVisualisation::MALE },
        { zarno::creatures::CREATURE_SEX_FEMALE, TQmlStoreVisualisation::FEMALE },
        { static_cast<zarno::creatures::ECreatureSex>(0), TQmlStoreVisualisation::FEMALE } };
    for (const auto& Row : Rows) {
        // The dialog is not closed between rows, so each round also replaces the offer of the
        // round before; the offer and its picture are therefore fetched anew each time.
        m_Confirmation.showHirelingPurchaseDialog(41, confirmationOffer(), Row.sex, nullptr, false, false);
        const auto* pOffer = qobject_cast<zarno::store::TQmlStoreOffer*>(m_Confirmation.offerToPurchase());
        ASSERT_NE(pOffer, nullptr);
        const auto* pPicture = qobject_cast<TQmlStoreVisualisation*>(const_cast<zarno::store::TQmlStoreOffer*>(pOffer)->visualisation());
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->genderToShow(), Row.shown) << static_cast<int>(Row.sex);
        EXPECT_NE(m_Confirmation.dialogItem(), nullptr);
    }
}

} // namespace
