#include "TStoreDialogsFixture.h"

#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

namespace {

using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::TStorePurchaseSuccessDialogController;

class PurchaseDialogsTest : public TStoreDialogsFixture
{
protected:
    void pressKey(Qt::Key Key)
    {
        m_Window.show();
        m_Window.requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Window.activeFocusItem() != nullptr; }));
        QTest::keyClick(&m_Window, Key);
    }

    TStorePurchaseSuccessDialogController m_Success { &m_Engine, placeholder() };
};

TEST_F(PurchaseDialogsTest, TheSuccessTextIsPlainAndANewSuccessReplacesIt)
{
    m_Success.showDialog("Bought the <b>Ferryman's Lantern</b>.");
    QQuickItem* pView = m_Success.dialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(qmlContext(pView)->baseUrl().toString(), "qrc:/qml/StorePurchaseSuccessDialog.qml");
    QQuickItem* pText = findItem(pView, "message");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(pText->property("text").toString(), "Bought the <b>Ferryman's Lantern</b>.");
    EXPECT_TRUE(findItem(pView, "buttonAnimation")->property("source").toString().startsWith(
        "image://purchasecomplete-idle-animation/"));

    m_Success.showDialog("Bought a second lantern.");
    EXPECT_EQ(m_Success.dialogItem(), pView);
    EXPECT_EQ(pText->property("text").toString(), "Bought a second lantern.");

    QSignalSpy Closed(&m_Success, &TStorePurchaseSuccessDialogController::dialogClosed);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(Closed.count(), 1) << "Escape closes at once";
}

TEST_F(PurchaseDialogsTest, ReturnPlaysThePressedAnimationAndThenCloses)
{
    m_Success.showDialog("Done.");
    QQuickItem* pAnimation = findItem(m_Success.dialogItem(), "buttonAnimation");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(pAnimation->property("source").toString().startsWith("image://purchasecomplete-pressed-animation/"));
    EXPECT_NE(m_Success.dialogItem(), nullptr) << "the animation plays first";
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_Success.dialogItem() == nullptr; }, 10000));
}

} // namespace
