#pragma once

#include "QmlDocumentFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickView>

#include <memory>

namespace qmlcomponentstest {

// A test that shows one small document of its own in a window drawn by the software scene graph.
class TQmlViewTest : public ::testing::Test
{
protected:
    enum class EWindowWait { Exposed, Active };

    static void SetUpTestSuite();

    // Writes the document, shows it at the screen's top left corner and waits until the window is exposed or, for
    // tests of keyboard and focus, active. Fails the test when the document does not load.
    void showDocument(const QString& FileName, const QString& Text, EWindowWait Wait = EWindowWait::Exposed);
    // The shown window's pixels after a fresh frame; null (and a test failure) when none was drawn.
    QImage grabShownFrame();

    TQmlDocumentFixture m_Documents;
    std::unique_ptr<QQuickView> m_pView;
};

} // namespace qmlcomponentstest
