/*
 * Checks how static markers from the server's cyclopedia map data end up in the marker storage.
 * Each test passes messages straight to the handler and reads the result from the storage they
 * share. A manual clock supplies the time, so the timestamp of a stored marker can be compared
 * exactly.
 */
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::minimap::TMinimapMarker;
using zarno::minimap::TMinimapMarkerStorage;
using zarno::minimap::TMinimapProtocolMessageHandler;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// The position is the same as the fixture's Field; the two must change together, or the tests
// would look up an empty field.
zarno::protobuf::protocol::GameserverMessageCyclopediaMapData minimapHandlerStaticMarker(
    uint32_t Symbol, const std::string& Text)
{
    zarno::protobuf::protocol::GameserverMessageCyclopediaMapData Message;
    auto* pMarker = Message.mutable_static_marker();
    pMarker->mutable_position()->set_x(32100);
    pMarker->mutable_position()->set_y(32200);
    pMarker->mutable_position()->set_z(7);
    pMarker->set_icon(Symbol);
    pMarker->set_description(Text);
    return Message;
}

class MinimapProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TMinimapMarkerStorage> pStorage = std::make_shared<TMinimapMarkerStorage>();
    // Built from the storage and the clock, so both must be declared above it.
    TMinimapProtocolMessageHandler Handler { pStorage, pClock };
    const TWorldMapCoordinate Field { 32100, 32200, 7 };
};

} // namespace

TEST_F(MinimapProtocolMessageHandler, MapDataWithoutAStaticMarkerLeavesTheStorageAlone)
{
    QSignalSpy Changed(pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    // A default message has no static marker set. The handler must notice that instead of storing
    // a marker made of default values.
    Handler.handleCyclopediaMapDataMessage({});
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_FALSE(pStorage->hasUnsavedChanges());
}

TEST_F(MinimapProtocolMessageHandler, AStaticMarkerReplacesTheMarkerOnItsField)
{
    // The player's own marker gets another symbol and text and no time, so each field checked
    // below shows that it was overwritten.
    pStorage->setMarker(TMinimapMarker { Field, 1, "own note", QDateTime() });
    Handler.handleCyclopediaMapDataMessage(minimapHandlerStaticMarker(2, "Temple \xc3\xa4"));
    const auto pMarker = pStorage->getMarker(Field);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->symbolId, 2);
    EXPECT_EQ(pMarker->text, QString::fromUtf8("Temple \xc3\xa4"));
    // The time comes from the handler's clock, as the message built here carries none.
    EXPECT_EQ(pMarker->lastModifiedTimestamp, pClock->dateTime);
    EXPECT_EQ(pStorage->getAllMarkers().size(), 1U);
}

TEST_F(MinimapProtocolMessageHandler, OnlyTheLowByteOfTheSymbolIsKept)
{
    Handler.handleCyclopediaMapDataMessage(minimapHandlerStaticMarker(261, ""));
    // 261 is 256 + 5, so the low byte is 5.
    EXPECT_EQ(pStorage->getMarker(Field)->symbolId, 5);
}

TEST_F(MinimapProtocolMessageHandler, TheLaterOfTwoMarkersOnOneFieldStays)
{
    Handler.handleCyclopediaMapDataMessage(minimapHandlerStaticMarker(1, "first"));
    // Moving the clock between the messages shows that the second one renews the time as well as
    // the text.
    pClock->dateTime = pClock->dateTime.addSecs(60);
    Handler.handleCyclopediaMapDataMessage(minimapHandlerStaticMarker(1, "second"));
    ASSERT_EQ(pStorage->getAllMarkers().size(), 1U);
    EXPECT_EQ(pStorage->getMarker(Field)->text, "second");
    EXPECT_EQ(pStorage->getMarker(Field)->lastModifiedTimestamp, pClock->dateTime);
}
