/*
 * Checks the minimap controller against the real QML panel: which item it exposes as the map view,
 * when it lets go of that item and when it announces a session change. The fixture loads the panel
 * document into a window that is not shown and hands the item to the controller. The tests then
 * read the controller's getters, destroy the item by either owner or swap the session.
 */
#include "TStatusTestSession.h"

#include "gamewindow/status/TMinimapController.h"
#include "input/keyboard/TMouseControlTable.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

using zarno::gamewindow::TMinimapController;

namespace {

class MinimapControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt accepts a scene graph backend only before the first window is built, so it is set
        // ahead of the fixture's window member.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        zarno::qmlcomponents::registerQmlTypes();
    }

    QQuickItem* attachPanelItem()
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        m_Controller.setPanelQuickItem(pItem);
        return pItem;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable
        = std::make_shared<zarno::input::TMouseControlTable>();
    // Declared last because it is built from the table; it is also destroyed first, while the
    // window and the engine still exist.
    TMinimapController m_Controller { m_pMouseControlTable };
};

TEST_F(MinimapControllerTest, PanelDocumentShowsTheMapViewAndKnowsItsController)
{
    QQuickItem* pItem = attachPanelItem();

    ASSERT_NE(m_Controller.minimapViewItem(), nullptr);
    // The map view sits exactly two levels below the panel root, so a wrapper added or removed in
    // the QML breaks this check.
    EXPECT_EQ(m_Controller.minimapViewItem()->parentItem()->parentItem(), pItem);
    EXPECT_EQ(pItem->property("panelController").value<QObject*>(), &m_Controller);
    EXPECT_GT(m_Controller.minimapViewItem()->width(), 0.0);
    EXPECT_EQ(m_Controller.minimapViewItem()->width(), m_Controller.minimapViewItem()->height());
    EXPECT_EQ(m_Controller.mouseControlTable(), m_pMouseControlTable);
}

TEST_F(MinimapControllerTest, MapViewIsForgottenWhenThePanelItemGoesEitherWay)
{
    // QPointer turns null on deletion, which shows that destroyPanelItem() deletes at once and not
    // in a later event loop turn.
    QPointer<QQuickItem> pItem = attachPanelItem();
    m_Controller.destroyPanelItem();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(m_Controller.minimapViewItem(), nullptr);
    EXPECT_EQ(m_Controller.identifier(), -1);

    // Someone else deletes the item, e.g. the sidebar that holds it.
    delete attachPanelItem();
    EXPECT_EQ(m_Controller.minimapViewItem(), nullptr);
    EXPECT_EQ(m_Controller.panelQuickItem(), nullptr);
    m_Controller.destroyPanelItem();
}

TEST_F(MinimapControllerTest, SessionChangesAreAnnouncedOnlyWhenTheSessionDiffers)
{
    QSignalSpy Changed(&m_Controller, &TMinimapController::gameSessionChanged);
    const auto pSession = std::make_shared<gamewindowtest::TStatusTestSession>();

    m_Controller.setGameSession(pSession);
    m_Controller.setGameSession(pSession);
    EXPECT_TRUE(m_Controller.hasGameSession());
    m_Controller.setGameSession(nullptr);

    // Of the three calls two change the session, from null to pSession and back to null; the
    // repeated one is silent.
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_FALSE(m_Controller.hasGameSession());
}

} // namespace
