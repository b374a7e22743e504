/*
 * Tests the minimap marker dialog and the white and black list dialog with their real QML views.
 * Both are opened by a game action, work on a copy of the data held by a storage or filter object,
 * and write it back when confirmed. After OK, Cancel, Return or Escape dialogItem() is null, so a
 * test has to fetch the item anew after reopening. The list tests also look into the client
 * options, where just the permanent names are kept.
 */
#include "chat/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gamewindow/options/TWhiteBlacklistDialogController.h"
#include "gamewindow/options/TWhiteBlacklistQmlEntry.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/WindowTyping.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TEditMinimapMarkerDialogController;
using zarno::gamewindow::TWhiteBlacklistDialogController;
using zarno::worldmap::TWorldMapCoordinate;

class MarkerAndListDialogsTest : public ::testing::Test
{
protected:
    // Runs once for each derived suite, ahead of its first test, so the QML types are known before
    // an engine loads a dialog that uses them.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    static QQuickItem* child(const zarno::gamewindow::TDialogControllerBase& Dialog, const QString& Name)
    {
        return zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), Name);
    }

    // Emits the button's clicked signal directly, so neither a shown window nor the button's
    // position matters. A failed ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise the test would run on with the dialog still open.
    static void click(const zarno::gamewindow::TDialogControllerBase& Dialog, const QString& Name)
    {
        auto* pItem = child(Dialog, Name);
        ASSERT_NE(pItem, nullptr) << Name.toStdString();
        QMetaObject::invokeMethod(pItem, "clicked");
    }

    // Delivers the event synchronously and without regard to keyboard focus, so the effect can be
    // checked on the next line. The key may close the dialog, so the item passed in should not be
    // used afterwards.
    static void press(QQuickItem* pItem, int Key, const QString& Text = QString())
    {
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QCoreApplication::sendEvent(pItem, &Press);
    }

    // As base class members, engine and window are built before the dialogs of the derived
    // fixtures and destroyed after them.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

// --- the minimap marker dialog ---

class MinimapMarkerDialogTest : public MarkerAndListDialogsTest
{
protected:
    // The dialog controller already exists at this point, but its view is made at the first show
    // action, so the image providers are still registered in time.
    void SetUp() override
    {
        zarno::shared::registerImageProviders(m_Engine);
        zarno::minimap::TMinimapMarker Existing;
        Existing.coordinate = Well;
        Existing.symbolId = 5;
        Existing.text = QStringLiteral("Old well");
        Existing.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(1700000000);
        m_pStorage->setMarker(Existing);
    }

    std::shared_ptr<zarno::minimap::TMinimapMarker> marker() const { return m_pStorage->getMarker(Well); }

    const TWorldMapCoordinate Well { 1020, 2040, 7 };
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pStorage
        = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // Needs m_pStorage, and member initialisers run in the order of declaration, so it has to stay
    // below it.
    TEditMinimapMarkerDialogController m_Dialog { m_pStorage, &m_Engine, m_Window.contentItem() };
};

TEST_F(MinimapMarkerDialogTest, ConfirmingAnUnchangedMarkerRewritesItWithTimeStampZero)
{
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowDialogEditMinimapMarker>(
        Well, 5, QStringLiteral("Old well"), QDateTime::fromSecsSinceEpoch(1700000000)));
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogItem()->property("text").toString(), "Old well");
    EXPECT_EQ(m_Dialog.dialogItem()->property("symbolID").toInt(), 5);
    EXPECT_EQ(m_Dialog.dialogItem()->width(), 285);
    // The spies start after the opening, so what they count comes from confirming.
    QSignalSpy Changed(m_pStorage.get(), &zarno::minimap::TMinimapMarkerStorage::markersChanged);
    QSignalSpy Closed(&m_Dialog, &TEditMinimapMarkerDialogController::dialogClosed);

    press(m_Dialog.dialogItem(), Qt::Key_Return);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->text, "Old well");
    EXPECT_EQ(marker()->symbolId, 5);
    // The stored time was 1700000000 and the action carried the same, yet confirming writes 0:
    // neither the old time nor the current one survives.
    EXPECT_EQ(marker()->lastModifiedTimestamp.toSecsSinceEpoch(), 0);
}

TEST_F(MinimapMarkerDialogTest, CreatingOnAnOccupiedFieldReplacesTheMarker)
{
    // Create ignores the marker that already stands on the field: the view starts with an empty
    // text and symbol 0 and not with Old well and 5.
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Well));
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogItem()->property("text").toString(), "");
    EXPECT_EQ(m_Dialog.dialogItem()->property("symbolID").toInt(), 0);
    auto* pField = child(m_Dialog, QStringLiteral("markerText"));
    ASSERT_NE(pField, nullptr);
    pField->setProperty("text", QStringLiteral("Gate"));
    ASSERT_NE(child(m_Dialog, QStringLiteral("symbolButton19")), nullptr) << "twenty symbols, 0 to 19";
    EXPECT_EQ(child(m_Dialog, QStringLiteral("symbolButton20")), nullptr);

    // Sets the view's property directly, in place of a click on a symbol button; OK then reads the
    // symbol from the dialog item.
    m_Dialog.dialogItem()->setProperty("symbolID", 7);
    ASSERT_NO_FATAL_FAILURE(click(m_Dialog, QStringLiteral("okButton")));
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->text, "Gate");
    EXPECT_EQ(marker()->symbolId, 7);
    // Still one marker: the storage keeps one per coordinate, so the new one takes the place of
    // the old.
    EXPECT_EQ(m_pStorage->getAllMarkers().size(), 1u);
}

TEST_F(MinimapMarkerDialogTest, CancelEscapeAndOtherActionsLeaveTheMarkers)
{
    // Another marker action and a null action both reach the dialog and must neither open it nor
    // crash it.
    m_Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_DeleteMinimapMarker));
    m_Dialog.handleGameAction(nullptr);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);

    QSignalSpy Changed(m_pStorage.get(), &zarno::minimap::TMinimapMarkerStorage::markersChanged);
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Well));
    ASSERT_NO_FATAL_FAILURE(click(m_Dialog, QStringLiteral("cancelButton")));
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Well));
    press(m_Dialog.dialogItem(), Qt::Key_Escape);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(marker()->text, "Old well");
}

TEST_F(MinimapMarkerDialogTest, NoMoreThanAHundredCharactersCanBeTyped)
{
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Well));
    auto* pField = child(m_Dialog, QStringLiteral("markerText"));
    ASSERT_NE(pField, nullptr);
    // Twenty more than the field accepts. The surplus keys are dropped, so the text stays at the
    // first 100 characters and the dialog remains usable.
    for (int Typed = 0; Typed < 120; ++Typed) {
        press(pField, Qt::Key_A, QStringLiteral("a"));
    }
    EXPECT_EQ(pField->property("text").toString(), QString(100, QLatin1Char('a')));
    // Return inside the text field confirms the dialog too, not just Return on the dialog itself.
    press(pField, Qt::Key_Return);
    EXPECT_EQ(marker()->text.size(), 100);
}

// --- the white and black list dialog ---

class WhiteBlacklistDialogTest : public MarkerAndListDialogsTest
{
protected:
    void SetUp() override
    {
        // The flag is the permanent mark. One black list entry has it and the other does not, so
        // the tests can tell what reaches the options from what stays in the filter.
        m_pList->setEntries({ { QStringLiteral("Mira Quellstone"), true } },
            { { QStringLiteral("Grell Vantor"), true }, { QStringLiteral("Tobias Fenwright"), false } });
    }

    static QStringList rowNames(const QList<zarno::gamewindow::TWhiteBlacklistQmlEntry*>& Rows)
    {
        QStringList Names;
        for (const auto* pRow : Rows) {
            Names.append(pRow->name());
        }
        return Names;
    }

    // Marks permanent entries with a star, so one comparison covers names, order and permanence:
    // Grell Vantor* is kept for the next start, Tobias Fenwright is not.
    static QStringList entryNames(const std::vector<zarno::chat::TWhiteBlacklistEntry>& Entries)
    {
        QStringList Names;
        for (const auto& Entry : Entries) {
            Names.append(Entry.name + (Entry.permanently ? QStringLiteral("*") : QString()));
        }
        return Names;
    }

    void openWithAction()
    {
        m_Dialog.handleGameAction(
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowIgnoreList));
    }

    // Shared by the filter and the test, which lets a test read what was written and start a
    // second filter from the same options.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pList = std::make_shared<zarno::chat::TWhiteBlacklist>(m_pOptions);
    TWhiteBlacklistDialogController m_Dialog { &m_Engine, m_Window.contentItem(), m_pList, nullptr };
};

TEST_F(WhiteBlacklistDialogTest, OpeningCopiesTheListsAndSwitchesIntoTheView)
{
    m_pList->setIgnoreYelling(true);
    m_pList->setWhitelistActive(false);
    // A neighbouring action number must not open the dialog, so the handler has to compare the
    // type exactly.
    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowIgnoreList + 1));
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    openWithAction();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogItem()->width(), 570);
    EXPECT_EQ(rowNames(m_Dialog.blacklistRows()), QStringList({ "Grell Vantor", "Tobias Fenwright" }));
    EXPECT_EQ(rowNames(m_Dialog.whitelistRows()), QStringList({ "Mira Quellstone" }));
    EXPECT_TRUE(m_Dialog.blacklistRows().front()->permanently());
    EXPECT_FALSE(m_Dialog.blacklistRows().front()->editmodeEnabled());
    EXPECT_TRUE(m_Dialog.ignoreYelling());
    EXPECT_FALSE(m_Dialog.whitelistActive());
    EXPECT_EQ(m_Dialog.dialogItem()->property("blacklistSource").toList().size(), 2);
    // The search goes through the black list's pane first, so a list of the same name elsewhere in
    // the dialog cannot be found in its place.
    auto* pList = zarno::qmlcomponents::findItemOrDescendant(
        child(m_Dialog, QStringLiteral("blacklistPane")), QStringLiteral("nameList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("count").toInt(), 2);
}

TEST_F(WhiteBlacklistDialogTest, OkStoresTheNamedRowsWithTheLaterOfTwoEqualNames)
{
    openWithAction();
    m_Dialog.addNewBlacklistEntry();
    ASSERT_EQ(m_Dialog.blacklistRows().size(), 3);
    EXPECT_EQ(m_Dialog.blacklistRows().back()->name(), "new entry");
    EXPECT_TRUE(m_Dialog.blacklistRows().back()->editmodeEnabled());
    m_Dialog.addNewBlacklistEntry();
    EXPECT_FALSE(m_Dialog.blacklistRows()[2]->editmodeEnabled()) << "only the newest row is typed into";
    // Rows 0 and 1 come from the filter, 2 and 3 are new. Row 3 now equals row 0 except for upper
    // and lower case, and it is not permanent.
    m_Dialog.blacklistRows()[3]->setName(QStringLiteral("grell vantor"));
    m_Dialog.blacklistRows()[3]->setPermanently(false);
    m_Dialog.addNewWhitelistEntry();
    m_Dialog.whitelistRows().back()->setName(QString());
    m_Dialog.setIgnorePrivateMessages(true);

    QSignalSpy Closed(&m_Dialog, &TWhiteBlacklistDialogController::dialogClosed);
    ASSERT_NO_FATAL_FAILURE(click(m_Dialog, QStringLiteral("okButton")));
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    // Four rows become two entries. The later grell vantor wins with its spelling and its missing
    // star but keeps the earlier one's place, and row 2, still called new entry, is left out. The
    // white list row with an empty name is dropped in the same way.
    EXPECT_EQ(entryNames(m_pList->blacklistEntries()), QStringList({ "grell vantor", "Tobias Fenwright" }));
    EXPECT_EQ(entryNames(m_pList->whitelistEntries()), QStringList({ "Mira Quellstone*" }));
    EXPECT_TRUE(m_pList->ignorePrivateMessages());
    // Empty, because after the merge neither black list entry is permanent.
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>());
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().whitelistedNames, std::vector<QString>({ "Mira Quellstone" }));
}

TEST_F(WhiteBlacklistDialogTest, CancelLeavesTheListAndTheOptionsUnchanged)
{
    // A copy, not a reference, so it still holds the old values at the comparison after Escape.
    const auto OptionsBefore = m_pOptions->getWhiteBlacklistOptions();
    openWithAction();
    QSignalSpy Aborted(&m_Dialog, &TWhiteBlacklistDialogController::abort);
    // Removing, adding, renaming and switching a list off are all tried, since each could reach
    // the filter early if the dialog did not work on copies.
    m_Dialog.removeEntryAtIndexFromBlacklist(0);
    m_Dialog.addNewWhitelistEntry();
    m_Dialog.whitelistRows().back()->setName(QStringLiteral("Orrin Talvesk"));
    m_Dialog.setBlacklistActive(false);
    press(m_Dialog.dialogItem(), Qt::Key_Escape);
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Aborted.count(), 1);
    EXPECT_EQ(entryNames(m_pList->blacklistEntries()), QStringList({ "Grell Vantor*", "Tobias Fenwright" }));
    EXPECT_EQ(entryNames(m_pList->whitelistEntries()), QStringList({ "Mira Quellstone*" }));
    EXPECT_TRUE(m_pList->blacklistActive());
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions(), OptionsBefore);

    // The next opening starts again from the filter object.
    openWithAction();
    EXPECT_TRUE(m_Dialog.blacklistActive());
    EXPECT_EQ(rowNames(m_Dialog.blacklistRows()), QStringList({ "Grell Vantor", "Tobias Fenwright" }));
}

TEST_F(WhiteBlacklistDialogTest, ANonPermanentEntryFiltersButIsNeverWritten)
{
    openWithAction();
    m_Dialog.addNewBlacklistEntry();
    // The row is left as it was created. A new entry is not permanent until someone marks it, so
    // it goes to the filter and not to the options.
    m_Dialog.blacklistRows().back()->setName(QStringLiteral("Orrin Talvesk"));
    m_Dialog.onOkClicked();
    // Asked in lower case on purpose: the filter compares names without regard to case.
    EXPECT_TRUE(m_pList->isNameFiltered(QStringLiteral("orrin talvesk")));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>({ "Grell Vantor" }));
    // A second filter on the same options plays the next program start. It knows what was written
    // and nothing of the first filter's entries.
    zarno::chat::TWhiteBlacklist NextStart(m_pOptions);
    NextStart.loadFromOptions();
    EXPECT_FALSE(NextStart.isNameFiltered(QStringLiteral("Orrin Talvesk")));
    EXPECT_TRUE(NextStart.isNameFiltered(QStringLiteral("Grell Vantor")));
}

// Return or Enter typed into a new row's name ends the name and confirms the dialog at once, as OK does.
TEST_F(WhiteBlacklistDialogTest, OneReturnInANewNameEndsItAndConfirms)
{
    m_Window.resize(700, 600);
    m_Window.show();
    m_Window.requestActivate();
    // Typing goes to the window's focus item, and an item has active focus just while its window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    const struct
    {
        Qt::Key key;
        const char* name;
    } Cases[] = { { Qt::Key_Return, "Brannoc Hale" }, { Qt::Key_Enter, "Ilvara Senn" } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        openWithAction();
        // Read in each round, because the name confirmed in the first round is in the list when
        // the dialog opens for the second: 2 rows, then 3.
        const int RowsBefore = m_Dialog.blacklistRows().size();
        QQuickItem* pAdd = child(m_Dialog, QStringLiteral("addButton"));
        ASSERT_NE(pAdd, nullptr);
        // A real click in the middle of the button's width and 5 pixels below its top edge,
        // converted to window coordinates.
        testsupport::heldClick(&m_Window, Qt::LeftButton, {}, pAdd->mapToScene({ pAdd->width() / 2, 5 }).toPoint());
        ASSERT_EQ(m_Dialog.blacklistRows().size(), RowsBefore + 1);
        // The list makes the row's field when the window next draws; the field then takes the keyboard.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const QQuickItem* pFocus = m_Window.activeFocusItem();
            return pFocus != nullptr && pFocus->objectName() == QLatin1String("nameInput");
        })) << "the new row's name has the keyboard";
        testsupport::typeIntoWindow(m_Window, QString::fromLatin1(Case.name));
        QSignalSpy Closed(&m_Dialog, &TWhiteBlacklistDialogController::dialogClosed);
        QTest::keyClick(&m_Window, Case.key);
        // Exactly one: the key is seen by the name field inside the dialog, and a second closing
        // would mean that field and dialog had both confirmed.
        EXPECT_EQ(Closed.count(), 1);
        EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
        EXPECT_TRUE(entryNames(m_pList->blacklistEntries()).contains(QString::fromLatin1(Case.name)));
    }
}

TEST_F(WhiteBlacklistDialogTest, RemovingOutsideTheRowsChangesNothing)
{
    openWithAction();
    // -1 lies before the first row and 2 behind the last of either list, as the black list has two
    // rows and the white list one.
    for (int Index : { -1, 2 }) {
        m_Dialog.removeEntryAtIndexFromBlacklist(Index);
        m_Dialog.removeEntryAtIndexFromWhitelist(Index);
    }
    EXPECT_EQ(rowNames(m_Dialog.blacklistRows()), QStringList({ "Grell Vantor", "Tobias Fenwright" }));
    EXPECT_EQ(rowNames(m_Dialog.whitelistRows()), QStringList({ "Mira Quellstone" }));
    m_Dialog.removeEntryAtIndexFromBlacklist(1);
    EXPECT_EQ(rowNames(m_Dialog.blacklistRows()), QStringList({ "Grell Vantor" }));
    // The view's own list has to shrink as well, not just the rows in the controller.
    EXPECT_EQ(m_Dialog.dialogItem()->property("blacklistSource").toList().size(), 1);
}

} // namespace
