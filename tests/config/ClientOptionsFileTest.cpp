/*
 * Checks how TClientOptions reads, clamps, saves and protects its options file, mostly by writing
 * bytes into a TOptionsDirectory and then looking at both the store and the directory. The
 * constructor that takes the directory's helper already loads the file, so a test has to put the
 * content in place before it builds the store; load() keeps that order. Tests of parsing alone
 * skip the disk and pass a document to fromJson(). The later tests cover kept copies of damaged,
 * replaced or newer files, bounds on hotkey sets, the global shortcuts that complete a set, and
 * the compressed and text forms of the same document.
 */
#include "OptionsTestSupport.h"

#include "config/TClientOptions.h"
#include "config/hotkeys/HotkeyOptionsJson.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>

#include <zlib.h>

using namespace zarno::config;
using configtest::TOptionsDirectory;

namespace {

// In ascending order, because the tests compare it with QJsonObject::keys(), which returns sorted
// keys, and with hotkeySetNameList() as an ordered list.
const QStringList VocationSets
    = { QStringLiteral("Druid"), QStringLiteral("Knight"), QStringLiteral("Paladin"), QStringLiteral("Sorcerer") };

// Reads a file's content into a fresh store through the file-system helpers.
std::shared_ptr<TClientOptions> load(const TOptionsDirectory& Directory, const QByteArray& Content)
{
    // Must come before the store is built: the constructor reads the file, and a later write would
    // go unseen until loadFromJsonFile() is called.
    Directory.writeOptionsFile(Content);
    return std::make_shared<TClientOptions>(Directory.helper());
}

// With no file present the store starts from defaults without reporting a failure, and the first
// save writes the full layout. The directory listing is compared as a whole, so a stray backup or
// leftover temporary file would fail the test too.
TEST(ClientOptionsFile, FirstStartWritesAFileInTheCurrentLayout)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    EXPECT_FALSE(Options.hasLoadFailed());
    Options.saveToJsonFile();

    const QJsonObject Written = Directory.readOptionsObject();
    // keys() is sorted, so this list has to stay alphabetical, and a new top-level key must be
    // inserted at its sorted place.
    EXPECT_EQ(Written.keys(),
        (QStringList { "chatOptions", "clientOptionsVersion", "clientWindowOptions", "controlButtonsOptions",
            "hotkeyOptions", "options", "pinnedCharacters", "rendererChangeConfirmationRequired", "survey",
            "whiteBlacklistOptions" }));
    EXPECT_EQ(Written.value("clientOptionsVersion").toInt(), 6);
    EXPECT_EQ(Written.value("options").toObject().size(), ClientOptionCount);
    const QJsonObject Hotkeys = Written.value("hotkeyOptions").toObject();
    EXPECT_EQ(Hotkeys.value("hotkeySets").toObject().keys(), VocationSets);
    EXPECT_EQ(Hotkeys.value("currentHotkeySetName").toString(), "Knight");
    EXPECT_TRUE(Hotkeys.value("autoSwitchHotkeyPreset").toBool());
    EXPECT_EQ(Directory.confEntries(), QStringList { "clientoptions.json" })
        << "no backup of a file that was not there";
}

// A file with nothing but a version is valid: missing sections fall back to their defaults, and
// the missing hotkey sets are replaced by the four vocation sets with Knight as the current one.
TEST(ClientOptionsFile, AVersionOnlyFileLoadsDefaultsAndTheVocationSets)
{
    TOptionsDirectory Directory;
    const auto pOptions = load(Directory, R"({"clientOptionsVersion": 6})");
    EXPECT_FALSE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 60);
    EXPECT_EQ(pOptions->getHotkeyOptions().hotkeySetNameList(), VocationSets);
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "Knight");
    // Without an "options" object the date-time keeps its null default.
    EXPECT_TRUE(pOptions->getDateTimeOption(nextOSWarningTimestamp).isNull());
}

// One stored JSON value and the option value that must come out of it. Expected is a QVariant so
// that a single table can serve all the option types; the test converts it by the type in the
// option's definition.
struct TReadCase
{
    const char* Name;
    EClientOption Option;
    QJsonValue Stored;
    QVariant Expected;
};

// Two rules meet here. A number of the right kind but out of range moves to the nearest limit, so
// a frame rate of 500 becomes 200 and 3 becomes 10. A value of the wrong kind is not converted:
// the text "80" gives a volume of 50, and the number 1 does not switch vSync on.
TEST(ClientOptionsFile, OptionValuesAreTypeCheckedAndClampedWhileReading)
{
    // Far above 2147483647, the largest 32-bit int. Such a number is not clamped to a limit: the
    // int option reads as 0 and the time stamp as the epoch.
    const double Huge = 1e12;
    const std::vector<TReadCase> Cases = {
        { "frame rate above the range", frameRateLimit, 500, 200 },
        { "frame rate below the range", frameRateLimit, 3, 10 },
        { "negative frame rate", frameRateLimit, -5, 10 },
        { "negative int", keyboardDelayMs, -5, 0 },
        { "int beyond 32 bits", keyboardDelayMs, Huge, 0 },
        { "fractional int", keyboardDelayMs, 2.5, 0 },
        { "int as text", soundMusicVolume, "80", 50 },
        { "bool as number", vSyncEnabled, 1, false },
        { "bool", vSyncEnabled, true, true },
        { "opacity below its range", playerHudArcOpacity, 0, 0.2f },
        { "arc height below its range", playerHudArcHeight, 0, 0.1f },
        { "ambient light above its range", lightAmbientLevel, 2.5, 1.0f },
        { "negative float", lightAmbientLevel, -1, 0.0f },
        { "string as number", loginEmailAddress, 5, QString() },
        { "string", loginEmailAddress, "a@b.c", QString("a@b.c") },
        { "time stamp", nextOSWarningTimestamp, 86400, QDateTime::fromSecsSinceEpoch(86400, Qt::UTC) },
        { "time stamp beyond 32 bits", nextOSWarningTimestamp, Huge, QDateTime::fromSecsSinceEpoch(0, Qt::UTC) },
        { "negative time stamp", nextOSWarningTimestamp, -100, QDateTime::fromSecsSinceEpoch(0, Qt::UTC) },
    };
    for (const TReadCase& Case : Cases) {
        // A new store for each case, so that a value read by one case cannot pass for the result
        // of the next one on the same option.
        TClientOptions Options;
        // The key comes from clientOptionName(), so the table does not repeat the spelling used in
        // the file.
        Options.fromJson(QJsonDocument(
            QJsonObject { { "options", QJsonObject { { clientOptionName(Case.Option), Case.Stored } } } }));
        const TClientOptionDefinition& Definition = clientOptionDefinition(Case.Option);
        // The definition's type picks the getter and the matching QVariant conversion. There is no
        // default branch, so a case with a type not listed here would check nothing.
        switch (Definition.type) {
        case EClientOptionType::Bool:
            EXPECT_EQ(Options.getBoolOption(Case.Option), Case.Expected.toBool()) << Case.Name;
            break;
        case EClientOptionType::Int:
            EXPECT_EQ(Options.getIntOption(Case.Option), Case.Expected.toInt()) << Case.Name;
            break;
        case EClientOptionType::Float:
            EXPECT_FLOAT_EQ(Options.getFloatOption(Case.Option), Case.Expected.toFloat()) << Case.Name;
            break;
        case EClientOptionType::String:
            EXPECT_EQ(Options.getStringOption(Case.Option), Case.Expected.toString()) << Case.Name;
            break;
        case EClientOptionType::DateTime:
            EXPECT_EQ(Options.getDateTimeOption(Case.Option), Case.Expected.toDateTime()) << Case.Name;
            break;
        }
    }
}

// Reading changes only the window fields that are present, while sizes are kept from going
// negative: the width of -20 becomes 0. Pinned characters are hex text in the file and raw bytes
// in the store.
TEST(ClientOptionsFile, WindowOptionsAndPinnedCharactersRoundTrip)
{
    TClientOptions Options;
    TClientWindowOptions Window;
    // Set before reading, because the JSON below leaves the flag out and must not reset it.
    Window.isMaximized = true;
    Options.setClientWindowOptions(Window);
    Options.fromJson(QJsonDocument::fromJson(R"({
        "clientWindowOptions": {"clientWindowScreenName": "DP-1", "clientWindowPositionX": 5,
                                "clientWindowPositionY": 7, "clientWindowWidth": -20, "clientWindowHeight": 300},
        "pinnedCharacters": ["0a1B", "zz"]})"));
    EXPECT_EQ(Options.getClientWindowOptions().screenName, "DP-1");
    EXPECT_EQ(Options.getClientWindowOptions().geometry.width(), 0);
    EXPECT_EQ(Options.getClientWindowOptions().geometry.left(), 5);
    EXPECT_TRUE(Options.getClientWindowOptions().isMaximized) << "a missing flag keeps its value";
    // "0a1B" decodes to the bytes 0a and 1b. "zz" has no hex digit and decodes to an empty array,
    // which is kept as an entry and sorts first in the set.
    EXPECT_EQ(Options.getPinnedCharacters(), (std::set<QByteArray> { QByteArray(), QByteArray("\x0a\x1b") }));

    const QJsonObject Written = Options.toJson().object();
    // Written in the order of the set and in lower case, so "0a1B" comes back as "0a1b" behind the
    // empty entry.
    EXPECT_EQ(Written.value("pinnedCharacters").toArray(), (QJsonArray { "", "0a1b" }));
    EXPECT_EQ(Written.value("clientWindowOptions").toObject().value("clientWindowHeight").toInt(), 300);
}

// Positions and sizes are clamped to what a screen can hold, so that the window's right and bottom edges
// (left + width - 1) never overflow.
TEST(ClientOptionsFile, ExtremeWindowPlacementsAreClampedToASaneRange)
{
    // pJson is only the inner object; the loop wraps it in "clientWindowOptions". Expected lists
    // x, y, width and height, with 0 for each member that the JSON leaves out.
    struct TCase
    {
        const char* pJson;
        QRect Expected;
    };
    // The limit is 16777215 in both directions. With left and width both at it, the right edge is
    // 16777215 + 16777215 - 1 = 33554429, which fits an int, whereas 2147483647 for both would
    // overflow. The last case is an ordinary placement, slightly off the left edge, and has to
    // pass unchanged.
    const TCase Cases[] = {
        { R"({"clientWindowPositionX": 2147483647, "clientWindowWidth": 2147483647})",
            QRect(16777215, 0, 16777215, 0) },
        { R"({"clientWindowPositionX": -2147483648, "clientWindowWidth": 0})", QRect(-16777215, 0, 0, 0) },
        { R"({"clientWindowPositionY": 2147483647, "clientWindowHeight": 1})", QRect(0, 16777215, 0, 1) },
        { R"({"clientWindowPositionY": -2147483648, "clientWindowHeight": 2147483647})",
            QRect(0, -16777215, 0, 16777215) },
        { R"({"clientWindowPositionX": -30, "clientWindowPositionY": 40, "clientWindowWidth": 1100,
            "clientWindowHeight": 760})",
            QRect(-30, 40, 1100, 760) },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pJson);
        TClientOptions Options;
        Options.fromJson(
            QJsonDocument::fromJson(QByteArray(R"({"clientWindowOptions": )") + Case.pJson + QByteArray("}")));
        const QRect Geometry = Options.getClientWindowOptions().geometry;
        EXPECT_EQ(Geometry, Case.Expected);
        // The sum is done in 64 bits so that the expected side cannot wrap in the same way as the
        // int inside QRect. An empty width is covered as well: left 0 and width 0 give right -1.
        EXPECT_EQ(qint64(Geometry.right()), qint64(Geometry.left()) + Geometry.width() - 1);
        EXPECT_EQ(qint64(Geometry.bottom()), qint64(Geometry.top()) + Geometry.height() - 1);
    }
}

// An "options" object without the key reads as the epoch, unlike a file that has no "options"
// object, where the null default stays. A null date-time is written as 0.
TEST(ClientOptionsFile, AMissingTimeStampReadsAsTheEpochAndIsSavedAsZero)
{
    TClientOptions Options;
    Options.fromJson(QJsonDocument::fromJson(R"({"options": {}})"));
    EXPECT_EQ(Options.getDateTimeOption(nextOSWarningTimestamp), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    TClientOptions Defaults;
    // toInt(-1) tells a stored 0 from a missing key, which would give -1.
    EXPECT_EQ(Defaults.toJson().object().value("options").toObject().value("nextOSWarningTimestamp").toInt(-1), 0);
}

// Saves one option of several types together with the survey and the confirmation flag, then reads
// them with a second store, so that the values can only have come from the file.
TEST(ClientOptionsFile, SavedOptionsLoadBackEqual)
{
    TOptionsDirectory Directory;
    {
        TClientOptions Options(Directory.helper());
        Options.setIntOption(frameRateLimit, 144);
        // 0.5 has an exact binary form, so the reloaded value can be compared with plain equality
        // below.
        Options.setFloatOption(lightAmbientLevel, 0.5f);
        Options.setStringOption(loginEmailAddress, "player@example.org");
        Options.setDateTimeOption(nextOSWarningTimestamp, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        Options.setRendererChangeConfirmationRequired(true);
        // 4000000000 is above the signed 32-bit maximum of 2147483647, so the id survives only if
        // it is written and read as an unsigned or wider number.
        TSurveyInvitationOptions Survey { 4000000000u, 1 };
        Options.setSurveyInvitationOptions(Survey);
        Options.saveToJsonFile();
    }
    TClientOptions Reloaded(Directory.helper());
    EXPECT_EQ(Reloaded.getIntOption(frameRateLimit), 144);
    EXPECT_EQ(Reloaded.getFloatOption(lightAmbientLevel), 0.5f);
    EXPECT_EQ(Reloaded.getStringOption(loginEmailAddress), "player@example.org");
    EXPECT_EQ(Reloaded.getDateTimeOption(nextOSWarningTimestamp).toSecsSinceEpoch(), 1700000000);
    EXPECT_TRUE(Reloaded.isRendererChangeConfirmationRequired());
    EXPECT_EQ(Reloaded.getSurveyInvitationOptions().id, 4000000000u);
    EXPECT_EQ(Reloaded.getHotkeyOptions().hotkeySetNameList(), VocationSets);
}

TEST(ClientOptionsFile, LoadingAnnouncesEveryOption)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    // Attached after the constructor, whose own load is therefore not counted; the spy sees just
    // the explicit reload. The directory holds no file, so the signals come even though the values
    // stay at their defaults.
    QSignalSpy Changed(&Options, &TClientOptions::optionChanged);
    Options.loadFromJsonFile();
    EXPECT_EQ(Changed.count(), ClientOptionCount);
}

// In mode 1 a save leaves the file's bytes alone, but the store still takes changes. Going back to
// mode 0 does not restore the earlier values, so the 33 set in between reaches the file with the
// next save.
TEST(ClientOptionsFile, TemporaryModeLeavesTheFileUntouched)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    Options.saveToJsonFile();
    const QByteArray Saved = Directory.readOptionsFile();
    Options.setOptionsMode(1);
    Options.setIntOption(frameRateLimit, 33);
    Options.saveToJsonFile();
    EXPECT_EQ(Directory.readOptionsFile(), Saved);
    Options.setOptionsMode(0);
    Options.saveToJsonFile();
    EXPECT_EQ(Directory.readOptionsObject().value("options").toObject().value("frameRateLimit").toInt(), 33);
}

// Loading the tutorial options resets the frame rate from 120 to its default of 60 but carries the
// music volume of 20 over. Both are set first to values other than those defaults, or the test
// could not tell keeping from resetting.
TEST(ClientOptionsFile, TutorialOptionsKeepTheUsersSoundOptions)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    Options.setIntOption(soundMusicVolume, 20);
    Options.setIntOption(frameRateLimit, 120);
    Options.loadTutorialOptions(); // the program carries no tutorial options: defaults
    EXPECT_EQ(Options.getIntOption(soundMusicVolume), 20);
    EXPECT_EQ(Options.getIntOption(frameRateLimit), 60);
    EXPECT_FALSE(Options.hasLoadFailed());
}

TEST(ClientOptionsFile, ACorruptFileIsReportedAndKeptAside)
{
    TOptionsDirectory Directory;
    // Has to exist before the load, since the warning is raised while the store is being
    // constructed.
    configtest::TWarningCollector Warnings;
    // The closing braces are missing, so the text does not parse. The 30 in front of the break
    // must not be picked up either: the store ends with 60.
    const auto pOptions = load(Directory, "{\"options\": {\"frameRateLimit\": 30");

    EXPECT_TRUE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getLoadErrorText(),
        QStringLiteral("Unable to load '%1', file might be corrupted").arg(Directory.optionsPath()));
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 60);
    EXPECT_EQ(pOptions->getHotkeyOptions().hotkeySetNameList(), VocationSets);

    const QStringList Entries = Directory.confEntries();
    // One entry means that the damaged file was moved to its new name, not copied. The ASSERT also
    // guards the at(0) calls that follow.
    ASSERT_EQ(Entries.size(), 1);
    // The local date and time in plain digits, whatever the machine's locale writes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^clientoptions\\.json\\.corrupt-[0-9]{8}-[0-9]{6}$"))
                    .match(Entries.at(0))
                    .hasMatch())
        << Entries.at(0).toStdString();
    // The warning has to name the kept file, so that a user can find it.
    EXPECT_TRUE(Warnings.warnings().join('\n').contains(Entries.at(0)));

    // The defaults written afterwards do not replace the kept copy, and a later good load keeps the failure.
    pOptions->saveToJsonFile();
    // The new options file and the kept copy. Loading that good file afterwards does not clear
    // hasLoadFailed().
    EXPECT_EQ(Directory.confEntries().size(), 2);
    pOptions->loadFromJsonFile();
    EXPECT_TRUE(pOptions->hasLoadFailed());
}

// JSON that is no object loads as the defaults, no failure; the save that follows replaces it, so a copy stays.
TEST(ClientOptionsFile, AFileThatHoldsNoObjectIsKeptAsideBeforeTheDefaultsReplaceIt)
{
    TOptionsDirectory Directory;
    // Valid JSON whose top level is an array. The object inside holds a frame rate of 30, which
    // must not be read.
    const QByteArray NoObject = R"([{"options": {"frameRateLimit": 30}}])";
    const auto pOptions = load(Directory, NoObject);
    EXPECT_FALSE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 60);

    pOptions->saveToJsonFile();
    // The file now holds the saved object, so this load must not set a second copy aside; the
    // count below stays at 1.
    pOptions->loadFromJsonFile();
    QStringList Kept = Directory.confEntries().filter(QStringLiteral(".corrupt-"));
    ASSERT_EQ(Kept.size(), 1) << Directory.confEntries().join(' ').toStdString();
    QFile Copy(QFileInfo(Directory.optionsPath()).dir().filePath(Kept.first()));
    ASSERT_TRUE(Copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(Copy.readAll(), NoObject);
}

// A failed reload must not fall back to defaults or stop half way. The 30 read from the first file
// and the unsaved volume of 10 both stay.
TEST(ClientOptionsFile, AFailedReloadLeavesTheStoreAsItWas)
{
    TOptionsDirectory Directory;
    const auto pOptions = load(Directory, R"({"clientOptionsVersion": 6, "options": {"frameRateLimit": 30}})");
    pOptions->setIntOption(soundMusicVolume, 10);
    Directory.writeOptionsFile("not json");
    pOptions->loadFromJsonFile();
    EXPECT_TRUE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 30);
    EXPECT_EQ(pOptions->getIntOption(soundMusicVolume), 10);
}

TEST(ClientOptionsFile, AnUnwritableDirectoryReportsTheSaveFailure)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    // A plain file where the conf directory belongs cannot be written into, even by root.
    ASSERT_TRUE(QDir(Directory.confPath()).removeRecursively());
    QFile Blocker(Directory.confPath());
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();

    // The store was built while the directory still existed, so only the save below meets the
    // blocked path. It must signal once, with the text for the user as the first argument.
    QSignalSpy Failed(&Options, &TClientOptions::failedToSaveClientOptions);
    Options.saveToJsonFile();
    ASSERT_EQ(Failed.count(), 1);
    const QString Text = Failed.at(0).at(0).toString();
    EXPECT_TRUE(Text.startsWith(QStringLiteral("Zarno could not save your configuration:\nI/O error on file '")))
        << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(QStringLiteral("': Could not open file."))) << Text.toStdString();
}

// The second save first puts the previous file under the name with ".bak", byte for byte, so 50
// can be recovered after 70 has been written.
TEST(ClientOptionsFile, SavingKeepsTheLastGoodFile)
{
    TOptionsDirectory Directory;
    TClientOptions Options(Directory.helper());
    Options.setIntOption(frameRateLimit, 50);
    Options.saveToJsonFile();
    const QByteArray First = Directory.readOptionsFile();
    Options.setIntOption(frameRateLimit, 70);
    Options.saveToJsonFile();

    QFile Backup(Directory.optionsPath() + ".bak");
    ASSERT_TRUE(Backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(Backup.readAll(), First);
    EXPECT_EQ(Directory.readOptionsObject().value("options").toObject().value("frameRateLimit").toInt(), 70);
}

TEST(ClientOptionsFile, AFileOfANewerVersionIsKeptBeforeItIsFirstOverwritten)
{
    TOptionsDirectory Directory;
    // Has a higher version and a key the program does not know. Saving writes the program's own
    // layout as version 6, so the unknown key would be lost without the copy.
    const QByteArray Newer = R"({"clientOptionsVersion": 9, "options": {"frameRateLimit": 30}, "future": 1})";
    const auto pOptions = load(Directory, Newer);
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 30) << "what the program knows is still read";
    pOptions->saveToJsonFile();
    // The second save matters: by then the options file is the program's own version 6, and it
    // must not replace the copy of the version 9 file.
    pOptions->saveToJsonFile();

    QFile Kept(Directory.optionsPath() + ".v9.bak");
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), Newer);
    EXPECT_EQ(Directory.readOptionsObject().value("clientOptionsVersion").toInt(), 6);
}

// Every set is completed with the global shortcuts when loaded; a small file of many empty sets must not turn
// into a huge one on the next save, nor fill memory while loading.
TEST(ClientOptionsFile, AFileOfThousandsOfEmptyHotkeySetsLoadsAndSavesBounded)
{
    TOptionsDirectory Directory;
    configtest::TWarningCollector Warnings;
    QJsonObject Sets;
    // An empty set takes 8 to 10 bytes in compact form, such as "S999":{} and its comma, so a
    // thousand of them stay below 16 KiB.
    for (int Index = 0; Index < 1000; ++Index) {
        Sets.insert(QStringLiteral("S%1").arg(Index), QJsonObject());
    }
    const QJsonObject File { { "clientOptionsVersion", 6 }, { "options", QJsonObject { { "frameRateLimit", 30 } } },
        { "hotkeyOptions", QJsonObject { { "currentHotkeySetName", "S999" }, { "hotkeySets", Sets } } } };
    const QByteArray Content = QJsonDocument(File).toJson(QJsonDocument::Compact);
    ASSERT_LT(Content.size(), 16 * 1024);

    const auto pOptions = load(Directory, Content);
    EXPECT_FALSE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 30);
    EXPECT_EQ(pOptions->getHotkeyOptions().hotkeySets.size(), size_t(MaximumHotkeySets));
    // S999 sorts last among the names, so keeping just the first sets in key order would drop it.
    // The current set has to survive the limit.
    EXPECT_EQ(pOptions->getHotkeyOptions().currentHotkeySetName, "S999");
    pOptions->saveToJsonFile();

    const qint64 Saved = QFileInfo(Directory.optionsPath()).size();
    EXPECT_LT(Saved, 8 * 1024 * 1024) << "each set read costs a full set of shortcuts in the file";
    TClientOptions Reloaded(Directory.helper());
    EXPECT_FALSE(Reloaded.hasLoadFailed());
    EXPECT_EQ(Reloaded.getHotkeyOptions().hotkeySets.size(), size_t(MaximumHotkeySets));
}

// One bad binding costs only itself. The second binding of the same list, the frame rate and the
// load as a whole must come through, and the warning names the key that was skipped.
TEST(ClientOptionsFile, AnOverlongHotkeyChatTextSkipsOnlyThatBinding)
{
    TOptionsDirectory Directory;
    configtest::TWarningCollector Warnings;
    const QString TooLong(256, QLatin1Char('x'));
    const QJsonObject File { { "clientOptionsVersion", 6 }, { "options", QJsonObject { { "frameRateLimit", 30 } } },
        { "hotkeyOptions",
            QJsonObject { { "hotkeySets",
                QJsonObject { { "Mine",
                    QJsonObject { { "chatOff",
                        QJsonArray {
                            QJsonObject { { "keysequence", "Ctrl+Shift+F9" },
                                { "actionsetting", QJsonObject { { "chatText", TooLong } } } },
                            QJsonObject {
                                { "keysequence", "F2" }, { "actionsetting", QJsonObject { { "chatText", "hi" } } } },
                        } } } } } } } } };
    const auto pOptions = load(Directory, QJsonDocument(File).toJson());
    EXPECT_FALSE(pOptions->hasLoadFailed());
    EXPECT_EQ(pOptions->getIntOption(frameRateLimit), 30);
    const auto Bindings = pOptions->getHotkeyOptions().hotkeySetBindings("Mine");
    // The bindings are indexed by whether chat is on: false is the "chatOff" list, true is
    // "chatOn". Bindings is a local object, so this reference stays valid to the end of the test.
    const THotkeyBindingList& ChatOff = Bindings.at(false);
    EXPECT_EQ(ChatOff.find(QKeySequence("Ctrl+Shift+F9")), nullptr);
    ASSERT_NE(ChatOff.find(QKeySequence("F2")), nullptr);
    EXPECT_TRUE(Warnings.warnings().join('\n').contains("Ctrl+Shift+F9: Hotkey chat text is too long."));
}

// Undoes the base64 and inflates with zlib itself, so the result does not depend on the program's
// own reading code.
TEST(ClientOptionsFile, CompressedFormInflatesToTheCompactJson)
{
    TClientOptions Options;
    Options.setStringOption(loginEmailAddress, "player@example.org");
    const QByteArray Compressed = QByteArray::fromBase64(Options.toCompressedBase64());
    const QByteArray Expected = Options.toJson().toJson(QJsonDocument::Compact);

    // The 64 spare bytes let a slightly longer output inflate completely and fail in the text
    // comparison, where the difference can be seen, instead of as a buffer error.
    QByteArray Inflated(Expected.size() + 64, Qt::Uninitialized);
    // Goes in as the room in the buffer and comes back as the number of bytes produced; the resize
    // below depends on that second value.
    uLongf InflatedSize = static_cast<uLongf>(Inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(Inflated.data()), &InflatedSize,
                  reinterpret_cast<const Bytef*>(Compressed.constData()), static_cast<uLong>(Compressed.size())),
        Z_OK);
    Inflated.resize(static_cast<int>(InflatedSize));
    EXPECT_EQ(Inflated, Expected);
    EXPECT_EQ(static_cast<unsigned char>(Compressed.at(0)), 0x78) << "zlib format";
}

} // namespace

namespace {

// Global shortcuts fill a user's set unless the set already uses the key or binds the action
// elsewhere. With rotateWithAlt on, Alt combinations that turn the character are left out as well.
// A still gets GoWest, since nothing in the set stands against it.
TEST(ClientOptionsFile, GlobalShortcutsCompleteUserSetsWithoutTakingTheirKeysOrActions)
{
    TOptionsDirectory Directory;
    const auto pOptions = load(Directory, R"({"clientOptionsVersion": 6,
        "options": {"rotateWithAlt": true, "rotateWithCtrl": false},
        "hotkeyOptions": {"hotkeySets": {"Mine": {"chatOff": [
            {"keysequence": "W", "actionsetting": {"action": "GoNorth"}},
            {"keysequence": "F5", "actionsetting": {"action": "ToggleMounted"}}]}}}})");
    const auto Bindings = pOptions->getHotkeyOptions().hotkeySetBindings("Mine");
    const THotkeyBindingList& ChatOff = Bindings.at(false);
    // Gives an empty string for an unbound key, so one comparison covers both a missing binding
    // and a wrong action.
    const auto actionOf = [&ChatOff](const char* Key) {
        const THotkeyBinding* pBinding = ChatOff.find(QKeySequence(QString::fromLatin1(Key)));
        return pBinding ? pBinding->actionSetting.action : QString();
    };
    EXPECT_EQ(actionOf("Ctrl+B"), "ToggleBattlelist");
    EXPECT_EQ(actionOf("Ctrl+R"), "") << "the set binds ToggleMounted under another key";
    EXPECT_EQ(actionOf("Alt+W"), "") << "Alt+W turns the character while W walks north";
    EXPECT_EQ(actionOf("Alt+Left"), "") << "Alt with an arrow key turns the character";
    EXPECT_EQ(actionOf("W"), "GoNorth");
    EXPECT_EQ(actionOf("A"), "GoWest");
    EXPECT_EQ(ChatOff.begin()->actionSetting.action, "GoNorth") << "the user's bindings stay first";
    // A file with a set of its own does not get the vocation sets added.
    EXPECT_EQ(pOptions->getHotkeyOptions().hotkeySetNameList(), QStringList { "Mine" });
}

} // namespace

// The options are written as text straight from the typed options; the file must stay the one Qt's own writer
// gives for the same document, byte for byte, over every kind of hotkey value and awkward text.
TEST(ClientOptionsFile, TheWrittenTextIsQtsIndentedTextOfTheSameDocument)
{
    TClientOptions Options;
    // Mixes text that must be escaped with text beyond ASCII, including a character that UTF-16
    // stores as two units. The space after \x01 is needed: a hex escape takes all hex digits that
    // follow, and the c of "ctrl" is one.
    Options.setStringOption(loginEmailAddress, QStringLiteral("quote \" back\\slash \t tab \x01 ctrl \u00e9t\u00e9 \U0001F600"));
    // 0.3 has no exact binary form, so both writers must widen the float to a double and print its
    // digits in the same way.
    Options.setFloatOption(lightAmbientLevel, 0.3f);
    Options.setSurveyInvitationOptions(TSurveyInvitationOptions { 4000000000u, 1 });
    // A copy: the changes below reach the store only through setHotkeyOptions() at the end.
    THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    TZarnoHotkeyActionSetting Chat;
    Chat.setChatText(QStringLiteral("hi \"there\"\n\u00fcber"), true);
    TZarnoHotkeyActionSetting Liquid;
    Liquid.setUseObjectWithLiquidType(65535, 7);
    TZarnoHotkeyActionSetting Tier;
    Tier.setUseObjectWithUpgradeTier(3031, 2);
    Tier.useType = EHotkeyUseObjectType::Equip;
    Tier.useEquipSmartMode = true;
    TZarnoHotkeyActionSetting Target;
    Target.setUseObject(266);
    Target.useType = EHotkeyUseObjectType::UseOnTarget;
    TZarnoHotkeyActionSetting Ability;
    Ability.setPassiveAbility(3);
    Hotkeys.setKeyBinding(QStringLiteral("\u00c4rger & Co"), false, QKeySequence(QStringLiteral("Ctrl+F1")), Chat);
    // A sequence of two key presses in the chat-on list, stored as a single binding.
    Hotkeys.setKeyBinding(QStringLiteral("\u00c4rger & Co"), true, QKeySequence(QStringLiteral("Shift+F2, A")), Liquid);
    Hotkeys.setKeyBinding(QStringLiteral("Knight"), false, QKeySequence(QStringLiteral("F3")), Tier);
    Hotkeys.setKeyBinding(QStringLiteral("Knight"), false, QKeySequence(QStringLiteral("F4")), Target);
    Hotkeys.setKeyBinding(QStringLiteral("Knight"), true, QKeySequence(QStringLiteral("F5")), Ability);
    Hotkeys.setKeyBinding(QStringLiteral("Empty"), false, QKeySequence(QStringLiteral("F6")), TZarnoHotkeyActionSetting());
    // Filled from high to low indexes, so the order of these calls is not already an ascending
    // one.
    TActionBarHotkeyMappings Mappings;
    Mappings.setting(2, 11) = Chat;
    Mappings.setting(1, 40) = Tier;
    Mappings.setting(1, 3) = Ability;
    Hotkeys.setHotkeySetActionBarOptions(QStringLiteral("Knight"), Mappings);
    Hotkeys.setCurrentHotkeySetName(QStringLiteral("\u00c4rger & Co"));
    Options.setHotkeyOptions(Hotkeys);

    const QByteArray Text = Options.toJsonText();
    // Compared as std::string, which GoogleTest prints as readable text when the two differ. The
    // line after it repeats the check for a store with nothing but defaults.
    EXPECT_EQ(Text.toStdString(), Options.toJson().toJson(QJsonDocument::Indented).toStdString());
    EXPECT_EQ(TClientOptions().toJsonText(), TClientOptions().toJson().toJson(QJsonDocument::Indented));
}
