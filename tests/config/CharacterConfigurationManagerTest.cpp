/*
 * Runs the character configuration manager against real files in a temporary directory. Most tests
 * build a set of stores, hand them to a manager, load a character by number, change a store and
 * save, then look at the files, the signals or the log. Loading moves the files under
 * characterdata/<number> into the stores, and a change reported by a store marks the configuration
 * so that the next save writes it. The last two tests use the action bar store alone, without a
 * manager or files.
 */
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "player/TStatusbarStorage.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zarno;

namespace {

// The first test compares this list with the whole content of a character's folder, so a store
// file that is added, renamed or dropped has to be changed here too. The order does not matter,
// because both sides are sorted before the comparison.
const QStringList StoreFileNames { "itemprices.json", "itemtracking.json", "questtracking.json", "gainandwaste.json",
    "impactanalyser.json", "damageinputanalyser.json", "huntingsessionanalyser.json", "xpanalyser.json",
    "lootBlackWhitelist.json", "sidebars.json", "actionbars.json", "statusBarData.json",
    "cyclopediaMapConfiguration.json", "outfitdialog.json", "wheelOfDestiny.json" };

// One session's worth of stores over a temporary base directory.
struct TSessionStores
{
    // Only the file helper needs the directory, so it alone is set here; the stores come from
    // their member initializers. Two instances over the same directory therefore share files but
    // no store, which is how a later session is imitated.
    explicit TSessionStores(const QDir& BaseDirectory)
        : pHelper(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            BaseDirectory, std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // Hands over the pointers as they are at the time of the call. A test that wants to replace a
    // store, or leave one empty, must do so before calling this; assigning the member afterwards
    // does not change what the manager was given.
    std::unique_ptr<config::TCharacterConfigurationManager> makeManager()
    {
        return std::make_unique<config::TCharacterConfigurationManager>(pHelper, pItemPrices, pItemTracking, pQuestLog,
            pGainWaste, pImpact, pDamageInput, pHuntingSession, pProgress, pLootLists, pSidebars, pActionBars,
            pStatusbar, pCyclopediaMap, pOutfitDialog, pSkillWheel);
    }

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper;
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPrices
        = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTracking
        = std::make_shared<cyclopedia::TItemTrackingStorage>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<questlog::TQuestLogStorage> pQuestLog = std::make_shared<questlog::TQuestLogStorage>();
    std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWaste
        = std::make_shared<cyclopedia::TGainWasteStorage>(nullptr, nullptr);
    std::shared_ptr<cyclopedia::TImpactStorage> pImpact = std::make_shared<cyclopedia::TImpactStorage>();
    std::shared_ptr<cyclopedia::TDamageInputStorage> pDamageInput = std::make_shared<cyclopedia::TDamageInputStorage>();
    std::shared_ptr<cyclopedia::THuntingSessionStorage> pHuntingSession
        = std::make_shared<cyclopedia::THuntingSessionStorage>(nullptr);
    std::shared_ptr<cyclopedia::TProgressStorage> pProgress = std::make_shared<cyclopedia::TProgressStorage>();
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists
        = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TSidebarOptions> pSidebars = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<config::TActionBarOptions> pActionBars = std::make_shared<config::TActionBarOptions>();
    std::shared_ptr<game::TStatusbarStorage> pStatusbar = std::make_shared<game::TStatusbarStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap
        = std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    std::shared_ptr<game::TOutfitDialogStorage> pOutfitDialog = std::make_shared<game::TOutfitDialogStorage>();
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> pSkillWheel
        = std::make_shared<zarno::skillwheel::TSkillWheelStorage>();
};

// The identifier given here ends up as the folder name: 123456 is saved under
// characterdata/123456.
std::shared_ptr<creatures::TCreature> player(uint32_t Id)
{
    return std::make_shared<creatures::TCreature>(Id);
}

// Text that does not parse, or that holds no object at the top, gives an empty object. A
// comparison with expected content then fails as an ordinary test failure.
QJsonObject readObject(const testsupport::TTemporaryBaseDirectory& Base, const QString& RelativePath)
{
    return QJsonDocument::fromJson(Base.readFile(RelativePath)).object();
}

} // namespace

TEST(CharacterConfigurationManager, WritesTheFifteenFilesOnlyAfterAChange)
{
    testsupport::TTemporaryBaseDirectory Base;
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    // The spy has to be attached before the load, since it counts only what is emitted while it
    // listens.
    QSignalSpy Loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);

    pManager->onPlayerCreatureLoaded(player(123456));
    ASSERT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(pManager->isConfigurationLoaded());
    // Loading alone must not count as a change: this save leaves the folder without a single file.
    pManager->saveConfiguration();
    EXPECT_TRUE(QDir(Base.filePath("characterdata/123456")).entryList(QDir::Files).isEmpty());

    // One change in one store is enough to write all fifteen files, including those of the
    // fourteen untouched stores.
    Stores.pActionBars->setFirstVisibleButtonId(3, 17);
    pManager->saveConfiguration();
    QStringList Written = QDir(Base.filePath("characterdata/123456")).entryList(QDir::Files);
    QStringList Expected = StoreFileNames;
    // Both lists get the same sort, because the directory listing may order upper and lower case
    // differently from QStringList.
    Written.sort();
    Expected.sort();
    EXPECT_EQ(Written, Expected);
    // Bar numbers become decimal strings, as JSON keys must be strings, while button numbers stay
    // numbers: bar 3 with button 17 is written as "3": 17.
    EXPECT_EQ(readObject(Base, "characterdata/123456/actionbars.json"),
        QJsonObject({ { "firstVisibleButtons", QJsonObject { { "3", 17 } } } }));
    // Indented, as a person editing the file expects.
    EXPECT_TRUE(Base.readFile("characterdata/123456/actionbars.json").contains("\n    "));
}

TEST(CharacterConfigurationManager, AChangeInAnyStoreIsReportedOnceAndMarksTheConfiguration)
{
    testsupport::TTemporaryBaseDirectory Base;
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    QSignalSpy Changed(pManager.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    pManager->loadConfigurationForCharacter(77);

    // The signal is emitted by hand, so no data in the store changes. That the file appears after
    // the save shows that the signal alone sets the mark, without any comparison of contents.
    Q_EMIT Stores.pHuntingSession->configurationChangedFromUserInput();
    EXPECT_EQ(Changed.count(), 1);
    pManager->saveConfiguration();
    EXPECT_TRUE(Base.exists("characterdata/77/huntingsessionanalyser.json"));
}

// Given a session made before one of its stores exists, then no store is connected: neither their changes nor their
// game actions reach the manager, and nothing is connected to an empty store.
TEST(CharacterConfigurationManager, AHalfBuiltSetOfStoresIsNeverConnected)
{
    testsupport::TTemporaryBaseDirectory Base;
    TSessionStores Stores(Base.baseDirectory());
    // Must come before makeManager, so that the manager is built with the gap already there.
    Stores.pSidebars = nullptr;
    // Started before the manager is built, so that messages from its constructor are captured as
    // well.
    testsupport::TLogCapture Log;
    auto pManager = Stores.makeManager();
    QSignalSpy Changed(pManager.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    QSignalSpy Published(pManager.get(), &config::TCharacterConfigurationManager::publishGameAction);

    Q_EMIT Stores.pHuntingSession->configurationChangedFromUserInput();
    // An empty action is enough here, since only the number of forwarded signals is checked and it
    // must stay at zero.
    Q_EMIT Stores.pImpact->publishGameAction(nullptr);

    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Published.count(), 0);
    EXPECT_FALSE(Log.contains("Cannot connect")) << Log.messages().join('\n').toStdString();
}

TEST(CharacterConfigurationManager, TheSameCharacterArrivingAgainSavesWithoutReloading)
{
    testsupport::TTemporaryBaseDirectory Base;
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    QSignalSpy Loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    pManager->onPlayerCreatureLoaded(player(5));
    // Sets the mark, so the second arrival has something to save. Memory now holds 9 for bar 1
    // while the file is about to say 2.
    Stores.pActionBars->setFirstVisibleButtonId(1, 9);
    // A file changed behind our back must not come back in: no reload for the same character.
    Base.writeFile("characterdata/5/actionbars.json", R"({"firstVisibleButtons":{"1":2}})");

    pManager->onPlayerCreatureLoaded(player(5));
    // Still the one load from the first arrival. The 9 in memory survives and overwrites the 2 in
    // the file, so the running session wins over the disk.
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_EQ(Stores.pActionBars->getFirstVisibleButtonId(1), 9U);
    EXPECT_EQ(readObject(Base, "characterdata/5/actionbars.json")["firstVisibleButtons"].toObject()["1"].toInt(), 9);
}

TEST(CharacterConfigurationManager, IdentifierZeroReadsAndWritesNothing)
{
    testsupport::TTemporaryBaseDirectory Base;
    // Planted so that a read would show: if the file were loaded, bar 1 would answer 2 instead of
    // 0.
    Base.writeFile("characterdata/0/actionbars.json", R"({"firstVisibleButtons":{"1":2}})");
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    QSignalSpy Loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);

    pManager->loadConfigurationForCharacter(0);
    // Identifier zero still counts as a finished load: the signal is emitted and the manager
    // reports itself as loaded, although no file was touched.
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(pManager->isConfigurationLoaded());
    EXPECT_EQ(Stores.pActionBars->getFirstVisibleButtonId(1), 0U);

    // Without a change there would be nothing to save, and the check below would prove nothing
    // about identifier zero.
    Stores.pActionBars->setFirstVisibleButtonId(1, 4);
    pManager.reset(); // the destructor saves too
    // A save writes all store files, so the planted file standing alone shows that none took
    // place.
    EXPECT_EQ(QDir(Base.filePath("characterdata/0")).entryList(QDir::Files), QStringList { "actionbars.json" });
}

// The item prices live for the whole run while each session brings new stores: a character without a file of its own
// (or no character) starts from their defaults, and its first save writes no other character's prices.
TEST(CharacterConfigurationManager, ACharacterWithoutItsOwnPricesStartsFromTheDefaultsNotTheLastCharacters)
{
    constexpr quint16 Amber = 3500;
    testsupport::TTemporaryBaseDirectory Base;
    const auto pSharedPrices = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    // Builds a session with fresh stores except for the shared prices, which must be put in before
    // makeManager. The pair destroys its second member first, so the manager does its final save
    // while the stores beside it still exist.
    const auto sessionManager = [&](uint32_t CharacterId) {
        auto pStores = std::make_shared<TSessionStores>(Base.baseDirectory());
        pStores->pItemPrices = pSharedPrices;
        auto pManager = pStores->makeManager();
        pManager->loadConfigurationForCharacter(CharacterId);
        return std::make_pair(pStores, std::move(pManager));
    };
    {
        // The block matters: leaving it destroys the manager, whose destructor writes the prices
        // of 111 before the next character is loaded.
        auto First = sessionManager(111);
        pSharedPrices->setCustomSalePrice(Amber, 250);
        pSharedPrices->setPrimaryLootValueSource(Amber, cyclopedia::TItemPriceStorage::MARKET);
    }
    {
        auto Second = sessionManager(222);
        // Character 222 has no file, yet the shared store still held 250 and MARKET from 111 a
        // moment ago. The load has to put the defaults back, here 0 and NPC.
        EXPECT_EQ(pSharedPrices->getCustomSalePrice(Amber), 0u);
        EXPECT_EQ(pSharedPrices->getPrimaryLootValueSource(Amber), cyclopedia::TItemPriceStorage::NPC);
        // A change in another store, made only to trigger the save on leaving the block. It writes
        // the price file of 222 too, which must not contain the values of 111.
        Second.first->pActionBars->setFirstVisibleButtonId(1, 4);
    }
    const QJsonObject Written = readObject(Base, "characterdata/222/itemprices.json");
    EXPECT_TRUE(Written["customSalePrices"].toObject().isEmpty());
    EXPECT_TRUE(Written["primaryLootValueSources"].toObject().isEmpty());

    {
        // Reads back the file written at the end of the first block, so the reset for 222 cleared
        // the store in memory but not the saved prices of 111.
        auto Again = sessionManager(111);
        EXPECT_EQ(pSharedPrices->getCustomSalePrice(Amber), 250u) << "the first character's own prices come back";
    }
    // The store holds 250 again at this point, so the 0 below shows that loading identifier zero
    // resets the prices as well, although it reads no file.
    auto Tutorial = sessionManager(0);
    EXPECT_EQ(pSharedPrices->getCustomSalePrice(Amber), 0u);
}

TEST(CharacterConfigurationManager, LoadsObjectsAndIgnoresArraysAndDamagedFiles)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("characterdata/42/actionbars.json", R"({"firstVisibleButtons":{"2":5}})");
    Base.writeFile("characterdata/42/statusBarData.json", R"([1, 2, 3])");
    Base.writeFile("characterdata/42/outfitdialog.json", R"({"unterminated": )");
    Base.writeFile("characterdata/42/questtracking.json", R"({"trackedQuests":[1]})");
    TSessionStores Stores(Base.baseDirectory());
    // Gives the store a recognisable value before the load. The file for it holds an array, so
    // "top" must still be there afterwards; a store reset or filled from the array would lose it.
    Stores.pStatusbar->fromJson(QJsonObject { { "position", "top" } });
    auto pManager = Stores.makeManager();

    testsupport::TLogCapture Log;
    pManager->loadConfigurationForCharacter(42);
    EXPECT_EQ(Stores.pActionBars->getFirstVisibleButtonId(2), 5U);
    EXPECT_EQ(Stores.pStatusbar->toJson().value("position"), QJsonValue("top"));
    EXPECT_EQ(Stores.pQuestLog->toJson(), QJsonObject({ { "trackedQuests", QJsonArray { 1 } } }));
    // The damaged file is named in the log, and the good files beside it are loaded all the same.
    EXPECT_TRUE(Log.contains("outfitdialog.json"));
}

// The next save after a change replaces a file that could not be read, and one that is JSON but no object: a copy
// of each stays beside it, one however often it is loaded. A missing file is no damage.
TEST(CharacterConfigurationManager, ADamagedStoreFileIsKeptBesideItBeforeTheNextSaveReplacesIt)
{
    testsupport::TTemporaryBaseDirectory Base;
    const QByteArray Damaged = R"({"unterminated": )";
    const QByteArray NoObject = R"([1, 2, 3])";
    Base.writeFile("characterdata/42/outfitdialog.json", Damaged);
    Base.writeFile("characterdata/42/statusBarData.json", NoObject);
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    // Lists the folder anew on each call. Sorting by name makes the positions predictable: the
    // copy of outfitdialog.json comes at 0 and that of statusBarData.json at 1.
    const auto keptCopies = [&Base] {
        return QDir(Base.filePath("characterdata/42")).entryList({ "*.corrupt-*" }, QDir::Files, QDir::Name);
    };

    pManager->loadConfigurationForCharacter(42);
    // The second load meets the same two damaged files and must not add copies. Exactly two also
    // means that the thirteen missing files produced none.
    pManager->loadConfigurationForCharacter(42);
    ASSERT_EQ(keptCopies().size(), 2) << keptCopies().join(' ').toStdString();
    EXPECT_TRUE(keptCopies().at(0).startsWith("outfitdialog.json.corrupt-"));
    EXPECT_TRUE(keptCopies().at(1).startsWith("statusBarData.json.corrupt-"));

    // Needed for the save to write at all; the two damaged files are then replaced along with the
    // rest.
    Stores.pActionBars->setFirstVisibleButtonId(0, 1);
    pManager->saveConfiguration();
    EXPECT_NE(Base.readFile("characterdata/42/outfitdialog.json"), Damaged);
    EXPECT_NE(Base.readFile("characterdata/42/statusBarData.json"), NoObject);
    ASSERT_EQ(keptCopies().size(), 2);
    // The copies hold the original bytes, so whatever a user had in the file can still be
    // recovered by hand.
    EXPECT_EQ(Base.readFile("characterdata/42/" + keptCopies().at(0)), Damaged);
    EXPECT_EQ(Base.readFile("characterdata/42/" + keptCopies().at(1)), NoObject);
}

TEST(CharacterConfigurationManager, StoresOfOtherAreasWriteBackWhatTheyRead)
{
    testsupport::TTemporaryBaseDirectory Base;
    const QByteArray Wheel = R"({"presets":[{"exportString":"K0Y2BAAnJGDNjAfyQAAA","name":"Ember"}]})";
    Base.writeFile("characterdata/9/wheelOfDestiny.json", Wheel);
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    pManager->loadConfigurationForCharacter(9);
    // The wheel store itself is not touched. The change elsewhere forces it to be written, so
    // anything it failed to keep from its file would be lost here.
    Stores.pActionBars->setFirstVisibleButtonId(0, 1);
    pManager->saveConfiguration();
    // Compares parsed objects, not bytes, because the saved file is indented and the input is not.
    EXPECT_EQ(readObject(Base, "characterdata/9/wheelOfDestiny.json"), QJsonDocument::fromJson(Wheel).object());
}

TEST(CharacterConfigurationManager, AnUnmakeableDirectoryIsReportedInRedAndLogged)
{
    testsupport::TTemporaryBaseDirectory Base;
    // A plain file where the characterdata folder should be.
    Base.writeFile("characterdata", "not a folder");
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    pManager->loadConfigurationForCharacter(123456);
    // Attached after the load, so the single action counted below comes from the save.
    QSignalSpy Published(pManager.get(), &config::TCharacterConfigurationManager::publishGameAction);
    Stores.pActionBars->setFirstVisibleButtonId(1, 2);

    testsupport::TLogCapture Log;
    pManager->saveConfiguration();
    ASSERT_EQ(Published.count(), 1);
    // Takes the first argument of the first emission out of its QVariant. The cast gives an empty
    // pointer for any other kind of action, hence the ASSERT before it is used.
    const auto pAction = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(
        Published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->type(), zarno::input::GAMEACTION_AddSystemTextMessage);
    // Only the start is compared, since the folder path that follows the quote differs from run to
    // run.
    EXPECT_TRUE(pAction->text().startsWith("Error while writing character configuration. Failed to create folder: '"));
    EXPECT_EQ(pAction->color(), QColor(248, 96, 96));
    EXPECT_TRUE(Log.contains("Error while writing character configuration."));
}

TEST(CharacterConfigurationManager, AFailedSaveIsRetriedByTheNextSave)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("characterdata", "not a folder");
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    pManager->loadConfigurationForCharacter(31);
    Stores.pActionBars->setFirstVisibleButtonId(1, 2);
    // Fails because a plain file is in the way of the folder. The change must stay marked as
    // unsaved.
    pManager->saveConfiguration();

    QFile::remove(Base.filePath("characterdata"));
    // No store has changed since the failed attempt, so this writes only because the mark was
    // kept.
    pManager->saveConfiguration();
    EXPECT_EQ(readObject(Base, "characterdata/31/actionbars.json")["firstVisibleButtons"].toObject()["1"].toInt(), 2);
}

TEST(CharacterConfigurationManager, ForwardsTheGameActionsOfTheSidebarAndAnalyserStores)
{
    testsupport::TTemporaryBaseDirectory Base;
    TSessionStores Stores(Base.baseDirectory());
    auto pManager = Stores.makeManager();
    QSignalSpy Published(pManager.get(), &config::TCharacterConfigurationManager::publishGameAction);
    const auto pAction = std::make_shared<input::TGameActionAddTextMessage>(
        zarno::input::GAMEACTION_AddMapWindowTextMessage, "Hello Ember");
    Q_EMIT Stores.pItemTracking->publishGameAction(pAction);
    Q_EMIT Stores.pImpact->publishGameAction(pAction);
    // Reading an empty object makes the sidebar store publish an action of its own, which is the
    // third one counted after the two emitted by hand.
    Stores.pSidebars->fromJson({});
    EXPECT_EQ(Published.count(), 3);
}

TEST(ActionBarOptions, ReadsBarsByDecimalNameAndKeepsTheMapForNonObjects)
{
    config::TActionBarOptions Options;
    // A key that is not a number is not dropped but lands on bar 0, so "x": 7 is read as button 7
    // for bar 0.
    Options.fromJson(QJsonDocument::fromJson(R"({"firstVisibleButtons":{"2":5,"x":7}})").object());
    EXPECT_EQ(Options.getFirstVisibleButtonId(2), 5U);
    EXPECT_EQ(Options.getFirstVisibleButtonId(0), 7U);

    // An array, a missing key and a plain number in turn: none of them is an object, so the bars
    // read before stay as they were.
    for (const char* Json : { R"({"firstVisibleButtons":[1,2]})", R"({})", R"({"firstVisibleButtons":3})" }) {
        Options.fromJson(QJsonDocument::fromJson(Json).object());
        EXPECT_EQ(Options.getFirstVisibleButtonId(2), 5U) << Json;
    }
    // The bar read from "x" is written back under its number, "0".
    EXPECT_EQ(Options.toJson(), QJsonDocument::fromJson(R"({"firstVisibleButtons":{"0":7,"2":5}})").object());
}

TEST(ActionBarOptions, EmitsOnlyForARealChange)
{
    config::TActionBarOptions Options;
    QSignalSpy Changed(&Options, &config::TActionBarOptions::configurationChangedFromUserInput);
    Options.setFirstVisibleButtonId(4, 0); // 0 is also the answer for a missing bar, but it is stored now
    Options.setFirstVisibleButtonId(4, 0);
    Options.setFirstVisibleButtonId(4, 12);
    // The first call stores a new entry and the third changes 0 to 12; the repeated 0 in between
    // is silent.
    EXPECT_EQ(Changed.count(), 2);
    // Reading from JSON changes bar 4 from 12 to 1 without a signal, so that loading is not
    // mistaken for user input.
    Options.fromJson(QJsonDocument::fromJson(R"({"firstVisibleButtons":{"4":1}})").object());
    EXPECT_EQ(Changed.count(), 2);
}
