/*
 * Drives the message dialog controller with a real QML engine and a shown window, and checks the
 * answers it signals, the lifetime of its view and the layout of long messages. The fixture turns
 * the button, accept and discard signals into strings in m_Answers in the order they arrive, so
 * tests compare whole sequences. Some tests call the controller's key and click handlers directly,
 * others go through the view with key presses, mouse clicks and invoked methods. Loops that
 * compare answers clear the list for every case, because one controller serves all the cases.
 */
#include "SmallestWindow.h"

#include "client/RegisterQmlTypes.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TFakeBrowser.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TMessageDialogController;

namespace {

class MessageDialogControllerTest : public ::testing::Test
{
protected:
    // Runs once, before the first SetUp, so the QML types are known before a dialog view is
    // loaded.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(800, 600);
        // The window has to be shown for the tests that wait for active focus and then send key
        // presses to it.
        m_Window.show();
        m_pController = std::make_unique<TMessageDialogController>(&m_Engine, m_Window.contentItem(), nullptr);
        QObject::connect(m_pController.get(), &TMessageDialogController::buttonClicked,
            [this](TMessageDialogButton::EMessageDialogButtonIdentifier Identifier, bool) {
                // The identifier's number becomes part of the string. In the expected lists
                // button0 is OK, button1 Cancel, button2 Yes, button3 No and button4 a
                // user-defined button.
                m_Answers.push_back("button" + QString::number(Identifier));
            });
        QObject::connect(m_pController.get(), &TMessageDialogController::acceptClicked,
            [this](bool) { m_Answers.push_back("accept"); });
        QObject::connect(m_pController.get(), &TMessageDialogController::discardClicked,
            [this](bool) { m_Answers.push_back("discard"); });
    }

    // Members are destroyed in reverse order, so the controller goes before the window and the
    // engine whose plain pointers it was given. Keep it declared after both.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<TMessageDialogController> m_pController;
    QStringList m_Answers;
};

TEST_F(MessageDialogControllerTest, KeysAnswerThroughTheButtonsShortcuts)
{
    struct Case
    {
        const char* name;
        std::vector<TMessageDialogButton> buttons;
        QStringList afterReturn;
        QStringList afterEscape;
    };
    // An answer is two signals in a fixed order, the click first and then accept or discard. A
    // single button can take both keys: "ok only" accepts on Escape too, while "ok as cancel"
    // discards even on Return. The user-defined button has no shortcut, so both lists stay empty.
    const std::vector<Case> Cases = {
        { "ok/cancel", zarno::gamewindow::okCancelMessageDialogButtons(), { "button0", "accept" },
            { "button1", "discard" } },
        { "ok only", zarno::gamewindow::okMessageDialogButtons(), { "button0", "accept" }, { "button0", "accept" } },
        { "ok as cancel", zarno::gamewindow::okAsCancelMessageDialogButtons(), { "button1", "discard" },
            { "button1", "discard" } },
        { "yes/no", zarno::gamewindow::yesNoMessageDialogButtons(), { "button2", "accept" }, { "button3", "discard" } },
        { "user defined, no keys", { TMessageDialogButton(TMessageDialogButton::USER_DEFINED, "x") }, {}, {} },
    };
    for (const Case& Row : Cases) {
        m_pController->showMessage("caption", "message", Row.buttons);
        m_Answers.clear();
        // An answer leaves the dialog open unless m_CloseOnButtonClick is set, so the same buttons
        // can answer Return here and Escape below.
        m_pController->onDialogReturnKeyPressed();
        EXPECT_EQ(m_Answers, Row.afterReturn) << Row.name;
        m_Answers.clear();
        m_pController->onDialogEscapeKeyPressed();
        EXPECT_EQ(m_Answers, Row.afterEscape) << Row.name;
        m_Answers.clear();
        m_pController->onDialogKeyPressed(Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_TRUE(m_Answers.isEmpty()) << Row.name << ": a key with modifiers never matches";
    }
}

TEST_F(MessageDialogControllerTest, UserDefinedButtonOnlyReportsTheClick)
{
    m_pController->showMessage("c", "m", { TMessageDialogButton(TMessageDialogButton::USER_DEFINED, "logout", 1) });
    // Neither accept nor discard follows for a user-defined button, so its listeners have to work
    // from buttonClicked alone.
    m_pController->onDialogButtonClicked(4, true);
    EXPECT_EQ(m_Answers, QStringList { "button4" });
}

TEST_F(MessageDialogControllerTest, ClosesOnAnswerOnlyWhenAskedToAndAfterTheSignals)
{
    m_pController->showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    QSignalSpy Closed(m_pController.get(), &TMessageDialogController::dialogClosed);
    m_pController->onDialogButtonClicked(0, false);
    EXPECT_EQ(Closed.count(), 0);
    EXPECT_NE(m_pController->dialogItem(), nullptr);

    bool ItemExistedInListener = false;
    // Looks at the view while the answer is being delivered. If the controller closed the dialog
    // before signalling, a listener that reads from dialogItem() would get null here.
    QObject::connect(m_pController.get(), &TMessageDialogController::acceptClicked,
        [&](bool) { ItemExistedInListener = m_pController->dialogItem() != nullptr; });
    m_pController->m_CloseOnButtonClick = true;
    m_pController->onDialogButtonClicked(0, false);
    EXPECT_TRUE(ItemExistedInListener);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
}

TEST_F(MessageDialogControllerTest, AListenerMayAskTheNextQuestionFromInsideAnAnswer)
{
    // The answer handler replaces the buttons while the key is being answered.
    m_pController->showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    // The new Yes button takes Return as well. The key press under way must therefore not be
    // matched against the replaced buttons: the answers have to end with OK's "accept", without a
    // "button2" after it. The handler would otherwise also ask its question again.
    QObject::connect(m_pController.get(), &TMessageDialogController::acceptClicked,
        [&](bool) { m_pController->showMessage("next", "question", zarno::gamewindow::yesNoMessageDialogButtons()); });
    m_pController->onDialogReturnKeyPressed();
    EXPECT_EQ(m_Answers, (QStringList { "button0", "accept" }));
    EXPECT_EQ(m_pController->dialogItem()->property("caption").toString(), "next");
}

TEST_F(MessageDialogControllerTest, SecondMessageReusesTheViewAndTheViewAnswersKeys)
{
    // Setting buttons alone must work without a view and must not create one; the first
    // showMessage does that.
    m_pController->setButtons(zarno::gamewindow::okMessageDialogButtons());
    EXPECT_EQ(m_pController->dialogItem(), nullptr) << "no view before the first message";

    m_pController->showMessage("first", "one", zarno::gamewindow::okMessageDialogButtons());
    QQuickItem* pView = m_pController->dialogItem();
    ASSERT_NE(pView, nullptr);
    m_pController->showMessage("second", "two", zarno::gamewindow::okCancelMessageDialogButtons());
    // Same pointer as before: the second message changes the properties of the existing view, so
    // an item held across messages stays valid while the dialog is open.
    EXPECT_EQ(m_pController->dialogItem(), pView);
    EXPECT_EQ(pView->property("caption").toString(), "second");
    EXPECT_EQ(pView->property("message").toString(), "two");
    auto* pButtonRow = pView->findChild<QQuickItem*>("buttonRow");
    ASSERT_NE(pButtonRow, nullptr);
    // The repeater is itself a child item of the row, hence three children for two buttons. The
    // wait runs the event loop, so the row can settle after going from one button to two.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pButtonRow->childItems().size() == 3; }))
        << "two buttons and their repeater, found " << pButtonRow->childItems().size();
    EXPECT_TRUE(pView->isVisible());
    EXPECT_TRUE(m_pController->dialogFrame()->isVisible());

    // The document routes Escape to the controller.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pView->hasActiveFocus(); }));
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(m_Answers, (QStringList { "button1", "discard" }));
}

TEST_F(MessageDialogControllerTest, KeysPressedOnTheViewAnswerOnlyWithoutModifiers)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList answers;
    };
    // Qt marks keys of the numeric keypad with KeypadModifier, so this one modifier must be
    // ignored or the keypad's Enter would not answer. Every other modifier in the table blocks the
    // answer, also when it comes together with the keypad's, as in Ctrl+keypad Enter.
    const std::vector<Case> Cases = {
        { "Return", Qt::Key_Return, Qt::NoModifier, { "button2", "accept" } },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, { "button2", "accept" } },
        { "Escape", Qt::Key_Escape, Qt::NoModifier, { "button3", "discard" } },
        { "Alt+Return, the full-screen key", Qt::Key_Return, Qt::AltModifier, {} },
        { "Shift+Return", Qt::Key_Return, Qt::ShiftModifier, {} },
        { "Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, {} },
        { "Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, {} },
    };
    m_pController->showMessage("c", "m", zarno::gamewindow::yesNoMessageDialogButtons());
    QQuickItem* pView = m_pController->dialogItem();
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pView->hasActiveFocus(); }));
    for (const Case& Row : Cases) {
        m_Answers.clear();
        QTest::keyClick(&m_Window, Row.key, Row.modifiers);
        EXPECT_EQ(m_Answers, Row.answers) << Row.name;
    }
}

TEST_F(MessageDialogControllerTest, CheckBoxStateTravelsWithKeyboardAnswers)
{
    m_pController->showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    // A click hands over the check box state as an argument, but the key handlers have no such
    // parameter. The controller must therefore read the state from the view's property when a key
    // answers.
    m_pController->dialogItem()->setProperty("checkBoxIsChecked", true);
    bool Checked = false;
    QObject::connect(
        m_pController.get(), &TMessageDialogController::acceptClicked, [&](bool Value) { Checked = Value; });
    m_pController->onDialogReturnKeyPressed();
    EXPECT_TRUE(Checked);
}

// The view calls the answers from QML: a listener that throws must not take the engine or the loop with it.
TEST_F(MessageDialogControllerTest, AListenerThatThrowsEndsInAWarningForEveryAnswerFromTheView)
{
    // Qt calls listeners in the order they were connected. This one comes after the fixture's, so
    // "accept" is already recorded when it throws and the expected answers are complete.
    QObject::connect(m_pController.get(), &TMessageDialogController::acceptClicked,
        [](bool) { throw std::runtime_error("listener failed"); });
    m_pController->showMessage("caption", "text", zarno::gamewindow::okCancelMessageDialogButtons());

    struct TCase
    {
        const char* pName;
        std::function<bool(QObject*)> Call;
    };
    const TCase Cases[] = {
        { "button",
            [](QObject* pController) {
                // invokeMethod looks the method up by name and argument types, the way a call from
                // QML reaches it. The identifier therefore has to be wrapped in a QVariant; with a
                // type that does not match, the call returns false.
                return QMetaObject::invokeMethod(pController, "onDialogButtonClicked",
                    Q_ARG(QVariant, QVariant(int(TMessageDialogButton::OK))), Q_ARG(bool, false));
            } },
        { "return key",
            [](QObject* pController) { return QMetaObject::invokeMethod(pController, "onDialogReturnKeyPressed"); } },
        { "any key",
            [](QObject* pController) {
                return QMetaObject::invokeMethod(
                    pController, "onDialogKeyPressed", Q_ARG(int, Qt::Key_Enter), Q_ARG(int, 0));
            } },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        m_Answers.clear();
        // A new capture for each case, so that a warning logged by an earlier case cannot satisfy
        // the checks of a later one.
        testsupport::TLogCapture Log;
        bool Invoked = false;
        // Two things are checked apart: no exception may leave the call, and Invoked must be true.
        // Without the second check a method that was not found would look like an exception that
        // was caught.
        EXPECT_NO_THROW(Invoked = Case.Call(m_pController.get()));
        EXPECT_TRUE(Invoked);
        EXPECT_EQ(m_Answers, (QStringList { "button" + QString::number(TMessageDialogButton::OK), "accept" }));
        EXPECT_TRUE(Log.contains("Answering the message dialog failed")) << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Log.contains("listener failed"));
    }
}

} // namespace

namespace {

// The view names the text formats by the registered type's values, so the enumeration must reach QML.
TEST_F(MessageDialogControllerTest, TheViewReadsTheTextFormatByItsRegisteredName)
{
    struct TCase
    {
        TMessageDialogController::EMessageDialogTextFormat format;
        int textFormat;
    };
    const TCase Cases[] = {
        { TMessageDialogController::PLAIN_TEXT, Qt::PlainText },
        { TMessageDialogController::RICH_TEXT, Qt::RichText },
        { TMessageDialogController::MARKDOWN_TEXT, Qt::MarkdownText },
    };
    m_pController->showMessage("caption", "<b>bold</b>", zarno::gamewindow::okMessageDialogButtons());
    auto* pText = m_pController->dialogItem()->findChild<QQuickItem*>("messageText");
    ASSERT_NE(pText, nullptr);
    for (const TCase& Case : Cases) {
        // The view is already open when the format changes, so its text item has to follow the
        // controller's property, not just read it once on creation.
        m_pController->setMessageDialogTextFormat(Case.format);
        EXPECT_EQ(pText->property("textFormat").toInt(), Case.textFormat) << Case.format;
    }
}

} // namespace

// Message texts come from servers and web services; a clicked link reaches the browser only when it is a web page.
TEST_F(MessageDialogControllerTest, OnlyWebPageLinksOfAMessageOpen)
{
    m_pController->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pController->showMessage(
        "caption", "<a href='https://www.example.invalid/news'>news</a>", zarno::gamewindow::okMessageDialogButtons());
    ASSERT_NE(m_pController->dialogItem(), nullptr);
    auto* pText = m_pController->dialogItem()->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(pText, nullptr);
    // The fake is given the refused schemes as well as https, so comparing its list with a single
    // address also covers the links that must not open.
    testsupport::TFakeBrowser Browser({ "https", "file", "smb", "zarno-launch" });

    // Pages open on a later turn of the event loop, in order: once the last link is there, the others had their turn.
    for (const char* pLink : { "file:///home/player/.config/secrets", "smb://share.example.invalid/drop",
             "zarno-launch://run?what=anything", "https://www.example.invalid/news" }) {
        // Emits the text item's signal directly, because the message itself contains only the
        // https link and the other three could not be clicked in it.
        QMetaObject::invokeMethod(pText, "linkActivated", Q_ARG(QString, QString::fromLatin1(pLink)));
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return !Browser.urls.empty(); }));
    EXPECT_EQ(Browser.urls, (std::vector<QUrl> { QUrl("https://www.example.invalid/news") }));
}

namespace {

// Messages from servers and web services have no length limit: a long one scrolls inside the dialog, with the bar and
// the wheel, so that the dialog stays in the smallest window and its buttons are clicked there; a short one looks as
// it always did.
TEST_F(MessageDialogControllerTest, ALongMessageScrollsAndTheButtonsStayInTheSmallestWindow)
{
    // An ASSERT inside a helper only returns from that helper. This macro ends the test as well,
    // so nothing is measured in a window of the wrong size.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showAtTheSmallestWindowSize(m_Window));
    QStringList Lines;
    for (int Line = 1; Line <= 200; ++Line) {
        Lines << QStringLiteral("Line %1 of the server's notice.").arg(Line);
    }
    struct TCase
    {
        const char* Name;
        TMessageDialogController::EMessageDialogTextFormat Format;
        QString Message;
        bool Scrolls;
    };
    // The order matters: the short message comes last and reuses the view, so it also shows that
    // scrolling is switched off again after a long text.
    const TCase Cases[] = {
        { "200 lines", TMessageDialogController::PLAIN_TEXT, Lines.join('\n'), true },
        { "200 lines of rich text", TMessageDialogController::RICH_TEXT, Lines.join(QStringLiteral("<br>")), true },
        { "short, after the long ones", TMessageDialogController::PLAIN_TEXT, QStringLiteral("The world is full."),
            false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_Answers.clear();
        m_pController->setMessageDialogTextFormat(Case.Format);
        m_pController->showMessage("Notice", Case.Message, zarno::gamewindow::okCancelMessageDialogButtons());
        QQuickItem* pDialog = m_pController->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        gamewindowtest::expectInsideTheSmallestWindow(m_Window, *pDialog);

        auto* pText = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("messageText"));
        auto* pScroller = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("messageTextScroller"));
        auto* pBar = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("messageTextBar"));
        ASSERT_NE(pText, nullptr);
        ASSERT_NE(pScroller, nullptr) << "the text scrolls in its own area";
        ASSERT_NE(pBar, nullptr) << "the text has its scroll bar";
        // The last argument is the dialog's width less 5 and 10 on both sides, 30 in all: a dialog
        // 768 wide gives 738.
        gamewindowtest::expectTextScrollsOnlyWhenLong(
            m_Window, *pText, *pScroller, *pBar, Case.Scrolls, pDialog->width() - 2 * 5 - 2 * 10);

        // The Cancel button, second in its row.
        auto* pButtonRow = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("buttonRow"));
        ASSERT_NE(pButtonRow, nullptr);
        QList<QQuickItem*> Buttons;
        // The row's children include the repeater too, so the buttons are picked by their object
        // name.
        for (QQuickItem* pChild : pButtonRow->childItems()) {
            if (pChild->objectName() == QLatin1String("messageDialogButton")) {
                Buttons << pChild;
            }
        }
        ASSERT_EQ(Buttons.size(), 2);
        // The order of child items need not be the order on screen. Sorted by x, the last one is
        // the rightmost button, Cancel, and its click must give "button1" and "discard".
        std::sort(Buttons.begin(), Buttons.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->x() < pB->x(); });
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::clickInsideTheSmallestWindow(m_Window, *Buttons.back()));
        EXPECT_EQ(m_Answers, (QStringList { "button1", "discard" }));
    }
}

// The box is as wide as its longest line, from its least width up to three quarters of the smallest window: many
// lines make it no wider than the longest alone, in plain and in rich text.
TEST_F(MessageDialogControllerTest, TheBoxIsAsWideAsItsLongestLine)
{
    const QString Line = QStringLiteral("The harbour master reads the tide tables aloud at every bell.");
    QStringList Lines;
    for (int Count = 0; Count < 200; ++Count) {
        // The long line sits at index 7 among 199 short ones, so a width taken from the first or
        // the last line alone would come out too small.
        Lines << (Count == 7 ? Line : QStringLiteral("A short line."));
    }
    const auto widthFor = [this](TMessageDialogController::EMessageDialogTextFormat Format, const QString& Text) {
        m_pController->setMessageDialogTextFormat(Format);
        m_pController->showMessage("Notice", Text, zarno::gamewindow::okMessageDialogButtons());
        // With no view the width becomes -1, which fails the check of Least against 0 instead of
        // dereferencing null.
        return m_pController->dialogItem() ? m_pController->dialogItem()->width() : -1.0;
    };
    // Each format comes with its own line break, since rich text treats a newline as plain white
    // space and would run all the lines together.
    for (const auto& [Format, Break] : { std::make_pair(TMessageDialogController::PLAIN_TEXT, QStringLiteral("\n")),
             std::make_pair(TMessageDialogController::RICH_TEXT, QStringLiteral("<br>")) }) {
        SCOPED_TRACE(Format);
        const qreal Least = widthFor(Format, QStringLiteral("Full."));
        const qreal One = widthFor(Format, Line);
        const qreal Many = widthFor(Format, Lines.join(Break));
        // 400 letters without a space are wider than the box may get, so the width stops at its
        // limit: 1024 * 3 / 4 = 768.
        const qreal Longest = widthFor(Format, QString(400, QLatin1Char('w')) + QStringLiteral(" ") + Line);
        EXPECT_GT(Least, 0);
        EXPECT_GT(One, Least) << "the line is longer than the least width";
        // Exact equality, so the other 199 lines must not add to the width, nor may whatever the
        // dialog shows for scrolling them.
        EXPECT_EQ(Many, One);
        EXPECT_EQ(Longest, 1024 * 3 / 4);
    }
}

// The box lays its text out in the one item that shows it, whatever the format and whether it scrolls: no hidden
// copies measure it.
TEST_F(MessageDialogControllerTest, TheMessageIsLaidOutInTheOneItemThatShowsIt)
{
    QStringList Lines;
    for (int Line = 1; Line <= 200; ++Line) {
        Lines << QStringLiteral("Line %1 of the harbour's notice.").arg(Line);
    }
    const struct
    {
        const char* what;
        TMessageDialogController::EMessageDialogTextFormat format;
        QString message;
    } Rows[] = {
        { "a short plain text", TMessageDialogController::PLAIN_TEXT, QStringLiteral("The tide is out.") },
        { "a long plain text", TMessageDialogController::PLAIN_TEXT, Lines.join('\n') },
        { "a long rich text", TMessageDialogController::RICH_TEXT, Lines.join(QStringLiteral("<br>")) },
    };
    for (const auto& Row : Rows) {
        m_pController->setMessageDialogTextFormat(Row.format);
        m_pController->showMessage("Notice", Row.message, zarno::gamewindow::okMessageDialogButtons());
        QQuickItem* pDialog = m_pController->dialogItem();
        ASSERT_NE(pDialog, nullptr) << Row.what;
        // This also finds other text items of the dialog, so the lambda below counts only those
        // whose text equals the whole message. A count of 0 would mean the message is not shown as
        // it was given, 2 that a second item lays it out as well.
        const auto Texts = zarno::qmlcomponents::findDescendantItemsOfClass(pDialog, { QStringLiteral("QQuickText") });
        const auto Copies = std::count_if(Texts.begin(), Texts.end(),
            [&Row](QQuickItem* pText) { return pText->property("text").toString() == Row.message; });
        EXPECT_EQ(Copies, 1) << Row.what;
    }
}

} // namespace
