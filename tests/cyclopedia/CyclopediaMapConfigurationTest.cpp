/*
 * Checks how the map settings of a character are written to JSON, read back and announced. The
 * store holds a set of markers, several flags, a shading value and one last selection, which is
 * either an area id or a passage coordinate. Reading changes an existing store key by key, so the
 * tests compare it with known values set beforehand. Signal spies count the change announcements
 * made by reading and by the selection setters.
 */
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <variant>

namespace {

using zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using zarno::worldmap::TWorldMapCoordinate;

// Malformed text would give a null document and thus an empty object, not an error, so a typing
// mistake in a row looks like a file without keys.
QJsonObject mapConfigurationJson(const char* pText)
{
    return QJsonDocument::fromJson(pText).object();
}

// The whole object is compared, so an additional key fails as well as an absent one. Area id 0 is
// written even though nothing was selected, and no passage key appears.
TEST(CyclopediaMapConfigurationTest, FreshStoreWritesEveryKeyAndTheEmptyAreaSelection)
{
    const TCyclopediaMapCharacterConfigurationStorage Store;
    EXPECT_EQ(Store.getConfigurationName(), QStringLiteral("cyclopediaMapConfiguration"));
    EXPECT_EQ(Store.toJson(), mapConfigurationJson(R"({"selectedMarkers": [], "surfaceView": true,
        "showNPCMarker": false, "showPassageMarker": false, "showHouseMarker": false, "showNavigation": true,
        "showDisplay": true, "showAreaAndSubAreaInfo": true, "shadingValue": 0, "areaID": 0})"));
}

TEST(CyclopediaMapConfigurationTest, ReadsWhatItWrote)
{
    TCyclopediaMapCharacterConfigurationStorage Written;
    // The flags, the shading and the markers are moved away from their fresh values; otherwise a
    // reader that ignored them would still pass.
    Written.m_SelectedMarkers = { 2, 11 };
    Written.m_ShowDisplay = false;
    Written.m_ShowAreaAndSubAreaInfo = false;
    Written.m_ShadingValue = 0.25F;
    Written.setSelectedPassage(TWorldMapCoordinate(32010, 31020, 6));
    // The passage has replaced the area in the last selection, and only the alternative held is
    // written.
    EXPECT_FALSE(Written.toJson().contains(QStringLiteral("areaID")));

    TCyclopediaMapCharacterConfigurationStorage Read;
    Read.fromJson(Written.toJson());
    // The markers' order in the file is the set's; the set is what counts.
    EXPECT_EQ(Read.m_SelectedMarkers, Written.m_SelectedMarkers);
    // The marker arrays are taken out of both objects because JSON arrays compare by order, while
    // the set gives no fixed order.
    QJsonObject ReadJson = Read.toJson();
    QJsonObject WrittenJson = Written.toJson();
    ReadJson.remove(QStringLiteral("selectedMarkers"));
    WrittenJson.remove(QStringLiteral("selectedMarkers"));
    EXPECT_EQ(ReadJson, WrittenJson);
    // std::get throws if the selection came back as an area id, so this checks the kind as well as
    // the coordinate.
    EXPECT_EQ(std::get<TWorldMapCoordinate>(Read.m_LastSelection), TWorldMapCoordinate(32010, 31020, 6));
}

// Given a store with known values, each row's file changes only what the rules allow.
TEST(CyclopediaMapConfigurationTest, DamagedValuesAreSkippedOrConvertedAsTheRulesSay)
{
    struct TRow
    {
        const char* pName;
        const char* pJson;
        QSet<int> ExpectedMarkers;
        bool ExpectedNavigation;
        // The type of the value matters as much as its number: quint16 stands for an area id, a
        // coordinate for a passage.
        TCyclopediaMapCharacterConfigurationStorage::TLastSelection ExpectedSelection;
    };
    // Markers read are added to marker 1, and both "4" and 5.5 become 0, which gives { 1, 3, 0, 7
    // }. Area id 70000 keeps its lower 16 bits, 70000 - 65536 = 4464, and 12.5 becomes 0, while a
    // text leaves the old id. Damaged passage parts become 0 one by one, but a passage that is
    // zero throughout is ignored. When both selections are present, the passage wins.
    const TRow Rows[] = {
        { "markers of mixed types", R"({"selectedMarkers": [3, "4", 5.5, 7]})", { 1, 3, 0, 7 }, true, quint16 { 9 } },
        { "markers not an array", R"({"selectedMarkers": 3})", { 1 }, true, quint16 { 9 } },
        { "flag as a string", R"({"showNavigation": "true"})", { 1 }, true, quint16 { 9 } },
        { "flag as a boolean", R"({"showNavigation": false})", { 1 }, false, quint16 { 9 } },
        { "area id beyond 16 bits", R"({"areaID": 70000})", { 1 }, true, quint16 { 4464 } },
        { "area id not integral", R"({"areaID": 12.5})", { 1 }, true, quint16 { 0 } },
        { "area id as a string", R"({"areaID": "12"})", { 1 }, true, quint16 { 9 } },
        { "zero passage", R"({"passage": {"x": 0, "y": 0, "z": 0}})", { 1 }, true, quint16 { 9 } },
        { "passage without z", R"({"passage": {"x": 32000, "y": 31000}})", { 1 }, true,
            TWorldMapCoordinate(32000, 31000, 0) },
        { "passage with a damaged part", R"({"passage": {"x": 32000.5, "y": "1", "z": 7}})", { 1 }, true,
            TWorldMapCoordinate(0, 0, 7) },
        { "area id and passage", R"({"areaID": 5, "passage": {"x": 1, "y": 2, "z": 3}})", { 1 }, true,
            TWorldMapCoordinate(1, 2, 3) },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        TCyclopediaMapCharacterConfigurationStorage Store;
        Store.m_SelectedMarkers = { 1 };
        // Area 9 is the mark of an untouched selection: a row that expects 9 says that its value
        // was skipped.
        Store.setSelectedAreaID(9);
        Store.fromJson(mapConfigurationJson(Row.pJson));
        EXPECT_EQ(Store.m_SelectedMarkers, Row.ExpectedMarkers);
        EXPECT_EQ(Store.m_ShowNavigation, Row.ExpectedNavigation);
        EXPECT_TRUE(Store.m_LastSelection == Row.ExpectedSelection);
        // No row mentions this flag, so it shows that absent keys leave their settings alone.
        EXPECT_TRUE(Store.m_SurfaceView);
    }
}

// The signal is sent once for each key that is accepted, not once per file. Markers are taken
// silently.
TEST(CyclopediaMapConfigurationTest, ReadingAnnouncesEachTakenKeyButTheMarkers)
{
    TCyclopediaMapCharacterConfigurationStorage Store;
    QSignalSpy Changed(&Store, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    Store.fromJson(mapConfigurationJson(R"({"selectedMarkers": [1, 2], "surfaceView": false, "showNPCMarker": true,
        "showPassageMarker": true, "showHouseMarker": true, "showNavigation": false, "showDisplay": false,
        "showAreaAndSubAreaInfo": false, "shadingValue": 0.5, "areaID": 3, "passage": {"x": 4, "y": 5, "z": 6},
        "somethingElse": true})"));
    // Seven flags, the shading, the area and the passage.
    EXPECT_EQ(Changed.count(), 10);

    // Marker 8 is read without an announcement, and the number 1 is no boolean, so the flag is
    // skipped and stays silent too.
    Changed.clear();
    Store.fromJson(mapConfigurationJson(R"({"selectedMarkers": [8], "showDisplay": 1})"));
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_FALSE(Store.toJson().contains(QStringLiteral("somethingElse")));
}

// Both setters write the same last selection, so the later one removes the earlier.
TEST(CyclopediaMapConfigurationTest, SelectionSettersAnnounceAndReplaceEachOther)
{
    TCyclopediaMapCharacterConfigurationStorage Store;
    QSignalSpy Changed(&Store, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    Store.setSelectedPassage(TWorldMapCoordinate(10, 20, 7));
    Store.setSelectedAreaID(0);
    EXPECT_EQ(Changed.count(), 2);
    const QJsonObject Json = Store.toJson();
    // Area 0 is a real selection here. The fallback of -1 keeps a missing key from being mistaken
    // for it.
    EXPECT_EQ(Json.value(QStringLiteral("areaID")).toInt(-1), 0);
    EXPECT_FALSE(Json.contains(QStringLiteral("passage")));
}

} // namespace
