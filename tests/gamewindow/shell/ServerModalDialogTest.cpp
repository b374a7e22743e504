/*
 * Sends questions from a recording session to the dialog controller and checks both the QML view
 * it builds and the answer that comes back. The handler's open signal reaches the controller, the
 * view or a direct call supplies an answer, and the handler's send signal ends in the session's
 * list. The ids in the test data start at 10 for choices and 20 for buttons, so a position sent by
 * mistake in place of an id shows up. Each check follows its signal directly, so opening,
 * answering and closing must all finish within the call.
 */
#include "SmallestWindow.h"

#include "client/RegisterQmlTypes.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using zarno::game::TServerModalDialogData;
using zarno::gamewindow::TServerModalDialogController;

// Fields are filled by position throughout the tests, so their order of dialog, button, choice
// must not change. All three are plain integers and a swap would still compile.
struct TModalAnswer
{
    quint32 Dialog = 0;
    quint32 Button = 0;
    quint32 Choice = 0;
    bool operator==(const TModalAnswer& Other) const
    {
        return Dialog == Other.Dialog && Button == Other.Button && Choice == Other.Choice;
    }
};

// A session whose server-dialog handler records every answer it is asked to send.
class TModalDialogSession : public testsupport::TIdleGameSession
{
public:
    TModalDialogSession()
    {
        m_pServerModalDialogProtocolMessageHandler
            = std::make_shared<zarno::game::TServerModalDialogProtocolMessageHandler>();
        // The connection has no context object, so it lasts as long as the handler and writes
        // through this. The handler must not send an answer once the session is gone.
        QObject::connect(m_pServerModalDialogProtocolMessageHandler.get(),
            &zarno::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            [this](const zarno::protobuf::protocol::GameclientMessageAnswerModalDialog& Message) {
                answers.push_back({ Message.dialog_id(), Message.button_id(), Message.choice_id() });
            });
    }

    zarno::game::TServerModalDialogProtocolMessageHandler& handler() const
    {
        return *m_pServerModalDialogProtocolMessageHandler;
    }

    std::vector<TModalAnswer> answers;
};

// Builds a question whose ids differ from their positions: choice row 2 has id 12 and button 1 has
// id 21. The title and text carry markup so that a view that interprets it can be told from one
// that shows it. The default buttons and the flag are left to the caller.
TServerModalDialogData modalDialogData(quint32 Identifier, int ChoiceCount, int ButtonCount)
{
    TServerModalDialogData Data;
    Data.DialogIdentifier = Identifier;
    Data.Title = QStringLiteral("<b>Ferry</b> to Saltmere");
    Data.Text = QStringLiteral("Where to? <i>Pick one.</i>");
    for (int Choice = 0; Choice < ChoiceCount; ++Choice) {
        Data.Choices.push_back({ 10 + Choice, QStringLiteral("Harbour %1").arg(Choice) });
    }
    for (int Button = 0; Button < ButtonCount; ++Button) {
        Data.Buttons.push_back({ 20 + Button, QStringLiteral("Answer %1").arg(Button) });
    }
    return Data;
}

class ServerModalDialogTest : public ::testing::Test
{
protected:
    // Runs once before the first fixture is constructed, so the QML types are known before a
    // controller loads a view.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { m_Controller.connectToGameSession(m_pSession); }

    // Searches the view that is open at the moment of the call. Items must be looked up again
    // after each new question, since an earlier view is no longer searched.
    QQuickItem* viewChild(const QString& Name) const
    {
        return zarno::qmlcomponents::findItemOrDescendant(m_Controller.dialogItem(), Name);
    }

    // Sends the press straight to the dialog item, so the test needs neither a shown window nor
    // keyboard focus. Delivery is synchronous, so an answer is already recorded on return.
    void pressKey(int Key) const
    {
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Controller.dialogItem(), &Press);
    }

    // The controller is built from the engine and the window's content item as raw pointers, so it
    // must stay declared after both. Members are destroyed in reverse order, which ends the
    // controller first.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TModalDialogSession> m_pSession = std::make_shared<TModalDialogSession>();
    TServerModalDialogController m_Controller { &m_Engine, m_Window.contentItem(), nullptr };
};

// Positions outside the lists become 255, whichever way the player answers; Return and Escape use the server's
// default positions and the first choice is chosen from the start.
TEST_F(ServerModalDialogTest, TheAnswerNamesTheButtonAndChoiceAtTheirPositionsOr255)
{
    enum class EAnswer { Click, Return, Escape };
    struct TCase
    {
        const char* Name;
        int Choices;
        int Buttons;
        int DefaultEnter;
        int DefaultEscape;
        int ChosenRow; // -1 leaves the view's own choice
        EAnswer Answer;
        int ClickedButton;
        quint32 ExpectedButton;
        quint32 ExpectedChoice;
    };
    // In "third choice, first button", row 2 gives 10 + 2 = 12 and button 0 gives 20. In "default
    // enter beyond the buttons", position 5 among two buttons gives 255, while row 1 still gives
    // 11: each half of the answer falls back on its own.
    const TCase Cases[] = {
        { "no choices, a click", 0, 2, 0, 1, -1, EAnswer::Click, 1, 21, 255 },
        { "no choices, Return", 0, 2, 0, 1, -1, EAnswer::Return, 0, 20, 255 },
        { "third choice, first button", 4, 2, 0, 1, 2, EAnswer::Click, 0, 20, 12 },
        { "the first choice is chosen at first", 3, 2, 0, 1, -1, EAnswer::Escape, 0, 21, 10 },
        { "default enter beyond the buttons", 2, 2, 5, 1, 1, EAnswer::Return, 0, 255, 11 },
        { "default escape beyond the buttons", 2, 2, 0, 2, -1, EAnswer::Escape, 0, 255, 10 },
        { "no buttons, Return", 2, 0, 0, 0, -1, EAnswer::Return, 0, 255, 10 },
        { "no buttons, no choices, Escape", 0, 0, 0, 0, -1, EAnswer::Escape, 0, 255, 255 },
    };
    quint32 Identifier = 700;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_pSession->answers.clear();
        // The number rises before use, so the first dialog is 701 and each case has its own. An
        // answer carrying an earlier dialog's number fails the comparison.
        TServerModalDialogData Data = modalDialogData(++Identifier, Case.Choices, Case.Buttons);
        Data.DefaultEnterButton = Case.DefaultEnter;
        Data.DefaultEscapeButton = Case.DefaultEscape;
        Q_EMIT m_pSession->handler().openModalDialog(Data);
        ASSERT_NE(m_Controller.dialogItem(), nullptr);
        auto* pList = viewChild(QStringLiteral("choiceList"));
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(pList->property("count").toInt(), Case.Choices);
        // Row -1 leaves the index alone, which lets the Escape case with three choices prove that
        // the first one, id 10, is chosen without any input.
        if (Case.ChosenRow >= 0) {
            pList->setProperty("currentIndex", Case.ChosenRow);
        }
        switch (Case.Answer) {
        case EAnswer::Click:
            // A missing button is reported here by itself, rather than later as a missing answer.
            ASSERT_NE(viewChild(QStringLiteral("answerButton%1").arg(Case.ClickedButton)), nullptr);
            QMetaObject::invokeMethod(viewChild(QStringLiteral("answerButton%1").arg(Case.ClickedButton)), "clicked");
            break;
        case EAnswer::Return:
            pressKey(Qt::Key_Return);
            break;
        case EAnswer::Escape:
            pressKey(Qt::Key_Escape);
            break;
        }
        // Stops the test when the count is wrong, because front() on an empty vector is undefined.
        ASSERT_EQ(m_pSession->answers.size(), 1u);
        // The parentheses around the braced answer are needed: the preprocessor would otherwise
        // take its commas as separators of macro arguments.
        EXPECT_EQ(m_pSession->answers.front(), (TModalAnswer { Identifier, Case.ExpectedButton, Case.ExpectedChoice }));
        EXPECT_EQ(m_Controller.dialogItem(), nullptr) << "an answer closes the dialog";
    }
}

// The view shows the server's texts as they stand, never as markup, with a list only when there are choices, three
// to ten rows high, and one button per answer.
TEST_F(ServerModalDialogTest, TheViewShowsTheServersTextsAsPlainText)
{
    struct TCase
    {
        int Choices;
        bool ListShown;
        int ListRows;
    };
    // Rows are the choice count held between 3 and 10: 1 becomes 3, 5 stays 5 and 14 becomes 10.
    // Without choices the frame is hidden but still keeps the height of three rows.
    for (const TCase& Case : { TCase { 0, false, 3 }, TCase { 1, true, 3 }, TCase { 5, true, 5 }, TCase { 14, true, 10 } }) {
        SCOPED_TRACE(Case.Choices);
        // Calls the slot directly, and each round opens over the unanswered dialog of the round
        // before. The final check on the answers therefore also covers three replacements.
        m_Controller.onOpenModalDialog(modalDialogData(9, Case.Choices, 3));
        ASSERT_NE(m_Controller.dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.dialogItem()->property("caption").toString(), "<b>Ferry</b> to Saltmere");
        EXPECT_EQ(m_Controller.dialogItem()->property("captionTextFormat").toInt(), Qt::PlainText);
        EXPECT_EQ(m_Controller.dialogItem()->width(), 245);
        const auto* pText = viewChild(QStringLiteral("dialogText"));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->property("text").toString(), "Where to? <i>Pick one.</i>");
        EXPECT_EQ(pText->property("textFormat").toInt(), Qt::PlainText);
        const auto* pFrame = viewChild(QStringLiteral("choiceFrame"));
        ASSERT_NE(pFrame, nullptr);
        EXPECT_EQ(pFrame->isVisible(), Case.ListShown);
        // At 16 per row and 2 more for the frame, the expected heights are 50, 82 and 162 for 3, 5
        // and 10 rows.
        EXPECT_EQ(pFrame->height(), Case.ListRows * 16 + 2);
        for (int Button = 0; Button < 3; ++Button) {
            const auto* pButton = viewChild(QStringLiteral("answerButton%1").arg(Button));
            ASSERT_NE(pButton, nullptr);
            EXPECT_EQ(pButton->property("text").toString(), QStringLiteral("Answer %1").arg(Button));
            EXPECT_EQ(pButton->property("textFormat").toInt(), Qt::PlainText);
        }
    }
    EXPECT_TRUE(m_pSession->answers.empty());
}

// The server's text has no length limit: a long one scrolls inside the dialog, with the bar and the wheel, so that
// the dialog stays in the smallest window and its buttons are clicked there; a short one looks as it always did.
TEST_F(ServerModalDialogTest, ALongTextScrollsAndTheButtonsStayInTheSmallestWindow)
{
    // A fatal failure inside a helper only returns from that helper, so the macro is needed to
    // stop the test here. The later clicks depend on the window having this size.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showAtTheSmallestWindowSize(m_Window));
    QStringList Tale;
    for (int Line = 1; Line <= 200; ++Line) {
        Tale << QStringLiteral("Line %1 of the ferryman's tale.").arg(Line);
    }
    struct TCase
    {
        const char* Name;
        QString Text;
        int Choices;
        bool Scrolls;
    };
    // Joined with line breaks the tale is tall by its line count; joined with spaces it is a
    // single paragraph that becomes tall only by wrapping. The 14 choices add the tallest list to
    // the longest text, the tightest fit for the buttons.
    const TCase Cases[] = {
        { "200 lines", Tale.join('\n'), 0, true },
        { "200 lines and ten rows of choices", Tale.join('\n'), 14, true },
        { "one line without breaks", Tale.join(' '), 3, true },
        { "short text", QStringLiteral("Where to?"), 0, false },
        { "short text and choices", QStringLiteral("Where to?"), 5, false },
    };
    quint32 Identifier = 800;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_pSession->answers.clear();
        TServerModalDialogData Data = modalDialogData(++Identifier, Case.Choices, 2);
        Data.Text = Case.Text;
        Q_EMIT m_pSession->handler().openModalDialog(Data);
        QQuickItem* pDialog = m_Controller.dialogItem();
        ASSERT_NE(pDialog, nullptr);
        gamewindowtest::expectInsideTheSmallestWindow(m_Window, *pDialog);

        auto* pText = viewChild(QStringLiteral("dialogText"));
        auto* pBar = viewChild(QStringLiteral("dialogTextBar"));
        ASSERT_NE(pText, nullptr);
        ASSERT_NE(pBar, nullptr) << "the text has its scroll bar";
        auto* pScroller = viewChild(QStringLiteral("dialogTextScroller"));
        ASSERT_NE(pScroller, nullptr);
        // The last argument is the dialog's width less 5 on either side, which is 235 for a dialog
        // 245 wide.
        gamewindowtest::expectTextScrollsOnlyWhenLong(
            m_Window, *pText, *pScroller, *pBar, Case.Scrolls, pDialog->width() - 2 * 5);

        auto* pButton = viewChild(QStringLiteral("answerButton1"));
        ASSERT_NE(pButton, nullptr);
        // The click comes last because it closes the dialog; the item pointers taken above must
        // not be used after it. Unlike an invoked signal, it depends on where the button lies in
        // the window.
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::clickInsideTheSmallestWindow(m_Window, *pButton));
        ASSERT_EQ(m_pSession->answers.size(), 1u);
        EXPECT_EQ(m_pSession->answers.front().Button, 21u);
        EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    }
}

// A newer question replaces the shown one without an answer for it.
TEST_F(ServerModalDialogTest, ASecondDialogClosesTheFirstWithoutAnAnswer)
{
    Q_EMIT m_pSession->handler().openModalDialog(modalDialogData(1, 2, 2));
    // Kept only to compare addresses. It must not be dereferenced once the second question has
    // replaced this view.
    auto* pFirstView = m_Controller.dialogItem();
    ASSERT_NE(pFirstView, nullptr);
    // The second question has no choices, so an empty selection list shows that the first one's
    // two choices did not carry over.
    Q_EMIT m_pSession->handler().openModalDialog(modalDialogData(2, 0, 1));
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_NE(m_Controller.dialogItem(), pFirstView);
    EXPECT_TRUE(m_pSession->answers.empty());
    EXPECT_EQ(m_Controller.dialogText(), "Where to? <i>Pick one.</i>");
    EXPECT_TRUE(m_Controller.selectionList().isEmpty());

    // Answers through the controller by position: button 0 becomes id 20 and row -1 becomes 255.
    // Dialog number 2 in the answer shows that the newer question is the one answered.
    m_Controller.answerButtonClicked(0, -1);
    ASSERT_EQ(m_pSession->answers.size(), 1u);
    EXPECT_EQ(m_pSession->answers.front(), (TModalAnswer { 2, 20, 255 }));
}

// A question the server keeps open outlives its session; answering it then only closes it.
TEST_F(ServerModalDialogTest, AKeptDialogAfterTheSessionClosesWithoutSending)
{
    TServerModalDialogData Data = modalDialogData(3, 1, 2);
    // Marks the question as one to keep, so that the dialog is still there after the session is
    // disconnected below.
    Data.Flag = true;
    Q_EMIT m_pSession->handler().openModalDialog(Data);
    m_Controller.connectToGameSession(nullptr);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);

    QMetaObject::invokeMethod(viewChild(QStringLiteral("answerButton1")), "clicked");
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // The fixture still holds the old session and its recorder, so an empty list means nothing was
    // sent, not that nobody was listening.
    EXPECT_TRUE(m_pSession->answers.empty());
}

} // namespace
