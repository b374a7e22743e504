/*
 * Checks the conversion of minimap markers to and from the protobuf content of the marker file,
 * and the marker storage that loads and saves through it. The first tests call the two conversion
 * functions directly, with generated markers and with incomplete records. The later ones drive the
 * storage, which does not write by itself but hands the content to whoever listens to its save
 * signal. The tests connect a lambda there and look at what was handed over, and when.
 */
#include "minimap/MinimapMarkerFileConversion.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/minimap.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::minimap::TMinimapMarker;
using zarno::minimap::TMinimapMarkerMap;
using zarno::protobuf::minimap::MinimapMarkerFileContent;
using zarno::worldmap::TWorldMapCoordinate;

// Markers made in the order c, a, b with invented texts; their coordinates sort a, b, c.
TMinimapMarkerMap generatedMarkers()
{
    TMinimapMarkerMap Markers;
    // The rows cover the edges of each field: symbols 0 and 255 as the limits of quint8, an empty
    // text, time zero and two-byte UTF-8 characters. The last text is split before its final e
    // because that letter is a hex digit and would otherwise be read as part of the escape.
    const struct
    {
        TWorldMapCoordinate coordinate;
        quint8 symbol;
        const char* text;
        qint64 milliseconds;
    } Rows[] = {
        { { 33000, 31000, 7 }, 3, "Fernhollow well", 1700000000123 },
        { { 32000, 32500, 6 }, 0, "", 0 },
        { { 32000, 32500, 8 }, 255, "Grotte \xc3\xa9toil\xc3\xa9" "e", 1600000000999 },
    };
    for (const auto& Row : Rows) {
        auto pMarker = std::make_shared<TMinimapMarker>();
        pMarker->coordinate = Row.coordinate;
        pMarker->symbolId = Row.symbol;
        pMarker->text = QString::fromUtf8(Row.text);
        pMarker->lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(Row.milliseconds);
        Markers[Row.coordinate] = pMarker;
    }
    return Markers;
}

TEST(MinimapMarkerFileConversionTest, RoundTripKeepsMarkersToTheMillisecondInCoordinateOrder)
{
    const TMinimapMarkerMap Markers = generatedMarkers();
    const auto pContent = zarno::minimap::toMinimapMarkerFileContent(Markers);

    ASSERT_EQ(pContent->markers_size(), 3);
    // The two markers at (32000, 32500) differ only in z, so 6 and 8 identify them; x 33000
    // identifies the row that was made first and now comes last.
    EXPECT_EQ(pContent->markers(0).coordinate().z(), 6u);
    EXPECT_EQ(pContent->markers(1).coordinate().z(), 8u);
    EXPECT_EQ(pContent->markers(2).coordinate().x(), 33000u);
    // Every field is written, also the empty text and the zero time.
    EXPECT_TRUE(pContent->markers(0).has_text());
    EXPECT_TRUE(pContent->markers(0).has_last_modified_ms());
    EXPECT_EQ(pContent->markers(2).last_modified_ms(), 1700000000123);

    // Through the wire format, as the file holds it.
    MinimapMarkerFileContent Reread;
    ASSERT_TRUE(Reread.ParseFromString(pContent->SerializeAsString()));
    const auto pLoaded = zarno::minimap::fromMinimapMarkerFileContent(Reread);
    // Equal sizes together with every original being found mean that no marker was lost and none
    // was added.
    ASSERT_EQ(pLoaded->size(), Markers.size());
    for (const auto& Entry : Markers) {
        const auto Found = pLoaded->find(Entry.first);
        // Found is dereferenced below, so a missing marker has to stop the test here.
        ASSERT_NE(Found, pLoaded->end());
        EXPECT_EQ(Found->second->coordinate, Entry.second->coordinate);
        EXPECT_EQ(Found->second->symbolId, Entry.second->symbolId);
        EXPECT_EQ(Found->second->text, Entry.second->text);
        EXPECT_EQ(Found->second->lastModifiedTimestamp.toMSecsSinceEpoch(),
            Entry.second->lastModifiedTimestamp.toMSecsSinceEpoch());
    }
}

TEST(MinimapMarkerFileConversionTest, ReadingTolerantRecords)
{
    // Empty input gives an empty object in both directions, not a null pointer.
    EXPECT_EQ(zarno::minimap::toMinimapMarkerFileContent({})->markers_size(), 0);
    EXPECT_TRUE(zarno::minimap::fromMinimapMarkerFileContent(MinimapMarkerFileContent())->empty());

    MinimapMarkerFileContent Content;
    auto* pFirst = Content.add_markers();
    pFirst->mutable_coordinate()->set_x(100);
    pFirst->mutable_coordinate()->set_y(200);
    pFirst->mutable_coordinate()->set_z(7);
    pFirst->set_text("first");
    auto* pSecond = Content.add_markers();
    *pSecond->mutable_coordinate() = pFirst->coordinate();
    pSecond->set_text("second");
    // 300 is 256 + 44, so one byte keeps 44.
    pSecond->set_symbol_id(300);
    Content.add_markers()->set_text("nowhere");

    const auto pMarkers = zarno::minimap::fromMinimapMarkerFileContent(Content);
    // Three records become two markers, because the first two share a field.
    ASSERT_EQ(pMarkers->size(), 2u);
    // The later record of a field wins; 300 keeps its low 8 bits.
    const auto& pKept = pMarkers->at(TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(pKept->text, QStringLiteral("second"));
    EXPECT_EQ(pKept->symbolId, 44);
    // No coordinate: the origin, with the defaults of the absent fields.
    const auto& pOrigin = pMarkers->at(TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(pOrigin->text, QStringLiteral("nowhere"));
    EXPECT_EQ(pOrigin->symbolId, 0);
    EXPECT_EQ(pOrigin->lastModifiedTimestamp.toMSecsSinceEpoch(), 0);
}

TEST(MinimapMarkerFileConversionTest, StorageLoadsAndSavesThroughTheConversion)
{
    zarno::minimap::TMinimapMarkerStorage Storage;
    TMinimapMarker Old;
    Old.coordinate = TWorldMapCoordinate(1, 2, 3);
    Storage.setMarker(Old);

    // The spy starts after the old marker was set, so it counts only the signals of the load.
    QSignalSpy Changed(&Storage, &zarno::minimap::TMinimapMarkerStorage::markersChanged);
    Storage.setMarkersFromMinimapMarkerFile(*zarno::minimap::toMinimapMarkerFileContent(generatedMarkers()));
    // One signal for the whole load, not one for each of the three markers.
    EXPECT_EQ(Changed.count(), 1);
    // Loading replaces the stored markers instead of merging with them, so a marker that the file
    // lacks is gone.
    EXPECT_EQ(Storage.getMarker(TWorldMapCoordinate(1, 2, 3)), nullptr);
    EXPECT_EQ(Storage.getAllMarkers().size(), 3u);

    // The shared pointer keeps the content past the end of the signal, so it can be examined
    // afterwards.
    std::shared_ptr<MinimapMarkerFileContent> pSaved;
    QObject::connect(&Storage, &zarno::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
        [&pSaved](std::shared_ptr<MinimapMarkerFileContent> pContent) { pSaved = pContent; });
    Storage.removeMarker(TWorldMapCoordinate(33000, 31000, 7));
    // Called by hand, so the test need not wait for the delayed save. The lambda runs within the
    // call, and pSaved is set when it returns.
    Storage.onDelayedCallback();
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->markers_size(), 2);
    // Handing the content to a listener is enough to clear the unsaved state; nothing reports back
    // whether a write succeeded.
    EXPECT_FALSE(Storage.hasUnsavedChanges());
}

// What the file holds as read is not written back; markers changed since, whose earlier write may have failed, are
// handed over again each time they are asked for, and never to nobody.
TEST(MinimapMarkerFileConversionTest, OnlyMarkersChangedSinceTheFileWasReadAreWrittenAgain)
{
    zarno::minimap::TMinimapMarkerStorage Storage;
    TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(32100, 32200, 7);
    Storage.setMarker(Marker);
    // With no listener the call returns false and the change stays marked as unsaved, so it is not
    // lost.
    EXPECT_FALSE(Storage.saveMarkersChangedSinceRead()) << "no disk writer listens";
    EXPECT_TRUE(Storage.hasUnsavedChanges());

    int Handed = 0;
    QObject::connect(&Storage, &zarno::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
        [&Handed](const std::shared_ptr<MinimapMarkerFileContent>& pContent) {
            EXPECT_EQ(pContent->markers_size(), 1);
            ++Handed;
        });
    Storage.onDelayedCallback();
    EXPECT_EQ(Handed, 1);
    // The marker was already handed over once, but the file has not been read since, so each call
    // hands it over again: 1 + 2 = 3.
    EXPECT_TRUE(Storage.saveMarkersChangedSinceRead());
    EXPECT_TRUE(Storage.saveMarkersChangedSinceRead());
    EXPECT_EQ(Handed, 3);

    const TMinimapMarkerMap Read { { Marker.coordinate, std::make_shared<TMinimapMarker>(Marker) } };
    // Reading sets a new starting point. The markers are the same as before, yet nothing counts as
    // changed any more and the counter stays at 3.
    Storage.setMarkersFromMinimapMarkerFile(*zarno::minimap::toMinimapMarkerFileContent(Read));
    EXPECT_FALSE(Storage.saveMarkersChangedSinceRead());
    EXPECT_EQ(Handed, 3);
}

} // namespace
