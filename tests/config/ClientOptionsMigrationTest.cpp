/*
 * Checks the chain that lifts an older options object to version 7, first on bare JSON through
 * migrateClientOptions() and single helpers, then on one fixture file for each version from 0 to
 * 6. The fixture tests go through loadFixture(), which writes the file and builds a store on it,
 * so they see the migration, the reading and the completion of hotkey sets together. Old keys are
 * moved, dropped or renamed on the way, and the expected values show which of these happened.
 */
#include "OptionsTestSupport.h"

#include "config/ClientOptionsMigration.h"
#include "config/hotkeys/KeySequenceText.h"
#include "config/TClientOptions.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace zarno::config;
using configtest::TOptionsDirectory;

namespace {

// Text that does not parse gives an empty object and no error, so a typing mistake in an expected
// literal shows up only as a failed comparison.
QJsonObject object(const char* Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

// Writes the fixture first and then builds the store, which loads it in its constructor. The check
// is an EXPECT because GoogleTest's ASSERT macros return without a value and cannot be used in a
// function that returns one.
std::shared_ptr<TClientOptions> loadFixture(const TOptionsDirectory& Directory, const char* Name)
{
    Directory.writeOptionsFile(configtest::readFixture(QString::fromLatin1(Name)));
    auto pOptions = std::make_shared<TClientOptions>(Directory.helper());
    EXPECT_FALSE(pOptions->hasLoadFailed());
    return pOptions;
}

// A missing version counts as the oldest, so every step runs and has to cope with missing
// sections. What remains is the version and the empty containers that the steps create.
TEST(ClientOptionsMigration, AnEmptyObjectPassesEveryStep)
{
    EXPECT_EQ(migrateClientOptions(QJsonObject()),
        object(R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {}, "clientOptionsVersion": 7})"));
}

// A whole number outside 0 to 6 is taken at its word and the object comes back untouched, with the
// stale "generalOptions" still in it. A version that is no 32-bit integer, such as "5" as text,
// 5.5 or 1e12, is treated like a missing one and goes through the whole chain.
TEST(ClientOptionsMigration, VersionsOutsideTheChainRunNoStep)
{
    const QJsonObject Stale = object(R"({"generalOptions": {"classicControl": true}})");
    for (const QJsonValue& Version : { QJsonValue(8), QJsonValue(-3), QJsonValue(7) }) {
        QJsonObject File = Stale;
        File.insert("clientOptionsVersion", Version);
        EXPECT_EQ(migrateClientOptions(File), File) << Version.toDouble();
    }
    for (const QJsonValue& Version : { QJsonValue("5"), QJsonValue(5.5), QJsonValue(1e12) }) {
        QJsonObject File = Stale;
        File.insert("clientOptionsVersion", Version);
        const QJsonObject Migrated = migrateClientOptions(File);
        EXPECT_EQ(Migrated.value("clientOptionsVersion").toInt(), 7);
        // classicControl true becomes index 0. The fallback of -1 keeps a missing key from passing
        // as that 0.
        EXPECT_EQ(Migrated.value("options").toObject().value("controlSchemeIndex").toInt(-1), 0);
    }
}

// The old form maps a key name straight to its setting and knows no chat mode, so the one F1
// binding ends up in both lists, behind the global shortcuts: 61 + 1 = 62 for chat off and 52 + 1
// = 53 for chat on.
TEST(ClientOptionsMigration, OldHotkeySetsGetTheGlobalShortcutsFirst)
{
    const QJsonObject Migrated
        = migrateToVersion1(object(R"({"hotkeyOptions": {"hotkeySets": {"S": {"F1": {"chatText": "hi"}}}}})"));
    const QJsonObject Set
        = Migrated.value("hotkeyOptions").toObject().value("hotkeySets").toObject().value("S").toObject();
    const QJsonArray ChatOff = Set.value("chatOff").toArray();
    const QJsonArray ChatOn = Set.value("chatOn").toArray();
    EXPECT_EQ(ChatOff.size(), 62);
    EXPECT_EQ(ChatOn.size(), 53);
    const QJsonObject Expected { { "keysequence", "F1" }, { "actionsetting", QJsonObject { { "chatText", "hi" } } } };
    EXPECT_EQ(ChatOff.last().toObject(), Expected);
    EXPECT_EQ(ChatOn.last().toObject(), Expected);

    // A file without a version is old even when its sets look new.
    const QJsonObject Mislabelled = migrateToVersion1(
        object(R"({"hotkeyOptions": {"hotkeySets": {"S": {"chatOff": [], "chatOn": [], "actionBarOptions": 1}}}})"));
    const QJsonArray Entries = Mislabelled.value("hotkeyOptions")
                                   .toObject()
                                   .value("hotkeySets")
                                   .toObject()
                                   .value("S")
                                   .toObject()
                                   .value("chatOff")
                                   .toArray();
    // Each member of the set is taken for a key name, and members come in ascending order:
    // actionBarOptions, chatOff, chatOn. The last entry is therefore "chatOn", and since its value
    // is an array and not an object, its setting is empty.
    EXPECT_EQ(Entries.last().toObject().value("keysequence").toString(), "chatOn");
    EXPECT_EQ(Entries.last().toObject().value("actionsetting").toObject(), QJsonObject());
}

TEST(ClientOptionsMigration, MoversTakeTheirTypeAndAscendingKeyOrder)
{
    QJsonObject Source = object(R"({"b": 2.5, "a": 1, "c": "x"})");
    QJsonObject Destination;
    // Both "b" and "a" aim at "n", but 2.5 is no integer and the text "x" is no number, so only
    // the 1 arrives. The old keys leave the source even when their value is not moved.
    moveIntegerValues(Source, Destination, { { "b", "n" }, { "a", "n" }, { "c", "m" } });
    EXPECT_EQ(Destination, object(R"({"n": 1})"));
    EXPECT_TRUE(Source.isEmpty());

    Source = object(R"({"lightAttenuationIndoor": 0.6, "lightAttenuationClouds": 0.3})");
    // Old keys are handled in ascending order, not in the order of this list:
    // lightAttenuationClouds writes 0.3 first, then lightAttenuationIndoor overwrites it with 0.6.
    moveDoubleValues(
        Source, Destination, { { "lightAttenuationIndoor", "light" }, { "lightAttenuationClouds", "light" } });
    EXPECT_DOUBLE_EQ(Destination.value("light").toDouble(), 0.6) << "the later old key wins";
}

// The longest way through the chain, so it touches the most areas: control and loot schemes,
// names, console, light, renderer, window and hotkeys.
TEST(ClientOptionsMigration, VersionZeroFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v0.json");
    EXPECT_EQ(pOptions->getControlScheme(), EControlScheme::Classic);
    EXPECT_TRUE(pOptions->getBoolOption(mouseHighlightTarget));
    EXPECT_FALSE(pOptions->getBoolOption(playerShowName));
    EXPECT_FALSE(pOptions->getBoolOption(creatureShowName));
    EXPECT_TRUE(pOptions->getBoolOption(gameWindowShowTextualEffects)) << "moved under a name step 6 never reads";
    EXPECT_FALSE(pOptions->getBoolOption(consoleShowInfoMessages));
    EXPECT_FALSE(pOptions->getBoolOption(consoleShowTimestamps));
    EXPECT_TRUE(pOptions->getBoolOption(autoChaseEnabled));
    EXPECT_EQ(pOptions->getLootScheme(), ELootScheme::ShiftRight);
    EXPECT_FLOAT_EQ(pOptions->getFloatOption(lightAmbientLevel), 0.4f);
    EXPECT_FALSE(pOptions->getBoolOption(frameRateLimitEnabled));
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 144);
    EXPECT_EQ(pOptions->getRendererIndex(), 3);
    EXPECT_TRUE(pOptions->getBoolOption(vSyncEnabled));
    EXPECT_TRUE(pOptions->getClientWindowOptions().isBorderless);
    EXPECT_EQ(pOptions->getClientWindowOptions().geometry.size(), QSize(1024, 768));

    const auto Bindings = pOptions->getHotkeyOptions().hotkeySetBindings("Mine");
    // The same 62 as after the first step alone: completing the set while loading adds no second
    // copy of the shortcuts that the migration already wrote.
    EXPECT_EQ(Bindings.at(false).size(), 62u);
    EXPECT_EQ(Bindings.at(false).find(QKeySequence("F1"))->actionSetting.chatText, "hi");
    EXPECT_EQ(Bindings.at(true).find(QKeySequence("Ctrl+Shift+F9"))->actionSetting.action, "Logout");
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "Mine");
}

TEST(ClientOptionsMigration, VersionOneFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v1.json");
    EXPECT_EQ(pOptions->getControlScheme(), EControlScheme::Legacy);
    EXPECT_FALSE(pOptions->getBoolOption(mouseHighlightTarget));
    // Sets already in the list form are not converted again; the global shortcuts complete them.
    const auto Bindings = pOptions->getHotkeyOptions().hotkeySetBindings("Mine");
    EXPECT_EQ(Bindings.at(false).begin()->actionSetting.action, "Logout");
    // Of the 61 global shortcuts for chat off, two are left out and the set's own binding is
    // added: 61 - 2 + 1 = 60.
    EXPECT_EQ(Bindings.at(false).size(), 60u) << "both global Logout keys are left out: the set binds Logout";
}

// One old flag can feed separate player and creature options, so both sides are checked.
TEST(ClientOptionsMigration, VersionTwoFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v2.json");
    EXPECT_FALSE(pOptions->getBoolOption(mouseHighlightTarget));
    EXPECT_FALSE(pOptions->getBoolOption(combatShowFrames));
    EXPECT_FALSE(pOptions->getBoolOption(playerShowHealth));
    EXPECT_FALSE(pOptions->getBoolOption(creatureShowHealth));
    EXPECT_TRUE(pOptions->getBoolOption(static_cast<EClientOption>(85))) << "a non-boolean flag is not moved";
}

TEST(ClientOptionsMigration, VersionThreeFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v3.json");
    EXPECT_FALSE(pOptions->getBoolOption(playerHudShowBars));
    EXPECT_FALSE(pOptions->getBoolOption(creatureShowName));
    EXPECT_TRUE(pOptions->getBoolOption(gameWindowShowMessages));
    EXPECT_FALSE(pOptions->getBoolOption(consoleShowLevels));
    EXPECT_FALSE(pOptions->getBoolOption(linkCopyWarningEnabled));
    EXPECT_EQ(pOptions->getIntOption(keyboardDelayMs), 120);
    EXPECT_FALSE(pOptions->getBoolOption(keyboardDelayUseDefault));
}

TEST(ClientOptionsMigration, VersionFourFile)
{
    TOptionsDirectory Directory;
    Directory.writeOptionsFile(configtest::readFixture("clientoptions-v4.json"));
    // Looks at the migrated object itself, before a store is built from it. Comparing the whole
    // section also shows that no other key is left in it.
    const QJsonObject Migrated = migrateClientOptions(Directory.readOptionsObject());
    EXPECT_EQ(Migrated.value("sidebarWidgetsMangerOptions").toObject(),
        object(R"({"openWidgetsOrderPerSidebar": [["battle", "skills"]]})"));

    const auto pOptions = loadFixture(Directory, "clientoptions-v4.json");
    EXPECT_FALSE(pOptions->getBoolOption(consoleShowEventMessages));
    EXPECT_FALSE(pOptions->getBoolOption(gameWindowShowOwnSpells));
    EXPECT_FALSE(pOptions->getBoolOption(actionBarShowBottom1));
    EXPECT_TRUE(pOptions->getBoolOption(actionBarShowBottom2));
    EXPECT_FALSE(pOptions->getBoolOption(actionButtonShowCooldownNumbers));
}

TEST(ClientOptionsMigration, VersionFiveFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v5.json");
    // Light values are compared with EXPECT_FLOAT_EQ, which allows a few units in the last place,
    // because 0.6 has no exact binary form.
    EXPECT_FLOAT_EQ(pOptions->getFloatOption(lightAttenuationCloudsIndoor), 0.6f);
    EXPECT_FLOAT_EQ(pOptions->getFloatOption(lightLevelSeparatorLevel), 0.5f);
    EXPECT_FLOAT_EQ(pOptions->getFloatOption(lightAmbientLevel), 0.25f) << "a fractional percentage is dropped";
    EXPECT_TRUE(pOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 60) << "the stale options object is replaced";
}

// The last step of the chain. The three options for whole groups of bars come out false while the
// single bar actionBarShowBottom2 stays true, so the two levels are independent. The frame rate
// shows that options outside this step pass through.
TEST(ClientOptionsMigration, VersionSixFile)
{
    TOptionsDirectory Directory;
    const auto pOptions = loadFixture(Directory, "clientoptions-v6.json");
    EXPECT_FALSE(pOptions->getBoolOption(actionBarsShowBottom));
    EXPECT_FALSE(pOptions->getBoolOption(actionBarsShowRight));
    EXPECT_FALSE(pOptions->getBoolOption(actionBarsShowLeft));
    EXPECT_TRUE(pOptions->getBoolOption(actionBarShowBottom2));
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 75);
}

} // namespace
