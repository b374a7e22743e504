/*
 * Drives the options dialog controller and checks what reaches the options object, the base
 * folder, the message dialogs and the published game actions. Options, file helper and tile
 * storage are the client's own classes working in a temporary folder; only the edges are replaced:
 * a disk fake holds minimap saves back until someone waits, a file helper can refuse one file
 * name, and the file choosers answer from a field. Tests open the dialog or start an import or
 * export, answer questions by calling the button handler directly, then read files and properties
 * back. Archives are built and read here with libzip itself, so the controller's packing is
 * checked independently.
 */
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeBrowser.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

using zarno::config::EClientOption;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TOptionsMenuDialogController;

namespace {

// Counts the marker reloads the import asks for. Tiles and markers handed over for saving are written only when
// someone waits for the disk work, as a disk thread that has not come round to them yet would leave them.
class TOptionsMenuMinimapDiskIO : public zarno::minimap::TMinimapDiskIO
{
public:
    using TMinimapDiskIO::TMinimapDiskIO;
    // Answers nothing, neither loaded nor failed. A test that needs a tile to count as missing on
    // disk has to report that to the tile storage itself, as exploreFieldOfATileWithoutFile does.
    void loadTileFromFileSystemIfItExists(const zarno::worldmap::TWorldMapCoordinate&) override { }
    void saveTileToFileSystemIfPossible(std::shared_ptr<zarno::minimap::TMinimapTile> pTile) override
    {
        pendingSaves.push_back(std::move(pTile));
    }
    // Only counted, so the marker bytes of an imported archive need not be a readable marker file.
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { ++markerReloads; }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> pContent) override
    {
        pendingMarkerSaves.push_back(std::move(pContent));
    }
    // Plays the disk thread on the caller's thread: tiles first, then markers, each in the order
    // they were handed over. The result is true whatever became of the writes, so it says that the
    // waiting is over and not that the files exist.
    bool waitForAllDiskOperations() override
    {
        for (const auto& pTile : pendingSaves) {
            saveTileNow(pTile);
        }
        // Without clearing, a second wait would write the same tiles again, and an imported tile
        // file would be replaced by the one explored before the import.
        pendingSaves.clear();
        for (const auto& pContent : pendingMarkerSaves) {
            saveMarkerFileContentNow(pContent);
        }
        pendingMarkerSaves.clear();
        return true;
    }

    int markerReloads = 0;
    // Shared pointers keep the queued tiles and marker contents alive until they are written. A
    // queue that is not empty shows that nobody has waited for the disk work yet.
    std::vector<std::shared_ptr<zarno::minimap::TMinimapTile>> pendingSaves;
    std::vector<std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>> pendingMarkerSaves;
};

// Writes as the real helper does, but refuses the files of one name as a full disk would: the file on disk stays
// as it was.
class TRefusingFileSystemHelper : public ::shared::TFileSystemHelper
{
public:
    void writeFile(const QString& Path, const QByteArray& Data) override
    {
        // Only the last part of the path is compared, so "actionbars.json" is refused in whichever
        // character folder it lies. An empty refusedName refuses nothing.
        if (!refusedName.isEmpty() && QFileInfo(Path).fileName() == refusedName) {
            // Thrown before the base class is reached, so nothing is opened or truncated. The path
            // belongs in the text: the export tests look for the refused file's name in the
            // message the player sees.
            throw std::runtime_error(
                QStringLiteral("I/O error on file '%1': %2").arg(Path, QStringLiteral("No space left.")).toStdString());
        }
        TFileSystemHelper::writeFile(Path, Data);
    }

    // May be changed between two steps of a test, which is how a disk that fills up and later has
    // room again is played.
    QString refusedName;
};

// The older clients' file choosers answer what the test put here; empty stands for a cancelled chooser.
class TTestOptionsMenuDialog : public TOptionsMenuDialogController
{
public:
    using TOptionsMenuDialogController::TOptionsMenuDialogController;

    // Shared by both chooser overrides, so a test sets it just before the call it is meant for.
    QString chosenPath;

protected:
    QString chooseOpenFileName(const QString&, const QString&) override { return chosenPath; }
    QString chooseDirectory(const QString&) override { return chosenPath; }
};

// Builds a small archive with libzip: name and bytes per entry.
QByteArray makeOptionsZip(const std::vector<std::pair<const char*, QByteArray>>& Entries)
{
    zip_error_t Error;
    zip_error_init(&Error);
    // A growable buffer in memory takes the place of a file, so the archive exists only as the
    // returned bytes.
    zip_source_t* pBuffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    // ZIP_TRUNCATE starts a new archive; without it libzip would try to read the empty buffer as
    // an existing one.
    zip_t* pArchive = zip_open_from_source(pBuffer, ZIP_TRUNCATE, &Error);
    // The archive owns the source once opened and drops it in zip_close. This extra reference
    // keeps the buffer alive for reading afterwards, and the zip_source_free at the end gives it
    // back.
    zip_source_keep(pBuffer);
    for (const auto& [pName, Data] : Entries) {
        // libzip does not copy the bytes, and the last argument 0 leaves them with the caller.
        // They are read only in zip_close, so Entries must stay alive until then; the loop binds
        // by reference for the same reason.
        zip_source_t* pData = zip_source_buffer(pArchive, Data.constData(), static_cast<zip_uint64_t>(Data.size()), 0);
        // The name is passed on as given, which lets a test make entries such as "../x" or "C:\\x"
        // that an ordinary packing tool would tidy up.
        zip_file_add(pArchive, pName, pData, ZIP_FL_OVERWRITE);
    }
    // Here the entries are compressed and the archive is written into the buffer; before this call
    // the buffer holds nothing to read.
    zip_close(pArchive);
    zip_source_open(pBuffer);
    QByteArray Bytes;
    char Chunk[65536];
    zip_int64_t Read = 0;
    // zip_source_read gives 0 at the end and a negative number on an error; both end the loop.
    while ((Read = zip_source_read(pBuffer, Chunk, sizeof(Chunk))) > 0) {
        Bytes.append(Chunk, static_cast<int>(Read));
    }
    zip_source_close(pBuffer);
    zip_source_free(pBuffer);
    return Bytes;
}

// Every entry name of an archive and whether any entry's bytes hold Needle.
std::pair<QStringList, bool> readOptionsZip(const QString& Path, const QByteArray& Needle)
{
    int ErrorCode = 0;
    zip_t* pArchive = zip_open(Path.toLocal8Bit().constData(), ZIP_RDONLY, &ErrorCode);
    // A file that is missing or is no archive gives no names and false, the same as an empty
    // archive. A check that something is not found therefore means little unless the names are
    // checked too.
    if (pArchive == nullptr) {
        return { {}, false };
    }
    QStringList Names;
    bool Found = false;
    for (zip_int64_t Index = 0; Index < zip_get_num_entries(pArchive, 0); ++Index) {
        Names.append(QString::fromUtf8(zip_get_name(pArchive, static_cast<zip_uint64_t>(Index), 0)));
        zip_file_t* pFile = zip_fopen_index(pArchive, static_cast<zip_uint64_t>(Index), 0);
        QByteArray Data;
        char Chunk[4096];
        zip_int64_t Read = 0;
        while ((Read = zip_fread(pFile, Chunk, sizeof(Chunk))) > 0) {
            Data.append(Chunk, static_cast<int>(Read));
        }
        zip_fclose(pFile);
        // The search runs over the whole unpacked entry and not chunk by chunk, so a needle lying
        // across a 4096-byte border is found. Searching the archive file itself would miss
        // compressed text. Callers that pass an empty needle use only the names.
        Found = Found || Data.contains(Needle);
    }
    // Closes without writing anything back, which is enough for an archive opened only for
    // reading.
    zip_discard(pArchive);
    return { Names, Found };
}

// Gives paths relative to Directory, hidden files included, so that a listing taken before a step
// can be compared with one taken after it. Sorting is needed because the walk promises no order.
// Folders left empty do not show up.
QStringList filesBelowBase(const QString& Directory)
{
    QStringList Files;
    QDirIterator Walk(Directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (Walk.hasNext()) {
        Files.append(QDir(Directory).relativeFilePath(Walk.next()));
    }
    Files.sort();
    return Files;
}

// The test framework makes a new object of this class for each test, so folders, options and
// dialog start fresh and no test sees the files of another.
class OptionsMenuDialogControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since type registration is global to the
    // process and has to be done before a QML engine loads anything that uses the types.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // A signal spy can record an argument only if its type is known to the meta-object system;
        // publishedTypes later takes this pointer out of the recorded arguments.
        qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>();
    }

    // Puts the address into the file as well as into memory. The export tests need both: an
    // archive without the address then shows that it was taken out, and the option read afterwards
    // shows that it was given back.
    OptionsMenuDialogControllerTest()
    {
        m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("velmora@example.org"));
        m_pOptions->saveToJsonFile();
    }

    // Goes through the game action handler, so the page number and the stored advanced switch
    // choose the category together: open(1) shows DefaultHotkeys with the switch off and
    // CustomHotkeys with it on.
    void open(int Page)
    {
        m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenOptionsMenuDialog>(Page));
    }

    // Reads the file and not the options object, so it shows what was really saved. Text that does
    // not parse as a JSON object comes back as an empty object rather than as an error.
    QJsonObject storedOptions() const
    {
        return QJsonDocument::fromJson(m_Base.readFile(QStringLiteral("conf/clientoptions.json"))).object();
    }

    // A field explored in this session in a tile with no file on disk yet: the tile in memory is all there is. The
    // tiles the storage hands over for saving go to the disk fake.
    void exploreFieldOfATileWithoutFile(const zarno::worldmap::TWorldMapCoordinate& Field)
    {
        // Joins the storage to the fake's queue. Without this connection the storage would
        // announce its tiles and nobody would write them.
        QObject::connect(m_pTiles.get(), &zarno::minimap::TMinimapTileStorage::startSavingMinimapTileToDisk,
            m_pDiskIO.get(), &TOptionsMenuMinimapDiskIO::saveTileToFileSystemIfPossible);
        m_pTiles->setFieldData(Field, QColor(Qt::green), 90, false, false);
        // The fake never answers a load, so the failure that a missing file causes is reported by
        // hand. The coordinate is that of the whole tile, not of the field.
        m_pTiles->loadingMinimapTileFailed(zarno::minimap::TMinimapTile::tileCoordinateOf(Field));
    }

    // Lists the types in the order they were published since the fixture was built. Comparing the
    // whole list also catches an action published once too often.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& Arguments : m_Published) {
            Types.push_back(Arguments.at(0).value<std::shared_ptr<zarno::input::IGameAction>>()->type());
        }
        return Types;
    }

    // Empty when no result dialog is open, so expecting a caption also proves that the dialog was
    // shown. The captions compared are text ids, not translated sentences.
    QString fileResultCaption()
    {
        auto* pItem = m_Dialog.fileResultDialog().dialogItem();
        return pItem != nullptr ? pItem->property("caption").toString() : QString();
    }

    // Members are built from top to bottom and destroyed in reverse, and later ones use earlier
    // ones: the helper takes the base folder's path and m_pFiles, the options take the helper, and
    // the dialog takes the engine and the window's content item. Moving a line can hand over
    // something not yet built.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    testsupport::TTemporaryBaseDirectory m_Base;
    // Archives go here and not into m_Base, so they neither appear in a listing of the base folder
    // nor could be packed into an export of it.
    testsupport::TTemporaryBaseDirectory m_Elsewhere;
    // Kept under its own type so that a test can set refusedName while the helper, which holds the
    // same object, goes on writing through it.
    std::shared_ptr<TRefusingFileSystemHelper> m_pFiles = std::make_shared<TRefusingFileSystemHelper>();
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(m_Base.baseDirectory(), m_pFiles);
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions
        = std::make_shared<zarno::config::TClientOptions>(m_pHelper);
    std::shared_ptr<TOptionsMenuMinimapDiskIO> m_pDiskIO = std::make_shared<TOptionsMenuMinimapDiskIO>(m_pHelper);
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pTiles
        = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    // A game session and a marker storage are handed over later by the tests that need them; the
    // others run without.
    TTestOptionsMenuDialog m_Dialog { m_pOptions, nullptr, m_pHelper, nullptr, nullptr, m_pDiskIO, m_pTiles, &m_Engine,
        m_Window.contentItem() };
    // Declared after the dialog because it connects to it while being built; it is also gone
    // before the dialog is.
    QSignalSpy m_Published { &m_Dialog, &TOptionsMenuDialogController::publishGameAction };
};

TEST_F(OptionsMenuDialogControllerTest, TheOpenActionsPageChoosesTheCategory)
{
    // Pages 0 and 1 split on the advanced switch and page 2 does not. A number with no page of its
    // own, 9 here, ends on ButtonBar as 2 does.
    const struct
    {
        int Page;
        bool Advanced;
        TOptionsMenuDialogController::EDialogCategories Category;
    } Cases[] = { { 0, false, TOptionsMenuDialogController::Basic },
        { 0, true, TOptionsMenuDialogController::Controls }, { 1, false, TOptionsMenuDialogController::DefaultHotkeys },
        { 1, true, TOptionsMenuDialogController::CustomHotkeys }, { 2, false, TOptionsMenuDialogController::ButtonBar },
        { 2, true, TOptionsMenuDialogController::ButtonBar }, { 9, true, TOptionsMenuDialogController::ButtonBar } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Page);
        // Set before opening, because the category is worked out while the open action is handled.
        m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, Case.Advanced);
        open(Case.Page);
        EXPECT_EQ(m_Dialog.dialogCategory(), Case.Category);
        ASSERT_NE(m_Dialog.dialogItem(), nullptr);
        EXPECT_NE(m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader")), nullptr);
        // Closing removes the item, so the next case has to build its own and cannot pass on the
        // one from before.
        m_Dialog.cancelButtonClicked();
        EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    }

    // The same category twice announces nothing; the advanced switch picks its first page.
    QSignalSpy Changed(&m_Dialog, &TOptionsMenuDialogController::dialogCategoryChanged);
    // The category outlives the closed dialog: the last case left it at ButtonBar, so this call
    // changes nothing.
    m_Dialog.setDialogCategory(TOptionsMenuDialogController::ButtonBar);
    EXPECT_EQ(Changed.count(), 0);
    // The last case left the option on. Turning it off first makes the following switch to true a
    // real change that has to pick Controls.
    m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, false);
    m_Dialog.setShowAdvancedOptions(true);
    EXPECT_EQ(m_Dialog.dialogCategory(), TOptionsMenuDialogController::Controls);
    m_Dialog.setShowAdvancedOptions(false);
    EXPECT_EQ(m_Dialog.dialogCategory(), TOptionsMenuDialogController::Basic);
    EXPECT_EQ(m_Dialog.currentFrameRate(), "0.00");
}

// "New Action" is the only way to add a custom hotkey: the page shows it without scrolling, the table of hotkeys
// taking the height the page leaves.
TEST_F(OptionsMenuDialogControllerTest, NewActionShowsOnTheCustomHotkeysPageWithoutScrolling)
{
    // The checks below are about pixels, so the window gets a fixed size and is really shown;
    // without that the layout has no dependable height to share out.
    m_Window.resize(1024, 768);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, true);
    open(1);
    ASSERT_EQ(m_Dialog.dialogCategory(), TOptionsMenuDialogController::CustomHotkeys);
    QQuickItem* pNewAction = nullptr;
    QQuickItem* pPageArea = nullptr;
    // The page's items are not there the moment the dialog opens, so both are looked up anew on
    // each try until they exist and the button is visible.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pNewAction = zarno::qmlcomponents::findDescendantItem(m_Dialog.dialogItem(), QStringLiteral("newAction"));
        pPageArea = zarno::qmlcomponents::findDescendantItem(m_Dialog.dialogItem(), QStringLiteral("pageArea"));
        return pNewAction != nullptr && pPageArea != nullptr && pNewAction->isVisible();
    }));
    // Lets layout work still waiting in the event queue finish before anything is measured.
    testsupport::processEventsFor(0);
    // Content no taller than the area that shows it leaves nothing to scroll.
    EXPECT_LE(pPageArea->property("contentHeight").toReal(), pPageArea->height()) << "the page scrolls";
    // The button's rectangle is moved into the coordinates of the page area, whose visible part
    // runs from 0 to its height. A top of at least 0 and a bottom within the height mean that the
    // whole button is in view.
    const QRectF Shown = pNewAction->mapRectToItem(pPageArea, QRectF(0, 0, pNewAction->width(), pNewAction->height()));
    EXPECT_GE(Shown.top(), 0.0);
    EXPECT_LE(Shown.bottom(), pPageArea->height());
    const QQuickItem* pTable
        = zarno::qmlcomponents::findDescendantItem(m_Dialog.dialogItem(), QStringLiteral("hotkeyTable"));
    ASSERT_NE(pTable, nullptr);
    // At least 110. Since the table gives way to the button, a table squeezed to nothing would
    // pass the checks above without this one.
    EXPECT_GE(pTable->height(), 5 * 22.0) << "the table keeps room for a few rows";
    m_Dialog.cancelButtonClicked();
}

// Plays the question twice, first declined and then accepted, so that the final list of published
// actions covers both answers.
TEST_F(OptionsMenuDialogControllerTest, OkWithANewRendererLeavesTheRestartQuestionAndOnlyRestartPublishes)
{
    open(0);
    // The page object belongs to the controller and not to the dialog item, so this reference
    // stays good after the dialog closes and when it opens again.
    auto& Graphics = *static_cast<zarno::config::TGraphicsQMLOptionsPage*>(m_Dialog.graphicsOptions());
    const int StoredRenderer = m_pOptions->getRendererIndex();
    const QStringList Renderers = Graphics.rendererListModel();
    // The toggle below moves between list positions 0 and 1, so both must exist.
    ASSERT_GE(Renderers.size(), 2);
    // This is a position in the list, not the renderer's own number; the next line compares the
    // number itself with the stored one to be sure that something changed.
    Graphics.setRendererIndexInList(Graphics.rendererIndexInList() == 0 ? 1 : 0);
    ASSERT_NE(Graphics.renderer(), StoredRenderer);
    m_Dialog.okButtonClicked();

    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    ASSERT_NE(m_Dialog.restartDialog().dialogItem(), nullptr) << "the question outlives the options dialog";
    EXPECT_TRUE(m_pOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(m_pOptions->getRendererIndex(), Graphics.renderer());
    // On this question OK only dismisses it. Restarting is the USER_DEFINED button, pressed in the
    // second round.
    m_Dialog.restartDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_TRUE(publishedTypes().empty());

    open(0);
    // The first round stored its choice, so toggling once more is again a change from the stored
    // renderer and brings the question back.
    Graphics.setRendererIndexInList(Graphics.rendererIndexInList() == 0 ? 1 : 0);
    m_Dialog.okButtonClicked();
    m_Dialog.restartDialog().onDialogButtonClicked(TMessageDialogButton::USER_DEFINED, false);
    // Exactly one action over both rounds: the dismissed question added none and the accepted one
    // a single restart.
    EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_StartLauncherAndCloseClient });
}

// The warning only informs: OK still stores the values of all pages and closes the dialog, and the
// warning stays open after it.
TEST_F(OptionsMenuDialogControllerTest, NoTurningKeyWarnsAndStillAppliesAndCloses)
{
    open(0);
    QObject& Controls = *m_Dialog.controlsOptions();
    for (const char* pName : { "rotateWithAlt", "rotateWithCtrl", "rotateWithShift" }) {
        Controls.setProperty(pName, false);
    }
    auto& Sound = *m_Dialog.soundOptions();
    // A value easy to recognise on another page. Finding 13 in the options afterwards shows that
    // the missing turning key did not stop the rest from being applied.
    Sound.setProperty("masterVolume", 13u);
    m_Dialog.okButtonClicked();
    EXPECT_NE(m_Dialog.rotationKeyWarningDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 13);
    EXPECT_EQ(storedOptions().isEmpty(), false);
}

// Given assignments on action bars 1, 5 and 7: marks on bottom bar 1 and left bar 2 (bar 5) clear only those two on
// Apply; a mark clicked twice (right bar 1, bar 7) or a cancelled dialog clears nothing; the marks start unset.
TEST_F(OptionsMenuDialogControllerTest, ApplyClearsTheMarkedActionBarsAndResetsTheMarks)
{
    // This is a copy, so the assignments below count only once the set is handed back with
    // setCurrentActionBarOptions.
    auto Mappings = m_pOptions->getCurrentActionBarOptions();
    for (const quint8 Bar : { 1, 5, 7 }) {
        Mappings.setting(Bar, 3).setChatText(QStringLiteral("hail the ferry"), false);
        Mappings.setting(Bar, 8).setChatText(QStringLiteral("fair winds"), true);
    }
    m_pOptions->setCurrentActionBarOptions(Mappings);
    // Counts the assigned buttons of a bar. A bar that is missing from the mappings counts as 0,
    // so a cleared bar may be either empty or gone.
    const auto buttonsOf = [this](quint8 Bar) {
        // The options hand out a copy: it must outlive the look-up into its bars.
        const auto Current = m_pOptions->getCurrentActionBarOptions();
        const auto Found = Current.mappings().find(Bar);
        return Found == Current.mappings().end() ? size_t(0) : Found->second.size();
    };
    // The default set may bring assignments of its own.
    const size_t BottomBefore = buttonsOf(1);
    const size_t RightBefore = buttonsOf(7);
    // Buttons 3 and 8 were assigned above, so there are at least two. Without them, a count of 0
    // after Apply would prove nothing.
    ASSERT_GE(BottomBefore, 2u);
    // In the order of the bar numbers: the fifth name, clearLeftActionBar2, is bar 5 and the
    // seventh, clearRightActionBar1, is bar 7. markedBars keeps this order, so its result can be
    // compared with a fixed list.
    const char* const Marks[] = { "clearBottomActionBar1", "clearBottomActionBar2", "clearBottomActionBar3",
        "clearLeftActionBar1", "clearLeftActionBar2", "clearLeftActionBar3", "clearRightActionBar1",
        "clearRightActionBar2", "clearRightActionBar3" };
    const auto markedBars = [&Marks](const QObject& Page) {
        QStringList Marked;
        for (const char* pMark : Marks) {
            if (Page.property(pMark).toBool()) {
                Marked << QString::fromLatin1(pMark);
            }
        }
        return Marked;
    };

    open(0);
    // The same page object serves both openings, so a mark left over from the cancelled dialog
    // would still be visible in it.
    QObject& Page = *m_Dialog.actionBarsOptions();
    // Called by name because the page is known here only as a QObject. invokeMethod gives false
    // when there is no such slot, so a renamed slot fails here and not at a later count.
    ASSERT_TRUE(QMetaObject::invokeMethod(&Page, "onClearBottomActionBar1Clicked"));
    m_Dialog.cancelButtonClicked();
    EXPECT_EQ(buttonsOf(1), BottomBefore) << "a cancelled dialog clears nothing";
    open(0);
    EXPECT_TRUE(markedBars(Page).isEmpty()) << "the dialog opens without marks";

    for (const char* pSlot : { "onClearBottomActionBar1Clicked", "onClearLeftActionBar2Clicked",
             "onClearRightActionBar1Clicked", "onClearRightActionBar1Clicked" }) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&Page, pSlot));
    }
    EXPECT_EQ(markedBars(Page), (QStringList { "clearBottomActionBar1", "clearLeftActionBar2" }));
    // Created after the clicks, so that it counts only what Apply announces. The old SIGNAL form
    // is needed because the page's own type is not used here.
    QSignalSpy PageChanged(&Page, SIGNAL(changed()));
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(buttonsOf(1), 0u);
    EXPECT_EQ(buttonsOf(5), 0u);
    // Compared with the count from before and not with 2, as the default set may have filled
    // further buttons.
    EXPECT_EQ(buttonsOf(7), RightBefore);
    EXPECT_TRUE(markedBars(Page).isEmpty()) << "Apply resets the marks";
    EXPECT_GE(PageChanged.count(), 1);
}

// Follows one reset through three places: the page objects change at once, the options object and
// the file stay as they were because the dialog is cancelled, and reopening loads the pages from
// the options again.
TEST_F(OptionsMenuDialogControllerTest, ResettingAllKeepsHotkeysAndSoundAndCancelStoresNothing)
{
    // Set to the opposite of the default, so that the reset has something to change.
    m_pOptions->setBoolOption(EClientOption::autoChaseEnabled,
        !zarno::config::defaultClientOptions().getBoolOption(EClientOption::autoChaseEnabled));
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 17);
    m_pOptions->saveToJsonFile();
    const QByteArray StoredBefore = m_Base.readFile(QStringLiteral("conf/clientoptions.json"));
    open(0);
    // The page property is compared only with its own earlier value, and the option further down
    // only with its default. The test thus does not depend on how the one maps to the other.
    const QVariant AutoChaseBefore = m_Dialog.gameplayOptions()->property("autoChaseOff");
    const auto HotkeysBefore = static_cast<zarno::config::THotkeysQMLOptionsPage*>(m_Dialog.hotkeyOptions())
                                   ->hotkeyOptions()
                                   .hotkeySetNameList();

    m_Dialog.requestResetAllOptionsToDefault();
    ASSERT_NE(m_Dialog.resetAllDialog().dialogItem(), nullptr);
    m_Dialog.resetAllDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_NE(m_Dialog.gameplayOptions()->property("autoChaseOff"), AutoChaseBefore) << "gameplay is reset";
    // 17 was stored before the dialog opened, so finding it in the page after the reset shows that
    // sound was left out.
    EXPECT_EQ(m_Dialog.soundOptions()->property("masterVolume").toUInt(), 17u) << "sound is kept";
    EXPECT_EQ(static_cast<zarno::config::THotkeysQMLOptionsPage*>(m_Dialog.hotkeyOptions())
                  ->hotkeyOptions()
                  .hotkeySetNameList(),
        HotkeysBefore);

    m_Dialog.cancelButtonClicked();
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 17);
    EXPECT_NE(m_pOptions->getBoolOption(EClientOption::autoChaseEnabled),
        zarno::config::defaultClientOptions().getBoolOption(EClientOption::autoChaseEnabled));
    // Compared as parsed documents, so a file written anew with other spacing or key order would
    // still count as unchanged.
    EXPECT_EQ(QJsonDocument::fromJson(m_Base.readFile(QStringLiteral("conf/clientoptions.json"))),
        QJsonDocument::fromJson(StoredBefore));
    open(0);
    EXPECT_EQ(m_Dialog.gameplayOptions()->property("autoChaseOff"), AutoChaseBefore) << "reopening reloads";
}

// The Basic page's views bind to the page objects' one change signal: each touched object announces the reset, even
// where the defaults were already shown.
TEST_F(OptionsMenuDialogControllerTest, TheBasicResetAnnouncesEveryPageObjectItTouches)
{
    open(0);
    ASSERT_EQ(m_Dialog.dialogCategory(), TOptionsMenuDialogController::Basic);
    // The names serve only the failure message, which would otherwise show a bare index.
    const std::pair<const char*, QObject*> Pages[]
        = { { "controls", m_Dialog.controlsOptions() }, { "gameplay", m_Dialog.gameplayOptions() },
              { "HUD", m_Dialog.hudOptions() }, { "action bars", m_Dialog.actionBarsOptions() },
              { "graphics", m_Dialog.graphicsOptions() }, { "sound", m_Dialog.soundOptions() } };
    // A signal spy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> Spies;
    for (const auto& Page : Pages) {
        // The spies start after the dialog has opened, so changes announced while the pages load
        // are not counted.
        Spies.push_back(std::make_unique<QSignalSpy>(Page.second, SIGNAL(changed())));
    }

    m_Dialog.requestResetCurrentPageToDefault();
    m_Dialog.resetPageDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    for (std::size_t Index = 0; Index < Spies.size(); ++Index) {
        // Exactly one: zero would leave the page's views showing old values, and two would mean
        // that the object was announced twice for one reset.
        EXPECT_EQ(Spies[Index]->count(), 1) << Pages[Index].first;
    }
}

// The address is checked in the archive and in memory, after an export that works and after one
// that fails.
TEST_F(OptionsMenuDialogControllerTest, AnExportNeverHoldsTheLoginEMailWhichStaysSet)
{
    // Gives the export a second file, to show that it also collects the folders of characters and
    // not just the options.
    m_Base.writeFile(QStringLiteral("characterdata/123456/sidebars.json"), "{}");
    const QString Archive = m_Elsewhere.filePath(QStringLiteral("backup.zip"));
    // The controller takes a file URL as text, so local paths are converted first.
    m_Dialog.requestExportAllOptions(QUrl::fromLocalFile(Archive).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_success_caption");
    const auto [Names, HoldsEMail] = readOptionsZip(Archive, "velmora@example.org");
    // The full list in its order: options first, then character data. A further file slipping into
    // the export fails here as well.
    EXPECT_EQ(Names, QStringList({ "conf/clientoptions.json", "characterdata/123456/sidebars.json" }));
    EXPECT_FALSE(HoldsEMail);
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), "velmora@example.org");

    // A failed export gives the address back as well.
    m_Dialog.requestExportAllOptions(
        QUrl::fromLocalFile(m_Elsewhere.filePath(QStringLiteral("no/such/folder/backup.zip"))).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_error_caption");
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), "velmora@example.org");
}

// A session whose character configuration the export saves, with all of its stores: character 42 with a changed
// action bar.
std::shared_ptr<zarno::game::IGameSession> exportTestSession(
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFiles)
{
    // The session writes through the helper that the fixture's dialog uses, so a name refused
    // there is refused for the character's stores too.
    auto pSession = std::make_shared<zarno::game::TGameserverGameSession>(std::move(pFiles), nullptr, nullptr, nullptr,
        nullptr, nullptr, std::make_shared<testsupport::TManualClock>(),
        std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr), nullptr, nullptr, nullptr, nullptr);
    pSession->initialize(std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>());
    const auto pConfiguration = pSession->getCharacterConfigurationManager();
    // The character must be loaded before its action bars are asked for. The number also names the
    // folder, characterdata/42, in which the test looks for the file.
    pConfiguration->loadConfigurationForCharacter(42);
    // An unsaved change gives the export something to write for this character; actionbars.json is
    // where it goes.
    pConfiguration->getActionBarOptions()->setFirstVisibleButtonId(2, 5);
    return pSession;
}

// The archive packs the files as they are on disk: when what the player has now could not be written there, the
// export says why and packs nothing, and the address is back in memory.
TEST_F(OptionsMenuDialogControllerTest, AnExportOfWhatCouldNotBeWrittenSaysWhyAndPacksNothing)
{
    const QString Archive = m_Elsewhere.filePath(QStringLiteral("backup.zip"));
    // Every failing case uses the same archive path. Since none of them may leave a file there,
    // the next one can again check that it does not exist.
    const auto exportFails = [&](const char* pWhy, const QString& Reason) {
        SCOPED_TRACE(pWhy);
        m_Dialog.requestExportAllOptions(QUrl::fromLocalFile(Archive).toString());
        EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_error_caption");
        EXPECT_TRUE(m_Dialog.fileResultDialog().dialogItem()->property("message").toString().contains(Reason));
        EXPECT_FALSE(QFileInfo::exists(Archive));
        EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), "velmora@example.org");
    };
    // The file on disk still holds the address the export takes out.
    m_pFiles->refusedName = QStringLiteral("clientoptions.json");
    exportFails("the options file cannot be written", QStringLiteral("clientoptions.json"));

    // The tutorial's options are never written, and the file on disk holds the address as well.
    m_pFiles->refusedName.clear();
    m_pOptions->setOptionsMode(1);
    exportFails("the tutorial runs", QStringLiteral("optionsmenu_file_export_tutorial_text"));
    // The mode stays set until changed, so without this the later cases would fail for the
    // tutorial and not for their own reason.
    m_pOptions->setOptionsMode(0);

    // Attached only now, so the cases before this one can fail over nothing but the options file
    // and the mode.
    m_Dialog.setGameSession(exportTestSession(m_pHelper));
    m_pFiles->refusedName = QStringLiteral("actionbars.json");
    exportFails("a store of the character cannot be written", QStringLiteral("actionbars.json"));
    m_pFiles->refusedName.clear();

    // Written, the same export packs the character's change.
    m_Dialog.requestExportAllOptions(QUrl::fromLocalFile(Archive).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_success_caption");
    EXPECT_TRUE(readOptionsZip(Archive, QByteArray()).first.contains("characterdata/42/actionbars.json"));
}

// A tile explored in this session reaches the archive: the export waits for the disk work it just started.
TEST_F(OptionsMenuDialogControllerTest, TheMinimapExportHoldsTheTilesExploredJustBefore)
{
    const zarno::worldmap::TWorldMapCoordinate Field(32100, 32200, 7);
    exploreFieldOfATileWithoutFile(Field);

    const QString Archive = m_Elsewhere.filePath(QStringLiteral("minimap.zip"));
    m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_success_caption");
    // An empty queue shows that the export itself waited for the disk, since the test never does.
    EXPECT_TRUE(m_pDiskIO->pendingSaves.empty());
    // Archive entries are named relative to the base folder, so the full path is cut down to that
    // form before it is looked up.
    const QString TileFile = QDir(m_Base.baseDirectory())
                                 .relativeFilePath(m_pHelper->getMinimapColorImagePath(
                                     zarno::minimap::TMinimapTile::tileCoordinateOf(Field), false));
    const auto [Names, Found] = readOptionsZip(Archive, QByteArray());
    EXPECT_TRUE(Names.contains(TileFile))
        << TileFile.toStdString() << " missing from " << Names.join(' ').toStdString();
}

// A tile that could not be written leaves its old file, or none, on disk: the export says why and packs nothing.
TEST_F(OptionsMenuDialogControllerTest, AMinimapExportWhoseTilesCouldNotBeWrittenSaysWhy)
{
    exploreFieldOfATileWithoutFile(zarno::worldmap::TWorldMapCoordinate(32100, 32200, 7));
    // A plain file where the minimap folder should be.
    m_Base.writeFile(QStringLiteral("minimap"), "not a folder");

    const QString Archive = m_Elsewhere.filePath(QStringLiteral("minimap.zip"));
    m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_error_caption");
    EXPECT_TRUE(m_Dialog.fileResultDialog().dialogItem()->property("message").toString().contains("minimap"));
    EXPECT_FALSE(QFileInfo::exists(Archive));
}

// A tile whose write failed stays in memory: every export writes it again, says why it packs nothing while the
// disk refuses it (in words of its own, not the text of an older write), and packs the tile once the disk takes it,
// without the player exploring it anew.
TEST_F(OptionsMenuDialogControllerTest, AMinimapExportWritesAgainATileWhoseWriteFailedOnceTheDiskTakesIt)
{
    const zarno::worldmap::TWorldMapCoordinate Field(32100, 32200, 7);
    const auto Tile = zarno::minimap::TMinimapTile::tileCoordinateOf(Field);
    // The helper refuses by bare file name, so the folder is cut off here and put back as
    // "minimap/" for the archive check.
    const QString TileFile = QFileInfo(m_pHelper->getMinimapColorImagePath(Tile, false)).fileName();
    const QString Archive = m_Elsewhere.filePath(QStringLiteral("minimap.zip"));
    // Explored once, outside the loop. The tile packed in the last case must therefore be the one
    // that stayed in memory through two refused writes.
    exploreFieldOfATileWithoutFile(Field);
    // The cases are steps of one story and depend on their order: twice refused, then accepted.
    const struct
    {
        const char* pWhat;
        bool Refused;
        const char* pCaption;
    } Cases[] = {
        { "the tile's file is refused", true, "optionsmenu_file_export_error_caption" },
        { "the disk still refuses it", true, "optionsmenu_file_export_error_caption" },
        { "the disk takes files again", false, "optionsmenu_file_export_success_caption" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        m_pFiles->refusedName = Case.Refused ? TileFile : QString();
        m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
        EXPECT_EQ(fileResultCaption(), Case.pCaption);
        if (Case.Refused) {
            EXPECT_EQ(m_Dialog.fileResultDialog().dialogItem()->property("message").toString(),
                "optionsmenu_file_export_minimap_not_written_text");
        }
        EXPECT_EQ(QFileInfo::exists(Archive), !Case.Refused);
        // Without closing it, the next case could read the caption of this result.
        m_Dialog.fileResultDialog().closeDialog();
    }
    const auto [Names, Found] = readOptionsZip(Archive, QByteArray());
    EXPECT_TRUE(Names.contains(QStringLiteral("minimap/") + TileFile)) << Names.join(' ').toStdString();
    const auto pColors = m_pHelper->readMinimapColorImage(Tile, false);
    ASSERT_TRUE(pColors);
    // Map coordinates are absolute, so the tile's corner is subtracted to get the pixel within the
    // image. The image stores palette numbers: 30 is what the green given to setFieldData became.
    EXPECT_EQ(pColors->pixelIndex(Field.x - Tile.x, Field.y - Tile.y), 30) << "the explored field, green";
}

// An import that replaces the files of a tile whose write failed makes that failure void: the export right after
// it packs what the import brought, and the tile kept from before is not written over it. A tile the archive does
// not hold is still written again.
TEST_F(OptionsMenuDialogControllerTest, AnImportVoidsTheFailedWritesOfTheFilesItReplaced)
{
    // The two fields lie 1100 apart in x so that they belong to different tiles, one in the
    // archive to be imported and one not.
    const zarno::worldmap::TWorldMapCoordinate Replaced(32100, 32200, 7);
    const zarno::worldmap::TWorldMapCoordinate Kept(31000, 32200, 7);
    const auto fileOf = [this](const zarno::worldmap::TWorldMapCoordinate& Field) {
        return QDir(m_Base.baseDirectory())
            .relativeFilePath(
                m_pHelper->getMinimapColorImagePath(zarno::minimap::TMinimapTile::tileCoordinateOf(Field), false));
    };
    exploreFieldOfATileWithoutFile(Replaced);
    exploreFieldOfATileWithoutFile(Kept);
    // The disk refuses every file of the minimap folder.
    m_Base.writeFile(QStringLiteral("minimap"), "not a folder");
    const QString Archive = m_Elsewhere.filePath(QStringLiteral("minimap.zip"));
    // This export is meant to fail: it is what leaves both tiles marked as not written.
    m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
    ASSERT_EQ(fileResultCaption(), "optionsmenu_file_export_error_caption");
    m_Dialog.fileResultDialog().closeDialog();
    // With the plain file gone, the folder can be made and writes succeed again; only the memory
    // of the failed ones is left.
    ASSERT_TRUE(QFile::remove(m_Base.filePath(QStringLiteral("minimap"))));

    // qPrintable points into a temporary that lives until the end of the whole statement, so the
    // archive has to be built within it. The bytes are no real tile image, so a tile written again
    // from memory could not produce them by chance.
    m_Elsewhere.writeFile(
        QStringLiteral("import.zip"), makeOptionsZip({ { qPrintable(fileOf(Replaced)), "imported colours" } }));
    m_Dialog.requestImportAllOptions(QUrl::fromLocalFile(m_Elsewhere.filePath("import.zip")).toString());
    m_Dialog.importConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    ASSERT_EQ(m_Base.readFile(fileOf(Replaced)), "imported colours");

    m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_export_success_caption");
    // This is the heart of the test: the export wrote the failed tiles again but left out the one
    // whose file the import had replaced.
    EXPECT_EQ(m_Base.readFile(fileOf(Replaced)), "imported colours");
    EXPECT_TRUE(m_Base.exists(fileOf(Kept)));
    const auto [Names, Found] = readOptionsZip(Archive, "imported colours");
    EXPECT_TRUE(Found);
    EXPECT_TRUE(Names.contains(fileOf(Kept))) << Names.join(' ').toStdString();
}

// The disk was full at the last marker change, and the storage handed the markers over only once: the export
// writes them again with the tiles, so that the archive holds the markers the player has, or it says why not.
TEST_F(OptionsMenuDialogControllerTest, TheMinimapExportWritesAgainTheMarkersWhoseLastWriteFailed)
{
    const auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    QObject::connect(pMarkers.get(), &zarno::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
        m_pDiskIO.get(), &TOptionsMenuMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
    // The dialog needs the storage to ask for the markers again; the connection above only covers
    // what the storage sends by itself.
    m_Dialog.setMinimapMarkerStorage(pMarkers);
    const QString MarkerFile = QDir(m_Base.baseDirectory()).filePath(QStringLiteral("minimap/minimapmarkers.bin"));

    m_pFiles->refusedName = QStringLiteral("minimapmarkers.bin");
    zarno::minimap::TMinimapMarker Marker;
    Marker.coordinate = zarno::worldmap::TWorldMapCoordinate(32100, 32200, 7);
    Marker.symbolId = 3;
    Marker.text = QStringLiteral("cave below Ashen Ford");
    pMarkers->setMarker(Marker);
    // Called directly in place of waiting for the delay after a change. It hands the markers to
    // the fake, and the wait that follows runs into the refused write.
    pMarkers->onDelayedCallback();
    m_pDiskIO->waitForAllDiskOperations();
    // Both conditions together make the starting point: no file on disk, and a storage that
    // believes it has nothing left to save.
    ASSERT_FALSE(QFileInfo::exists(MarkerFile));
    ASSERT_FALSE(pMarkers->hasUnsavedChanges()) << "handed over once, as the change's own save does";

    const QString Archive = m_Elsewhere.filePath(QStringLiteral("minimap.zip"));
    const struct
    {
        const char* pWhat;
        bool DiskFull;
        const char* pCaption;
    } Cases[] = {
        { "the disk is still full", true, "optionsmenu_file_export_error_caption" },
        { "the disk has room again", false, "optionsmenu_file_export_success_caption" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        m_pFiles->refusedName = Case.DiskFull ? QStringLiteral("minimapmarkers.bin") : QString();
        m_Dialog.requestExportMinimap(QUrl::fromLocalFile(Archive).toString());
        EXPECT_EQ(fileResultCaption(), Case.pCaption);
        EXPECT_EQ(QFileInfo::exists(Archive), !Case.DiskFull);
        EXPECT_EQ(QFileInfo::exists(MarkerFile), !Case.DiskFull);
        m_Dialog.fileResultDialog().closeDialog();
    }
    const auto [Names, HoldsMarker] = readOptionsZip(Archive, "cave below Ashen Ford");
    EXPECT_TRUE(Names.contains("minimap/minimapmarkers.bin")) << Names.join(' ').toStdString();
    EXPECT_TRUE(HoldsMarker);
}

// Takes three archives in turn through the possible answers: silence for the minimap, a restart
// question for a new renderer, and a success message when nothing needs a restart.
TEST_F(OptionsMenuDialogControllerTest, ImportsAskFirstAndReportWhatTheyChanged)
{
    QSignalSpy VisibleMinimapReloads(m_pTiles.get(), &zarno::minimap::TMinimapTileStorage::reloadVisibleMinimap);
    // Plays the whole import: writes the archive, asks for it, checks that the confirmation is
    // open and accepts it. The file name is reused, so each call replaces the archive before it.
    const auto import = [this](const QByteArray& Zip) {
        m_Elsewhere.writeFile(QStringLiteral("import.zip"), Zip);
        m_Dialog.requestImportAllOptions(QUrl::fromLocalFile(m_Elsewhere.filePath("import.zip")).toString());
        // Nothing is unpacked before the answer.
        EXPECT_NE(m_Dialog.importConfirmationDialog().dialogItem(), nullptr);
        m_Dialog.importConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    };

    // A minimap-only archive reloads the minimap and says nothing.
    import(makeOptionsZip({ { "minimap/minimapmarkers.bin", "markers" } }));
    EXPECT_EQ(m_pDiskIO->markerReloads, 1);
    EXPECT_EQ(VisibleMinimapReloads.count(), 1);
    EXPECT_EQ(m_Dialog.fileResultDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.restartDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Base.readFile(QStringLiteral("minimap/minimapmarkers.bin")), "markers");

    // Options with another renderer: the restart question.
    zarno::config::TClientOptions Other;
    // Takes 2 when the current renderer is 1, and 1 otherwise, so the imported one differs in
    // either case.
    Other.setRendererIndex(m_pOptions->getRendererIndex() == 1 ? 2 : 1);
    import(makeOptionsZip({ { "conf/clientoptions.json", Other.toJson().toJson() } }));
    EXPECT_EQ(m_pOptions->getRendererIndex(), Other.getRendererIndex());
    ASSERT_NE(m_Dialog.restartDialog().dialogItem(), nullptr);
    EXPECT_EQ(
        m_Dialog.restartDialog().dialogItem()->property("caption").toString(), "optionsmenu_file_import_info_caption");
    // Closed so that the question from this import is not left open during the next one.
    m_Dialog.restartDialog().closeDialog();

    // The same options again: the success message.
    import(makeOptionsZip({ { "conf/clientoptions.json", Other.toJson().toJson() } }));
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_import_success_caption");
    // Still the one reload from the first archive: the two that held only options did not touch
    // the minimap.
    EXPECT_EQ(VisibleMinimapReloads.count(), 1);
}

// A tile explored before the import is still waiting for the disk thread: it is written before the archive is
// unpacked, so that what the archive brings is what stays on disk.
TEST_F(OptionsMenuDialogControllerTest, AnImportComesAfterTheMinimapSavesStillQueued)
{
    const zarno::worldmap::TWorldMapCoordinate Field(32100, 32200, 7);
    exploreFieldOfATileWithoutFile(Field);
    m_pTiles->saveAllTilesToDisk();
    // Makes sure that a save is really waiting; with an empty queue the test would pass without
    // proving any order.
    ASSERT_FALSE(m_pDiskIO->pendingSaves.empty());

    const QString TileFile = QDir(m_Base.baseDirectory())
                                 .relativeFilePath(m_pHelper->getMinimapColorImagePath(
                                     zarno::minimap::TMinimapTile::tileCoordinateOf(Field), false));
    m_Elsewhere.writeFile(QStringLiteral("import.zip"), makeOptionsZip({ { qPrintable(TileFile), "imported tile" } }));
    m_Dialog.requestImportAllOptions(QUrl::fromLocalFile(m_Elsewhere.filePath("import.zip")).toString());
    m_Dialog.importConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    // The queue was emptied by the import itself, since the test has not waited for the disk yet.
    EXPECT_TRUE(m_pDiskIO->pendingSaves.empty());

    // Whatever the disk thread still does afterwards, the imported file stays.
    m_pDiskIO->waitForAllDiskOperations();
    EXPECT_EQ(m_Base.readFile(TileFile), "imported tile");
}

// Options the client cannot read are no successful import: the player is told, the options in use stay and are
// back in the file the archive overwrote, and the damaged file is kept aside.
TEST_F(OptionsMenuDialogControllerTest, DamagedOptionsInAnArchiveAreReportedAndTheOptionsInUseStay)
{
    const int Renderer = m_pOptions->getRendererIndex();
    // The JSON ends before its two closing braces, so it cannot be parsed although it names a
    // renderer. The second entry is sound, which shows that one good file does not turn the result
    // into a success.
    m_Elsewhere.writeFile(QStringLiteral("import.zip"),
        makeOptionsZip({ { "conf/clientoptions.json", "{\"options\": {\"rendererIndex\": 2" },
            { "characterdata/5/sidebars.json", "{}" } }));
    m_Dialog.requestImportAllOptions(QUrl::fromLocalFile(m_Elsewhere.filePath("import.zip")).toString());
    m_Dialog.importConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);

    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_import_error_caption");
    EXPECT_TRUE(m_Dialog.fileResultDialog().dialogItem()->property("message").toString().contains("corrupted"));
    EXPECT_EQ(m_Dialog.restartDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_pOptions->getRendererIndex(), Renderer);
    // Read from the file and not from memory: the address was not in the damaged text, so it can
    // only come from the options written back.
    EXPECT_EQ(storedOptions().value("options").toObject().value("loginEmailAddress").toString(), "velmora@example.org");
    // The kept file has a changing ending, so it is found by pattern; exactly one match means that
    // it was set aside once.
    const QStringList Kept = QDir(m_Base.filePath(QStringLiteral("conf")))
                                 .entryList({ QStringLiteral("clientoptions.json.corrupt-*") }, QDir::Files);
    ASSERT_EQ(Kept.size(), 1);
    EXPECT_EQ(m_Base.readFile(QStringLiteral("conf/") + Kept.first()), "{\"options\": {\"rendererIndex\": 2");
}

// Two archives are tried, one with entry names that do not belong to a backup and one with an
// entry that is too large. The list of files below the base must be the same after both.
TEST_F(OptionsMenuDialogControllerTest, HostileArchivesWriteNothingOutsideTheBackupFiles)
{
    // This file lies in the same folder as the options but is not part of a backup, so an entry
    // with its name must not replace it.
    m_Base.writeFile(QStringLiteral("conf/config.ini"), "[URLS]\nloginWebService=https://login.zarno.example\n");
    const QStringList Before = filesBelowBase(m_Base.path());
    // The shared temporary folder above the base may hold an "x" of someone else's; only a new one is ours.
    const QString Outside = QFileInfo(m_Base.path()).dir().filePath(QStringLiteral("x"));
    const bool OutsideExisted = QFileInfo::exists(Outside);
    const auto import = [this](const QByteArray& Zip) {
        m_Elsewhere.writeFile(QStringLiteral("import.zip"), Zip);
        m_Dialog.requestImportAllOptions(QUrl::fromLocalFile(m_Elsewhere.filePath("import.zip")).toString());
        m_Dialog.importConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    };

    import(makeOptionsZip({ { "../x", "evil" }, { "conf/../../x", "evil" }, { "/etc/x", "evil" }, { "C:\\x", "evil" },
        { "conf\\clientoptions.json", "evil" },
        { "conf/config.ini",
            "[URLS]\nevil=1\n" } }));
    EXPECT_EQ(filesBelowBase(m_Base.path()), Before);
    EXPECT_TRUE(m_Base.readFile(QStringLiteral("conf/config.ini")).contains("login.zarno.example"));
    EXPECT_EQ(QFileInfo::exists(Outside), OutsideExisted);

    // An entry over the size cap: the archive's own headers give it away before anything is inflated.
    import(makeOptionsZip({ { "characterdata/1/sidebars.json", "{}" },
        { "conf/clientoptions.json",
            QByteArray(65 * 1024 * 1024, ' ') } }));
    EXPECT_EQ(fileResultCaption(), "optionsmenu_file_import_error_caption");
    // The small sidebars.json comes first in the archive and fits, yet the listing below stays the
    // same: one entry that is too large means that nothing of the archive is unpacked.
    EXPECT_EQ(m_Dialog.fileResultDialog().dialogItem()->property("message").toString(), "configbackup_unpack_failed");
    EXPECT_EQ(filesBelowBase(m_Base.path()), Before);
}

// Each chooser ends in its own signal carrying the chosen path, and what happens with that path is
// left to the receiver.
TEST_F(OptionsMenuDialogControllerTest, OlderClientChoosersAndTheScreenshotFolder)
{
    QSignalSpy Config(&m_Dialog, &TOptionsMenuDialogController::standAloneClientConfigImportRequest);
    QSignalSpy Automap(&m_Dialog, &TOptionsMenuDialogController::standAloneClientMinimapImportRequest);
    QSignalSpy Flash(&m_Dialog, &TOptionsMenuDialogController::flashClientMinimapImportRequest);
    // One empty answer serves the two calls that follow, so both are tested with a cancelled
    // chooser.
    m_Dialog.chosenPath = QString();
    m_Dialog.showImportStandaloneConfigDialog();
    m_Dialog.showImportStandaloneMinimapDialog();
    m_Dialog.chosenPath = QStringLiteral("/home/wen/old/minimap.exp");
    m_Dialog.showImportFlashMinimapDialog();
    ASSERT_EQ(Config.count(), 1);
    EXPECT_EQ(Config.at(0).at(0).toString(), QString()) << "a cancelled chooser still asks";
    ASSERT_EQ(Automap.count(), 1);
    EXPECT_EQ(Automap.at(0).at(0).toString(), QString());
    ASSERT_EQ(Flash.count(), 1);
    EXPECT_EQ(Flash.at(0).at(0).toString(), "/home/wen/old/minimap.exp");

    // Has to exist before the folder is opened: it records the file URL the controller asks to
    // open, so the test can read it back.
    testsupport::TFakeBrowser Browser({ "file" });
    m_Dialog.openScreenshotDirectory();
    ASSERT_EQ(Browser.urls.size(), 1u);
    // Compared as a local path, so the way the URL is written does not matter.
    EXPECT_EQ(Browser.urls.at(0).toLocalFile(), m_pHelper->getScreenshotsDirectory().path());
}

} // namespace
