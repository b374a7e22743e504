/*
 * Follows minimap markers from the storage through the overlay controller to their QML items,
 * without showing the window. A marker written to the storage gets a controller and an item whose
 * symbol, text, position and blinking the tests read back through properties and signals. Items
 * are created asynchronously, so mark() stores, finishes the incubation and then refreshes, in
 * that order. Later edits and deletions are expected to arrive from the storage alone, with no
 * further refresh. The last test replaces the marker's component with one that cannot load and
 * expects a panel that works without an overlay.
 */
#include "gamewindow/status/TMinimapController.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerController.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "gamewindow/status/TMinimapMarkerOverlayController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using zarno::minimap::TMinimapMarker;
using zarno::minimap::TMinimapMarkerQmlRenderInfo;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Finishes the asynchronous marker items when the test asks.
class TMarkerIncubation : public QQmlIncubationController
{
public:
    // Each round has a time limit and the rounds are capped at 100, so the call returns even if an
    // item stays unfinished.
    void incubateAll()
    {
        for (int Round = 0; Round < 100 && incubatingObjectCount() > 0; ++Round) {
            incubateFor(1000);
        }
    }
};

// Sends the marker component to a document that does not load.
class TBrokenMarkerDocument : public QQmlAbstractUrlInterceptor
{
public:
    // Only the exact address of the marker component is replaced. The panel and its other
    // documents keep their own addresses, so the panel itself still loads.
    QUrl intercept(const QUrl& Url, DataType) override
    {
        return Url == QUrl(QStringLiteral("qrc:/qmlcomponents/MinimapMarker.qml")) ? broken : Url;
    }
    QUrl broken;
};

// Holds the panel's parts but leaves building the panel to the tests, because one of them has to
// change how the engine resolves documents before anything is loaded.
class MinimapMarkerOverlayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // Has to precede the creation of marker items, or m_Incubation would have nothing to finish
    // when mark() calls it.
    void SetUp() override { m_Engine.setIncubationController(&m_Incubation); }

    // The panel over (1000, 2000, 7) with both storages.
    void showPanel()
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        m_Controller.setPanelQuickItem(pItem);
        // The centre is set before the storages arrive, so the first look at the markers already
        // uses the view that the tests compute with.
        m_Controller.visibleArea()->setCenterCoordinate(TWorldMapCoordinate(1000, 2000, 7));
        m_Controller.setMinimapStorages(nullptr, m_pMarkers, nullptr);
    }

    // Stores a marker whose last change lies AgeMilliseconds in the past. The default of 60000 is
    // beyond the fifteen seconds of blinking, so tests that do not care about age get a marker at
    // rest.
    void mark(const TWorldMapCoordinate& Field, quint8 Symbol, const QString& Text, qint64 AgeMilliseconds = 60000)
    {
        m_pMarkers->setMarker(
            { Field, Symbol, Text, QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() - AgeMilliseconds) });
        // The refresh below places finished items, hence the incubation first.
        m_Incubation.incubateAll();
        m_Controller.onMinimapDataChanged();
    }

    // Returns null in two cases: the overlay has no controller for the field, for instance because
    // the field is out of view, or there is no overlay controller at all because the marker
    // component failed.
    std::shared_ptr<zarno::minimap::TMinimapMarkerController> markerAt(const TWorldMapCoordinate& Field) const
    {
        const auto& Overlay = m_Controller.markerOverlayController();
        if (!Overlay) {
            return nullptr;
        }
        const auto Found = Overlay->markerControllers().find(Field);
        return Found != Overlay->markerControllers().end() ? Found->second : nullptr;
    }
    // Looks the item up by its object name, so renaming it in the panel's document makes this
    // return null.
    QQuickItem* overlayItem() const
    {
        return m_Controller.panelQuickItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"));
    }

    // Declared before the engine and thus destroyed after it, so the engine never points at a
    // controller that is gone.
    TMarkerIncubation m_Incubation;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkers
        = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    zarno::gamewindow::TMinimapController m_Controller {
        std::make_shared<zarno::input::TMouseInputToGameActionMapper>()
    };
};

TEST_F(MinimapMarkerOverlayTest, AMarkerShowsItsSymbolAndTextOnItsField)
{
    showPanel();
    const TWorldMapCoordinate Field(1003, 2001, 7);
    // Symbol 0 and an empty text are the lowest values a marker can have; neither may be mistaken
    // for a missing marker.
    mark(Field, 0, QString());
    const auto pMarker = markerAt(Field);
    ASSERT_NE(pMarker, nullptr);
    QQuickItem* pItem = pMarker->item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->parentItem(), overlayItem());
    EXPECT_EQ(pItem->property("minimapMarkerInfoSymbol").toString(), QStringLiteral("image://minimap-markers/0"));
    EXPECT_EQ(pItem->property("minimapMarkerInfoTooltiptext").toString(), QString());
    const QPoint Point = m_Controller.visibleArea()->worldToScreenPosition(Field.x, Field.y);
    // The item is shifted by six pixels both ways so that its symbol is centred on the field's
    // point: a point of (90, 60) puts the item at (84, 54).
    EXPECT_EQ(pItem->position(), QPointF(Point.x() - 6, Point.y() - 6));
}

TEST_F(MinimapMarkerOverlayTest, ChangesReachTheSameItemAndOnlyTheirOwnSignals)
{
    showPanel();
    const TWorldMapCoordinate Field(1003, 2001, 7);
    mark(Field, 7, QStringLiteral("old well"));
    const auto pMarker = markerAt(Field);
    ASSERT_NE(pMarker, nullptr);
    // A QPointer turns null if the item is destroyed, so a replaced item would be noticed in the
    // checks below.
    QPointer<QQuickItem> pItem = pMarker->item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("minimapMarkerInfoSymbol").toString(), QStringLiteral("image://minimap-markers/7"));

    // The spies are attached after mark() has returned, so the signals of the marker's creation
    // are not counted.
    TMinimapMarkerQmlRenderInfo& Info = *pMarker->info();
    QSignalSpy Text(&Info, &TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy Symbol(&Info, &TMinimapMarkerQmlRenderInfo::symbolChanged);
    QSignalSpy Time(&Info, &TMinimapMarkerQmlRenderInfo::lastModifiedTimestampChanged);
    QSignalSpy Moved(pItem.data(), &QQuickItem::xChanged);

    // Two refreshes without a change: the same controller and item, no signal, no new position.
    m_Controller.onMinimapDataChanged();
    m_Controller.onMinimapDataChanged();
    EXPECT_EQ(m_Controller.markerOverlayController()->markerControllers().size(), 1U);
    EXPECT_EQ(markerAt(Field), pMarker);
    EXPECT_EQ(Text.count() + Symbol.count() + Time.count() + Moved.count(), 0);

    // A copy of the stored marker, timestamp included. The storage learns of the edit only through
    // setMarker, and as the time is unchanged its signal has to stay silent.
    auto Changed = *m_pMarkers->getMarker(Field);
    Changed.text = QStringLiteral("dry well");
    m_pMarkers->setMarker(Changed);
    EXPECT_EQ(Text.count(), 1);
    EXPECT_EQ(Symbol.count() + Time.count(), 0);
    EXPECT_EQ(pItem->property("minimapMarkerInfoTooltiptext").toString(), QStringLiteral("dry well"));

    // The spies keep counting across both edits: the text count of 1 below is still the one from
    // the first edit, which shows that a new symbol does not announce the text again.
    Changed.symbolId = 12;
    m_pMarkers->setMarker(Changed);
    EXPECT_EQ(Symbol.count(), 1);
    EXPECT_EQ(Text.count(), 1);
    EXPECT_EQ(pItem->property("minimapMarkerInfoSymbol").toString(), QStringLiteral("image://minimap-markers/12"));
    // Comparing the pointers shows that the edits reached the existing item and did not build a
    // new one.
    EXPECT_EQ(markerAt(Field)->item(), pItem.data());
}

TEST_F(MinimapMarkerOverlayTest, AFreshMarkerBlinksUntilFifteenSecondsAfterItsChange)
{
    showPanel();
    const TWorldMapCoordinate Fresh(1003, 2001, 7);
    const TWorldMapCoordinate Old(1010, 2010, 7);
    // One marker on each side of the fifteen-second limit: at an age of 5 seconds it has 10 left
    // to blink, at 20 seconds it is past the limit.
    mark(Fresh, 1, QStringLiteral("camp"), 5000);
    mark(Old, 1, QStringLiteral("ruin"), 20000);
    QQuickItem* pFresh = markerAt(Fresh)->item();
    QQuickItem* pOld = markerAt(Old)->item();
    ASSERT_TRUE(pFresh != nullptr && pOld != nullptr);
    const auto highlightOf = [](QQuickItem* pItem) {
        return pItem->findChild<QQuickItem*>(QStringLiteral("minimapMarkerHighlight"));
    };
    QObject* pTimer = nullptr;
    // The timer is found by a part of its class name among the item's direct children. A second
    // timer in that item would make this pick the later one.
    for (QObject* pChild : pFresh->children()) {
        if (QByteArray(pChild->metaObject()->className()).contains("Timer")) {
            pTimer = pChild;
        }
    }
    ASSERT_NE(pTimer, nullptr);
    EXPECT_TRUE(pTimer->property("running").toBool());
    // 15000 milliseconds less the age of 5000 leave 10000. The tolerance of 1000 covers the time
    // that passes between storing the marker and building its item.
    EXPECT_NEAR(pTimer->property("interval").toInt(), 10000, 1000);

    // This property is the common blinking phase of the overlay. Setting it by hand avoids waiting
    // for the blink: in the visible phase only the fresh marker may show its highlight.
    overlayItem()->setProperty("highlightsVisible", true);
    EXPECT_TRUE(highlightOf(pFresh)->isVisible());
    EXPECT_FALSE(highlightOf(pOld)->isVisible());
    overlayItem()->setProperty("highlightsVisible", false);
    EXPECT_FALSE(highlightOf(pFresh)->isVisible());

    // The fifteen seconds are over: the blinking ends for good.
    QMetaObject::invokeMethod(pTimer, "triggered");
    // The visible phase is switched on again on purpose; with it off, the highlight would be
    // hidden anyway and the check would prove nothing.
    overlayItem()->setProperty("highlightsVisible", true);
    EXPECT_FALSE(highlightOf(pFresh)->isVisible());
}

TEST_F(MinimapMarkerOverlayTest, MarkersLeavingTheViewOrDeletedLoseTheirItems)
{
    showPanel();
    // Read from the view and not written as numbers, so the fields below keep their distance from
    // the edge whatever size the panel has.
    const auto TopLeft = m_Controller.visibleArea()->getTopLeftCoordinate();
    // Markers are kept up to five fields beyond the left edge. With the edge at x = 900, a marker
    // at 895 still has its controller and one at 894 has none.
    const TWorldMapCoordinate Near(TopLeft.x - 5, TopLeft.y + 3, 7);
    const TWorldMapCoordinate Far(TopLeft.x - 6, TopLeft.y + 3, 7);
    const TWorldMapCoordinate Inside(TopLeft.x + 10, TopLeft.y + 10, 7);
    mark(Near, 1, QStringLiteral("near"));
    mark(Far, 1, QStringLiteral("far"));
    mark(Inside, 1, QStringLiteral("inside"));
    EXPECT_NE(markerAt(Near), nullptr);
    EXPECT_EQ(markerAt(Far), nullptr);
    QPointer<QQuickItem> pItem = markerAt(Inside)->item();
    ASSERT_FALSE(pItem.isNull());

    // The deletion takes the way of a player's action: the handler removes the marker from the
    // storage, and the overlay has to follow without a refresh from the test.
    zarno::minimap::TMinimapMarkerGameActionHandler Handler(m_pMarkers);
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionDeleteMinimapMarker>(Inside));
    EXPECT_EQ(m_pMarkers->getMarker(Inside), nullptr);
    EXPECT_EQ(markerAt(Inside), nullptr);
    // The item is hidden at once but destroyed later, so at this point the QPointer must still be
    // valid.
    EXPECT_FALSE(pItem->isVisible());
    // Deferred deletions wait for an event loop, and none is running here; sending them by hand
    // lets the next line see the item gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pItem.isNull());
}

TEST_F(MinimapMarkerOverlayTest, AMarkerComponentThatFailsLeavesThePanelWithoutMarkers)
{
    QTemporaryDir Folder;
    QFile Broken(Folder.filePath(QStringLiteral("MinimapMarker.qml")));
    ASSERT_TRUE(Broken.open(QIODevice::WriteOnly));
    Broken.write("import QtQuick 2.15\nItem { this is not QML }\n");
    // Closing writes the buffered text to disk before the engine reads the document.
    Broken.close();
    TBrokenMarkerDocument Redirection;
    Redirection.broken = QUrl::fromLocalFile(Broken.fileName());
    // Installed before showPanel, because the marker component is resolved while the panel is
    // being set up.
    m_Engine.setUrlInterceptor(&Redirection);

    // The capture has to begin before showPanel, during which the message is logged.
    testsupport::TLogCapture Log;
    showPanel();
    EXPECT_EQ(m_Controller.markerOverlayController(), nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral("The minimap shows no markers, its marker component failed")));
    // Storing and refreshing a marker must also work with no overlay; the step passes by not
    // crashing.
    mark(TWorldMapCoordinate(1003, 2001, 7), 1, QStringLiteral("camp"));
    // Redirection is local to the test while the engine belongs to the fixture and lives longer,
    // so the engine has to let go of it here.
    m_Engine.setUrlInterceptor(nullptr);
}

} // namespace
