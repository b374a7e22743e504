/*
 * Drives the context menu through its controller and, in many tests, through its real view in a
 * small window. A test fills the menu from game actions or from a text field, then reads the
 * entries back as plain string lists, or clicks a row and watches the signals. A bracket
 * translator is installed around each test, so an expected string such as "[copy]" shows both the
 * looked-up id and that the lookup took place. Tests of the view place the mouse cursor first,
 * since the menu opens there, and wait until it has a height before touching rows. The menu can
 * also be shared process-wide, so the fixture clears that instance after each test.
 */
#include "MenuEntries.h"

#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionIgnoreName.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "gameactions/actions/client/TGameActionChangeContextMenuEnabled.h"
#include "gameactions/actions/client/TGameActionContextMenuSeparator.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionOpen.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/social/TGameActionRemoveVipGroup.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

using zarno::gamewindow::TContextMenuController;
using zarno::gamewindow::TContextMenuEntryItem;
using zarno::input::IGameAction;
using TActions = TContextMenuController::TGameActionList;

namespace {

// Shows that a text went through the translator: "[id]", or "[id %1]" for the captions that name someone.
class TBracketTranslator : public QTranslator
{
public:
    // The context, the disambiguation and the plural number are ignored: the id alone decides the
    // result. An id outside the set gets no placeholder, so a name given to it could not show up
    // in the label.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        static const std::set<std::string> WithName = { "context_invite_to_party", "context_message_to",
            "context_add_player_to_vip", "context_remove_vip_group", "context_ignore" };
        const QString Id = QString::fromLatin1(SourceText);
        // The second argument is itself the text "%1", which stays in the result for the menu to
        // fill. "context_ignore" becomes "[context_ignore %1]" here and "[context_ignore Grusk]"
        // once the name is put in.
        return WithName.count(SourceText) != 0 ? QStringLiteral("[%1 %2]").arg(Id, QStringLiteral("%1"))
                                               : QStringLiteral("[%1]").arg(Id);
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};

std::shared_ptr<IGameAction> simpleAction(int Type)
{
    return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type);
}

// Both arguments are null, which is enough here: the tests look at the entry's label, its hint or
// the pointer itself, and no handler in them carries the look out.
std::shared_ptr<IGameAction> lookAction()
{
    return std::make_shared<zarno::input::TGameActionLook>(nullptr, nullptr);
}

// Separators appear as "---", so one list comparison checks their places along with the labels.
QStringList textsOf(const TContextMenuController& Menu)
{
    return gamewindowtest::menuEntryTexts(Menu, QStringLiteral("---"));
}

// Entries without a hint add an empty string, which keeps each position in the list equal to the
// position in entries().
QStringList hintsOf(const TContextMenuController& Menu)
{
    QStringList Hints;
    for (const TContextMenuEntryItem* pEntry : Menu.entries()) {
        Hints << pEntry->shortcutString();
    }
    return Hints;
}

// A menu made in a test is a local of the test body, so it is gone before the engine and the
// window it was built on.
class ContextMenuControllerTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, because the views and the documents given to
    // createItem() need the types registered.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(400, 300);
        m_Window.show();
        QCoreApplication::installTranslator(&m_Translator);
    }

    // Runs while the engine and the window still exist, so a process-wide menu built on them is
    // let go in time. It also lets a later test count on instance() being null at its start.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_Translator);
        TContextMenuController::setInstance(nullptr);
    }

    // Gives a menu with a view but without an event filter manager; the test of swallowed keys
    // builds its own menu because it needs one.
    std::unique_ptr<TContextMenuController> makeMenu()
    {
        return std::make_unique<TContextMenuController>(&m_Engine, m_Window.contentItem());
    }

    // Returns null when the document fails to load or its root is no QQuickItem. That is recorded
    // with EXPECT because ASSERT can't be used in a function that returns a value, so callers
    // assert on the result before they use it.
    QQuickItem* createItem(const QByteArray& Document)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData(Document, QUrl());
        auto* pItem = qobject_cast<QQuickItem*>(Component.create());
        EXPECT_NE(pItem, nullptr) << Component.errorString().toStdString();
        if (pItem != nullptr) {
            // The two parents do different work: the QObject parent deletes the item along with
            // the window, the visual parent puts it into the scene. Without the second it would
            // neither be drawn nor get input.
            pItem->setParent(&m_Window);
            pItem->setParentItem(m_Window.contentItem());
        }
        return pItem;
    }

    // Puts the mouse cursor at a point of the window's scene.
    void placeCursor(QPoint ScenePoint) { QCursor::setPos(m_Window.mapToGlobal(ScenePoint)); }

    // An open menu may not be laid out yet. Waiting for a height as well keeps clicks and size
    // checks from working with an empty item.
    static bool waitUntilShown(TContextMenuController& Menu)
    {
        return testsupport::waitUntil([&Menu] { return Menu.isOpen() && Menu.menuItem()->height() > 0; });
    }

    // The entry rows of the view, in their order; the repeater's rows are child items, not QObject children.
    static QList<QQuickItem*> rowsOf(const TContextMenuController& Menu)
    {
        QList<QQuickItem*> Rows
            = zarno::qmlcomponents::findDescendantItems(Menu.menuItem(), QStringLiteral("contextMenuEntry"));
        // Tests pick rows by index, such as Rows[1] for the second action, so the order must be
        // the one on screen and not the order in which the search finds them.
        std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
        return Rows;
    }

    // Members are destroyed in reverse order: the window goes before the engine and takes the
    // items from createItem() with it, so no QML item outlives its engine.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TBracketTranslator m_Translator;
};

TEST_F(ContextMenuControllerTest, GameActionEntriesHintTheModifierOfTheSameLeftClick)
{
    const auto pAttack = std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 7);
    const auto pOpen = std::make_shared<zarno::input::TGameActionOpen>(nullptr, nullptr);
    const auto pHireling = simpleAction(zarno::input::GAMEACTION_BuyHirelingNameOrSexChange);
    struct Case
    {
        const char* name;
        TActions actions;
        std::vector<int> shift, ctrl, alt;
        QStringList hints;
    };
    // In the third row Shift lists three types. UseOnCreature isn't offered, so Open takes the
    // Shift hint and the search stops there; Look, though also in the Shift list, is left to Ctrl.
    // In the second row both modifiers name the attack, and the entry shows Alt alone.
    const std::vector<Case> Cases = {
        { "no modifier binds an offered action", { lookAction(), pAttack }, { zarno::input::GAMEACTION_Open },
            { zarno::input::GAMEACTION_ContextMenu }, { zarno::input::GAMEACTION_QuickLoot }, { "", "" } },
        { "Shift and Alt on one type read Alt", { lookAction(), pAttack }, { zarno::input::GAMEACTION_Attack }, {},
            { zarno::input::GAMEACTION_Attack }, { "", "[context_keymodifier_alt]" } },
        { "each modifier takes the first offered type of its list", { lookAction(), pOpen },
            { zarno::input::GAMEACTION_UseOnCreature, zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_Look },
            { zarno::input::GAMEACTION_Look }, {}, { "[context_keymodifier_ctrl]", "[context_keymodifier_shift]" } },
        { "the hireling change hints the store", { pHireling, lookAction() }, {}, {}, {},
            { "[context_store_dialog]", "" } },
        { "a modifier replaces the store hint", { pHireling }, {},
            { zarno::input::GAMEACTION_BuyHirelingNameOrSexChange }, {}, { "[context_keymodifier_ctrl]" } },
    };
    // Made without an engine or a parent item, since entries and hints can be read without a view.
    // The one menu serves all rows, so a build that kept old entries would fail from the second
    // row on.
    TContextMenuController Menu;
    for (const Case& Row : Cases) {
        Menu.buildEntriesForGameActions(Row.actions, Row.shift, Row.ctrl, Row.alt);
        EXPECT_EQ(hintsOf(Menu), Row.hints) << Row.name;
    }
}

TEST_F(ContextMenuControllerTest, LabelsComeFromTheCaptionTableWithTheirNames)
{
    using namespace zarno::input;
    // The list mixes captions that take a name, captions that take none, a separator, and
    // AddMapWindowTextMessage, which has no caption and so shows the fallback text with a number
    // in brackets.
    const TActions Actions = { lookAction(), std::make_shared<TGameActionContextMenuSeparator>(),
        std::make_shared<TGameActionCreatureWithName>(
            zarno::input::GAMEACTION_InviteToParty, 7, 0, QStringLiteral("Brannoc")),
        std::make_shared<TGameActionOpenMessageToChatChannel>(QStringLiteral("Ilvara")),
        std::make_shared<TGameActionAddNewVip>(QStringLiteral("Tovin")),
        std::make_shared<TGameActionRemoveVipGroup>(QStringLiteral("Hunters")),
        std::make_shared<TGameActionIgnoreName>(QStringLiteral("Grusk")),
        simpleAction(zarno::input::GAMEACTION_AddMapWindowTextMessage),
        simpleAction(zarno::input::GAMEACTION_BuyHirelingNameOrSexChange) };
    TContextMenuController Menu;
    Menu.buildEntriesForGameActions(Actions, {}, {}, {});
    EXPECT_EQ(textsOf(Menu),
        (QStringList { "[context_look]", "---", "[context_invite_to_party Brannoc]", "[context_message_to Ilvara]",
            "[context_add_player_to_vip Tovin]", "[context_remove_vip_group Hunters]", "[context_ignore Grusk]",
            "Unknown Game Action (157)", "[context_buy_hireling_name_or_sex_change]" }));
}

TEST_F(ContextMenuControllerTest, ProviderMenuReadsTheModifiersOfTheMouseInputMapper)
{
    auto pTable = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    pTable->registerControlScheme(1, zarno::input::classicMouseControlScheme());
    // Classic: Shift+left looks, Ctrl+left opens this menu, Alt+left attacks.
    const TActions Actions = { std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 7),
        std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_LookAtCreature, 7),
        simpleAction(zarno::input::GAMEACTION_ContextMenu) };
    TContextMenuController Menu;
    // No modifier lists are passed here: the menu has to get them from the table. A change to the
    // classic scheme's left clicks therefore changes the hints expected below.
    Menu.showForGameActionProvider(Actions, 0, pTable);
    EXPECT_EQ(hintsOf(Menu),
        (QStringList { "[context_keymodifier_alt]", "[context_keymodifier_shift]", "[context_keymodifier_ctrl]" }));
}

TEST_F(ContextMenuControllerTest, TextInputMenusOfferWhatTheFieldAllows)
{
    QQuickItem* pField = createItem("import com.halvorn.qmlcomponents 1.0\nZarnoTextField { text: \"hidden gate\" }");
    ASSERT_NE(pField, nullptr);
    struct Case
    {
        const char* name;
        int echoMode;
        bool readOnly;
        bool select;
        QString clipboard;
        QStringList texts;
    };
    // Cut, copy and delete need a selection, and paste needs text on the clipboard. Echo mode 2 is
    // TextInput's Password, which drops cut and copy so that the hidden text can't be taken out;
    // read-only drops whatever would change the field. Separators stand only between groups that
    // have entries, so the last row is left with a single entry and no line.
    const std::vector<Case> Cases = {
        { "a normal field with a selection", 0, false, true, "x",
            { "[cut_text]", "[copy]", "[paste_text]", "---", "[delete_text]", "---", "[select_all_text]" } },
        { "a password field with a selection", 2, false, true, "x",
            { "[paste_text]", "---", "[delete_text]", "---", "[select_all_text]" } },
        { "a read-only field with a selection", 0, true, true, "x", { "[copy]", "---", "[select_all_text]" } },
        { "nothing selected, nothing to paste", 0, false, false, QString(), { "[select_all_text]" } },
    };
    TContextMenuController Menu;
    for (const Case& Row : Cases) {
        // A null string in the table stands for an empty clipboard. It must be cleared explicitly,
        // because the rows before have left "x" on it.
        if (Row.clipboard.isNull()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setText(Row.clipboard);
        }
        pField->setProperty("echoMode", Row.echoMode);
        pField->setProperty("readOnly", Row.readOnly);
        // The range 0 to 6 selects "hidden". The range 0 to 0 selects nothing and also drops the
        // selection left by the row before.
        QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, Row.select ? 6 : 0));
        Menu.showContextMenuForTextInputQmlItem(pField);
        EXPECT_EQ(textsOf(Menu), Row.texts) << Row.name;
        for (const TContextMenuEntryItem* pEntry : Menu.entries()) {
            EXPECT_TRUE(pEntry->shortcutString().isEmpty()) << Row.name;
        }
    }
}

TEST_F(ContextMenuControllerTest, TextInputEntriesEditTheFieldAndCopyThroughAnAction)
{
    QQuickItem* pField = createItem("import com.halvorn.qmlcomponents 1.0\nZarnoTextField { text: \"hidden gate\" }");
    ASSERT_NE(pField, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("north "));
    TContextMenuController Menu;
    QStringList Copied;
    // The publish signal is the only way copied text leaves the menu here. Nothing connected to it
    // writes the clipboard, so "north " is still there when the paste comes.
    QObject::connect(
        &Menu, &TContextMenuController::publishGameAction, [&Copied](std::shared_ptr<IGameAction> pAction) {
            const auto pCopy = std::dynamic_pointer_cast<zarno::input::TGameActionCopyTextToClipboard>(pAction);
            ASSERT_NE(pCopy, nullptr);
            EXPECT_EQ(pCopy->type(), zarno::input::GAMEACTION_CopyTextToClipboard);
            Copied << pCopy->text();
        });
    const auto pick = [&](const char* Text) {
        // Seven characters are "hidden " with its trailing space. Once the field reads "gate", the
        // end lies past the text and TextInput ignores the call, leaving the cursor where the cut
        // put it.
        QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, 7));
        Menu.showContextMenuForTextInputQmlItem(pField);
        // The entry is looked up anew after each showing, because showing the menu replaces the
        // entries and an older pointer could dangle.
        if (TContextMenuEntryItem* pEntry = gamewindowtest::menuEntryReading(Menu, QString::fromLatin1(Text))) {
            pEntry->trigger();
            return;
        }
        ADD_FAILURE() << "no entry " << Text;
    };

    pick("[copy]");
    EXPECT_EQ(pField->property("text").toString(), "hidden gate");
    pick("[cut_text]");
    EXPECT_EQ(pField->property("text").toString(), "gate");
    // Cut publishes the same copy action as copy does and then removes the selection itself, hence
    // the same text twice.
    EXPECT_EQ(Copied, (QStringList { "hidden ", "hidden " }));
    pick("[paste_text]"); // "gate" is too short for the selection: the paste goes in front
    EXPECT_EQ(pField->property("text").toString(), "north gate");
    pick("[select_all_text]");
    EXPECT_EQ(pField->property("selectedText").toString(), "north gate");
    EXPECT_EQ(Copied.size(), 2) << "only copy and cut publish";
}

TEST_F(ContextMenuControllerTest, AChosenEntryClosesTheMenuThenPublishesTheVeryAction)
{
    auto pMenu = makeMenu();
    const auto pLook = lookAction();
    QStringList Order;
    std::shared_ptr<IGameAction> pPublished;
    // Both handlers append to one list, so the test sees the order of the two signals and not just
    // that both came.
    QObject::connect(pMenu.get(), &TContextMenuController::contextMenuClosed, [&Order] { Order << "closed"; });
    QObject::connect(
        pMenu.get(), &TContextMenuController::publishGameAction, [&](std::shared_ptr<IGameAction> pAction) {
            Order << "published";
            pPublished = pAction;
        });
    placeCursor({ 20, 20 });
    pMenu->buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use), pLook }, {}, {}, {});
    ASSERT_TRUE(waitUntilShown(*pMenu));
    const QList<QQuickItem*> Rows = rowsOf(*pMenu);
    ASSERT_EQ(Rows.size(), 2);
    // The second row is clicked, so a menu that published its first action whatever the row would
    // fail the pointer comparison below.
    testsupport::heldClick(&m_Window, Qt::LeftButton, {}, Rows[1]->mapToScene({ 5, 5 }).toPoint());
    EXPECT_EQ(Order, (QStringList { "closed", "published" }));
    // Compares pointers: the action handed in must come out itself, not an equal copy.
    EXPECT_EQ(pPublished, pLook);
    EXPECT_FALSE(pMenu->isOpen());
}

// The handler rebuilds the menu while the picked entry is still emitting. The old entry therefore
// may not be deleted on the spot; its deletion has to wait until control is back in the event
// loop.
TEST_F(ContextMenuControllerTest, AHandlerThatRefillsTheMenuRunsSafely)
{
    auto pMenu = makeMenu();
    int Published = 0;
    QObject::connect(pMenu.get(), &TContextMenuController::publishGameAction, [&](std::shared_ptr<IGameAction>) {
        ++Published;
        // A handler that opens the next menu from inside the pick.
        pMenu->buildEntriesForGameActions(
            { lookAction(), simpleAction(zarno::input::GAMEACTION_Use), simpleAction(zarno::input::GAMEACTION_Open) },
            {}, {}, {});
    });
    placeCursor({ 20, 20 });
    pMenu->buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use) }, {}, {}, {});
    ASSERT_TRUE(waitUntilShown(*pMenu));
    // A QPointer turns null when its object is deleted, so the test can ask about the entry's life
    // without touching freed memory.
    QPointer<TContextMenuEntryItem> pPicked = pMenu->entries().front();
    pPicked->trigger();
    EXPECT_EQ(Published, 1);
    EXPECT_FALSE(pPicked.isNull()) << "the picked entry outlives its own delivery";
    // Running the event loop lets the old entry go and the view catch up: one row before the pick,
    // three after the refill.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pPicked.isNull() && rowsOf(*pMenu).size() == 3; }));
    ASSERT_TRUE(waitUntilShown(*pMenu));

    // The same through the view, whose clicked row goes with the old entries.
    testsupport::heldClick(&m_Window, Qt::LeftButton, {}, rowsOf(*pMenu).front()->mapToScene({ 5, 5 }).toPoint());
    EXPECT_EQ(Published, 2);
    EXPECT_TRUE(testsupport::waitUntil([&] { return pMenu->isOpen() && rowsOf(*pMenu).size() == 3; }));
}

TEST_F(ContextMenuControllerTest, AClickOutsideClosesTheMenuAndNeverReachesTheItemBelow)
{
    // Created before the menu and filling the whole window, so it lies under the point clicked
    // later and would count a press that got through.
    QQuickItem* pBelow = createItem(
        "import QtQuick 2.5\nMouseArea { anchors.fill: parent; property int presses: 0; onPressed: presses++ }");
    ASSERT_NE(pBelow, nullptr);
    auto pMenu = makeMenu();
    QSignalSpy Closed(pMenu.get(), &TContextMenuController::contextMenuClosed);
    placeCursor({ 20, 20 });
    pMenu->buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use) }, {}, {}, {});
    ASSERT_TRUE(waitUntilShown(*pMenu));
    // The menu opens at (20, 20) in a window of 400 by 300, so this point is inside the window but
    // clear of a menu with a single entry.
    testsupport::heldClick(&m_Window, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_FALSE(pMenu->isOpen());
    EXPECT_EQ(pBelow->property("presses").toInt(), 0);
}

TEST_F(ContextMenuControllerTest, ActionTypeTwoHundredSeventeenSwitchesMenusOffAndOn)
{
    auto pMenu = makeMenu();
    placeCursor({ 20, 20 });
    pMenu->handleGameAction(std::make_shared<zarno::input::TGameActionChangeContextMenuEnabled>(false));
    pMenu->handleGameAction(simpleAction(zarno::input::GAMEACTION_Use)); // other actions change nothing
    // Connected after the switching off, so the count covers just the build that follows: the old
    // entries are cleared and no new ones are announced.
    QSignalSpy Changed(pMenu.get(), &TContextMenuController::entriesChanged);
    pMenu->buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use) }, {}, {}, {});
    // Gives a menu that opens late the time to do so; checking at once could pass too early.
    testsupport::processEventsFor(50);
    EXPECT_FALSE(pMenu->isOpen());
    EXPECT_EQ(Changed.count(), 1) << "only the clearing";

    pMenu->handleGameAction(std::make_shared<zarno::input::TGameActionChangeContextMenuEnabled>(true));
    pMenu->buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use) }, {}, {}, {});
    EXPECT_TRUE(waitUntilShown(*pMenu));
}

TEST_F(ContextMenuControllerTest, NearTheBottomRightCornerTheMenuOpensUpAndLeftButNeverPastTheTopLeft)
{
    m_Window.resize(300, 200);
    auto pMenu = makeMenu();
    struct Case
    {
        const char* name;
        int entries;
        QPoint cursor;
    };
    const std::vector<Case> Cases = {
        { "room below and right", 2, { 10, 10 } },
        { "bottom-right corner", 2, { 290, 190 } },
        { "taller than the space above", 12, { 290, 190 } },
    };
    for (const Case& Row : Cases) {
        placeCursor(Row.cursor);
        // The round brackets matter: they make a list of that many copies of one shared action,
        // whereas braces would be read as a list of elements.
        pMenu->buildEntriesForGameActions(
            TActions(Row.entries, simpleAction(zarno::input::GAMEACTION_Use)), {}, {}, {});
        ASSERT_TRUE(waitUntilShown(*pMenu)) << Row.name;
        ASSERT_TRUE(testsupport::waitUntil([&] { return rowsOf(*pMenu).size() == Row.entries; })) << Row.name;
        testsupport::processEventsFor(30);
        const QQuickItem* pItem = pMenu->menuItem();
        const int Width = static_cast<int>(pItem->width());
        const int Height = static_cast<int>(pItem->height());
        // A window 300 wide ends at pixel 299. With the cursor at 290 a menu wider than 9 doesn't
        // fit and moves left by its own width, to 290 minus the width. The vertical rule is the
        // same with 199, and a menu taller than 190 would start above the window, so it is held at
        // 0.
        const bool FitsRight = Row.cursor.x() + Width <= 299;
        const bool FitsBelow = Row.cursor.y() + Height <= 199;
        const QPointF Expected(std::max(0, FitsRight ? Row.cursor.x() : Row.cursor.x() - Width),
            std::max(0, FitsBelow ? Row.cursor.y() : Row.cursor.y() - Height));
        EXPECT_EQ(pItem->position(), Expected) << Row.name << " size " << Width << "x" << Height;
        // Closing here makes the next row wait for a new opening, not pass on the menu that is
        // still open.
        pMenu->onRequestClose();
    }
}

TEST_F(ContextMenuControllerTest, ASecondGameWindowReplacesTheNameAndTheProcessWideMenu)
{
    EXPECT_EQ(TContextMenuController::instance(), nullptr) << "no menu before the first game window";
    auto pFirst = std::make_shared<TContextMenuController>(&m_Engine, m_Window.contentItem());
    TContextMenuController::setInstance(pFirst);
    const std::weak_ptr<TContextMenuController> pWeakFirst = pFirst;
    // From here the process-wide instance alone keeps the first menu alive, until the reader takes
    // its own share on the next line.
    pFirst.reset();
    std::shared_ptr<TContextMenuController> pReader = TContextMenuController::instance();

    auto pSecond = std::make_shared<TContextMenuController>(&m_Engine, m_Window.contentItem());
    TContextMenuController::setInstance(pSecond);
    // The QML name lives in the engine's root context, which both menus share, so the second
    // registration has to overwrite the first.
    EXPECT_EQ(m_Engine.rootContext()->contextProperty("zarnoContextMenuController").value<QObject*>(), pSecond.get());
    EXPECT_EQ(TContextMenuController::instance(), pSecond);
    EXPECT_FALSE(pWeakFirst.expired()) << "a reader still holds the first menu";
    // The replaced menu must still work for whoever holds it; it goes when this last holder lets
    // go.
    pReader->clearEntries();
    pReader.reset();
    EXPECT_TRUE(pWeakFirst.expired());
}

TEST_F(ContextMenuControllerTest, KeysAreSwallowedWhileTheMenuIsOpenButEscapeClosesIt)
{
    QQuickItem* pTyping
        = createItem("import QtQuick 2.5\nItem { focus: true; property int keys: 0; Keys.onPressed: keys++ }");
    ASSERT_NE(pTyping, nullptr);
    pTyping->forceActiveFocus();
    // Without the active focus the item would count no keys at all, and the zero checks below
    // would prove nothing.
    ASSERT_TRUE(testsupport::waitUntil([pTyping] { return pTyping->hasActiveFocus(); }));
    const auto pFilters = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    TContextMenuController Menu(&m_Engine, m_Window.contentItem(), pFilters);
    placeCursor({ 20, 20 });
    Menu.buildEntriesForGameActions({ simpleAction(zarno::input::GAMEACTION_Use) }, {}, {}, {});
    ASSERT_TRUE(waitUntilShown(Menu));

    QTest::keyClick(&m_Window, Qt::Key_A);
    EXPECT_EQ(pTyping->property("keys").toInt(), 0);
    EXPECT_TRUE(Menu.isOpen());
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_FALSE(Menu.isOpen());
    EXPECT_EQ(pTyping->property("keys").toInt(), 0) << "Escape is swallowed too";
    // This key shows that the zeros above came from the open menu: the same item counts the same
    // key once the menu is closed.
    QTest::keyClick(&m_Window, Qt::Key_A);
    EXPECT_EQ(pTyping->property("keys").toInt(), 1) << "keys reach the view again once the menu closed";
}

} // namespace

// A name from the server in an entry is shown as it is spelled, never read as markup.
TEST_F(ContextMenuControllerTest, NamesInEntriesAreShownAsPlainText)
{
    auto pMenu = makeMenu();
    placeCursor({ 20, 20 });
    pMenu->buildEntriesForGameActions(
        { std::make_shared<zarno::input::TGameActionOpenMessageToChatChannel>(QStringLiteral("<b>Ivo</b>")) }, {}, {},
        {});
    ASSERT_TRUE(waitUntilShown(*pMenu));
    const QList<QQuickItem*> Rows = rowsOf(*pMenu);
    ASSERT_EQ(Rows.size(), 1);
    QQuickItem* pLabel = nullptr;
    // A std::function, because the lambda calls itself. It walks childItems(), the visual tree, as
    // rows made by a repeater aren't QObject children.
    std::function<void(QQuickItem*)> find = [&](QQuickItem* pItem) {
        for (QQuickItem* pChild : pItem->childItems()) {
            if (pChild->property("text").toString().contains(QStringLiteral("<b>Ivo</b>")))
                pLabel = pChild;
            find(pChild);
        }
    };
    find(Rows[0]);
    ASSERT_NE(pLabel, nullptr);
    // The text property gives back the source string whether or not it is drawn as markup, so
    // finding the tags in it proves nothing; the format decides.
    EXPECT_EQ(pLabel->property("textFormat").toInt(), int(Qt::PlainText));
}

// The menu is as wide as its words: an entry of a long and a short form (a skill's name) shows the long one alone.
TEST_F(ContextMenuControllerTest, AnEntryOfTwoFormsShowsTheLongOne)
{
    auto pMenu = makeMenu();
    placeCursor({ 20, 20 });
    // The character 0x9C divides the long form from the short one, as in the multi-length strings
    // of QML's Text. An undivided entry would show up below as one string holding both forms.
    pMenu->addEntry(QStringLiteral("Experience") + QChar(0x9C) + QStringLiteral("XP"));
    pMenu->show();
    ASSERT_TRUE(waitUntilShown(*pMenu));
    const QList<QQuickItem*> Rows = rowsOf(*pMenu);
    ASSERT_EQ(Rows.size(), 1);
    QStringList Texts;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
        for (QQuickItem* pChild : pItem->childItems()) {
            // Empty texts are skipped, so a label without words, such as an unused hint, doesn't
            // count as a second text.
            if (pChild->inherits("QQuickText") && !pChild->property("text").toString().isEmpty()) {
                Texts << pChild->property("text").toString();
            }
            collect(pChild);
        }
    };
    collect(Rows[0]);
    EXPECT_EQ(Texts, QStringList { QStringLiteral("Experience") });
}
