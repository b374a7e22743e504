/*
 * Runs the text-entry dialog in a real window and checks its signals, the text it keeps and what
 * its field accepts. Each test gets a fresh dialog from the fixture and opens it with
 * showWithText; input goes as key events straight to the item named "input". Settings stay on the
 * dialog from one opening to the next, so the tests with several cases set what they depend on
 * before each opening. A translator stays installed for the length of a test to make the default
 * OK label recognisable.
 */
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

using zarno::gamewindow::TDialogControllerBase;
using zarno::gamewindow::TGenericEnterTextDialogController;

namespace {

// Gives "ok" a text of its own, so the default label is seen to come from the translation.
class TOkLabelTranslator : public QTranslator
{
public:
    // Ignores context and plural count: "ok" becomes "Confirm", and other texts come back as they
    // were passed.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return qstrcmp(SourceText, "ok") == 0 ? QStringLiteral("Confirm") : QString::fromLatin1(SourceText);
    }
    // No translation file is loaded, so the base class would report an empty translator;
    // installTranslator then returns false and announces no language change.
    bool isEmpty() const override { return false; }
};

// The real document in an off-screen window.
class GenericEnterTextDialogTest : public ::testing::Test
{
protected:
    // The translator goes in before the dialog is made, so labels looked up while it is built
    // already pass through it. The static makes the type registration happen once per process,
    // however many fixtures are constructed.
    GenericEnterTextDialogTest()
    {
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
        QCoreApplication::installTranslator(&m_Translator);
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(1000, 700);
        m_pWindow->show();
        m_pDialog = std::make_unique<TGenericEnterTextDialogController>(QStringLiteral("Name the preset"),
            QStringLiteral("Up to eight letters."), 0, &m_Engine, m_pWindow->contentItem());
    }
    // The dialog goes first, while the window and the engine it was given still exist. Events it
    // may have left in the queue can then run before those two are destroyed as members.
    ~GenericEnterTextDialogTest() override
    {
        m_pDialog.reset();
        QCoreApplication::removeTranslator(&m_Translator);
        testsupport::processEventsFor(0);
    }

    // Null without an open dialog. fieldText, type and press use the result unchecked, so they may
    // be called only between showWithText and closing.
    QQuickItem* child(const char* pName) const
    {
        QQuickItem* pItem = m_pDialog->dialogItem();
        return pItem ? pItem->findChild<QQuickItem*>(QLatin1String(pName)) : nullptr;
    }
    QString fieldText() const { return child("input")->property("text").toString(); }
    // Sends one event per character with the text in the event and key code 0, so the field
    // accepts or refuses each character by itself. An empty string sends nothing.
    void type(const QString& Text)
    {
        for (const QChar Character : Text) {
            QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Character));
            QCoreApplication::sendEvent(child("input"), &Press);
        }
    }
    // Sends a key without a text, for Return and Escape, which act as OK and cancel.
    void press(Qt::Key Key)
    {
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(child("input"), &Press);
    }

    TOkLabelTranslator m_Translator;
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<TGenericEnterTextDialogController> m_pDialog;
};

// The table fixes the order of the signals: "closed" comes before the outcome, which is either
// "abort" or the text. Return on an empty field counts as an abort unless empty text is allowed.
TEST_F(GenericEnterTextDialogTest, OkAndCancelCloseFirstThenReportTheOutcome)
{
    struct TCase
    {
        const char* Name;
        bool EmptyAllowed;
        QString Typed;
        bool Cancel;
        QStringList Expected;
        QString EnteredAfterwards;
    };
    const TCase Cases[] = {
        { "empty OK aborts", false, QString(), false, { "closed", "abort" }, QString() },
        { "empty OK allowed", true, QString(), false, { "closed", "text:" }, QString() },
        { "text OK", false, QStringLiteral("Ravenhold"), false, { "closed", "text:Ravenhold" },
            QStringLiteral("Ravenhold") },
        { "cancel", false, QStringLiteral("dropped"), true, { "closed", "abort" }, QString() },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_pDialog->setEmptyTextAllowed(Case.EmptyAllowed);
        QStringList Events;
        // The lambdas write to the Events of this round while the dialog lives on for the next, so
        // the three connections are kept and cut at the end of the round.
        const auto Closed = QObject::connect(
            m_pDialog.get(), &TDialogControllerBase::dialogClosed, [&] { Events << QStringLiteral("closed"); });
        const auto Aborted = QObject::connect(
            m_pDialog.get(), &TDialogControllerBase::abort, [&] { Events << QStringLiteral("abort"); });
        const auto Entered = QObject::connect(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered,
            [&](const QString& Text) { Events << QStringLiteral("text:") + Text; });

        m_pDialog->showWithText(QString());
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
        type(Case.Typed);
        press(Case.Cancel ? Qt::Key_Escape : Qt::Key_Return);

        EXPECT_EQ(Events, Case.Expected);
        EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
        // The cancel case follows the one that accepted "Ravenhold", so the empty string expected
        // there shows that an abort drops the text accepted before.
        EXPECT_EQ(m_pDialog->enteredText(), Case.EnteredAfterwards);
        QObject::disconnect(Closed);
        QObject::disconnect(Aborted);
        QObject::disconnect(Entered);
    }
}

TEST_F(GenericEnterTextDialogTest, AnAcceptedTextOpensTheNextShowAndFinishingRemovesTheItemSilently)
{
    m_pDialog->showWithText(QStringLiteral("Ash"));
    EXPECT_EQ(fieldText(), QStringLiteral("Ash"));
    // Typing goes on after the given text, so "Ash" becomes "Ashvale".
    type(QStringLiteral("vale"));
    press(Qt::Key_Return);
    EXPECT_EQ(m_pDialog->enteredText(), QStringLiteral("Ashvale"));

    // The accepted text can still be read after the dialog has closed and serves as the start of
    // the next round.
    m_pDialog->showWithText(m_pDialog->enteredText());
    EXPECT_EQ(fieldText(), QStringLiteral("Ashvale"));

    // The spies start after the first round, whose closing and text signals would otherwise count.
    // A sum of 0 then means that none of the three was sent.
    QSignalSpy Closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    QSignalSpy Aborted(m_pDialog.get(), &TDialogControllerBase::abort);
    QSignalSpy Entered(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered);
    m_pDialog->onControllerFinished();
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(Closed.count() + Aborted.count() + Entered.count(), 0);
}

TEST_F(GenericEnterTextDialogTest, TheFieldKeepsToDigitsLengthAndReadOnly)
{
    struct TCase
    {
        const char* Name;
        bool IntOnly;
        bool ReadOnly;
        unsigned int MaxLength;
        QString Typed;
        QString Shown;
    };
    // A maximum of 0 sets no limit of its own, yet a digits-only field still stops after nine: the
    // "0" of "1234567890" is refused. In "4a2-" the letter and the minus sign drop out one by one
    // and leave "42". "Fernhollow" is cut to its first eight letters.
    const TCase Cases[] = {
        { "nine digits at most", true, false, 0, QStringLiteral("1234567890"), QStringLiteral("123456789") },
        { "no letters among digits", true, false, 0, QStringLiteral("4a2-"), QStringLiteral("42") },
        { "length limit", false, false, 8, QStringLiteral("Fernhollow"), QStringLiteral("Fernholl") },
        { "read-only", false, true, 0, QStringLiteral("abc"), QStringLiteral("kept") },
        { "free text", false, false, 0, QStringLiteral("Old Mill 3"), QStringLiteral("keptOld Mill 3") },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_pDialog->setIntOnly(Case.IntOnly);
        m_pDialog->setReadOnly(Case.ReadOnly);
        m_pDialog->setMaxInputLength(Case.MaxLength);
        // The digit and length cases start empty so that "kept" does not mix with their input. The
        // read-only case needs it to show that nothing was added, the free one to show that typing
        // follows it.
        m_pDialog->showWithText(Case.IntOnly || Case.MaxLength > 0 ? QString() : QStringLiteral("kept"));
        type(Case.Typed);
        EXPECT_EQ(fieldText(), Case.Shown);
        m_pDialog->onCancelClicked();
    }
}

TEST_F(GenericEnterTextDialogTest, AnOpenViewFollowsTheDigitSwitch)
{
    // Created before the opening, so the count covers both the opening and the switch; it is a
    // lower bound, and further notifications do no harm.
    QSignalSpy Changed(m_pDialog.get(), &TGenericEnterTextDialogController::changed);
    m_pDialog->showWithText(QString());
    // The switch comes while the dialog is open, without a second showWithText, and must still
    // make the field refuse the "x".
    m_pDialog->setIntOnly(true);
    EXPECT_GE(Changed.count(), 2);
    type(QStringLiteral("x7"));
    EXPECT_EQ(fieldText(), QStringLiteral("7"));
}

TEST_F(GenericEnterTextDialogTest, TheWidthIsFixedOrFollowsTheCaptionWithAFloorOf360)
{
    struct TCase
    {
        const char* Name;
        int DialogWidth;
        QString Caption;
        int Expected; // -1: wider than 360
    };
    // Both -1 and 0 mean that no width is set: a short caption then gives the floor of 360 and the
    // long one something wider. A set width of 500 holds even with the long caption.
    const TCase Cases[] = {
        { "unset", -1, QStringLiteral("Short"), 360 },
        { "zero", 0, QStringLiteral("Short"), 360 },
        { "long caption", -1, QString(QStringLiteral("A caption far longer than the dialog ")).repeated(3), -1 },
        { "fixed", 500, QString(QStringLiteral("A caption far longer than the dialog ")).repeated(3), 500 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        m_pDialog->setDialogWidth(Case.DialogWidth);
        m_pDialog->setCaption(Case.Caption);
        m_pDialog->showWithText(QString());
        // Read while the dialog is open, as its item is gone after the cancel below.
        const qreal Width = m_pDialog->dialogItem()->width();
        if (Case.Expected < 0) {
            EXPECT_GT(Width, 360.0);
        } else {
            EXPECT_EQ(Width, Case.Expected);
        }
        m_pDialog->onCancelClicked();
    }
}

TEST_F(GenericEnterTextDialogTest, TheOkLabelAndTheCaptionAreShownAsGiven)
{
    // Markup in a caption must appear as typed. The test checks the text format, where 0 is
    // Text.PlainText, and not the drawn result.
    m_pDialog->setCaption(QStringLiteral("<b>Mira</b>"));
    m_pDialog->showWithText(QString());
    EXPECT_EQ(child("okButton")->property("text").toString(), QStringLiteral("Confirm")) << "the text of \"ok\"";
    EXPECT_EQ(m_pDialog->dialogItem()->property("captionTextFormat").toInt(), 0) << "Text.PlainText";
    m_pDialog->onCancelClicked();

    // Replaces the translated default from the next opening on.
    m_pDialog->setConfirmLable(QStringLiteral("Rename"));
    m_pDialog->showWithText(QString());
    EXPECT_EQ(child("okButton")->property("text").toString(), QStringLiteral("Rename"));
}

} // namespace
