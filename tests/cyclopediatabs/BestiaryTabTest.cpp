/*
 * Drives the bestiary tab's controller the way the window and the server do, and checks its pages,
 * requests, questions and figures. User actions call the controller, which records its requests in
 * the session's handler; server answers are played by writing to the session's storages, whose
 * changes the controller follows. A request alone therefore does not change the page, and a test
 * has to supply the answer before it reads the result. The last test also loads the real QML view
 * on top of the controller.
 */
#include "TCyclopediaTabFixture.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/bestiary/TQmlMonsterClassificationSummary.h"
#include "gamewindow/bestiary/TQmlMonsterRace.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TScopedRaceTables.h"

#include <QAbstractItemModel>
#include <QQuickItem>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using cyclopediatabstest::TCyclopediaTabTestSession;
using zarno::gamewindow::TMonsterDialogController;

namespace {

// Connects the tab to the fixture's session before each test body. The tab is a member of the
// derived class, so it is built after the engine and window it uses and destroyed before them.
class BestiaryTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    BestiaryTabTest() { m_Tab.connectToGameSession(m_pSession); }
    // A test that gives the process a context menu leaves none behind, also when a failed assertion ends it early.
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // Plays the server's answer to the overview request. Names count from "Kind 0", so the last of
    // 31 is "Kind 30".
    void giveClassifications(int Count)
    {
        std::vector<zarno::cyclopedia::TMonsterClassificationSummary> Summary;
        for (int Index = 0; Index < Count; ++Index) {
            Summary.push_back({ QStringLiteral("Kind %1").arg(Index), 10, 2 });
        }
        m_pSession->pMonsterRaces->setMonsterClassificationSummary(Summary);
    }
    // Plays the server's answer to a classification request. Race ids start at 100, so an id gives
    // its place in the list: 119 is at index 19, the 20th race.
    void giveRaces(const QString& Classification, int Count)
    {
        std::vector<zarno::cyclopedia::TMonsterRace> Races;
        for (int Index = 0; Index < Count; ++Index) {
            Races.push_back(TCyclopediaTabTestSession::listedRace(static_cast<quint16>(100 + Index)));
        }
        m_pSession->pMonsterRaces->setMonsterClassificationMonsters(Classification, std::move(Races));
    }

    // Race 9 of listed kind 4, whose bonus effect 4 (named EffectName, unlocked) the player may assign; both as given.
    std::pair<zarno::cyclopedia::TMonsterBonusEffect, zarno::cyclopedia::TMonsterRace> giveAssignableRace(
        const QString& EffectName)
    {
        zarno::cyclopedia::TMonsterBonusEffect Effect;
        Effect.bonusEffectId = 4;
        Effect.name = EffectName;
        Effect.unlocked = true;
        m_pSession->pBonusEffects->setBonusEffects({ Effect });
        auto Race = TCyclopediaTabTestSession::listedRace(9, 4);
        Race.bonusEffectInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceBonusEffectInfo>();
        Race.bonusEffectInfo->canAssign = true;
        // Storing the details also makes this race the tab's single monster, which the assign and
        // clear tests rely on. Effect and race are returned so that a test can alter them and
        // store them again.
        m_pSession->pMonsterRaces->setMonsterRaceDetails(Race);
        return { Effect, std::move(Race) };
    }

    TMonsterDialogController m_Tab { std::make_shared<zarno::config::TClientOptions>(), &m_Engine,
        m_Window.contentItem() };
};

TEST_F(BestiaryTabTest, TheOverviewIsPagedByFifteen)
{
    m_Tab.showDialogTab();
    giveClassifications(31);
    EXPECT_EQ(m_Tab.dialogState(), TMonsterDialogController::MonsterClassification);
    // 31 entries at 15 to a page make three pages, and the last one holds the single entry 31 -
    // 30.
    EXPECT_EQ(m_Tab.monsterClassificationTotalPages(), 3);
    EXPECT_EQ(m_Tab.monsterClassificationCurrentPage(), 1);
    EXPECT_EQ(m_Tab.monsterClassificationSummary().size(), 15);

    m_Tab.requestClassificationPageSwitch(3);
    ASSERT_EQ(m_Tab.monsterClassificationSummary().size(), 1);
    EXPECT_EQ(static_cast<zarno::gamewindow::TQmlMonsterClassificationSummary*>(m_Tab.monsterClassificationSummary()[0])
                  ->name(),
        "Kind 30");
    // Turning the page works on the list already held: opening the tab is the one thing that sent
    // a request.
    EXPECT_EQ(m_pSession->pHandler->requests, QStringList { "overview" });
}

TEST_F(BestiaryTabTest, RaceListsFollowTheServersAnswersAndRestoredPagesStayInRange)
{
    m_Tab.requestClassificationSelection("Slime");
    EXPECT_EQ(m_pSession->pHandler->requests, QStringList { "classification Slime" });
    EXPECT_EQ(m_Tab.dialogState(), TMonsterDialogController::MonsterClassification) << "nothing before the answer";

    // A restored race-list page beyond the list shows its last page.
    zarno::gamewindow::TMonsterInfoCyclopediaContext Context;
    // State 1 is the race list. The wanted page 4 is kept until the list arrives, since the number
    // of pages is not known before that: 20 races make two pages, so page 2 is shown with the
    // remaining 5.
    Context.dialogState = 1;
    Context.classificationId = "Slime";
    Context.raceListPage = 4;
    m_Tab.restoreContext(Context);
    giveRaces("Slime", 20);
    EXPECT_EQ(m_Tab.dialogState(), TMonsterDialogController::MonsterRaces);
    EXPECT_EQ(m_Tab.monsterRacesTotalPages(), 2);
    EXPECT_EQ(m_Tab.monsterRacesCurrentPage(), 2);
    EXPECT_EQ(m_Tab.monsterRaceSummary().size(), 5);

    // Back from the 20th race of a 40-race list: its page, the second.
    m_Tab.onMonsterRaceClicked(119);
    auto Details = TCyclopediaTabTestSession::listedRace(119, 2);
    // The race names the list it belongs to, and going back asks for that same classification
    // again.
    Details.classification = "Slime";
    m_pSession->pMonsterRaces->setMonsterRaceDetails(Details);
    EXPECT_EQ(m_Tab.dialogState(), TMonsterDialogController::SingleMonster);
    const auto Captured = std::get<zarno::gamewindow::TMonsterInfoCyclopediaContext>(m_Tab.captureContext());
    EXPECT_EQ(Captured.dialogState, 2);
    EXPECT_EQ(Captured.monsterRaceId, 119);
    m_Tab.requestSwitchBackToRaceSummary();
    EXPECT_EQ(m_pSession->pHandler->requests.last(), "classification Slime");
    // The page is worked out when the new list arrives. Race 119 is at index 19, and 19 / 15 = 1
    // full page lies before it, so it is on page 2.
    giveRaces("Slime", 40);
    EXPECT_EQ(m_Tab.monsterRacesCurrentPage(), 2);
}

TEST_F(BestiaryTabTest, ASearchIsCaseBlindInRaceOrderAndSkipsBosses)
{
    zarno::cyclopedia::TRaceInfo Toad { 30, "mossback Toad" };
    zarno::cyclopedia::TRaceInfo Newt { 12, "ember newt" };
    zarno::cyclopedia::TRaceInfo Fox { 7, "TOADSTOOL fox" };
    zarno::cyclopedia::TRaceInfo BossToad { 900, "toad king" };
    // The races are given out of id order and in mixed case. "tOAd" matches 30 and 7, which must
    // be sent as 7,30; boss 900 matches as well but is in the other table and is left out.
    const testsupport::TScopedRaceTables RaceTables({ Toad, Newt, Fox }, { BossToad });
    m_Tab.requestMonsterSearch("tOAd");
    m_Tab.requestMonsterSearch("nothing like it");
    zarno::cyclopedia::setRaceTables({}, {});
    // A search without a match is still sent, with an empty list of ids.
    EXPECT_EQ(m_pSession->pHandler->requests, (QStringList { "search 7,30", "search " }));
    const auto Captured = std::get<zarno::gamewindow::TMonsterInfoCyclopediaContext>(m_Tab.captureContext());
    EXPECT_EQ(Captured.searchText, "nothing like it");
    EXPECT_TRUE(Captured.classificationId.isEmpty());
}

TEST_F(BestiaryTabTest, TrackingStopsAtFiftyRacesButATrackedRaceCanLeave)
{
    EXPECT_TRUE(m_Tab.canTrackMoreMonsters());
    // Fills the tracker to exactly the limit with races 1 to 50, so that race 7 is tracked below
    // and race 70 is not.
    for (quint16 RaceID = 1; RaceID <= 50; ++RaceID) {
        zarno::cyclopedia::TCreatureTrackerEntry Entry;
        Entry.raceID = RaceID;
        m_pSession->pTracker->trackedMonsters.push_back(Entry);
    }
    EXPECT_FALSE(m_Tab.canTrackMoreMonsters());

    QList<bool> Sent;
    QObject::connect(m_pSession->pTrackerHandler.get(),
        &zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message) {
            Sent.append(Message.track());
        });
    m_pSession->pMonsterRaces->setMonsterRaceDetails(TCyclopediaTabTestSession::listedRace(7, 2));
    EXPECT_TRUE(m_Tab.isMonsterTracked());
    // The toggle sends the opposite of isMonsterTracked(): false for race 7, true for race 70.
    // Storing a race's details first is what selects the race it acts on.
    m_Tab.requestToggleBestiaryTracking();
    m_pSession->pMonsterRaces->setMonsterRaceDetails(TCyclopediaTabTestSession::listedRace(70, 2));
    EXPECT_FALSE(m_Tab.isMonsterTracked());
    m_Tab.requestToggleBestiaryTracking();
    EXPECT_EQ(Sent, (QList<bool> { false, true }));
}

TEST_F(BestiaryTabTest, TheLootListEntryRemovesListedObjectsAndAddsOthers)
{
    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    // 3031 is on the list and 3032 is not, so the same menu entry has to publish two different
    // actions.
    m_pSession->pLootList->add(3031);
    QList<int> Published;
    QObject::connect(&m_Tab, &TMonsterDialogController::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            const auto* pToggle = dynamic_cast<zarno::input::TGameActionToggleBlackWhitelistStatus*>(pAction.get());
            // The slot receives the base interface, so the cast also proves that the entry
            // published the toggle action and not some other one.
            ASSERT_NE(pToggle, nullptr);
            Published.append(pToggle->type());
        });
    for (const int ObjectType : { 3031, 3032 }) {
        m_Tab.requestContextMenuForItem(ObjectType);
        const auto Entries = pMenu->entries();
        ASSERT_EQ(Entries.size(), 1);
        // Emitting the signal stands in for a click. The menu has one entry in both rounds, so the
        // second request replaces the first one's entry instead of adding to it.
        Q_EMIT Entries[0]->triggered();
    }
    EXPECT_EQ(Published, (QList<int> { 256, 255 }));
}

TEST_F(BestiaryTabTest, AnotherKindOfContextIsRefusedAndNothingWorksWithoutASession)
{
    // Written as try and catch because the message is checked too, which EXPECT_THROW does not do.
    try {
        m_Tab.restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext {});
        FAIL() << "a boss-slots context was taken";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Invalid cyclopedia context type.");
    }
    // A null session disconnects the tab. The calls below must then return quietly, and the old
    // session's handler must record nothing.
    m_Tab.connectToGameSession(nullptr);
    m_Tab.requestClassificationSelection("Slime");
    m_Tab.onMonsterRaceClicked(5);
    m_Tab.showDialogTab();
    EXPECT_TRUE(m_pSession->pHandler->requests.isEmpty());
    EXPECT_FALSE(m_Tab.canTrackMoreMonsters());
    // The tab no longer listens to the session's storages.
    giveClassifications(3);
    EXPECT_TRUE(m_Tab.monsterClassificationSummary().isEmpty());
}

TEST_F(BestiaryTabTest, AssigningAndClearingAreConfirmedAndRefreshTheRace)
{
    // The effect's name contains markup on purpose. It has to reach the question unchanged, and
    // the plain text format makes the dialog show the tags as characters instead of applying them.
    auto [Effect, Race] = giveAssignableRace(QStringLiteral("Keen <b>Eye</b>"));
    auto* pRace = static_cast<zarno::gamewindow::TQmlMonsterRace*>(m_Tab.singleMonster());
    ASSERT_NE(pRace, nullptr);
    EXPECT_EQ(pRace->availableBonusEffects(), QStringList { "Keen <b>Eye</b>" });
    EXPECT_TRUE(pRace->bonusEffectSelectionEnabled() && pRace->canAssignAnotherEffect());

    // Index 0 selects the first available effect. Assigning acts on that selection and opens a
    // question first; the request goes out on YES, followed by a request for the race's details so
    // that the page is refreshed.
    m_Tab.requestBonusEffectSwitch(0);
    m_Tab.requestAssignBonusEffect();
    ASSERT_NE(m_Tab.confirmationDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Tab.confirmationDialog().dialogItem()->property("message").toString(),
        qtTrId("monsters_confirm_assign_charm").arg("Keen <b>Eye</b>"));
    EXPECT_EQ(
        m_Tab.confirmationDialog().messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(m_pSession->pHandler->requests, (QStringList { "assign 4 to 9", "race 9" }));

    // An assigned effect can be cleared only with enough gold; a price above 32 bits of gold is compared whole.
    Effect.assignedRaceId = 9;
    // Fits an unsigned 32-bit number but not a signed one. The first balance is one coin short.
    // The second, 5000000000, would shrink to 705032704 if cut to 32 bits and would then wrongly
    // look too small.
    Effect.clearPrice = 4000000000U;
    m_pSession->pBonusEffects->setBonusEffects({ Effect });
    Race.bonusEffectInfo->isAssigned = true;
    Race.bonusEffectInfo->bonusEffect = Effect;
    m_pSession->pPlayerData->setBankGoldBalance(3999999999LL);
    m_pSession->pMonsterRaces->setMonsterRaceDetails(Race);
    // Fetched again because new details were stored since the pointer was taken.
    pRace = static_cast<zarno::gamewindow::TQmlMonsterRace*>(m_Tab.singleMonster());
    EXPECT_FALSE(pRace->canAffordCurrentlySelectedEffectUnassignment());
    m_pSession->pPlayerData->setBankGoldBalance(5000000000LL);
    m_Tab.requestBonusEffectSwitch(0);
    // The same object is read as before the balance rose, so it has to be updated in place when
    // the effect is selected again.
    EXPECT_TRUE(pRace->canAffordCurrentlySelectedEffectUnassignment());
    m_Tab.requestUnassignBonusEffect();
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    // The first two requests are those of the assignment above; clearing follows the same pattern
    // of action, then refresh.
    EXPECT_EQ(m_pSession->pHandler->requests.mid(2), (QStringList { "clear 4", "race 9" }));
}

// Given an assign or clear question open, when the cyclopedia closes the tab (also on death), the session changes or
// NO answers it, then the question is gone and a YES that still arrives sends nothing to either session.
TEST_F(BestiaryTabTest, AQuestionClosesWithTheTabAndItsSessionAndALateYesSendsNothing)
{
    using zarno::gamewindow::TMessageDialogButton;
    // A second session to switch to. Its handler is checked as well, because a late answer could
    // otherwise be sent to the new session instead of the old one.
    const auto pNext = std::make_shared<TCyclopediaTabTestSession>();
    auto& Dialog = m_Tab.confirmationDialog();
    const std::pair<const char*, std::function<void()>> Questions[] = {
        { "assign", [this] { m_Tab.requestAssignBonusEffect(); } },
        { "clear", [this] { m_Tab.requestUnassignBonusEffect(); } },
    };
    const std::pair<const char*, std::function<void()>> Closers[] = {
        { "the cyclopedia closes", [this] { m_Tab.hideDialogTab(); } },
        { "another session", [this, pNext] { m_Tab.connectToGameSession(pNext); } },
        { "NO", [&Dialog] { Dialog.onDialogButtonClicked(TMessageDialogButton::NO, false); } },
    };
    // Runs the six pairs of question and closer, and the trace names the pair in a failure.
    for (const auto& Question : Questions) {
        for (const auto& Closer : Closers) {
            SCOPED_TRACE(std::string(Question.first) + ", " + Closer.first);
            // The pass with another session leaves the tab connected to pNext, so each pass starts
            // by returning to the first session.
            m_Tab.connectToGameSession(m_pSession);
            giveAssignableRace(QStringLiteral("Keen Eye"));
            m_Tab.requestBonusEffectSwitch(0);
            // Cleared after the setup and before the question, so the check at the end covers the
            // question and its late YES alone.
            m_pSession->pHandler->requests.clear();
            Question.second();
            // Without this check a question that never opened would pass the rest of the test
            // unnoticed.
            ASSERT_NE(Dialog.dialogItem(), nullptr);
            Closer.second();
            EXPECT_EQ(Dialog.dialogItem(), nullptr);
            Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
            EXPECT_TRUE(m_pSession->pHandler->requests.isEmpty())
                << m_pSession->pHandler->requests.join(", ").toStdString();
            EXPECT_TRUE(pNext->pHandler->requests.isEmpty()) << pNext->pHandler->requests.join(", ").toStdString();
        }
    }
}

} // namespace

// The races walk where the renderer draws effects and stand still on the software scene graph, in the race list and
// on the race's own page.
TEST_F(BestiaryTabTest, RaceFiguresMoveOnlyWhereTheRendererDrawsEffects)
{
    // The engine, window and controller come from the fixture, while the view is owned here, so it
    // is gone before the controller it shows.
    std::unique_ptr<QQuickItem> pView(zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/MonstersDialog.qml")), &m_Engine, m_Window.contentItem(), nullptr));
    ASSERT_NE(pView, nullptr);
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
    const std::pair<zarno::config::EQtRenderer, bool> Rows[]
        = { { zarno::config::EQtRenderer::DesktopOpenGL, true }, { zarno::config::EQtRenderer::SoftwareSceneGraph, false } };
    for (const auto& [Chosen, Moving] : Rows) {
        SCOPED_TRACE(static_cast<int>(Chosen));
        // In force for one round of the loop. It has to be set before the races are given, so that
        // the new cells are built under the chosen renderer.
        const testsupport::TScopedActiveRenderer InForce(Chosen);
        giveRaces("Slime", 2);
        // The cells of the rows before go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A repeater's cells are items of the visual tree only.
        const auto Figures = zarno::qmlcomponents::findDescendantItems(pView.get(), QStringLiteral("raceFigure"));
        ASSERT_EQ(Figures.size(), 2);
        for (const QQuickItem* pFigure : Figures) {
            EXPECT_EQ(pFigure->property("animated").toBool(), Moving);
            EXPECT_EQ(pFigure->property("moving").toBool(), Moving);
        }
        // Race 100 is the first of the two just listed. Storing its details switches the tab to
        // the race's own page, whose figure has a different object name.
        m_pSession->pMonsterRaces->setMonsterRaceDetails(TCyclopediaTabTestSession::listedRace(100, 2));
        const auto Single = zarno::qmlcomponents::findDescendantItems(pView.get(), QStringLiteral("singleRaceFigure"));
        ASSERT_EQ(Single.size(), 1);
        const QQuickItem* pSingle = Single.front();
        EXPECT_EQ(pSingle->property("animated").toBool(), Moving);
    }
    pView.reset();
}
