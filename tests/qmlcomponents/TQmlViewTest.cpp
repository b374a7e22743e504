#include "TQmlViewTest.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace qmlcomponentstest {

void TQmlViewTest::SetUpTestSuite()
{
    registerModuleOnce();
}

void TQmlViewTest::showDocument(const QString& FileName, const QString& Text, EWindowWait Wait)
{
    m_pView = std::make_unique<QQuickView>(&m_Documents.m_Engine, nullptr);
    m_pView->setSource(m_Documents.writeDocument(FileName, Text));
    ASSERT_EQ(m_pView->status(), QQuickView::Ready);
    m_pView->setPosition(0, 0);
    m_pView->show();
    if (Wait == EWindowWait::Active) {
        m_pView->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pView.get()));
    } else {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pView.get()));
    }
}

QImage TQmlViewTest::grabShownFrame()
{
    if (!m_pView) {
        ADD_FAILURE() << "no document is shown";
        return {};
    }
    QSignalSpy Swapped(m_pView.get(), &QQuickWindow::frameSwapped);
    m_pView->update();
    if (!Swapped.wait(5000)) {
        ADD_FAILURE() << "no frame was swapped";
    }
    QImage Frame = m_pView->grabWindow();
    // The software scene graph grabs from its backing store, which the off-screen platform only shows through the
    // screen.
    if (Frame.isNull() && m_pView->screen() != nullptr) {
        Frame = m_pView->screen()->grabWindow(m_pView->winId()).toImage();
    }
    EXPECT_FALSE(Frame.isNull()) << "nothing was drawn";
    return Frame;
}

} // namespace qmlcomponentstest
