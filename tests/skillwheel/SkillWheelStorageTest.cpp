/*
 * Exercises the storage behind the skill wheel: the edited wheel, the server's wheel, the named
 * presets and the gem inventory. Signal spies count notifications after each group of calls, so
 * the expected counts are running totals and depend on the order of the calls. Presets are also
 * taken through JSON, both from the storage's own output and from a fixture with entries that have
 * to be skipped.
 */
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/ExportCode.h"
#include "support/TLogCapture.h"
#include "support/TScopedLoggingRules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <optional>

namespace {

using zarno::skillwheel::TSkillWheelStorage;
using Wheel = ::skillwheel::TSkillWheel;
using Gem = ::skillwheel::gems::TInventoryGem;

// Wheels built here with different points or vocations compare unequal, which the tests use to
// tell a real change from a repeated one.
Wheel wheelWithCentre(int Points, int Vocation = 0)
{
    Wheel Result(Vocation);
    Result.changeTilePoints(14, Points);
    return Result;
}

// Without a second modifier the gem has one basic modifier only, which counts as a different gem
// when modifiers are matched.
Gem gem(uint8_t Id, int32_t Affinity, int32_t First, std::optional<int32_t> Second = std::nullopt)
{
    Gem Result;
    Result.gemId = Id;
    Result.affinity = Affinity;
    Result.firstBasicModifier = First;
    Result.secondBasicModifier = Second;
    return Result;
}

// A file that cannot be opened fails the test without stopping it: the bytes are then empty,
// parsing gives a null document, and the caller receives an empty object.
QJsonObject fixture(const char* Name)
{
    QFile File(QStringLiteral(SKILLWHEEL_TEST_FIXTURES "/") + QLatin1String(Name));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name;
    return QJsonDocument::fromJson(File.readAll()).object();
}

TEST(SkillWheelStorageTest, ChangesSignalOnlyWhenSomethingChanged)
{
    TSkillWheelStorage Storage;
    QSignalSpy Unspent(&Storage, &TSkillWheelStorage::unspentSkillPointsChanged);
    QSignalSpy Current(&Storage, &TSkillWheelStorage::currentSkillWheelChanged);
    QSignalSpy Inventory(&Storage, &TSkillWheelStorage::gemInventoryChanged);
    QSignalSpy Unrevealed(&Storage, &TSkillWheelStorage::unrevealedGemsChanged);

    // A new storage already holds 0, so this call is silent. Of the three calls only the step from
    // 0 to 12 signals.
    Storage.setUnspentSkillPoints(0);
    Storage.setUnspentSkillPoints(12);
    Storage.setUnspentSkillPoints(12);
    EXPECT_EQ(Unspent.count(), 1);

    // Resetting is silent while no wheel is set. The first Wheel(1) signals, its repeat does not,
    // and the wheel with 10 points brings the count to 2. Of the two resets that follow only the
    // first has a wheel to drop, which gives 3.
    Storage.resetCurrentSkillWheel();
    Storage.setCurrentSkillWheel(Wheel(1));
    Storage.setCurrentSkillWheel(Wheel(1));
    Storage.setCurrentSkillWheel(wheelWithCentre(10, 1));
    EXPECT_EQ(Current.count(), 2);
    Storage.resetCurrentSkillWheel();
    Storage.resetCurrentSkillWheel();
    EXPECT_EQ(Current.count(), 3);
    EXPECT_FALSE(Storage.getCurrentSkillWheel());

    // The inventory signals even when an empty list follows an empty one, so listeners cannot take
    // this signal as proof of a difference.
    Storage.setGemInventory({});
    Storage.setGemInventory({});
    EXPECT_EQ(Inventory.count(), 2);

    // A count that was never set reads as 0, so storing 0 is no change. Counts are kept per first
    // argument: setting 3 for 1 leaves 2 at 0.
    Storage.setUnrevealedGems(1, 0);
    EXPECT_EQ(Unrevealed.count(), 0);
    EXPECT_EQ(Storage.getUnrevealedGems(1), 0);
    Storage.setUnrevealedGems(1, 3);
    Storage.setUnrevealedGems(1, 3);
    EXPECT_EQ(Unrevealed.count(), 1);
    EXPECT_EQ(Storage.getUnrevealedGems(1), 3);
    EXPECT_EQ(Storage.getUnrevealedGems(2), 0);
}

TEST(SkillWheelStorageTest, ServerWheelAndDifferenceFromTheEditedOne)
{
    TSkillWheelStorage Storage;
    QSignalSpy Server(&Storage, &TSkillWheelStorage::serverSkillWheelChanged);
    // With neither a server wheel nor an edited one there is no difference. Once only the server
    // wheel exists, the two do differ.
    EXPECT_FALSE(Storage.currentDiffersFromServer());

    Storage.setServerSkillWheel(1, QStringLiteral("Orrin"), true, 30, 5, { 101, 102 }, wheelWithCentre(20));
    EXPECT_EQ(Server.count(), 1);
    EXPECT_EQ(Storage.getEditPermission(), 1);
    EXPECT_EQ(Storage.getPlayerName(), QStringLiteral("Orrin"));
    EXPECT_EQ(Storage.getRegularSkillPoints() + Storage.getSpecialSkillPoints(), 35);
    EXPECT_EQ(Storage.getBonusPointItems(), (std::vector<uint16_t> { 101, 102 }));
    EXPECT_TRUE(Storage.currentDiffersFromServer());
    Storage.setCurrentSkillWheel(wheelWithCentre(20));
    EXPECT_FALSE(Storage.currentDiffersFromServer());
    // One point on one tile is enough to count as a difference.
    Storage.setCurrentSkillWheel(wheelWithCentre(21));
    EXPECT_TRUE(Storage.currentDiffersFromServer());

    // The empty form takes a name and a vocation, marks the player as local, and leaves a new
    // wheel of that vocation with edit permission 0.
    Storage.setEmptyServerSkillWheel(QStringLiteral("Maren"), 3);
    EXPECT_EQ(Storage.getServerSkillWheel(), Wheel(3));
    EXPECT_TRUE(Storage.isLocalPlayer());
    EXPECT_EQ(Storage.getEditPermission(), 0);
    Storage.clearServerSkillWheel();
    EXPECT_FALSE(Storage.getServerSkillWheel());
    EXPECT_FALSE(Storage.isLocalPlayer());
    EXPECT_TRUE(Storage.getPlayerName().isEmpty());
    // Setting, emptying and clearing the server wheel signal once each; the edits of the current
    // wheel in between add nothing.
    EXPECT_EQ(Server.count(), 3);
}

TEST(SkillWheelStorageTest, PresetsSignalTheirChangesAndRefuseEmptyNames)
{
    TSkillWheelStorage Storage;
    QSignalSpy Changed(&Storage, &TSkillWheelStorage::configurationChangedFromUserInput);

    // An empty name is refused silently, with no signal.
    Storage.savePreset(QString(), Wheel(0));
    EXPECT_EQ(Changed.count(), 0);
    Storage.savePreset(QStringLiteral("Tideward"), Wheel(0));
    Storage.savePreset(QStringLiteral("Tideward"), wheelWithCentre(5));
    EXPECT_EQ(Changed.count(), 2);
    // Saving an equal wheel under its own name and removing an unknown name both leave the presets
    // as they were, so the count stays at 2.
    Storage.savePreset(QStringLiteral("Tideward"), wheelWithCentre(5));
    Storage.removePreset(QStringLiteral("Nowhere"));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getPreset(QStringLiteral("Tideward")), wheelWithCentre(5));

    // A refused rename returns false, keeps the old preset and sends no signal. It is refused when
    // the source is unknown or the new name is empty.
    EXPECT_FALSE(Storage.renamePreset(QStringLiteral("Nowhere"), QStringLiteral("Elsewhere")));
    EXPECT_FALSE(Storage.renamePreset(QStringLiteral("Tideward"), QString()));
    EXPECT_TRUE(Storage.hasPreset(QStringLiteral("Tideward")));
    EXPECT_EQ(Changed.count(), 2);
    // A successful rename is one change, not a removal plus a save: the count goes from 2 to 3.
    EXPECT_TRUE(Storage.renamePreset(QStringLiteral("Tideward"), QStringLiteral("Saltmarsh")));
    EXPECT_FALSE(Storage.hasPreset(QStringLiteral("Tideward")));
    EXPECT_EQ(Storage.getPreset(QStringLiteral("Saltmarsh")), wheelWithCentre(5));
    EXPECT_EQ(Changed.count(), 3);

    Storage.removePreset(QStringLiteral("Saltmarsh"));
    EXPECT_TRUE(Storage.getPresets().empty());
    EXPECT_EQ(Changed.count(), 4);
}

TEST(SkillWheelStorageTest, PresetsAreSavedByNameAsExportCodes)
{
    TSkillWheelStorage Storage;
    // Zephyr is saved before Amber, yet Amber has to come first in the array, which shows that the
    // output follows the names and not the order of saving.
    Storage.savePreset(QStringLiteral("Zephyr"), wheelWithCentre(50, 2));
    Storage.savePreset(QStringLiteral("Amber"), Wheel(0));
    const QJsonObject Saved = Storage.toJson();
    const QJsonArray Presets = Saved.value(QStringLiteral("presets")).toArray();
    ASSERT_EQ(Presets.size(), 2);
    EXPECT_EQ(Presets[0].toObject(),
        QJsonObject({ { "name", "Amber" }, { "exportString", "K0Y2AgDP4jAQA" } }));
    EXPECT_EQ(Presets[1].toObject().value("name").toString(), QStringLiteral("Zephyr"));

    TSkillWheelStorage Loaded;
    QSignalSpy Changed(&Loaded, &TSkillWheelStorage::configurationChangedFromUserInput);
    Loaded.fromJson(Saved);
    EXPECT_EQ(Loaded.getPresets(), Storage.getPresets());
    // Loading is not user input, so filling the storage from JSON must not send the signal that
    // edits send.
    EXPECT_EQ(Changed.count(), 0);
}

TEST(SkillWheelStorageTest, LoadingSkipsWhatCannotBeAPreset)
{
    // The skip messages are debug lines of this category, so it has to be enabled before loading
    // for the log capture to see them. The optional lets the rule end partway through the test, at
    // reset().
    auto DebugLines
        = std::make_optional<testsupport::TScopedLoggingRules>(QStringLiteral("zarno.skillwheel.debug=true"));
    testsupport::TLogCapture Log;
    TSkillWheelStorage Storage;
    // Loading adds to the presets already held: this one is the fourth beside the three usable
    // ones of the fixture.
    Storage.savePreset(QStringLiteral("Kept From Before"), Wheel(1));
    Storage.fromJson(fixture("wheelOfDestiny.json"));

    const auto Presets = Storage.getPresets();
    ASSERT_EQ(Presets.size(), 4u);
    // The later of two equal names wins.
    EXPECT_EQ(Presets.at(QStringLiteral("Ashen Road")).getTilePoints(13), 30);
    // A legacy code carries points only.
    const Wheel& Legacy = Presets.at(QStringLiteral("Old Lantern"));
    EXPECT_EQ(Legacy.getVocation(), 3);
    EXPECT_EQ(Legacy.getTilePoints(14), 40);
    EXPECT_FALSE(Legacy.gems().getSlot(0));
    EXPECT_EQ(Presets.at(QStringLiteral("Grove Gem")).gems().getSlot(1)->firstBasicModifier, 31);
    EXPECT_TRUE(Presets.count(QStringLiteral("Kept From Before")));

    EXPECT_TRUE(Log.contains(QStringLiteral("Skipped invalid Preset Broken Path")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Skipped invalid Preset Garbled")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Skipped Preset with insufficient data")));
    DebugLines.reset();

    // A value that is not an array, and array entries that are not objects, are passed over
    // without adding a preset.
    TSkillWheelStorage Odd;
    Odd.fromJson(QJsonObject({ { "presets", 7 } }));
    Odd.fromJson(QJsonObject({ { "presets", QJsonArray { 1, "x", QJsonArray {} } } }));
    EXPECT_TRUE(Odd.getPresets().empty());
}

TEST(SkillWheelStorageTest, InventoryLookups)
{
    TSkillWheelStorage Storage;
    // Gems 4 and 9 differ only in their id, so a lookup by modifiers alone finds 4 first.
    Storage.setGemInventory({ gem(4, 1, 31, 48), gem(9, 1, 31, 48), gem(2, 2, 5) });
    EXPECT_EQ(Storage.findInventoryGem(9)->gemId, 9);
    EXPECT_FALSE(Storage.findInventoryGem(7));
    // An exact match later in the inventory beats an earlier gem with the same modifiers.
    EXPECT_EQ(Storage.findMatchingInventoryGem(gem(9, 1, 31, 48))->gemId, 9);
    // A gem read from an export code (gemId = quarter) finds the first gem with its modifiers.
    EXPECT_EQ(Storage.findMatchingInventoryGem(gem(1, 1, 31, 48))->gemId, 4);
    // Affinity 1 and first modifier 31 agree with gem 4, but the missing second modifier does not
    // match its 48.
    EXPECT_FALSE(Storage.findMatchingInventoryGem(gem(1, 1, 31)));
}

} // namespace
