/*
 * Checks how the status bar settings are written to JSON, read back and signalled. The tests set
 * values through the setters, pass them through toJson and fromJson, and count
 * configurationChangedFromUserInput with a spy. Reading tolerates bad input, while writing a value
 * it doesn't know throws.
 */
#include "player/TStatusbarStorage.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::game::TStatusbarStorage;

QJsonObject object(const char* pJson)
{
    // Text that doesn't parse gives an empty object, so a typo in a JSON literal shows up as
    // missing keys.
    return QJsonDocument::fromJson(pJson).object();
}

TEST(StatusbarStorageTest, FreshStoreWritesItsDefaults)
{
    const TStatusbarStorage Storage;
    EXPECT_EQ(Storage.getConfigurationName(), "statusBarData");
    // QJsonObject comparison ignores the order of keys, but a missing or extra key fails.
    EXPECT_EQ(Storage.toJson(), object(R"({"position": "off", "style": "default", "showExperience": true,
        "showMagicLevel": false, "showAxeFighting": false, "showClubFighting": false, "showFistFighting": false,
        "showSwordFighting": false, "showShielding": false, "showDistanceFighting": false, "showFishing": false})"));
}

TEST(StatusbarStorageTest, ReadingTable)
{
    // The store starts with left (3), large (2) and fishing on, none of them a default, so a kept
    // value can be told from a reset one. An unknown name resets to 0 and signals; a value of the
    // wrong type changes nothing and stays silent. In the last row "huge" gives style 0 and the
    // flag turns off, hence two signals.
    const struct
    {
        const char* name;
        const char* json;
        int position;
        int style;
        bool fishing;
        int signals;
    } Rows[] = {
        { "exact names only: LEFT is off", R"({"position": "LEFT"})", 0, 2, true, 1 },
        { "each position", R"({"position": "right", "style": "parallel"})", 4, 3, true, 2 },
        { "a number is not a boolean", R"({"showFishing": 1})", 3, 2, true, 0 },
        { "a number is not a name", R"({"position": 3, "style": null})", 3, 2, true, 0 },
        { "an unknown style falls back", R"({"style": "huge", "showFishing": false})", 3, 0, false, 2 },
    };
    for (const auto& Row : Rows) {
        TStatusbarStorage Storage;
        Storage.setPosition(TStatusbarStorage::POSITION_LEFT);
        Storage.setStyle(TStatusbarStorage::STYLE_LARGE);
        Storage.setFlag(TStatusbarStorage::SHOW_FISHING, true);
        // Created after the setters, so only signals sent while reading are counted.
        QSignalSpy Changed(&Storage, &TStatusbarStorage::configurationChangedFromUserInput);
        Storage.fromJson(object(Row.json));
        EXPECT_EQ(Storage.position(), Row.position) << Row.name;
        EXPECT_EQ(Storage.style(), Row.style) << Row.name;
        EXPECT_EQ(Storage.flag(TStatusbarStorage::SHOW_FISHING), Row.fishing) << Row.name;
        EXPECT_EQ(Changed.count(), Row.signals) << Row.name;
    }
}

TEST(StatusbarStorageTest, FullObjectRoundTripsAndSignalsElevenTimes)
{
    TStatusbarStorage Source;
    Source.setPosition(TStatusbarStorage::POSITION_BOTTOM);
    Source.setStyle(TStatusbarStorage::STYLE_COMPACT);
    Source.setFlag(TStatusbarStorage::SHOW_EXPERIENCE, false);
    Source.setFlag(TStatusbarStorage::SHOW_SHIELDING, true);

    TStatusbarStorage Target;
    QSignalSpy Changed(&Target, &TStatusbarStorage::configurationChangedFromUserInput);
    Target.fromJson(Source.toJson());
    // One signal for each key read, changed or not: position, style and nine flags make 11,
    // although only four values differ from the target's defaults.
    EXPECT_EQ(Changed.count(), 11);
    EXPECT_EQ(Target.toJson(), Source.toJson());
}

TEST(StatusbarStorageTest, WritingAnUnknownValueThrows)
{
    for (const bool BadPosition : { true, false }) {
        // A new store in each round, so each bad value is tried alone.
        TStatusbarStorage Storage;
        if (BadPosition) {
            // The setters stand outside the try block: they have to accept the bad number, and the
            // exception is expected from toJson.
            Storage.setPosition(5);
        } else {
            Storage.setStyle(-1);
        }
        try {
            Storage.toJson();
            FAIL() << "no exception";
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "Unhandled enum value");
        }
    }
}

} // namespace
