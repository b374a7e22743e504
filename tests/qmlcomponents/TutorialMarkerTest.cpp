/*
 * Checks that markers can be found by number and follow a common debug switch. The markers are
 * never handed to the helper, so creating one and setting its number must be enough to make it
 * known.
 */
#include "tutorial/TTutorialHelperQmlService.h"
#include "tutorial/TTutorialMarkerQuickItem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

using zarno::qmlcomponents::TTutorialHelperQmlService;
using zarno::qmlcomponents::TTutorialMarkerQuickItem;

namespace {

TEST(TutorialMarkerTest, LookupAnswersTheFirstRegisteredMarkerOfANumber)
{
    TTutorialHelperQmlService Helper;
    auto pFirst = std::make_unique<TTutorialMarkerQuickItem>();
    TTutorialMarkerQuickItem Second;
    pFirst->setMarkerID(7);
    Second.setMarkerID(7);

    EXPECT_EQ(Helper.findTutorialMarkerQuickItemWithID(7), pFirst.get());
    // Destroying the marker must also remove it from the lookup, or the next search would return a
    // dangling pointer.
    pFirst.reset();
    EXPECT_EQ(Helper.findTutorialMarkerQuickItemWithID(7), &Second);
    EXPECT_EQ(Helper.findTutorialMarkerQuickItemWithID(8), nullptr);
}

TEST(TutorialMarkerTest, DebugOverlaySwitchReachesLivingAndNewMarkers)
{
    TTutorialHelperQmlService Helper;
    TTutorialMarkerQuickItem Existing;
    QSignalSpy Changes(&Existing, &TTutorialMarkerQuickItem::debugOverlayVisibleChanged);

    Helper.setDebugOverlayVisible(false); // already off: nothing happens
    EXPECT_EQ(Changes.count(), 0);

    Helper.setDebugOverlayVisible(true);
    // Created after the switch was turned on, so it has to pick up the state without receiving a
    // change.
    TTutorialMarkerQuickItem Later;
    EXPECT_TRUE(Existing.debugOverlayVisible());
    EXPECT_TRUE(Later.debugOverlayVisible());
    // Qt Quick paints an item itself only while this flag is set, so it follows the overlay.
    EXPECT_TRUE(Later.flags().testFlag(QQuickItem::ItemHasContents));
    EXPECT_EQ(Changes.count(), 1);

    Helper.setDebugOverlayVisible(false);
    EXPECT_FALSE(Later.flags().testFlag(QQuickItem::ItemHasContents));
}

} // namespace
