/*
 * Right-clicks, types, pastes and undoes in the module's texts and the client's dialogs on a shown
 * window, and compares menus, copied texts and contents with tables. The fixture keeps one item on
 * the window: show replaces it with a document built from a string. rightClick turns the opened
 * menu into lines of text, the same form that menuOf builds for the expected side. Keys are sent
 * to the window and reach the text that has the focus, so setup waits for the window to become
 * active and tests force the focus before typing. Gathered QML warnings fail a test at its
 * teardown.
 */
#include "MenuEntries.h"

#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TTextCopyController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TScopedContextProperty.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

using zarno::gamewindow::TContextMenuController;
using zarno::gamewindow::TTextCopyController;

namespace {

// The game window's two text helpers published on a shown window, as the client publishes them: the text menu and
// the copy controller. Each test right-clicks and types into the texts the player sees.
class TextMenuComponentsTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // Connected before a document is loaded, so that warnings raised while it is created are
        // gathered as well.
        collectWarnings(m_Engine, m_Warnings);
        zarno::shared::registerImageProviders(m_Engine);
        QObject::connect(&m_Copy, &TTextCopyController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                const auto* pCopy = dynamic_cast<const zarno::input::TGameActionCopyTextToClipboard*>(pAction.get());
                // A failure here leaves only the lambda; the test goes on, and the text is missing
                // from m_Copied.
                ASSERT_NE(pCopy, nullptr);
                m_Copied << pCopy->text();
            });
        m_Window.resize(700, 700);
        m_Window.show();
        m_Window.requestActivate();
        // An item has active focus only in an active window, so typing has to wait for this. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    }
    void TearDown() override
    {
        // The item is destroyed before the list is checked, so that a warning raised while it goes
        // away counts too.
        m_pItem.reset();
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // Shows the document in the window; the previous one goes.
    QQuickItem* show(const QString& Document)
    {
        // Destroyed before the next one is created, so that two documents never share the window
        // and a click can't land on the old one.
        m_pItem.reset();
        QQmlComponent Component(&m_Engine);
        // The content comes from the string; the URL only gives the document a name for messages
        // and a base for relative references.
        Component.setData(Document.toUtf8(), QUrl(QStringLiteral("qrc:/qml/TextMenuComponentsTest.qml")));
        m_pItem.reset(qobject_cast<QQuickItem*>(Component.create()));
        // A fatal assertion needs a void function, so this one only records the failure and null
        // is returned; callers have to check for it.
        EXPECT_NE(m_pItem, nullptr) << Component.errorString().toStdString();
        if (m_pItem != nullptr) {
            m_pItem->setParentItem(m_Window.contentItem());
            // Layouts place their items while the window draws: one frame, and every text is where it is seen.
            QSignalSpy Drawn(&m_Window, &QQuickWindow::frameSwapped);
            // An idle window may draw nothing by itself, so a frame is requested. The spy exists
            // before the request and can't miss it.
            m_Window.update();
            EXPECT_TRUE(testsupport::waitUntil([&Drawn] { return Drawn.count() > 0; }));
        }
        return m_pItem.get();
    }

    // Right-clicks the text at its middle and reads what the menu offers, one line per entry, "---" for a separator.
    std::string rightClick(QQuickItem* pText)
    {
        // Without this, a click that opens no menu would read the entries of the click before; the
        // row whose menu is switched off expects an empty result.
        m_Menu.clearEntries();
        const QPointF Middle(pText->width() / 2, pText->height() / 2);
        // The middle is in the item's own coordinates and the click needs the window's. A 200 by
        // 20 text at the origin is clicked at (100, 10).
        testsupport::heldClick(&m_Window, Qt::RightButton, {}, pText->mapToScene(Middle).toPoint());
        const QStringList Texts = gamewindowtest::menuEntryTexts(m_Menu, QStringLiteral("---"));
        // Closed only after its entries are read, and before returning, so that an open menu isn't
        // in the way of the next key or click.
        m_Menu.onRequestClose();
        return Texts.join('\n').toStdString();
    }

    // The same lines for entries named by their text identifiers.
    static std::string menuOf(const QStringList& Ids)
    {
        QStringList Texts;
        for (const QString& Id : Ids) {
            // Without a loaded translation qtTrId returns the identifier itself, so the comparison
            // doesn't depend on a language. An empty list gives an empty string, as rightClick
            // does when there are no entries.
            Texts << (Id == QLatin1String("---") ? Id : qtTrId(Id.toLatin1().constData()));
        }
        return Texts.join('\n').toStdString();
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Built from the engine and the window's content item, so it has to be declared below both.
    TContextMenuController m_Menu { &m_Engine, m_Window.contentItem() };
    TTextCopyController m_Copy;
    // Declared below the engine and m_Copy, which it refers to; members are destroyed in reverse
    // order, so it goes before either of them.
    testsupport::TScopedContextProperty m_PublishedCopy { *m_Engine.rootContext(),
        QStringLiteral("zarnoTextCopyController"), &m_Copy };
    std::unique_ptr<QQuickItem> m_pItem;
    QStringList m_Copied;
    QStringList m_Warnings;
};

// Each kind of the module's texts, in the states that change the menu: the menu offers what the state allows, and
// Control+C typed into the text reaches the client's copy controller (never from a password).
TEST_F(TextMenuComponentsTest, EveryTextKindOffersTheClientsMenuAndCopiesThroughTheClient)
{
    // With a selection, a writable text offers every entry; a read-only one keeps just those that
    // leave the text alone.
    const QStringList Writable = { "cut_text", "copy", "paste_text", "---", "delete_text", "---", "select_all_text" };
    const QStringList ReadOnly = { "copy", "---", "select_all_text" };
    // Both expectations are for a text with "hidden" selected. The password row lacks cut and copy
    // but keeps delete, which removes the selection without putting it on a clipboard. Switching
    // the menu off leaves Control+C working.
    const struct
    {
        const char* name;
        const char* document;
        QStringList menu;
        QStringList copied;
    } Cases[] = {
        { "text input", "ZarnoTextInput { width: 200; height: 20; text: \"hidden gate\" }", Writable, { "hidden" } },
        { "read-only text input", "ZarnoTextInput { width: 200; height: 20; text: \"hidden gate\"; readOnly: true }",
            ReadOnly, { "hidden" } },
        { "password text input",
            "ZarnoTextInput { width: 200; height: 20; text: \"hidden gate\"; echoMode: TextInput.Password }",
            { "paste_text", "---", "delete_text", "---", "select_all_text" }, {} },
        { "text input without its menu",
            "ZarnoTextInput { width: 200; height: 20; text: \"hidden gate\"; contextMenuEnabled: false }", {},
            { "hidden" } },
        { "text field", "ZarnoTextField { width: 200; text: \"hidden gate\" }", Writable, { "hidden" } },
        { "text area", "ZarnoTextArea { width: 200; height: 60; text: \"hidden gate\" }", Writable, { "hidden" } },
        { "read-only rich text area",
            "ZarnoTextArea { width: 200; height: 60; text: \"<b>hidden</b> gate\"; textFormat: TextEdit.RichText; "
            "readOnly: true }",
            ReadOnly, { "hidden" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // A known text on the clipboard keeps the paste entry from depending on what an earlier
        // test or another program left there.
        QGuiApplication::clipboard()->setText(QStringLiteral("north "));
        QQuickItem* pText = show(
            QStringLiteral("import QtQuick 2.15\nimport com.halvorn.qmlcomponents 1.0\n%1\n").arg(Case.document));
        ASSERT_NE(pText, nullptr);
        pText->forceActiveFocus();
        // Positions 0 to 6 cover "hidden". They count characters of the document and not of its
        // markup, so the rich text row with its <b> tags uses the same range.
        QMetaObject::invokeMethod(pText, "select", Q_ARG(int, 0), Q_ARG(int, 6));

        EXPECT_EQ(rightClick(pText), menuOf(Case.menu));
        // Cleared after the right click, so that the list holds only what the key publishes.
        m_Copied.clear();
        QTest::keyClick(&m_Window, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(m_Copied.join('\n').toStdString(), Case.copied.join('\n').toStdString());
        EXPECT_EQ(pText->property("selectedText").toString(), "hidden")
            << "the right click and the key keep the selection";
    }
}

// The dialogs whose texts a player types or selects: each loads without a warning, and its text is one of the
// module's, which a right click offers the client's menu on.
TEST_F(TextMenuComponentsTest, TheDialogsTextsOfferTheClientsMenu)
{
    // The text is found by its object name. With nothing selected, cut, copy and delete are
    // absent: a writable text offers paste and select all, a read-only one select all alone. The
    // QtObject controllers supply properties for the dialogs to read; a missing one could raise a
    // warning and fail the test at teardown.
    const struct
    {
        const char* document;
        const char* text;
        QStringList menu;
    } Dialogs[] = {
        { "WhiteBlacklistDialog { blacklistSource: [ { name: \"new entry\", permanently: false, editmodeEnabled: true "
          "} ] }",
            "nameInput", { "paste_text", "---", "select_all_text" } },
        { "TwoFactorEMailTextEnterDialog { enteredText: \"123456\"; maxInputLength: 6 }", "input",
            { "paste_text", "---", "select_all_text" } },
        { "OpenChatChannelDialog {}", "nameField", { "paste_text", "---", "select_all_text" } },
        { "BugReportDialog {}", "commentField", { "paste_text", "---", "select_all_text" } },
        { "InspectObjectDialog { controller: QtObject { property bool clientSettingSmoothFiltering: false; property "
          "var inspectObjectList: [ { appearanceID: 0, "
          "objectCount: 1, liquidType: 0, hookDirection: 0, decoItemObjectID: 0, objectUpgradeTier: 0, objectName: "
          "\"ember shard\", imbumentIcons: [], objectInformation: \"<b>Weight:</b> 2 oz\" } ] } }",
            "details", { "select_all_text" } },
        { "InspectPlayerDialog { controller: QtObject { property bool clientSettingSmoothFiltering: false; property "
          "bool "
          "showCharacterInfoButton: false; property "
          "var inspectObjectList: Array.from({ length: 11 }, function() { return { appearanceID: 0, objectCount: 1, "
          "liquidType: 0, hookDirection: 0, objectUpgradeTier: 0, textOnSprite: \"\", backgroundImageUrl: \"\", "
          "objectName: \"\", imbumentIcons: [], clipboardReadyText: \"\", objectInformation: \"<b>Level:</b> "
          "40\", headColor: \"white\", torsoColor: \"white\", legsColor: \"white\", detailColor: \"white\", "
          "firstAddOn: false, secondAddOn: false } }) } }",
            "details", { "select_all_text" } },
        { "OutfitMemorialDialog {}", "memorialText", { "select_all_text" } },
        { "EditVipDialog { vipDescription: \"met at the mill\" }", "description",
            { "paste_text", "---", "select_all_text" } },
        { "ExivaOptionsDialog { controller: QtObject { property bool allowEveryone: false; property bool allowGuild: "
          "true; property bool allowParty: true; property bool allowVIPs: false; property bool "
          "allowCharacterWhitelist: true; property bool allowGuildWhitelist: false; property string "
          "characterWhitelist: \"Tamsin Reed\"; property string guildWhitelist: \"\" } }",
            "names", { "paste_text", "---", "select_all_text" } },
    };
    for (const auto& Dialog : Dialogs) {
        SCOPED_TRACE(Dialog.document);
        QGuiApplication::clipboard()->setText(QStringLiteral("Tamsin Reed"));
        // Importing the resource directory makes each QML file in it usable as a type by its file
        // name.
        QQuickItem* pDialog
            = show(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qml\"\n%1\n").arg(Dialog.document));
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pText = zarno::qmlcomponents::findDescendantItem(pDialog, QLatin1String(Dialog.text));
        // Recorded without ending the test, so that the remaining dialogs are still checked; a
        // dialog that doesn't load at all ends it.
        if (pText == nullptr) {
            ADD_FAILURE() << "no text " << Dialog.text;
            continue;
        }
        // An item without this property returns an invalid variant, which reads as false, so a
        // plain QML text and one with its menu switched off both end here.
        if (!pText->property("contextMenuEnabled").toBool()) {
            ADD_FAILURE() << "a bare text offers no menu";
            continue;
        }
        // Nothing selected: what a right click offers depends on whether the text can be changed.
        QMetaObject::invokeMethod(pText, "deselect");
        EXPECT_EQ(rightClick(pText), menuOf(Dialog.menu));
    }
}

// The multi-line texts with a limit: at it, a letter typed in the middle is refused, and the text after the cursor
// stays; the limit is the one the server keeps.
TEST_F(TextMenuComponentsTest, AFullTextAreaRefusesWhatIsTypedWithoutCuttingItsEnd)
{
    const struct
    {
        const char* document;
        const char* text;
        int limit;
    } Dialogs[] = {
        { "BugReportDialog {}", "commentField", 1024 },
        { "EditVipDialog { vipDescription: \"met at the mill\" }", "description", 128 },
        { "ExivaOptionsDialog { controller: QtObject { property bool allowEveryone: false; "
          "property bool allowGuild: true; property bool allowParty: true; property bool allowVIPs: false; property "
          "bool allowCharacterWhitelist: true; property bool allowGuildWhitelist: false; property string "
          "characterWhitelist: \"Tamsin Reed\"; property string guildWhitelist: \"\" } }",
            "names", 2200 },
    };
    for (const auto& Dialog : Dialogs) {
        SCOPED_TRACE(Dialog.document);
        QQuickItem* pDialog
            = show(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qml\"\n%1\n").arg(Dialog.document));
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pText = zarno::qmlcomponents::findDescendantItem(pDialog, QLatin1String(Dialog.text));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->property("maximumLength").toInt(), Dialog.limit);
        QString Full;
        // Running through the alphabet makes neighbours differ, so a shifted or lost letter shows.
        // For a limit of 128 the last index is 127, and 127 % 26 = 23 gives a final "x".
        for (int Index = 0; Full.size() < Dialog.limit; ++Index) {
            Full += QChar('a' + Index % 26);
        }
        pText->setProperty("text", Full);
        pText->forceActiveFocus();
        // Without the focus the key would never arrive, and the unchanged text below would pass
        // for the wrong reason.
        ASSERT_TRUE(pText->hasActiveFocus());
        // The middle tells the two outcomes apart: inserting and then cutting at the end would
        // keep the length but put a "q" at 64 of 128 and lose the last letter.
        pText->setProperty("cursorPosition", Dialog.limit / 2);
        QTest::keyClick(&m_Window, Qt::Key_Q);
        EXPECT_EQ(pText->property("text").toString(), Full);
    }
}

// A text the server sent longer than the limit, once shortened below it, takes letters and Tabs up to the limit of
// its dialog and no further: the limit is the one the server keeps, not the length of what it sent.
TEST_F(TextMenuComponentsTest, ADialogsTextSentPastItsLimitTakesTypingUpToTheLimitOnceShortened)
{
    using TSend = std::function<void(QQuickItem*, const QString&)>;
    // This dialog gets its text written straight into the field; the other two get it through a
    // property of the dialog or of its controller.
    const TSend SetText = [](QQuickItem* pDialog, const QString& Text) {
        zarno::qmlcomponents::findDescendantItem(pDialog, QLatin1String("commentField"))->setProperty("text", Text);
    };
    const struct
    {
        const char* document;
        const char* text;
        int limit;
        TSend send;
    } Dialogs[] = {
        { "BugReportDialog {}", "commentField", 1024, SetText },
        { "EditVipDialog {}", "description", 128,
            [](QQuickItem* pDialog, const QString& Text) { pDialog->setProperty("vipDescription", Text); } },
        { "ExivaOptionsDialog { controller: QtObject { property bool allowEveryone: false; "
          "property bool allowGuild: true; property bool allowParty: true; property bool allowVIPs: false; property "
          "bool allowCharacterWhitelist: true; property bool allowGuildWhitelist: false; property string "
          "characterWhitelist: \"\"; property string guildWhitelist: \"\" } }",
            "names", 2200,
            [](QQuickItem* pDialog, const QString& Text) {
                // The controller is the QtObject declared in the document above. Changing its
                // property sends a change signal, by which the dialog's text follows.
                pDialog->property("controller").value<QObject*>()->setProperty("characterWhitelist", Text);
            } },
    };
    for (const auto& Dialog : Dialogs) {
        SCOPED_TRACE(Dialog.document);
        QQuickItem* pDialog
            = show(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qml\"\n%1\n").arg(Dialog.document));
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pText = zarno::qmlcomponents::findDescendantItem(pDialog, QLatin1String(Dialog.text));
        ASSERT_NE(pText, nullptr);
        QString Sent;
        // Two characters past the limit, so that the text stays too long until more than two are
        // removed.
        for (int Index = 0; Sent.size() < Dialog.limit + 2; ++Index) {
            Sent += QChar('a' + Index % 26);
        }
        Dialog.send(pDialog, Sent);
        // Fatal, because the counts below start from the full length of limit + 2.
        ASSERT_EQ(pText->property("text").toString(), Sent) << "sent past the limit, it is shown whole";
        pText->forceActiveFocus();
        ASSERT_TRUE(pText->hasActiveFocus());
        // The cursor goes to the end, so that the five Backspaces take the last five characters.
        pText->setProperty("cursorPosition", Sent.size());
        for (int Removed = 0; Removed < 5; ++Removed) {
            QTest::keyClick(&m_Window, Qt::Key_Backspace);
        }
        // For the limit of 128: 130 characters were sent and 125 remain, so "x", "y" and the first
        // Tab fit, and "z", the second Tab and "w" are refused. Looping over a std::string leaves
        // out the terminating null, which a loop over the literal would type as well.
        for (const char Typed : std::string("xy\tz\tw")) {
            QTest::keyClick(&m_Window, Typed);
        }
        EXPECT_EQ(pText->property("text").toString(), Sent.chopped(5) + "xy\t");
    }
}

// A text area with a limit, as a book or a letter has one: what went in is refused or cut back in the same edit, so an
// undo brings back the text as it was before and a redo the text as the limit left it, never the refused part and
// never a text cut at its end. Each row starts from a text set from outside, with the cursor placed, and acts.
TEST_F(TextMenuComponentsTest, AnUndoInALimitedTextAreaStepsOverWhatTheLimitRefused)
{
    using TAct = std::function<void(QQuickItem*)>;
    // Builds an action that types the letters one by one into whatever has the focus. It keeps
    // only the pointer, which is fine for the string literals passed here, and walks a copy of it,
    // so the action could run more than once.
    const auto type = [this](const char* pLetters) {
        return [this, pLetters](QQuickItem*) {
            for (const char* pLetter = pLetters; *pLetter != '\0'; ++pLetter) {
                QTest::keyClick(&m_Window, *pLetter);
            }
        };
    };
    const TAct PasteKey = [this](QQuickItem*) { QTest::keySequence(&m_Window, QKeySequence::Paste); };
    // What the client's text menu does.
    const TAct PasteFromMenu = [](QQuickItem* pArea) { QMetaObject::invokeMethod(pArea, "paste"); };
    const TAct Backspace = [this](QQuickItem*) { QTest::keyClick(&m_Window, Qt::Key_Backspace); };
    const TAct Return = [this](QQuickItem*) { QTest::keyClick(&m_Window, Qt::Key_Return); };
    // Replaces the row's clipboard with 15 characters, of which the limit of 10 keeps
    // "PQRSTUVWXY". The selection covers the whole text, so nothing of the old one takes up room.
    const TAct PasteOverAll = [this](QQuickItem*) {
        QGuiApplication::clipboard()->setText(QStringLiteral("PQRSTUVWXYZ1234"));
        QTest::keySequence(&m_Window, QKeySequence::SelectAll);
        QTest::keySequence(&m_Window, QKeySequence::Paste);
    };
    // The limit is 10 in each row. Pasting "[paste]" into the 8 characters of "abc dddd" leaves
    // room for two, so "[p" goes in at the cursor and gives "abc [pdddd". Where a row changes
    // nothing, the three expected texts are the same.
    const struct
    {
        const char* name;
        const char* start;
        int cursor;
        TAct act;
        const char* afterAct;
        const char* afterUndo;
        const char* afterRedo;
    } Rows[] = {
        { "a letter typed into a full text", "abc dddddd", 4, type("x"), "abc dddddd", "abc dddddd", "abc dddddd" },
        { "the second of two letters where one fits", "abc ddddd", 4, type("xy"), "abc xddddd", "abc ddddd",
            "abc xddddd" },
        { "a line break into a full text", "abc dddddd", 4, Return, "abc dddddd", "abc dddddd", "abc dddddd" },
        { "a Tab into a full text", "abc dddddd", 4, type("\t"), "abc dddddd", "abc dddddd", "abc dddddd" },
        { "a back Tab and a keypad digit with Control into a full text", "abc dddddd", 4,
            [this](QQuickItem*) {
                // The tab character is passed explicitly, so that the back Tab carries text that
                // could be inserted.
                QTest::sendKeyEvent(QTest::Click, &m_Window, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
                QTest::keyClick(&m_Window, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
            },
            "abc dddddd", "abc dddddd", "abc dddddd" },
        { "Tabs after letters, where they fit and where not", "abcdef", 6, type("g\th\tij\tk"), "abcdefg\th\t",
            "abcdef", "abcdefg\th\t" },
        { "a paste by key keeps what fits", "abc dddd", 4, PasteKey, "abc [pdddd", "abc dddd", "abc [pdddd" },
        { "a paste from the menu keeps what fits", "abc dddd", 4, PasteFromMenu, "abc [pdddd", "abc dddd",
            "abc [pdddd" },
        { "a text sent longer than the limit is shortened, not lengthened", "abc dddddd ee", 13,
            [&](QQuickItem* pArea) {
                // Backspace takes the 13 characters to 12, still over the limit, so the "x" is
                // refused. One undo then restores all 13.
                Backspace(pArea);
                type("x")(pArea);
            },
            "abc dddddd e", "abc dddddd ee", "abc dddddd e" },
        { "a paste over the whole of a longer text sent is held to the limit", "abcdefghijklmno", 15, PasteOverAll,
            "PQRSTUVWXY", "abcdefghijklmno", "PQRSTUVWXY" },
    };
    // Each row builds a new area, so no undo history is carried over from the row before.
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // Set again for each row, because PasteOverAll puts a text of its own on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("[paste]"));
        QQuickItem* pArea = show(QStringLiteral("import QtQuick 2.15\nimport com.halvorn.qmlcomponents 1.0\n"
                                                "ZarnoTextArea { width: 300; height: 60; maximumLength: 10 }\n"));
        ASSERT_NE(pArea, nullptr);
        pArea->setProperty("text", QString::fromLatin1(Row.start));
        EXPECT_EQ(pArea->property("text").toString().toStdString(), Row.start) << "set from outside, it is shown whole";
        pArea->forceActiveFocus();
        ASSERT_TRUE(pArea->hasActiveFocus());
        pArea->setProperty("cursorPosition", Row.cursor);

        // The act goes to the window's focus item or to the area itself, so it needs the focus and
        // cursor set just above.
        Row.act(pArea);
        EXPECT_EQ(pArea->property("text").toString().toStdString(), Row.afterAct);
        // Where the act was refused there is nothing to take back, and the undo must not touch the
        // text that was set from outside.
        QTest::keySequence(&m_Window, QKeySequence::Undo);
        EXPECT_EQ(pArea->property("text").toString().toStdString(), Row.afterUndo);
        // Setting the start text must not count as a step either: after "g", Tab, "h", Tab went in
        // one after another, a single undo has to return to "abcdef" with nothing left to undo.
        EXPECT_FALSE(pArea->property("canUndo").toBool()) << "one undo steps over the whole of it";
        QTest::keySequence(&m_Window, QKeySequence::Redo);
        EXPECT_EQ(pArea->property("text").toString().toStdString(), Row.afterRedo);
    }
}
} // namespace
