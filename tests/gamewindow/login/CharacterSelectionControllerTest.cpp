/*
 * Drives the character selection controller in two ways: through its own methods and signals, and
 * through the real dialog with synthetic clicks and keys. The first fixture supplies an engine, a
 * window, options and a controller, and the second builds on it with a filled list in an open
 * dialog. Sorting, pinning and hidden characters live in the shared options, so a change there
 * makes the controller rebuild its rows. That rebuild comes later through the event loop unless
 * onOptionsChanged() is called directly. Tests about time replace the clock or invoke the timer
 * slots by name instead of waiting.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/shell/TPreventAutoCloseEventFilter.h"
#include "client/RegisterQmlTypes.h"
#include "player/premium/PremiumMessages.h"
#include "player/premium/TPremiumMessage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/crypto/THashHelper.h"
#include "support/AppearanceRendererFilters.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/ViewRows.h"

#include "StyleColour.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using zarno::authentication::TCharacterEntry;
using zarno::authentication::TCharacterList;
using zarno::authentication::TCharacterLoginData;
using zarno::authentication::TWorldEntry;
using zarno::authentication::TWorldList;
using zarno::config::EClientOption;
using zarno::gamewindow::TCharacterInformationModelData;
using zarno::gamewindow::TCharacterSelectionController;

namespace {

// World 1 is the one selectionWorlds() holds, so the default gives a character with a known world,
// while another id, such as 77, gives one whose world is unknown.
TCharacterEntry selectionCharacter(const char* pName, int Level, int DailyRewardState = 2, int WorldId = 1)
{
    TCharacterEntry Character;
    Character.Name = QString::fromLatin1(pName);
    Character.Level = Level;
    Character.DailyRewardState = DailyRewardState;
    Character.WorldId = WorldId;
    return Character;
}

// The map is keyed by the number that characters carry as WorldId. The two endpoints differ in
// both address and port, so a mix-up of protected and unprotected shows.
TWorldList selectionWorlds()
{
    TWorldEntry World;
    World.Id = 1;
    World.Name = QStringLiteral("Thornvale");
    World.ProtectedAddress = QStringLiteral("a");
    World.ProtectedPort = 1000;
    World.UnprotectedAddress = QStringLiteral("b");
    World.UnprotectedPort = 2000;
    return { { 1, World } };
}

// Gives the names in the order of the rows. The cast relies on every row of characterList() being
// a TCharacterInformationModelData.
QStringList rowNames(const TCharacterSelectionController& Controller)
{
    QStringList Names;
    for (QObject* pRow : Controller.characterList()) {
        Names.append(static_cast<TCharacterInformationModelData*>(pRow)->characterName());
    }
    return Names;
}

class CharacterSelectionControllerTest : public ::testing::Test
{
protected:
    // Registration happens once for the suite, before a test can open a dialog that needs the
    // types.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(800, 600);
        m_Window.show();
        // The controller takes the options as a shared pointer, so a test can change settings
        // under it through the same object.
        m_pOptions = std::make_shared<zarno::config::TClientOptions>();
        m_pController = std::make_unique<TCharacterSelectionController>(&m_Engine, m_Window.contentItem(), m_pOptions);
    }

    void sortBy(int Column, bool Ascending)
    {
        m_pOptions->setIntOption(EClientOption::characterSelectionSortColumn, Column);
        m_pOptions->setBoolOption(EClientOption::characterSelectionSortAscendingOrder, Ascending);
        // The direct call makes the controller sort again at once, so the caller can read the rows
        // in its next line without running the event loop.
        m_pController->onOptionsChanged();
    }

    // Members are destroyed in reverse order, so the controller goes while the engine, window and
    // options it was given still exist.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
    std::unique_ptr<TCharacterSelectionController> m_pController;
};

} // namespace

TEST_F(CharacterSelectionControllerTest, PinnedRowsLeadAndEqualKeysFallBackToAscendingNames)
{
    // Lower-case carl among capitalised names shows that case is ignored: a plain comparison of
    // character codes would put carl after Dora.
    m_pController->setCharacters({ selectionCharacter("Bob", 10, 0), selectionCharacter("carl", 9, 2),
                                     selectionCharacter("Anna", 5, 0), selectionCharacter("Dora", 7, 1) },
        selectionWorlds());
    m_pController->onPinnedChanged(QStringLiteral("Anna"), true);
    // The options keep a pinned character as the SHA-256 hash of its name, not as the name itself.
    EXPECT_EQ(m_pOptions->getPinnedCharacters().count(shared::THashHelper().sha256("Anna")), 1u);

    // Behind Anna, column 3 orders by level: 7, 9, 10 or the reverse. Column 2 ranks the reward
    // states as 1, 0, 2 rather than by number, hence Dora, Bob, carl. In column 0 these rows
    // compare equal, and their names then run upwards even though the order is descending.
    const struct
    {
        int Column;
        bool Ascending;
        QStringList Rows;
    } Cases[] = {
        { 3, true, { "Anna", "Dora", "carl", "Bob" } },
        { 3, false, { "Anna", "Bob", "carl", "Dora" } },
        { 2, true, { "Anna", "Dora", "Bob", "carl" } },
        { 2, false, { "Anna", "carl", "Bob", "Dora" } },
        { 1, false, { "Anna", "Dora", "carl", "Bob" } },
        { 0, false, { "Anna", "Bob", "carl", "Dora" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Column);
        sortBy(Case.Column, Case.Ascending);
        EXPECT_EQ(rowNames(*m_pController), Case.Rows);
    }
    // Unpinning takes the hash out again and leaves no entry behind.
    m_pController->onPinnedChanged(QStringLiteral("Anna"), false);
    EXPECT_TRUE(m_pOptions->getPinnedCharacters().empty());
}

TEST_F(CharacterSelectionControllerTest, HiddenCharactersFollowTheOption)
{
    // The option is off before the list is set, so the first build already leaves Velmora out.
    m_pOptions->setBoolOption(EClientOption::characterSelectionShowHidden, false);
    TCharacterEntry Hidden = selectionCharacter("Velmora", 8);
    Hidden.IsHidden = true;
    m_pController->setCharacters({ selectionCharacter("Dunstan", 3), Hidden }, selectionWorlds());
    EXPECT_EQ(rowNames(*m_pController), QStringList { "Dunstan" });
    m_pController->setShowHiddenCharacters(true);
    EXPECT_EQ(rowNames(*m_pController).size(), 1) << "the options report their change a moment later";
    // The spy can be set up this late because the change is reported from the event loop, which
    // does not run before wait().
    QSignalSpy Rebuilt(m_pController.get(), &TCharacterSelectionController::characterListChanged);
    ASSERT_TRUE(Rebuilt.wait(1000));
    EXPECT_EQ(rowNames(*m_pController).size(), 2);
    EXPECT_TRUE(m_pController->showHiddenCharacters());
}

TEST_F(CharacterSelectionControllerTest, AConfirmedRowBecomesItsLoginDataAndAnUnknownNameSelectsNobody)
{
    TCharacterEntry Tutorial = selectionCharacter("Velmora", 1);
    Tutorial.Tutorial = true;
    Tutorial.IsMale = true;
    // World 77 is not in selectionWorlds(), so there are no endpoints to give to Lost.
    m_pController->setCharacters({ Tutorial, selectionCharacter("Lost", 2, 2, 77) }, selectionWorlds());
    // By name ascending, Lost becomes row 0 and Velmora row 1. The indexes confirmed below count
    // these sorted rows, not the order handed to setCharacters().
    sortBy(1, true);
    QSignalSpy Requests(m_pController.get(), &TCharacterSelectionController::requestCharacterLogin);

    m_pController->onCharacterSelectionConfirmed({ 1 });
    ASSERT_EQ(Requests.count(), 1);
    // The request carries the character's own fields merged with the name and endpoints of its
    // world.
    const auto LoginData = Requests.at(0).at(0).value<TCharacterLoginData>();
    EXPECT_EQ(LoginData.CharacterName, QStringLiteral("Velmora"));
    EXPECT_EQ(LoginData.ProtectedAddress, QStringLiteral("a"));
    EXPECT_EQ(LoginData.ProtectedPort, 1000);
    EXPECT_EQ(LoginData.UnprotectedAddress, QStringLiteral("b"));
    EXPECT_EQ(LoginData.UnprotectedPort, 2000);
    EXPECT_EQ(LoginData.WorldName, QStringLiteral("Thornvale"));
    EXPECT_TRUE(LoginData.Tutorial);
    EXPECT_TRUE(LoginData.IsMale);

    // A character of an unknown world carries empty endpoints.
    m_pController->onCharacterSelectionConfirmed({ 0 });
    ASSERT_EQ(Requests.count(), 2);
    EXPECT_EQ(Requests.at(1).at(0).value<TCharacterLoginData>().ProtectedPort, 0);
    EXPECT_TRUE(Requests.at(1).at(0).value<TCharacterLoginData>().WorldName.isEmpty());

    // Neither an index beyond the rows nor a name that is not listed picks the first character.
    m_pController->onCharacterSelectionConfirmed({ 5, -1 });
    m_pController->loginCharacterByName(QStringLiteral("Nobody"));
    m_pController->loginCharacterByName(QString());
    EXPECT_EQ(Requests.count(), 2);
    // No selection is left after the failed picks, although the two confirmations before them each
    // sent a request.
    EXPECT_TRUE(m_pController->selectedLoginData().empty());

    // This login fills the selection again, which the at(0) calls below need.
    m_pController->loginCharacterByName(QStringLiteral("Velmora"));
    ASSERT_EQ(Requests.count(), 3);
    // The flag is cleared in the selected login data, and only where the character name matches.
    m_pController->clearTutorialFlag(QStringLiteral("Nobody"));
    EXPECT_TRUE(m_pController->selectedLoginData().at(0).Tutorial) << "an unknown name clears nothing";
    m_pController->clearTutorialFlag(QStringLiteral("Velmora"));
    EXPECT_FALSE(m_pController->selectedLoginData().at(0).Tutorial);
}

TEST_F(CharacterSelectionControllerTest, AccountStatusTexts)
{
    // The expected texts are translation ids, as no translation is loaded. With premium, the days
    // left decide: 13 are coloured and offer the button, 14 are plain and do not, and 1 takes the
    // singular text. Account states 1 and 2 replace the premium text altogether, as the 30 days in
    // state 1 show.
    const struct
    {
        int State;
        int Status;
        quint16 Days;
        QString Text;
        bool GetPremiumButton;
    } Cases[] = {
        { 0, 1, 13,
            "characterselection_status_premium (<font "
            "color=#f86060>characterselection_status_premiumtime_plural</font>)",
            true },
        { 0, 1, 14, "characterselection_status_premium (characterselection_status_premiumtime_plural)", false },
        { 0, 1, 1,
            "characterselection_status_premium (<font color=#f86060>characterselection_status_premiumtime</font>)",
            true },
        { 0, 0, 0, "characterselection_status_free", true },
        { 0, 2, 0, "characterselection_status_free_premium", false },
        { 1, 1, 30, "characterselection_status_frozen", false },
        { 2, 0, 0, "characterselection_status_suspended", true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text.toStdString());
        // State and premium status are both set for each case, because the one controller would
        // otherwise carry over the state of the case before.
        m_pController->setAccountState(Case.State);
        m_pController->setAccountPremiumStatus(Case.Status, Case.Days);
        EXPECT_EQ(m_pController->accountPremiumStatus(), Case.Text);
        EXPECT_EQ(m_pController->showGetPremiumButton(), Case.GetPremiumButton);
    }
}

TEST_F(CharacterSelectionControllerTest, SearchFindsTheTextAnywhereInTheName)
{
    m_pController->setCharacters({ selectionCharacter("Anna", 5), selectionCharacter("Bob", 10) }, selectionWorlds());
    sortBy(1, true);
    // Sorted by name, Anna is row 0 and Bob row 1. The result is the row, not the position within
    // the name, and "AN" finds Anna because case is ignored.
    EXPECT_EQ(m_pController->getCharacterIndexForSearchString(QStringLiteral("ob")), 1);
    EXPECT_EQ(m_pController->getCharacterIndexForSearchString(QStringLiteral("AN")), 0);
    EXPECT_EQ(m_pController->getCharacterIndexForSearchString(QStringLiteral("x")), -1);
}

TEST_F(CharacterSelectionControllerTest, TheShownDialogClosesItselfWithoutInputAndServerSavesRefreshRewards)
{
    // The messages go in through the constructor, so this test makes its own controller instead of
    // using the fixture's.
    std::map<quint8, std::shared_ptr<zarno::game::TPremiumMessage>> Messages;
    // Eight features are supplied, more than the three that end up in the model, so a choice has
    // to be made.
    for (const quint8 Feature : { 0, 1, 2, 3, 5, 6, 32, 34 }) {
        Messages[Feature] = std::make_shared<zarno::game::TPremiumMessage>(Feature, false);
    }
    TCharacterSelectionController Controller(&m_Engine, m_Window.contentItem(), m_pOptions, Messages);
    // One minute before ten, so the later step of 120 seconds lands at 10:01, just past the server
    // save.
    QDateTime Now(QDate(2026, 12, 14), QTime(9, 59), QTimeZone("Europe/Berlin"));
    // The lambda reads Now by reference, so changing the variable moves the controller's clock.
    Controller.setCurrentTimeSource([&Now] { return Now; });
    Controller.setCharacters({ selectionCharacter("Velmora", 5, 0) }, selectionWorlds());
    Controller.showCharacterSelection();
    ASSERT_NE(Controller.dialogItem(), nullptr);

    QStringList Features;
    for (QObject* pMessage : Controller.premiumFeaturesModel()) {
        Features.append(static_cast<zarno::game::TPremiumMessage*>(pMessage)->message());
    }
    ASSERT_EQ(Features.size(), 3);
    // removeDuplicates() returns how many entries it dropped, so 0 means three different features.
    EXPECT_EQ(Features.removeDuplicates(), 0);

    EXPECT_TRUE(Controller.autoCloseTimer().isActive());
    EXPECT_TRUE(Controller.autoCloseTimer().isSingleShot());
    EXPECT_EQ(Controller.autoCloseTimer().interval(), 30000);
    QKeyEvent Key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QSignalSpy Prevented(Controller.eventFilter(), &zarno::gamewindow::TPreventAutoCloseEventFilter::preventAutoClose);
    // The key goes to the window, where the controller's event filter notices it. The lower bound
    // leaves room for more than one report, and the countdown is still running afterwards.
    QCoreApplication::sendEvent(&m_Window, &Key);
    EXPECT_GE(Prevented.count(), 1);
    EXPECT_TRUE(Controller.autoCloseTimer().isActive());

    // Ten o'clock in Berlin passes while the dialog is open: the collected reward waits again.
    QMetaObject::invokeMethod(&Controller, "checkServerSave");
    // The check before ten must leave the collected reward, state 0, as it is; only the check
    // after the clock has moved turns it into 1.
    EXPECT_EQ(
        static_cast<TCharacterInformationModelData*>(Controller.characterList().at(0))->dailyRewardStateValue(), 0);
    Now = Now.addSecs(120);
    QMetaObject::invokeMethod(&Controller, "checkServerSave");
    EXPECT_EQ(
        static_cast<TCharacterInformationModelData*>(Controller.characterList().at(0))->dailyRewardStateValue(), 1);

    QSignalSpy Aborted(&Controller, &TCharacterSelectionController::abort);
    // The slot is invoked by name in place of waiting 30 seconds. It aborts once, removes the
    // dialog and leaves both timers stopped.
    QMetaObject::invokeMethod(&Controller, "onAutocloseTimer");
    EXPECT_EQ(Aborted.count(), 1);
    EXPECT_EQ(Controller.dialogItem(), nullptr);
    EXPECT_FALSE(Controller.autoCloseTimer().isActive());
    EXPECT_FALSE(Controller.serverSaveTimer().isActive());
}

// The controller lives for the whole run. A server save that passed while no list was shown counts only against
// the reply the list already held, also when that reply is handed over again, as the way back from the game does: a
// fresh login reply tells the rewards as they are at its arrival (here the reward was collected again on another
// computer), and a save between its arrival and its showing counts against it.
TEST_F(CharacterSelectionControllerTest, AServerSaveWhileTheListWasClosedCountsOnlyAgainstTheReplyItHeld)
{
    const int Collected = 0;
    const int NotCollected = 1;
    // None shows the list without a new setCharacters(), StoredAgain calls it without announcing a
    // reply, and Fresh announces the arrival first. For the same character data,
    // onLoginReplyArrived() is thus what tells a fresh reply from a stored one.
    enum EReply { None, StoredAgain, Fresh };
    const struct
    {
        const char* pWhat;
        EReply Reply;
        int FreshLevel;
        // Counted back from eleven o'clock: 0 is an arrival at the moment of showing, an hour
        // after the save, and 70 is one at 9:50, ten minutes before it.
        int ArrivalMinutesBeforeShowing;
        int Shown;
    } Cases[] = {
        { "the list shown again with the reply from before the save", None, 0, 0, NotCollected },
        { "the stored reply from before the save handed over again", StoredAgain, 5, 0, NotCollected },
        { "a fresh reply like the one before", Fresh, 5, 0, Collected },
        { "a fresh reply with news", Fresh, 6, 0, Collected },
        { "a fresh reply that arrived before the save", Fresh, 5, 70, NotCollected },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        // Each case starts its own clock and controller at nine, an hour before the save.
        QDateTime Now(QDate(2027, 3, 9), QTime(9, 0), QTimeZone("Europe/Berlin"));
        TCharacterSelectionController Controller(&m_Engine, m_Window.contentItem(), m_pOptions);
        Controller.setCurrentTimeSource([&Now] { return Now; });
        Controller.onLoginReplyArrived();
        Controller.setCharacters({ selectionCharacter("Velmora", 5, Collected) }, selectionWorlds());
        Controller.showCharacterSelection();
        QMetaObject::invokeMethod(&Controller, "checkServerSave");
        Controller.closeCharacterSelection();

        // Ten o'clock in Berlin passes with the list closed; the list is shown again at eleven.
        Now = Now.addSecs(2 * 3600 - 60 * Case.ArrivalMinutesBeforeShowing);
        // The clock now stands at the time of arrival: 11:00 with 0 minutes, 9:50 with 70.
        if (Case.Reply == Fresh) {
            Controller.onLoginReplyArrived();
        }
        // Makes up the minutes held back above, so that every case shows the list at 11:00.
        Now = Now.addSecs(60 * Case.ArrivalMinutesBeforeShowing);
        // The data handed over says collected in every case, so a row that shows not collected can
        // have got that only from the server save.
        if (Case.Reply != None) {
            Controller.setCharacters({ selectionCharacter("Velmora", Case.FreshLevel, Collected) }, selectionWorlds());
        }
        Controller.showCharacterSelection();
        QMetaObject::invokeMethod(&Controller, "checkServerSave");
        ASSERT_EQ(Controller.characterList().size(), 1);
        EXPECT_EQ(
            static_cast<TCharacterInformationModelData*>(Controller.characterList().at(0))->dailyRewardStateValue(),
            Case.Shown);
        Controller.closeCharacterSelection();
    }
}

TEST_F(CharacterSelectionControllerTest, FewerThanThreePremiumMessagesAdvertiseNothing)
{
    // Two messages are one short of the three a dialog advertises, and the model then stays empty
    // instead of offering two.
    std::map<quint8, std::shared_ptr<zarno::game::TPremiumMessage>> Messages;
    Messages[0] = std::make_shared<zarno::game::TPremiumMessage>(0, false);
    Messages[3] = std::make_shared<zarno::game::TPremiumMessage>(3, false);
    TCharacterSelectionController Controller(&m_Engine, m_Window.contentItem(), m_pOptions, Messages);
    Controller.showCharacterSelection();
    EXPECT_TRUE(Controller.premiumFeaturesModel().isEmpty());
    Controller.closeCharacterSelection();
}

namespace {

// The dialog as the player sees it, with its real controller: five characters (one pinned, one hidden, one the main
// character, levels 9 and 10 among them) on a free account.
class CharacterSelectionViewTest : public CharacterSelectionControllerTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so the macro is needed to stop
        // this SetUp when the base one fails.
        ASSERT_NO_FATAL_FAILURE(CharacterSelectionControllerTest::SetUp());
        // Filter, column and direction are fixed before the controller exists, so the list starts
        // by name, ascending, without Hesper.
        m_pOptions->setBoolOption(EClientOption::characterSelectionShowHidden, false);
        m_pOptions->setIntOption(EClientOption::characterSelectionSortColumn, 1);
        m_pOptions->setBoolOption(EClientOption::characterSelectionSortAscendingOrder, true);
        // A second controller beside the fixture's m_pController, sharing its engine, window and
        // options. Only this one opens a dialog.
        m_pView = std::make_unique<TCharacterSelectionController>(
            &m_Engine, m_Window.contentItem(), m_pOptions, zarno::game::createPremiumMessages(true));
        TCharacterEntry Main = selectionCharacter("Corvin", 9);
        Main.IsMainCharacter = true;
        TCharacterEntry Hidden = selectionCharacter("Hesper", 15);
        Hidden.IsHidden = true;
        m_pView->setCharacters({ selectionCharacter("Bramble", 10), Main, selectionCharacter("Dalia", 12),
                                   selectionCharacter("Wren", 30), Hidden },
            selectionWorlds());
        m_pView->onPinnedChanged(QStringLiteral("Wren"), true);
        // Applies the pin at once, ahead of the options' own delayed report.
        m_pView->onOptionsChanged();
        m_pView->setAccountPremiumStatus(0, 0);
        m_pView->showCharacterSelection();
        settle();
        // Typing reaches the list only once the dialog holds the keyboard; a loaded machine may take a while.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return m_Window.activeFocusItem() != nullptr && m_Window.activeFocusItem() != m_Window.contentItem();
        }));
    }

    // Lets the view's deferred work (sorting, selection) run. Deferred calls post further ones (a sort's restored
    // selection follows the sort), and a loaded machine may not reach them within a timed round: they are delivered
    // first, so that a key typed next is not undone by a late restore.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        // The timed round is for work that is no posted event yet, such as running timers.
        testsupport::processEventsFor(50);
    }
    // An item of the view by its name; delegates hang in the item tree only, so the search follows it.
    QQuickItem* item(const char* pName) const
    {
        return zarno::qmlcomponents::findItemOrDescendant(m_pView->dialogItem(), QLatin1String(pName));
    }
    // Presses the centre of the item in scene coordinates and then settles, so a caller can check
    // the outcome at once. ASSERT_NE needs a function that returns void; callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop when the item is missing.
    void click(const char* pName)
    {
        QQuickItem* pItem = item(pName);
        ASSERT_NE(pItem, nullptr) << pName;
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        settle();
    }
    // Counts the rows as sorted and shown, so the pinned row is 0.
    int selectedRow() const { return item("characterList")->property("currentIndex").toInt(); }

    // As a member of the derived class it is destroyed before the engine, window and options of
    // the base.
    std::unique_ptr<TCharacterSelectionController> m_pView;
};

} // namespace

TEST_F(CharacterSelectionViewTest, HeadersSortTheListThePinnedRowLeadsAndTypingSelects)
{
    ASSERT_NE(m_pView->dialogItem(), nullptr);
    for (const char* pHeader : { "header_outfit", "header_characterName", "header_dailyRewardState", "header_level",
             "header_vocation", "header_world" }) {
        EXPECT_NE(item(pHeader), nullptr) << pHeader;
    }
    EXPECT_EQ(rowNames(*m_pView), (QStringList { "Wren", "Bramble", "Corvin", "Dalia" }))
        << "the hidden character waits for its check box";

    // The list was sorted by column 1, so the first click changes the column and gives ascending
    // order; the second click on the same header turns the order round.
    ASSERT_NO_FATAL_FAILURE(click("header_level"));
    EXPECT_EQ(m_pView->sortColumn(), 3u);
    EXPECT_EQ(rowNames(*m_pView), (QStringList { "Wren", "Corvin", "Bramble", "Dalia" })) << "9 before 10";
    ASSERT_NO_FATAL_FAILURE(click("header_level"));
    EXPECT_EQ(m_pView->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(rowNames(*m_pView), (QStringList { "Wren", "Dalia", "Bramble", "Corvin" }));

    QTest::keyClick(&m_Window, Qt::Key_B);
    // The rows now read Wren, Dalia, Bramble, Corvin, so Bramble is row 2. The selection may
    // follow the key with a delay, hence the wait.
    EXPECT_TRUE(testsupport::waitUntil([this] { return selectedRow() == 2; })) << "the first name with a B";

    QSignalSpy Login(m_pView.get(), &TCharacterSelectionController::requestCharacterLogin);
    // The button logs in the row that typing selected, with no click on the list in between.
    ASSERT_NO_FATAL_FAILURE(click("okButton"));
    ASSERT_EQ(Login.count(), 1);
    EXPECT_EQ(Login.at(0).at(0).value<TCharacterLoginData>().CharacterName, QStringLiteral("Bramble"));
}

// The chosen character is marked as the other house lists mark a chosen row: in the selection colour, on its row
// alone.
TEST_F(CharacterSelectionViewTest, TheChosenCharacterIsMarkedInTheSelectionColour)
{
    QQuickItem* pList = item("characterList");
    ASSERT_NE(pList, nullptr);
    // Two rows in turn: the second pass also shows that the mark has left row 1.
    for (const int Row : { 1, 3 }) {
        SCOPED_TRACE(Row);
        ASSERT_TRUE(testsupport::clickViewRow(m_Window, pList, Row));
        settle();
        // Four rows are in the list, since the hidden fifth character is filtered out.
        ASSERT_EQ(testsupport::viewRowsShowing(pList, 4, QStringLiteral("characterHighlight")), QList<int> { Row });
        QQuickItem* pHighlight = zarno::qmlcomponents::findDescendantItem(
            testsupport::viewRowItem(pList, Row), QStringLiteral("characterHighlight"));
        // The expected colour is looked up by its style name, so no colour value has to be kept in
        // step here.
        EXPECT_EQ(pHighlight->property("color").value<QColor>(),
            gamewindowtest::styleColour(pHighlight, "selectionBackgroundColor"));
    }
}

TEST_F(CharacterSelectionViewTest, ShowHiddenAddsTheHiddenRowAndAFreeAccountSeesThreeFeatures)
{
    ASSERT_NE(item("premiumFeaturesGrid"), nullptr);
    int Features = 0;
    // A Repeater is itself a child item of the grid, beside the items it makes, so it must not be
    // counted as a feature.
    for (QQuickItem* pChild : item("premiumFeaturesGrid")->childItems()) {
        Features += pChild->inherits("QQuickRepeater") ? 0 : 1;
    }
    EXPECT_EQ(Features, 3);
    EXPECT_TRUE(item("premiumFeatures")->isVisible());
    EXPECT_TRUE(item("getPremiumButton")->isVisible());

    QSignalSpy Rebuilt(m_pView.get(), &TCharacterSelectionController::characterListChanged);
    ASSERT_NO_FATAL_FAILURE(click("showHiddenCheckBox"));
    // click() already runs the event loop for a while, so the rebuild may have come by now. wait()
    // sees only later signals and would then time out, hence the count is asked first.
    ASSERT_TRUE(Rebuilt.count() > 0 || Rebuilt.wait(1000));
    EXPECT_TRUE(rowNames(*m_pView).contains(QStringLiteral("Hesper")));
}

// With antialiasing on, the outfits drawn scaled into their column are filtered smoothly.
TEST_F(CharacterSelectionViewTest, WithAntialiasingTheOutfitsAreFilteredSmoothly)
{
    // The dialog is closed while the options change and then opened again, so its items are made
    // with antialiasing and outfits on.
    m_pView->closeCharacterSelection();
    m_pOptions->setIntOption(EClientOption::antialiasingMode, 1);
    m_pOptions->setBoolOption(EClientOption::characterSelectionShowOutfits, true);
    m_pView->onOptionsChanged();
    m_pView->showCharacterSelection();
    settle();
    const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(m_pView->dialogItem());
    // Without at least one renderer, the empty list checked next would prove nothing.
    EXPECT_GT(Filters.renderers, 0);
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}
