/*
 * Opens the edit-text dialog on a real QML engine and window and checks it from three sides: the
 * controller's UI data, the named items of the view, and what leaves the controller. Confirmed
 * texts leave as signals of the session's protocol handler, reports as game actions that the
 * fixture collects in a vector. The fixture also replaces a global table of special appearance ids
 * for the length of a test and puts it back afterwards. Tests that send keys through the window
 * first wait until it is active, since the keys reach the text area by its focus.
 */
#include "MenuEntries.h"
#include "TWidgetTestSession.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TEditTextUIData.h"
#include "gamewindow/shell/TTextCopyController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "client/RegisterQmlTypes.h"
#include "support/PointerMoves.h"
#include "support/TScopedContextProperty.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using zarno::gamewindow::TEditTextController;

namespace {

// A session with the text handler; what it would send is caught from its signals.
class TEditTextTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    // Returns the same handler on each call, so a test that connects to the signals of pHandler
    // listens to the object the controller gets from its session.
    std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return pHandler;
    }
    // Built with null for both arguments: the tests need no connection behind it, as they read the
    // messages from its send signals.
    std::shared_ptr<zarno::game::TEditTextProtocolMessageHandler> pHandler
        = std::make_shared<zarno::game::TEditTextProtocolMessageHandler>(nullptr, nullptr);
};

// SetUp enters this id as the stamped letter's. A type built with it counts as that letter; the
// ids 100 to 102 used below do not.
constexpr quint16 EditTextLetter = 3505;

// The write flags of the objects whose texts the tests open.
void editTextWritable(zarno::appearances::TAppearanceType& Type)
{
    Type.writable = true;
}

void editTextWriteOnce(zarno::appearances::TAppearanceType& Type)
{
    Type.writableOnce = true;
}

class EditTextControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first fixture object exists, so the QML types are registered by the
    // time a controller is constructed on its engine.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        // The table is global to the process. The copy has to be taken before the next line
        // overwrites the letter id, or TearDown would restore the test's value and pass it on to
        // later tests.
        m_SavedSpecialIds = zarno::appearances::specialMeaningAppearanceIds;
        zarno::appearances::specialMeaningAppearanceIds.stampedLetterId = EditTextLetter;
        m_Controller.setGameSession(m_pSession);
        // Reports arrive here and not at the protocol handler. The shared pointers keep the
        // actions alive for a test to look at after the call that published them.
        QObject::connect(&m_Controller, &TEditTextController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override { zarno::appearances::specialMeaningAppearanceIds = m_SavedSpecialIds; }

    // Makes an object whose type has the given id and one initial frame group. Flags runs before
    // completeFrameGroups, so the stored type already carries the write flags when the instance is
    // made from it.
    std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> editTextObject(
        quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flags)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.addFrameGroup(
            zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        Flags(Type);
        // A deque leaves references to its elements valid when it grows at the end, so the type
        // given to an earlier object stays where it is while a test makes further ones.
        m_Types.push_back(Type.completeFrameGroups());
        return std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
            m_Types.back(), zarno::appearances::TAnimationInfo {});
    }
    // Null both when no dialog is open and when the dialog has no item of that name, so one
    // assertion on the result covers the two.
    QQuickItem* viewChild(const char* pName) const
    {
        return m_Controller.dialogItem() ? m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(pName))
                                         : nullptr;
    }

    // The order of these members matters: the controller's initializer uses the engine and the
    // window's content item, so both must be declared before it. Destruction runs the other way
    // round, and the controller goes while they still exist.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TEditTextController m_Controller { &m_Engine, m_Window.contentItem(), nullptr };
    std::shared_ptr<TEditTextTestSession> m_pSession = std::make_shared<TEditTextTestSession>();
    std::deque<zarno::appearances::TAppearanceType> m_Types;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    zarno::appearances::TSpecialMeaningAppearanceIds m_SavedSpecialIds;
};

} // namespace

// The object's flags, the text, its author and date decide what the dialog offers.
TEST_F(EditTextControllerTest, AnObjectsTextOpensEditableOrReadOnlyWithItsDescriptionAndWarnings)
{
    // Shared by the two letter cases, which differ in the author alone. That isolates the author
    // as what turns on the phishing warning and the report button.
    const auto Letter = [](zarno::appearances::TAppearanceType& Type) {
        Type.writableOnce = true;
        Type.reportable = true;
    };
    // Captions and descriptions are expected as text ids. A description starts with a line on the
    // author, or on the object's state if it has no text; an editable text adds
    // "edit_text_enter_new_text" after a line break. "Ledger" without an author thus gives
    // "edit_text_no_author\nedit_text_enter_new_text", while the read-only "Gone fishing." gives
    // just "edit_text_no_author".
    const struct
    {
        const char* name;
        quint16 id;
        std::function<void(zarno::appearances::TAppearanceType&)> flags;
        QString text;
        QString author;
        QString date;
        bool editable;
        QString caption;
        QString description;
        bool phishing;
        bool report;
    } Cases[] = {
        { "a write-once object with text reads only", 100, editTextWriteOnce, "Gone fishing.", "", "", false,
            "edit_text_show_text", "edit_text_no_author", false, false },
        { "a write-once object without text can be written", 100, editTextWriteOnce, "", "", "", true,
            "edit_text_caption", "edit_text_writable\nedit_text_enter_new_text", false, false },
        { "a writable object keeps being writable", 101, editTextWritable, "Ledger", "", "", true, "edit_text_caption",
            "edit_text_no_author\nedit_text_enter_new_text", false, false },
        { "an object without write flags", 102, [](zarno::appearances::TAppearanceType&) {}, "", "", "", false,
            "edit_text_show_text", "edit_text_unwritable", false, false },
        { "a stamped letter with its author warns and may be reported", EditTextLetter, Letter, "Send me your key.",
            "Mira Quellstone", "", false, "edit_text_show_text", "edit_text_name_only", true, true },
        { "the same letter without author does neither", EditTextLetter, Letter, "Send me your key.", "", "", false,
            "edit_text_show_text", "edit_text_no_author", false, false },
        { "author and date", 101, editTextWritable, "Ledger", "Orrin Talvesk", "2026-12-14", true, "edit_text_caption",
            "edit_text_name_plus_date\nedit_text_enter_new_text", false, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The id doubles as the recently-traded argument: true for the two cases with id 101,
        // false for the other five. The dialog of the case before is still open here, so each
        // round also checks that a new call replaces what was shown.
        m_Controller.showEditTextDialog(
            17, Case.text, 512, editTextObject(Case.id, Case.flags), Case.author, Case.id == 101, Case.date);
        const auto& Data = m_Controller.uiData();
        EXPECT_EQ(Data.textIsEditable(), Case.editable);
        EXPECT_EQ(Data.dialogCaption(), Case.caption);
        EXPECT_EQ(Data.editDescription(), Case.description);
        EXPECT_EQ(Data.showPhishingWarning(), Case.phishing);
        EXPECT_EQ(Data.showReportButton(), Case.report);
        EXPECT_EQ(Data.showRecentlyTradedWarning(), Case.id == 101);
        EXPECT_EQ(Data.maximumEditTextLength(), 512);
        // This is the id of the object's type, not the edit id 17 that was passed first.
        EXPECT_EQ(Data.objectID(), Case.id);
        EXPECT_TRUE(Data.hasDisplaySprite());
        // The view: OK only while the text can be changed; the second button then reads "cancel", else "ok".
        ASSERT_NE(m_Controller.dialogItem(), nullptr);
        ASSERT_NE(viewChild("okButton"), nullptr);
        // An item's visibility depends on its own setting and its parents, not on the window being
        // on screen, so this can be read although this test never shows the window.
        EXPECT_EQ(viewChild("okButton")->isVisible(), Case.editable);
        EXPECT_EQ(viewChild("cancelButton")->property("text").toString(), Case.editable ? "cancel" : "ok");
        EXPECT_EQ(viewChild("phishingWarning")->isVisible(), Case.phishing);
        EXPECT_EQ(viewChild("reportButton")->isVisible(), Case.report);
    }
}

// Each kind of text goes back in its own message, also unchanged; the limits are those of the kind.
TEST_F(EditTextControllerTest, ConfirmingSendsTheTextInTheMessageOfItsKind)
{
    using THandler = zarno::game::TEditTextProtocolMessageHandler;
    // One list per kind of message, so a text sent in the wrong message shows up as a wrong count
    // and not just as wrong content.
    std::vector<zarno::protobuf::protocol::GameclientMessageEditText> Texts;
    std::vector<zarno::protobuf::protocol::GameclientMessageEditList> Lists;
    std::vector<zarno::protobuf::protocol::GameclientMessageEditGuildMessage> Guild;
    QObject::connect(m_pSession->pHandler.get(), &THandler::sendEditText,
        [&](const zarno::protobuf::protocol::GameclientMessageEditText& Message) { Texts.push_back(Message); });
    QObject::connect(m_pSession->pHandler.get(), &THandler::sendEditList,
        [&](const zarno::protobuf::protocol::GameclientMessageEditList& Message) { Lists.push_back(Message); });
    QObject::connect(m_pSession->pHandler.get(), &THandler::sendEditGuildMessage,
        [&](const zarno::protobuf::protocol::GameclientMessageEditGuildMessage& Message) { Guild.push_back(Message); });

    // The 44 must come back as the message's edit id and HouseGuests as list type 1. A list has no
    // object attached, hence no sprite.
    m_Controller.showEditListDialog(44, QStringLiteral("Orrin Talvesk"), zarno::game::EEditListType::HouseGuests);
    EXPECT_EQ(m_Controller.uiData().maximumEditTextLength(), 1999);
    EXPECT_EQ(m_Controller.uiData().dialogCaption(), QStringLiteral("edit_text_edit_list"));
    EXPECT_EQ(m_Controller.uiData().editDescription(), QStringLiteral("edit_text_one_per_line"));
    EXPECT_FALSE(m_Controller.uiData().hasDisplaySprite());
    // The same name the list was opened with: confirming without a change must still send it.
    m_Controller.submitNewText(QStringLiteral("Orrin Talvesk"));
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    ASSERT_EQ(Lists.size(), 1U);
    const auto& List = Lists[0];
    EXPECT_EQ(List.edit_id(), 44U);
    // The cast turns the protobuf enum into a plain number to compare with.
    EXPECT_EQ(int(List.list_type()), 1);
    EXPECT_EQ(List.text(), "Orrin Talvesk");

    // A guild message is opened without an id, so its text is the one field to check. It has its
    // own limit of 255 and no description.
    m_Controller.showEditGuildMessageDialog(QStringLiteral("Meet at the mill."));
    EXPECT_EQ(m_Controller.uiData().maximumEditTextLength(), 255);
    EXPECT_TRUE(m_Controller.uiData().editDescription().isEmpty());
    m_Controller.submitNewText(QStringLiteral("Meet at the bridge."));
    ASSERT_EQ(Guild.size(), 1U);
    EXPECT_EQ(Guild[0].text(), "Meet at the bridge.");

    // Opens empty with 17 as the edit id and 80 as the limit; the id has to return in the message
    // together with the new text.
    m_Controller.showEditTextDialog(
        17, QString(), 80, editTextObject(101, editTextWritable), QString(), false, QString());
    m_Controller.submitNewText(QStringLiteral("Ledger of the mill"));
    ASSERT_EQ(Texts.size(), 1U);
    const auto& Text = Texts[0];
    EXPECT_EQ(Text.edit_id(), 17U);
    EXPECT_EQ(Text.text(), "Ledger of the mill");
    EXPECT_EQ(m_Controller.uiData().object(), nullptr) << "confirming drops the attached object";

    // Cancel sends nothing; without a session, OK only closes.
    m_Controller.showEditGuildMessageDialog(QString());
    m_Controller.abortEditing();
    // The fixture still holds the session, so its handler and the connections above stay alive. A
    // message sent in spite of the missing session would be counted.
    m_Controller.setGameSession(nullptr);
    m_Controller.showEditGuildMessageDialog(QString());
    m_Controller.submitNewText(QStringLiteral("nobody hears this"));
    // Unchanged from before the cancel: one guild message, and one text plus one list make 2.
    EXPECT_EQ(Guild.size(), 1U);
    EXPECT_EQ(Texts.size() + Lists.size(), 2U);
}

// The report is checked against a view whose text was changed after opening, and the read-only
// text against a limit that the controller has to work out from the text itself.
TEST_F(EditTextControllerTest, AReportCarriesTheTextAsOpenedAndAReadOnlyTextHasItsOwnLength)
{
    // The type is reportable but has no write flag, so the text opens read-only. The author is
    // given because a letter without one offers no report, as the case table further up shows.
    m_Controller.showEditTextDialog(23, QStringLiteral("Send me your key."), 200,
        editTextObject(EditTextLetter, [](zarno::appearances::TAppearanceType& Type) { Type.reportable = true; }),
        QStringLiteral("Mira Quellstone"), false, QString());
    auto* pArea = viewChild("editArea");
    ASSERT_NE(pArea, nullptr);
    // Setting the property from code gets past the read-only state, which stops just the user's
    // input. View and opened text now differ, and the report must follow the latter.
    pArea->setProperty("text", QStringLiteral("something else"));
    m_Controller.reportText();
    ASSERT_EQ(m_Published.size(), 1U);
    // The published action is known by its interface alone; the cast gives null for another kind
    // of action, which the assertion then reports.
    const auto* pReport = dynamic_cast<const zarno::input::TGameActionReportText*>(m_Published[0].get());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->type(), zarno::input::GAMEACTION_ReportText);
    EXPECT_EQ(pReport->reportedText(), QStringLiteral("Send me your key."));
    // The edit id the dialog was opened with, 23, identifies the text in the report.
    EXPECT_EQ(pReport->textIdentifier(), 23U);
    EXPECT_NE(m_Controller.dialogItem(), nullptr) << "the dialog stays open";

    // Opens over the report dialog that is still there. No limit is passed: "twelve chars" has 12
    // characters, and that length becomes the maximum. The first argument replaces the usual
    // caption.
    m_Controller.showReadOnlyText(QStringLiteral("Licences"), QStringLiteral("twelve chars"));
    EXPECT_EQ(m_Controller.uiData().dialogCaption(), QStringLiteral("Licences"));
    EXPECT_EQ(m_Controller.uiData().maximumEditTextLength(), 12);
    EXPECT_FALSE(m_Controller.uiData().textIsEditable());
    EXPECT_FALSE(m_Controller.uiData().showReportButton());
    EXPECT_EQ(viewChild("editArea")->property("text").toString(), QStringLiteral("twelve chars"));
}

// Opening on a text to edit puts the cursor after it, so that the player writes on; a text only to read starts at
// its beginning.
TEST_F(EditTextControllerTest, TheCursorGoesToTheEndOfAnEditableTextAndToTheStartOfAReadOnlyOne)
{
    // An item has active focus only in an active window, so the focus check further down would
    // fail without this wait.
    m_Window.show();
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    // "Ledger of the mill" is 18 characters long, so 18 is the position behind the last one. "Gone
    // fishing." is write-once and already has a text, which makes it read-only and leaves the
    // cursor at 0.
    const struct
    {
        quint16 id;
        std::function<void(zarno::appearances::TAppearanceType&)> flags;
        QString text;
        int cursor;
    } Cases[] = { { 101, editTextWritable, QStringLiteral("Ledger of the mill"), 18 },
        { 100, editTextWriteOnce, QStringLiteral("Gone fishing."), 0 } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.text.toStdString());
        m_Controller.showEditTextDialog(17, Case.text, 512, editTextObject(Case.id, Case.flags), "", false, "");
        QQuickItem* pArea = viewChild("editArea");
        ASSERT_NE(pArea, nullptr);
        // Nothing here clicks into the area or focuses it: opening the dialog has to do that
        // itself.
        ASSERT_TRUE(pArea->hasActiveFocus());
        EXPECT_EQ(pArea->property("cursorPosition").toInt(), Case.cursor);
    }
}

// A full area refuses what the player types, and a paste keeps only what fits, at the start, in the middle and at
// the end alike: the text after the cursor is never cut. A text the server sends is shown whole, also past the
// limit: read-only as it is, editable to be shortened.
TEST_F(EditTextControllerTest, AFullTextRefusesWhatDoesNotFitAndNeverCutsItsEnd)
{
    m_Window.show();
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    // Opens a text under the given limit and returns its area, or null if the area is missing or
    // lacks active focus. The key clicks below go to the window, so without that focus they would
    // miss the area and "text unchanged" would prove nothing.
    const auto openWith = [this](const QString& Text, int Limit, bool Writable) -> QQuickItem* {
        m_Controller.showEditTextDialog(17, Text, static_cast<size_t>(Limit),
            editTextObject(Writable ? 101 : 100, Writable ? editTextWritable : editTextWriteOnce), "", false, "");
        QQuickItem* pArea = viewChild("editArea");
        return pArea != nullptr && pArea->hasActiveFocus() ? pArea : nullptr;
    };
    // Full has 22 characters and serves as its own limit. NearlyFull has 20 and leaves room for
    // two, so of the seven characters "[paste]" just "[p" fits.
    const QString Full = QStringLiteral("Ledger of the old mill");
    const QString NearlyFull = Full.left(Full.size() - 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("[paste]"));
    // The start, the place after "Ledger of", and 20. The last is the end of NearlyFull, but in
    // Full it lies two characters before the end.
    for (const int Position : { 0, 9, static_cast<int>(NearlyFull.size()) }) {
        SCOPED_TRACE(Position);
        QQuickItem* pArea = openWith(Full, Full.size(), true);
        ASSERT_NE(pArea, nullptr);
        pArea->setProperty("cursorPosition", Position);
        QTest::keyClick(&m_Window, Qt::Key_Q);
        EXPECT_EQ(pArea->property("text").toString(), Full) << "typed into a full text";
        QTest::keyClick(&m_Window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pArea->property("text").toString(), Full) << "pasted into a full text";
        // A refused key or paste must not move the cursor either.
        EXPECT_EQ(pArea->property("cursorPosition").toInt(), Position);

        // Opened anew with two places free, so the area has to be looked up again. With the cursor
        // at 9 the paste gives "Ledger of[p the old mi" and leaves the cursor at 11: the clipboard
        // text is shortened, not the text behind the cursor.
        pArea = openWith(NearlyFull, Full.size(), true);
        ASSERT_NE(pArea, nullptr);
        pArea->setProperty("cursorPosition", Position);
        QTest::keyClick(&m_Window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pArea->property("text").toString(), NearlyFull.left(Position) + "[p" + NearlyFull.mid(Position));
        EXPECT_EQ(pArea->property("cursorPosition").toInt(), Position + 2);
        // The paste has used up the two free places, so this letter is refused and the length
        // stays at 22.
        QTest::keyClick(&m_Window, Qt::Key_Q);
        EXPECT_EQ(pArea->property("text").toString().size(), Full.size());
    }

    // The server's text past the limit: read-only it stays whole; editable, it shortens but does not grow.
    QQuickItem* pArea = openWith(Full, 4, false);
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->property("text").toString(), Full);
    pArea = openWith(Full, 4, true);
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->property("text").toString(), Full);
    // At 22 characters against a limit of 4 the letter is refused. Backspace works all the same
    // and leaves 21, which is still far over the limit: a shorter text is accepted even if it does
    // not fit yet.
    QTest::keyClick(&m_Window, Qt::Key_Q);
    EXPECT_EQ(pArea->property("text").toString(), Full);
    QTest::keyClick(&m_Window, Qt::Key_Backspace);
    EXPECT_EQ(pArea->property("text").toString(), Full.chopped(1));
}

// A letter the server sent longer than its limit, once shortened below it, takes letters and Tabs up to the limit
// and no further; a Tab typed into a full letter is refused as a letter is.
TEST_F(EditTextControllerTest, ALetterSentPastItsLimitTakesTypingUpToTheLimitOnceShortened)
{
    m_Window.show();
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    const QString Sent = QStringLiteral("Ledger of the old mill");
    // The text has 22 characters, so it arrives two past this limit of 20.
    const int Limit = Sent.size() - 2;
    m_Controller.showEditTextDialog(
        17, Sent, static_cast<size_t>(Limit), editTextObject(101, editTextWritable), "", false, "");
    QQuickItem* pArea = viewChild("editArea");
    ASSERT_NE(pArea, nullptr);
    ASSERT_TRUE(pArea->hasActiveFocus());
    ASSERT_EQ(pArea->property("text").toString(), Sent);
    // The cursor has to be at the end, or the Backspaces below would take other characters than
    // the last five.
    ASSERT_EQ(pArea->property("cursorPosition").toInt(), Sent.size());
    // Takes off " mill" and leaves 17 characters, three below the limit. The first two presses
    // only bring the length down to the limit.
    for (int Removed = 0; Removed < 5; ++Removed) {
        QTest::keyClick(&m_Window, Qt::Key_Backspace);
    }
    // Typing starts at 17: "x" makes 18, "y" 19 and the first Tab 20. The "z", the second Tab and
    // the "w" then meet a full text, so "xy" and one Tab are what is added.
    for (const char Typed : std::string("xy\tz\tw")) {
        QTest::keyClick(&m_Window, Typed);
    }
    EXPECT_EQ(pArea->property("text").toString(), Sent.chopped(5) + "xy\t");
}

// The text of a letter or a book is the module's text area: a right click opens the client's text menu with what
// the text allows, and Control+C and Control+X go through the client's copy controller, as in a one-line field.
TEST_F(EditTextControllerTest, TheTextOpensTheClientsTextMenuAndCopiesThroughTheClient)
{
    // The window only has to be exposed here, not active: the click goes to a position, and the
    // key events further down are sent straight to the area.
    m_Window.resize(500, 500);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    zarno::gamewindow::TContextMenuController Menu(&m_Engine, m_Window.contentItem());
    zarno::gamewindow::TTextCopyController Copy;
    // The view finds the copy controller under this name in the engine's root context. Being
    // declared after Copy, this object is destroyed before it.
    const testsupport::TScopedContextProperty PublishedCopy(
        *m_Engine.rootContext(), QStringLiteral("zarnoTextCopyController"), &Copy);
    QStringList Copied;
    // The assertion in the lambda ends the lambda alone and not the test, so an action of another
    // kind is reported and not added to Copied.
    QObject::connect(&Copy, &zarno::gamewindow::TTextCopyController::publishGameAction,
        [&Copied](std::shared_ptr<zarno::input::IGameAction> pAction) {
            const auto* pCopy = dynamic_cast<const zarno::input::TGameActionCopyTextToClipboard*>(pAction.get());
            ASSERT_NE(pCopy, nullptr);
            Copied << pCopy->text();
        });
    // The clipboard is shared by the whole process and another test puts "[paste]" there; the
    // menus expected below contain no paste entry.
    QGuiApplication::clipboard()->clear();
    // copiedThenCut holds what Control+C and then Control+X hand to the copy controller. The
    // editable text gives "Ledger " twice, since copying keeps the selection for the cut. The
    // read-only text gives it once, because Control+X does nothing there.
    const struct
    {
        const char* name;
        quint16 id;
        std::function<void(zarno::appearances::TAppearanceType&)> flags;
        QStringList menu;
        QStringList copiedThenCut;
        QString textAfterCut;
    } Cases[] = {
        { "an editable text", 101, editTextWritable,
            { "cut_text", "copy", "---", "delete_text", "---", "select_all_text" }, { "Ledger ", "Ledger " },
            "of the mill" },
        { "a read-only text", 100, editTextWriteOnce, { "copy", "---", "select_all_text" }, { "Ledger " },
            "Ledger of the mill" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_Controller.showEditTextDialog(
            17, QStringLiteral("Ledger of the mill"), 512, editTextObject(Case.id, Case.flags), "", false, "");
        QQuickItem* pArea = viewChild("editArea");
        ASSERT_NE(pArea, nullptr);
        // Positions 0 to 7 cover "Ledger " with its blank, so a cut leaves "of the mill".
        QMetaObject::invokeMethod(pArea, "select", Q_ARG(int, 0), Q_ARG(int, 7));

        // The point lies in the area and is mapped to window coordinates for the click. The right
        // click must leave the selection in place: the menu's cut and copy entries and the keys
        // below depend on it.
        testsupport::heldClick(&m_Window, Qt::RightButton, {}, pArea->mapToScene(QPointF(20, 10)).toPoint());
        EXPECT_EQ(gamewindowtest::menuEntryTexts(Menu, QStringLiteral("---")), Case.menu);

        Copied.clear();
        // Copy has to come before cut, which removes the selected text and would leave nothing to
        // copy.
        for (const int Key : { Qt::Key_C, Qt::Key_X }) {
            QKeyEvent Press(QEvent::KeyPress, Key, Qt::ControlModifier);
            QCoreApplication::sendEvent(pArea, &Press);
        }
        EXPECT_EQ(Copied, Case.copiedThenCut);
        EXPECT_EQ(pArea->property("text").toString(), Case.textAfterCut);
        // Menu outlives the round, so it is closed and emptied here; otherwise entries of this
        // case could be counted in the next.
        Menu.onRequestClose();
        Menu.clearEntries();
        m_Controller.abortEditing();
    }
}
