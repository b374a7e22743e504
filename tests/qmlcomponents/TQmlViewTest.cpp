/*
 * Puts QML text into a window of its own and takes pictures of it, and showDocument has to succeed
 * before grabShownFrame can return pixels.
 */
#include "TQmlViewTest.h"

#include "support/NextFrame.h"

#include <QTest>

namespace qmlcomponentstest {

void TQmlViewTest::SetUpTestSuite()
{
    registerModuleOnce();
}

void TQmlViewTest::showDocument(const QString& FileName, const QString& Text, EWindowWait Wait)
{
    // A repeated call destroys the view shown before. The view borrows the engine of m_Documents,
    // which is declared first and so outlives it.
    m_pView = std::make_unique<QQuickView>(&m_Documents.m_Engine, nullptr);
    m_pView->setSource(m_Documents.writeDocument(FileName, Text));
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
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
    if (!testsupport::renderNextFrame(*m_pView)) {
        ADD_FAILURE() << "no frame was swapped";
    }
    QImage Frame = testsupport::grabShownWindow(*m_pView);
    EXPECT_FALSE(Frame.isNull()) << "nothing was drawn";
    return Frame;
}

} // namespace qmlcomponentstest
