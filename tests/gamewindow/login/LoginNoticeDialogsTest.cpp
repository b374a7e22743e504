/*
 * Opens notice, code, survey, payment and world transfer dialogs in a small window and checks what
 * each one reports, stores and leaves open. A shared helper gives a test its own QML engine,
 * window and options. The test then calls the controller's methods or sends real clicks and keys.
 * Results are read from three places: signals caught by spies or lambdas, values kept in the
 * options, and properties of the dialog's items. A closed dialog shows as a null dialogItem(). The
 * due payment tests replace the clock with a fixed time.
 */
#include "ClientStageDir.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/RaceTables.h"
#include "gamewindow/trade/TCharacterTradeDuePaymentDialogController.h"
#include "gamewindow/trade/TCharacterWorldTransferDialogController.h"
#include "gamewindow/shell/TEmergencyDialogController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/trade/TQmlTargetWorld.h"
#include "gamewindow/trade/TQmlWorldTransferCondition.h"
#include "gamewindow/reporting/TSurveyInvitationDialogController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "gameactions/actions/client/TGameActionOpenSurveyUrl.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TScopedRaceTables.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TextBaseline.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>

using zarno::config::EClientOption;

namespace {

// An off-screen window for the dialogs' views, with the QML types registered once.
struct TDialogWindow
{
    TDialogWindow()
    {
        // A static local is initialised once per process, so the first window registers the types
        // and later ones skip it.
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
        pWindow = std::make_unique<QQuickWindow>();
        pWindow->resize(800, 600);
        pWindow->show();
    }
    // Runs the events still pending while the window and engine exist; the members are destroyed
    // only after this body.
    ~TDialogWindow() { testsupport::processEventsFor(0); }

    QQuickItem* root() const { return pWindow->contentItem(); }

    // Declared first and so destroyed last, after the window that holds the dialogs' items.
    QQmlEngine Engine;
    std::unique_ptr<QQuickWindow> pWindow;
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
};

// Both code dialogs: an empty confirmation is a cancel, never an empty code.
TEST(LoginNoticeDialogs, EnterTextDialogsCancelOnAnEmptyTextAndPassOnAnyOther)
{
    TDialogWindow Window;
    zarno::gamewindow::TGenericEnterTextDialogController Token(
        QStringLiteral("caption"), QStringLiteral("text"), 8, &Window.Engine, Window.root());
    zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController Code(QStringLiteral("caption"),
        QStringLiteral("text"), QStringLiteral("new code"), false, 6, &Window.Engine, Window.root());
    // The two controllers share a base class, but their show methods and text signals are their
    // own, so the table holds each one's calls as functions.
    struct TDialog
    {
        const char* Name;
        zarno::gamewindow::TDialogControllerBase* pDialog;
        std::function<void()> Show;
        std::function<void(const QString&)> Confirm;
        std::function<void()> Cancel;
        std::function<QString()> EnteredText;
    };
    const TDialog Dialogs[] = {
        { "token", &Token, [&] { Token.showWithText(QString()); }, [&](const QString& T) { Token.onOkClicked(T); },
            [&] { Token.onCancelClicked(); }, [&] { return Token.enteredText(); } },
        { "e-mail code", &Code, [&] { Code.showWithEnteredText(QString()); },
            [&](const QString& T) { Code.onOkClicked(T); }, [&] { Code.onCancelClicked(); },
            [&] { return Code.enteredText(); } },
    };
    for (const TDialog& Dialog : Dialogs) {
        SCOPED_TRACE(Dialog.Name);
        // The spies listen to signals of the base class and start from zero for each dialog.
        QSignalSpy Aborted(Dialog.pDialog, &zarno::gamewindow::TDialogControllerBase::abort);
        QSignalSpy Closed(Dialog.pDialog, &zarno::gamewindow::TDialogControllerBase::dialogClosed);
        int Entered = 0;
        QString LastEntered;
        // Both dialogs report into the same counters, so a text sent by the wrong one would be
        // noticed too.
        const auto Record = [&](const QString& Text) {
            ++Entered;
            LastEntered = Text;
        };
        QObject::connect(&Token, &zarno::gamewindow::TGenericEnterTextDialogController::textEntered, Record);
        QObject::connect(&Code, &zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::textEntered, Record);

        Dialog.Show();
        ASSERT_NE(Dialog.pDialog->dialogItem(), nullptr);
        Dialog.Confirm(QString());
        EXPECT_EQ(Aborted.count(), 1);
        EXPECT_EQ(Entered, 0);
        EXPECT_EQ(Dialog.pDialog->dialogItem(), nullptr) << "closed";

        // Showing works again after a close, so one controller serves all three rounds.
        Dialog.Show();
        Dialog.Cancel();
        EXPECT_EQ(Aborted.count(), 2);

        Dialog.Show();
        // An accepted text raises textEntered but no further abort, so that count stays at 2.
        Dialog.Confirm(QStringLiteral("271828"));
        EXPECT_EQ(Aborted.count(), 2);
        EXPECT_EQ(Entered, 1);
        EXPECT_EQ(LastEntered, QStringLiteral("271828"));
        EXPECT_EQ(Dialog.EnteredText(), QStringLiteral("271828"));
        // Three rounds, three closes: the empty text, the cancel and the accepted code.
        EXPECT_EQ(Closed.count(), 3);
        // The connections capture this pass's locals by reference and have no receiver object that
        // would end them. Left in place, they would make the next pass write to variables that are
        // gone.
        QObject::disconnect(&Token, nullptr, nullptr, nullptr);
        QObject::disconnect(&Code, nullptr, nullptr, nullptr);
    }
}

TEST(LoginNoticeDialogs, TheCodeDialogKeepsItsViewValuesAndWritesThemWhenItsViewExists)
{
    TDialogWindow Window;
    zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController Code(QStringLiteral("caption"),
        QStringLiteral("text"), QStringLiteral("new code"), false, 6, &Window.Engine, Window.root());
    // No view exists yet: the controller keeps both values and writes them into the item that
    // showWithEnteredText() brings up.
    Code.setButtonVisible(true);
    Code.setAdditionalInfo(QStringLiteral("sent"));
    Code.showWithEnteredText(QString());
    QQuickItem* pItem = Code.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->property("buttonVisible").toBool()) << "a value set before the view existed";
    EXPECT_EQ(pItem->property("additionalInfo").toString(), QStringLiteral("sent"));
    // The limit is the 6 handed to the constructor.
    EXPECT_EQ(pItem->property("maxInputLength").toInt(), 6);
    // With the view open, the setter reaches the item at once.
    Code.setAdditionalInfoTextVisible(true);
    EXPECT_TRUE(pItem->property("additionalInfoTextVisible").toBool());
    QSignalSpy NewCode(&Code, &zarno::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::buttonClicked);
    Code.onButtonClicked();
    EXPECT_EQ(NewCode.count(), 1);
    EXPECT_EQ(Code.dialogItem(), pItem) << "asking for a new code leaves the dialog open";
}

TEST(LoginNoticeDialogs, TheSurveysAnswersAreKeptPerSurvey)
{
    struct TCase
    {
        const char* Name;
        std::function<void(zarno::gamewindow::TSurveyInvitationDialogController&)> Answer;
        int StoredState;
        bool Aborted;
        bool Published;
    };
    // Yes and no both store 2, while asking later stores 1. Only no raises abort, and only yes
    // publishes the action that opens the survey.
    const TCase Cases[] = {
        { "yes", [](auto& Dialog) { Dialog.onYesClicked(); }, 2, false, true },
        { "no", [](auto& Dialog) { Dialog.onNoClicked(); }, 2, true, false },
        { "ask later", [](auto& Dialog) { Dialog.onAskLaterClicked(); }, 1, false, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TDialogWindow Window;
        // The stored entry already names survey 78 with state 1, so yes and no have to change it,
        // while asking later must end with 1 again.
        Window.pOptions->setSurveyInvitationOptions({ 78, 1 });
        zarno::gamewindow::TSurveyInvitationDialogController Survey(&Window.Engine, Window.root(), Window.pOptions);
        Survey.setSurvey(78, QStringLiteral("Tell us"), QStringLiteral("token-78"), 1800000000);
        // The shared pointer keeps the published action alive after the signal, for the checks
        // below.
        std::shared_ptr<zarno::input::IGameAction> pPublished;
        QObject::connect(&Survey, &zarno::gamewindow::TSurveyInvitationDialogController::publishGameAction,
            [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { pPublished = pAction; });
        QSignalSpy Aborted(&Survey, &zarno::gamewindow::TDialogControllerBase::abort);
        QSignalSpy Closed(&Survey, &zarno::gamewindow::TDialogControllerBase::dialogClosed);

        Case.Answer(Survey);
        // The survey's id is stored together with the state, so an answer belongs to survey 78 and
        // not to surveys in general.
        EXPECT_EQ(Window.pOptions->getSurveyInvitationOptions(),
            (zarno::config::TSurveyInvitationOptions { 78, Case.StoredState }));
        EXPECT_EQ(Closed.count(), 1) << "every answer lets the login go on";
        EXPECT_EQ(Aborted.count(), Case.Aborted ? 1 : 0);
        ASSERT_EQ(pPublished != nullptr, Case.Published);
        if (pPublished) {
            // The signal carries only the interface, so the concrete action has to be found by a
            // cast before its id and token can be read.
            const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenSurveyUrl*>(pPublished.get());
            ASSERT_NE(pOpen, nullptr);
            EXPECT_EQ(pOpen->surveyId(), 78u);
            EXPECT_EQ(pOpen->token(), QStringLiteral("token-78"));
        }
    }
}

TEST(LoginNoticeDialogs, TheEmergencyNoticeIsSilencedForItsVersionOnlyWhenAsked)
{
    testsupport::TTemporaryBaseDirectory Base;
    // The id of the document becomes the version of the notice: 7 here, against the 3 that the
    // options are given below.
    Base.writeFile(QStringLiteral("notice.json"), R"({"id": 7, "dateOfCurrentChanges": 1, "prefixText": "<b>x</b>"})");
    for (const bool ShowAgain : { true, false }) {
        SCOPED_TRACE(ShowAgain ? "shown again" : "silenced");
        // New options in each pass keep a version written by one pass away from the other.
        TDialogWindow Window;
        Window.pOptions->setIntOption(EClientOption::emergencyDialogVersion, 3);
        zarno::gamewindow::TEmergencyDialogController Notice(
            &Window.Engine, Window.root(), Window.pOptions, Base.filePath(QStringLiteral("notice.json")));
        EXPECT_EQ(Notice.version(), 7);
        Notice.createDialogItem();
        Notice.showDialog();
        Notice.setShowAgain(ShowAgain);
        Notice.onOKClicked();
        EXPECT_EQ(Notice.dialogItem(), nullptr);
        // Silencing replaces the stored 3 with the notice's own 7; otherwise the 3 stays as it
        // was.
        EXPECT_EQ(Window.pOptions->getIntOption(EClientOption::emergencyDialogVersion), ShowAgain ? 3 : 7);
    }
    TDialogWindow Window;
    zarno::gamewindow::TEmergencyDialogController Missing(
        &Window.Engine, Window.root(), Window.pOptions, Base.filePath(QStringLiteral("absent.json")));
    EXPECT_EQ(Missing.version(), 0) << "a missing document is an empty notice";
    EXPECT_TRUE(Missing.dialogData().toMap().isEmpty());
}

// Each changed monster shows its race's name above the race's picture; the four changes share the rest of the width.
TEST(LoginNoticeDialogs, TheEmergencyNoticeNamesAndDrawsEachMonster)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile(QStringLiteral("notice.json"), R"({"id": 7, "dateOfCurrentChanges": 1, "compareDate": "March",
        "monsters": [{"race": 12, "dropChanceChange": "<b>+10%</b>", "xpChange": "+20"}, {"race": 99}]})");
    // Only race 12 gets an entry. Race 99 is in the notice but not in the table, so its row must
    // show the text for an unknown name.
    zarno::cyclopedia::TRaceInfo Lurker;
    Lurker.raceId = 12;
    Lurker.name = QStringLiteral("fen lurker");
    Lurker.outfitId = 130;
    // The tables are in place before the notice is made and last to the end of the test, so the
    // rows find race 12 in them.
    const testsupport::TScopedRaceTables RaceTables({ Lurker }, {});
    TDialogWindow Window;
    zarno::gamewindow::TEmergencyDialogController Notice(
        &Window.Engine, Window.root(), Window.pOptions, Base.filePath(QStringLiteral("notice.json")));
    Notice.createDialogItem();
    Notice.showDialog();
    ASSERT_NE(Notice.dialogItem(), nullptr);

    // The rows come from a repeater: items of the visual tree only.
    const QList<QQuickItem*> Rows
        = zarno::qmlcomponents::findDescendantItems(Notice.dialogItem(), QStringLiteral("monsterRow"));
    ASSERT_EQ(Rows.size(), 2);
    // The table's "fen lurker" is expected with capitals in the row, as "Fen Lurker".
    const QStringList Names { QStringLiteral("Fen Lurker"), qtTrId("monsters_unknown_name") };
    const int Races[] = { 12, 99 };
    for (int Row = 0; Row < Rows.size(); ++Row) {
        EXPECT_EQ(
            Rows[Row]->findChild<QQuickItem*>(QStringLiteral("monsterName"))->property("text").toString(), Names[Row]);
        QQuickItem* pPicture = Rows[Row]->findChild<QQuickItem*>(QStringLiteral("monsterPicture"));
        ASSERT_NE(pPicture, nullptr);
        // The id reaches the picture for race 99 as well, although no name was found for it.
        EXPECT_EQ(pPicture->property("raceID").toInt(), Races[Row]);
        EXPECT_EQ(pPicture->width(), 64.0);
        EXPECT_FALSE(pPicture->property("smoothTextureFiltering").toBool());
        EXPECT_EQ(Rows[Row]->height(), 124.0);
    }
    QQuickItem* pTable = Notice.dialogItem()->findChild<QQuickItem*>(QStringLiteral("monsterTable"));
    ASSERT_NE(pTable, nullptr);
    // The cast drops the fraction before the division, and the division drops the remainder: a
    // table 493.5 wide gives int(403.5) = 403 and then 100 for each of the four columns.
    EXPECT_EQ(pTable->property("valueColumnWidth").toInt(), int(pTable->width() - 90) / 4);
    Notice.closeDialog();
}

TEST(LoginNoticeDialogs, DuePaymentsListTheirRowsAndTheReminderWaitsADayOnlyWhenAsked)
{
    TDialogWindow Window;
    zarno::gamewindow::TCharacterTradeDuePaymentDialogController Payments(
        &Window.Engine, Window.root(), Window.pOptions);
    // A fixed clock makes the stored reminder time exact.
    Payments.setCurrentTimeSource([] { return 1800000000u; });
    auto& Model = Payments.duePaymentModel();
    Model.setItems({ { QStringLiteral("Velmora"), 1234567, 0 } });
    // These roles lie above Qt::UserRole, which is 256: 257 gives the name, 258 the amount with
    // thousands separators, and 259 is called dueDateString. A role the model does not know, such
    // as 300, answers with a placeholder text.
    EXPECT_EQ(Model.data(Model.index(0), 257).toString(), QStringLiteral("Velmora"));
    EXPECT_EQ(Model.data(Model.index(0), 258).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Model.data(Model.index(0), 300).toString(), QStringLiteral("dummy_unknown"));
    // SizeHintRole lies below that range and must get an invalid value, because a view expects a
    // size there and not a text.
    EXPECT_FALSE(Model.data(Model.index(0), Qt::SizeHintRole).isValid()) << "Qt's own roles keep their kinds";
    EXPECT_EQ(Model.roleNames().value(259), QByteArray("dueDateString"));

    Payments.createDialogItem();
    Payments.showDialog();
    QSignalSpy Closed(&Payments, &zarno::gamewindow::TDialogControllerBase::dialogClosed);
    Payments.onClosePressed(true);
    // A day has 86400 seconds, so 1800000000 becomes 1800086400.
    EXPECT_EQ(Window.pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 1800086400);
    // Closing without the tick writes 0 over the time stored before. It is reported as a second
    // close although the dialog was shown once.
    Payments.onClosePressed(false);
    EXPECT_EQ(Window.pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 0);
    EXPECT_EQ(Closed.count(), 2);
}

// The reminder's check box is the house one, its words on the line of the close button's; a click on it and then on
// the button silences the reminder for a day, and the next opening starts unticked.
TEST(LoginNoticeDialogs, TheDuePaymentsCheckBoxStandsOnTheButtonsLineAndItsTickIsWhatClosingSends)
{
    TDialogWindow Window;
    // The test measures and clicks real items, so it goes on only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.pWindow.get()));
    zarno::gamewindow::TCharacterTradeDuePaymentDialogController Payments(
        &Window.Engine, Window.root(), Window.pOptions);
    Payments.setCurrentTimeSource([] { return 1800000000u; });
    Payments.duePaymentModel().setItems({ { QStringLiteral("Velmora"), 1234567, 0 } });
    // Unlike a direct call of onClosePressed(), a click on the item's centre goes through the QML,
    // so it covers what the button hands to the controller.
    const auto click = [&](QQuickItem* pItem) {
        ASSERT_NE(pItem, nullptr);
        testsupport::heldClick(Window.pWindow.get(), Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        testsupport::processEventsFor(0);
    };
    // The ticked pass comes first, so the second one shows both that a new opening starts unticked
    // and that closing then replaces 1800086400 with 0.
    for (const bool Tick : { true, false }) {
        SCOPED_TRACE(Tick ? "ticked" : "left unticked");
        Payments.createDialogItem();
        Payments.showDialog();
        // Lets pending layout work run before positions are read.
        testsupport::processEventsFor(0);
        auto* pBox = Payments.dialogItem()->findChild<QQuickItem*>(QStringLiteral("doNotRemindAgain"));
        auto* pClose = Payments.dialogItem()->findChild<QQuickItem*>(QStringLiteral("closeButton"));
        ASSERT_TRUE(pBox != nullptr && pClose != nullptr);
        ASSERT_TRUE(zarno::qmlcomponents::inheritsClassName(pBox, "QQuickCheckBox"));
        EXPECT_FALSE(pBox->property("checked").toBool());
        // The words are the check box's content item. Their baseline is compared, not the edges of
        // the two controls, which may differ in height; half a pixel is allowed for rounding.
        const QQuickItem* pBoxWords = pBox->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(pBoxWords, nullptr);
        EXPECT_NEAR(
            testsupport::sceneBaseline(pBoxWords), testsupport::sceneBaseline(testsupport::firstTextOf(pClose)), 0.5);
        if (Tick) {
            ASSERT_NO_FATAL_FAILURE(click(pBox));
            EXPECT_TRUE(pBox->property("checked").toBool());
        }
        ASSERT_NO_FATAL_FAILURE(click(pClose));
        EXPECT_EQ(Payments.dialogItem(), nullptr);
        EXPECT_EQ(Window.pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), Tick ? 1800086400 : 0);
    }
}

// Harrowgate has neither flag and type 0, Thornvale has both flags and type 1, so a test sees a
// world's line without its extra parts and with them. The other fields keep their defaults, which
// leave the transfer allowed.
zarno::store::TWorldTransferInformation transferInformation()
{
    zarno::store::TWorldTransferInformation Info;
    Info.TargetWorlds
        = { { QStringLiteral("Harrowgate"), false, false, 0 }, { QStringLiteral("Thornvale"), true, true, 1 } };
    return Info;
}

TEST(LoginNoticeDialogs, AWorldTransferListsItsConditionsAndConfirmsOnlyANamedWorld)
{
    TDialogWindow Window;
    zarno::gamewindow::TCharacterWorldTransferDialogController Transfer(&Window.Engine, Window.root());
    // Keeps the offer beside the world, to tell which opening a confirmation came from.
    std::vector<std::pair<zarno::store::TOfferID, QString>> Confirmed;
    QObject::connect(&Transfer, &zarno::gamewindow::TCharacterWorldTransferDialogController::targetWorldConfirmed,
        [&](zarno::store::TOfferID Offer, const QString& World) { Confirmed.emplace_back(Offer, World); });

    // Only the guild leader flag stands in the way; the express flag changes nothing of that.
    auto Info = transferInformation();
    Info.IsGuildLeader = true;
    Info.IsExpressWorldTransfer = true;
    Transfer.showDialog(9, QStringLiteral("Velmora"), Info);
    ASSERT_NE(Transfer.dialogItem(), nullptr);
    EXPECT_FALSE(Transfer.canTransfer());
    EXPECT_TRUE(Transfer.isExpressWorldTransfer());
    // All five conditions are listed, met or not; the one for guild leaders stands at index 2.
    ASSERT_EQ(Transfer.conditions().size(), 5);
    for (int Index = 0; Index < 5; ++Index) {
        const auto* pCondition
            = static_cast<zarno::gamewindow::TQmlWorldTransferCondition*>(Transfer.conditions()[Index]);
        EXPECT_EQ(pCondition->meetsCondition(), Index != 2) << "condition " << Index;
    }
    EXPECT_EQ(static_cast<zarno::gamewindow::TQmlWorldTransferCondition*>(Transfer.conditions()[2])->conditionText(),
        QStringLiteral("characterworldtransfer_guild_leader"));
    ASSERT_EQ(Transfer.worlds().size(), 2);
    {
        // The program's English texts, to see which parts go into a world's line.
        QTranslator English;
        // Without the loaded texts the lines below would hold bare ids, and the comparison would
        // fail for the wrong reason.
        ASSERT_TRUE(English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&English);
        const auto line = [&](int Index) {
            // The worlds were made before the translator was installed, so an English line means
            // that the text is put together when it is asked for.
            return static_cast<zarno::gamewindow::TQmlTargetWorld*>(Transfer.worlds()[Index])->detailedWorldName();
        };
        EXPECT_EQ(line(0), QStringLiteral("Harrowgate (%1)").arg(qtTrId("world_pvp_open")));
        EXPECT_EQ(line(1), QStringLiteral("Thornvale (%1, premium only, locked)").arg(qtTrId("world_pvp_optional")));
        // Other tests compare bare text ids, so the translator must not stay installed.
        QCoreApplication::removeTranslator(&English);
    }

    Transfer.requestWorldTransfer(QString());
    EXPECT_TRUE(Confirmed.empty());
    EXPECT_NE(Transfer.dialogItem(), nullptr) << "an empty world leaves the dialog open";

    // Opening again replaces everything of the first opening.
    Transfer.showDialog(11, QStringLiteral("Dunstan"), transferInformation());
    EXPECT_TRUE(Transfer.canTransfer());
    EXPECT_FALSE(Transfer.isExpressWorldTransfer());
    EXPECT_EQ(Transfer.characterName(), QStringLiteral("Dunstan"));
    // Still five and not ten: the second opening rebuilds the list instead of adding to it.
    EXPECT_EQ(Transfer.conditions().size(), 5);
    Transfer.requestWorldTransfer(QStringLiteral("Thornvale"));
    ASSERT_EQ(Confirmed.size(), 1u);
    // Offer 11 belongs to the second opening; 9 would be left over from the first.
    EXPECT_EQ(Confirmed[0].first, 11u);
    EXPECT_EQ(Confirmed[0].second, QStringLiteral("Thornvale"));
    EXPECT_EQ(Transfer.dialogItem(), nullptr);
    EXPECT_TRUE(Transfer.conditions().isEmpty()) << "closing empties the lists";
    EXPECT_TRUE(Transfer.worlds().isEmpty());
}

// Return and Enter press the shown page's default button, and only while it is enabled: "next" on the first page,
// "store_buy_now" on the second. Each key goes to the window, which hands it to the focused dialog.
TEST(LoginNoticeDialogs, ReturnAndEnterPressThePagesDefaultButtonOnlyWhileItIsEnabled)
{
    struct TRow
    {
        const char* pName;
        // This flag and the next each block the button of the first page: one breaks a transfer
        // condition, the other leaves no world to choose.
        bool guildLeader;
        bool noWorlds;
        bool secondPage;
        bool ticked;
        Qt::Key key;
        // Read only when the dialog stays open, so the rows that buy hold 0 here.
        int pageAfter;
        bool bought;
    };
    const TRow Rows[] = {
        { "first page, next enabled, Return", false, false, false, false, Qt::Key_Return, 2, false },
        { "first page, next enabled, Enter", false, false, false, false, Qt::Key_Enter, 2, false },
        { "first page, a guild leader may not move", true, false, false, false, Qt::Key_Return, 1, false },
        { "first page, no world to move to", false, true, false, false, Qt::Key_Enter, 1, false },
        { "second page, box not ticked", false, false, true, false, Qt::Key_Return, 2, false },
        { "second page, box ticked, Return", false, false, true, true, Qt::Key_Return, 0, true },
        { "second page, box ticked, Enter", false, false, true, true, Qt::Key_Enter, 0, true },
    };
    TDialogWindow Window;
    // Keys reach the dialog through the window's focus, which is waited for in each row before a
    // key is sent.
    Window.pWindow->requestActivate();
    zarno::gamewindow::TCharacterWorldTransferDialogController Transfer(&Window.Engine, Window.root());
    std::vector<QString> Bought;
    QObject::connect(&Transfer, &zarno::gamewindow::TCharacterWorldTransferDialogController::targetWorldConfirmed,
        [&](zarno::store::TOfferID, const QString& World) { Bought.push_back(World); });
    // An item can exist while it is not shown, and a click at its place would then hit something
    // else, so visibility is checked first.
    const auto click = [&](const char* pName) {
        QQuickItem* pItem = zarno::qmlcomponents::findDescendantItem(Transfer.dialogItem(), QString::fromLatin1(pName));
        ASSERT_NE(pItem, nullptr) << pName;
        ASSERT_TRUE(pItem->isVisible()) << pName;
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        testsupport::heldClick(Window.pWindow.get(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    };

    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        auto Info = transferInformation();
        Info.IsGuildLeader = Row.guildLeader;
        if (Row.noWorlds)
            Info.TargetWorlds.clear();
        // One controller and one list serve all rows, so a purchase of the row before must not
        // count.
        Bought.clear();
        Transfer.showDialog(7, QStringLiteral("Velmora"), Info);
        ASSERT_NE(Transfer.dialogItem(), nullptr);
        // Each opening starts on page 1, so the second page is reached as a player reaches it, by
        // a click on the next button.
        if (Row.secondPage)
            ASSERT_NO_FATAL_FAILURE(click("nextButton"));
        if (Row.ticked)
            ASSERT_NO_FATAL_FAILURE(click("confirmBox"));
        // A click may have moved the focus. The key is sent only once the dialog item itself has
        // it, since the test is about the dialog's own handling and not that of a clicked control.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window.pWindow->activeFocusItem() == Transfer.dialogItem(); }));
        ASSERT_EQ(Transfer.dialogItem()->property("page").toInt(), Row.secondPage ? 2 : 1);

        QTest::keyClick(Window.pWindow.get(), Row.key);
        if (Row.bought) {
            EXPECT_EQ(Bought, std::vector<QString> { QStringLiteral("Harrowgate") }) << "the first world is chosen";
            EXPECT_EQ(Transfer.dialogItem(), nullptr);
            // After a purchase the dialog is gone, so there is no page to read and nothing left to
            // close.
            continue;
        }
        EXPECT_TRUE(Bought.empty());
        ASSERT_NE(Transfer.dialogItem(), nullptr);
        EXPECT_EQ(Transfer.dialogItem()->property("page").toInt(), Row.pageAfter);
        // Closes what the row left open, so the next one begins with a new dialog on its first
        // page.
        Transfer.closeDialog();
    }
}

} // namespace
