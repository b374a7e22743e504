/*
 * Checks the tab where bonus effects are unlocked, assigned to monster races and cleared, first on
 * the controller alone and at the end through its QML view. The tests fill the session's storages,
 * from which the tab builds its cells and race list, and then compare texts, order and flags.
 * Actions run in two steps: the tab opens a question, and only a YES puts a request into the fake
 * server's list, which the tests read. Most of it is synchronous, but changes of the player's gold
 * arrive with the event loop and have to be waited for.
 */
#include "TCyclopediaTabFixture.h"

#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/bestiary/TQmlMonsterBonusEffect.h"
#include "gamewindow/bestiary/TQmlMonsterInfo.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TManualClock.h"
#include "support/TScopedRaceTables.h"
#include "support/ViewRows.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

using zarno::cyclopedia::TMonsterBonusEffect;
using zarno::gamewindow::TMonsterBonusEffectsDialogController;
using zarno::gamewindow::TQmlMonsterBonusEffect;

namespace {

// Fills only what the ordering and the price need. Tests about assigned effects add the race and
// the clearing price themselves.
TMonsterBonusEffect bonusEffect(quint8 ID, const QString& Name, bool Unlocked, quint16 UnlockPrice)
{
    TMonsterBonusEffect Effect;
    Effect.bonusEffectId = ID;
    Effect.name = Name;
    Effect.unlocked = Unlocked;
    Effect.unlockPrice = UnlockPrice;
    return Effect;
}

class MonsterBonusEffectsTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    // Connected before each test body, so a test can fill the session's storages directly and find
    // the tab already following them.
    MonsterBonusEffectsTabTest() { m_Tab.connectToGameSession(m_pSession); }

    QStringList cellNames() const
    {
        QStringList Names;
        // The tab hands out its cells as plain QObject pointers, and the cast is unchecked, so the
        // list must hold nothing but bonus effects.
        for (QObject* pCell : m_Tab.monsterBonusEffects())
            Names.append(static_cast<TQmlMonsterBonusEffect*>(pCell)->name());
        return Names;
    }
    // Takes a position in the sorted order, not an effect id, and the position must exist. The
    // pointer should be fetched anew after a change, since a change may rebuild the cells.
    TQmlMonsterBonusEffect* cell(int Position) const
    {
        return static_cast<TQmlMonsterBonusEffect*>(m_Tab.monsterBonusEffects().at(Position));
    }

    // The engine and the window come from the base fixture, so they exist before the tab and
    // outlive it.
    TMonsterBonusEffectsDialogController m_Tab { &m_Engine, m_Window.contentItem() };
};

TEST_F(MonsterBonusEffectsTabTest, UnlockedEffectsComeFirstThenTheCheaperThenByName)
{
    m_pSession->pBonusEffects->setBonusPoints(300);
    m_pSession->pBonusEffects->setBonusEffects(
        { bonusEffect(1, "A", false, 400), bonusEffect(2, "Cz", true, 0), bonusEffect(3, "C", true, 0) });
    // C and Cz are both unlocked and equal in price, so the name orders them. A is still locked
    // and comes last, although its name would sort first.
    EXPECT_EQ(cellNames(), (QStringList { "C", "Cz", "A" }));
    EXPECT_TRUE(cell(2)->notEnoughResource()) << "300 points against a price of 400";
    EXPECT_FALSE(cell(0)->notEnoughResource());
    // The getter gives 0 both for no selection and for the first cell, so it can't tell the two
    // apart. Despite the name, setter and getter deal in cell positions: the context test below
    // selects 0 and captures effect id 3.
    EXPECT_EQ(m_Tab.selectedBonusEffectId(), 0) << "nothing selected";
    m_Tab.setSelectedBonusEffectId(0);
    EXPECT_EQ(m_Tab.selectedBonusEffectId(), 0) << "the first cell selected";
    m_Tab.setSelectedBonusEffectId(2);
    EXPECT_EQ(m_Tab.selectedBonusEffectId(), 2);
}

TEST_F(MonsterBonusEffectsTabTest, AnUnlockedEffectIsPricedInGoldComparedWhole)
{
    auto Effect = bonusEffect(5, "Keen Eye", true, 0);
    Effect.assignedRaceId = 9;
    // Both this price and the balance lie above 2,147,483,647, the largest signed 32-bit number,
    // so amounts must be kept and compared in a wider type.
    Effect.clearPrice = 4000000000U;
    m_pSession->pPlayerData->setBankGoldBalance(3000000000LL);
    m_pSession->pBonusEffects->setBonusEffects({ Effect });
    EXPECT_TRUE(cell(0)->notEnoughResource());
    EXPECT_TRUE(cell(0)->resourceCostString().startsWith("4,000,000,000"));

    // The player data announces its changes together, on the next pass of the event loop.
    QSignalSpy Rebuilt(&m_Tab, &TMonsterBonusEffectsDialogController::qmlMonsterBonusEffectsChanged);
    QSignalSpy Announced(m_pSession->pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged);
    // Moves gold without changing the sum: 2,000,000,000 in the bank plus 1,000,000,000 carried
    // equals the 3,000,000,000 from before.
    m_pSession->pPlayerData->setBankGoldBalance(2000000000LL);
    m_pSession->pPlayerData->setInventoryGoldBalance(1000000000LL);
    // Waits for the announcement itself first. Checking for zero rebuilds any earlier would pass
    // simply because nothing had been delivered yet.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Announced.count() == 1; }));
    EXPECT_EQ(Rebuilt.count(), 0) << "the same total rebuilds nothing";
    // Bank and inventory now add up to 4,000,000,000, exactly the price, and an exact match is
    // enough.
    m_pSession->pPlayerData->setInventoryGoldBalance(2000000000LL);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Rebuilt.count() == 1; })) << "a rise of the gold rebuilds";
    EXPECT_FALSE(cell(0)->notEnoughResource());
}

TEST_F(MonsterBonusEffectsTabTest, TheStoreTooltipTellsHowManyEffectsRemain)
{
    m_pSession->pBonusEffects->setRemainingNumberOfAssignableBonusEffects(0);
    // The tooltip has two lines: how many effects can still be assigned, then a hint that depends
    // on the premium state. Here no premium storage has been set, which gives the same hint as
    // having no premium.
    EXPECT_FALSE(m_Tab.canAssignMoreBonusEffects());
    EXPECT_TRUE(m_Tab.showStoreButtonTooltip());
    EXPECT_EQ(m_Tab.storeButtonTooltip(),
        qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects") + "\n"
            + qtTrId("monster_bonus_effects_no_premium_tooltip"));

    m_pSession->pBonusEffects->setRemainingNumberOfAssignableBonusEffects(2);
    const auto pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    pPremium->setPremiumTime(true, 0);
    m_Tab.setPremiumTimeStorage(pPremium);
    EXPECT_EQ(m_Tab.storeButtonTooltip(),
        qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(2) + "\n"
            + qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms"));

    // The value 255 is treated apart from ordinary counts: more can be assigned, and there is no
    // tooltip at all, where 2 would be written out in its text.
    m_pSession->pBonusEffects->setRemainingNumberOfAssignableBonusEffects(255);
    EXPECT_TRUE(m_Tab.canAssignMoreBonusEffects());
    EXPECT_FALSE(m_Tab.showStoreButtonTooltip());
    EXPECT_TRUE(m_Tab.storeButtonTooltip().isEmpty());
}

TEST_F(MonsterBonusEffectsTabTest, OnlyUnassignedFullyUnlockedRacesAreOfferedFilteredInAnyCase)
{
    // Replaces the race names for as long as this object lives, so it has to stay in scope until
    // the last name has been read.
    const testsupport::TScopedRaceTables RaceTables(
        { { 5, "mossback toad" }, { 6, "ember newt" }, { 7, "toad of the fen" } }, {});
    // Race 7 is fully unlocked as well but already carries an effect, so it must not be offered a
    // second time.
    auto Assigned = cyclopediatabstest::TCyclopediaTabTestSession::listedRace(7, 0);
    Assigned.bonusEffectInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceBonusEffectInfo>();
    Assigned.bonusEffectInfo->isAssigned = true;
    std::vector<zarno::cyclopedia::TMonsterRace> Races;
    Races.push_back(cyclopediatabstest::TCyclopediaTabTestSession::listedRace(5, 0));
    Races.push_back(cyclopediatabstest::TCyclopediaTabTestSession::listedRace(6, 0));
    Races.push_back(std::move(Assigned));
    m_pSession->pMonsterRaces->setFullyUnlockedMonsterRaces(std::move(Races));
    const auto names = [this] {
        QStringList Names;
        for (QObject* pInfo : m_Tab.monsterInfos())
            Names.append(static_cast<zarno::gamewindow::TQmlMonsterInfo*>(pInfo)->name());
        return Names;
    };
    // The races were stored as 5, 6 but come out ordered by name, with each word capitalised.
    EXPECT_EQ(names(), (QStringList { "Ember Newt", "Mossback Toad" }));
    m_Tab.setUnassignedMonstersNameFilter("TOAD");
    // Race 7 also has "toad" in its name, yet the filter does not bring it back. Looking its name
    // up by id still works, because that does not go through the offered list.
    EXPECT_EQ(names(), QStringList { "Mossback Toad" });
    EXPECT_EQ(m_Tab.findMonsterNameByRaceID(7), "Toad Of The Fen");
}

TEST_F(MonsterBonusEffectsTabTest, EachActionIsSentOnlyAfterItsConfirmation)
{
    m_pSession->pBonusEffects->setBonusEffects({ bonusEffect(3, "Keen Eye", false, 1500) });
    // Takes the effect's id and not its position: the only cell is at position 0, and 3 is what
    // reaches the server.
    m_Tab.unlockBonusEffect(3);
    ASSERT_NE(m_Tab.confirmationDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Tab.confirmationDialog().dialogItem()->property("message").toString(),
        qtTrId("monsters_confirm_unlock_charm").arg("Keen Eye", "1,500"));
    EXPECT_TRUE(m_pSession->pHandler->requests.isEmpty());
    // NO ends the question, so unlocking has to be asked for again before a YES can count.
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::NO, false);
    EXPECT_TRUE(m_pSession->pHandler->requests.isEmpty());
    m_Tab.unlockBonusEffect(3);
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    m_Tab.assignBonusEffectToMonster(3, 12);
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    m_Tab.clearBonusEffect(3);
    m_Tab.confirmationDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
    EXPECT_EQ(m_pSession->pHandler->requests, (QStringList { "unlock 3", "assign 3 to 12", "clear 3" }));
}

// Given an unlock question open, when the cyclopedia closes the tab (also on death), the session changes or NO
// answers it, then the question is gone and a YES that still arrives sends nothing to either session.
TEST_F(MonsterBonusEffectsTabTest, AQuestionClosesWithTheTabAndItsSessionAndALateYesSendsNothing)
{
    using zarno::gamewindow::TMessageDialogButton;
    const auto pNext = std::make_shared<cyclopediatabstest::TCyclopediaTabTestSession>();
    auto& Dialog = m_Tab.confirmationDialog();
    // The ways to close differ in type as lambdas, so std::function lets one loop run them all.
    // The text in front names the failing case in the messages.
    const std::pair<const char*, std::function<void()>> Closers[] = {
        { "the cyclopedia closes", [this] { m_Tab.hideDialogTab(); } },
        { "another session", [this, pNext] { m_Tab.connectToGameSession(pNext); } },
        { "NO", [&Dialog] { Dialog.onDialogButtonClicked(TMessageDialogButton::NO, false); } },
    };
    for (const auto& Closer : Closers) {
        // Every round starts by connecting to the first session again, because the round with
        // another session leaves the tab on that one.
        m_Tab.connectToGameSession(m_pSession);
        m_pSession->pBonusEffects->setBonusEffects({ bonusEffect(3, "Keen Eye", false, 1500) });
        m_Tab.unlockBonusEffect(3);
        ASSERT_NE(Dialog.dialogItem(), nullptr) << Closer.first;
        Closer.second();
        EXPECT_EQ(Dialog.dialogItem(), nullptr) << Closer.first;
        // The click is delivered although no dialog is open any more. The pending action must have
        // been dropped together with the question, or this YES would still send "unlock 3".
        Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
        EXPECT_TRUE(m_pSession->pHandler->requests.isEmpty()) << Closer.first;
        // Neither request list is cleared between rounds, so both must stay empty through the
        // whole loop.
        EXPECT_TRUE(pNext->pHandler->requests.isEmpty()) << Closer.first;
    }
}

TEST_F(MonsterBonusEffectsTabTest, ContextsRestoreTheChoiceAndRefuseOtherKinds)
{
    m_Tab.setTemporarySelectedMonsterIndex(4);
    m_pSession->pBonusEffects->setBonusEffects({ bonusEffect(3, "Keen Eye", true, 0) });
    // Selects the cell at position 0. The context stores the id of its effect, here 3, because
    // positions shift when the order changes.
    m_Tab.setSelectedBonusEffectId(0);
    const auto Captured = m_Tab.captureContext();
    EXPECT_EQ(Captured,
        zarno::gamewindow::TCyclopediaDialogContext(zarno::gamewindow::TMonsterBonusEffectCyclopediaContext { 3, 4 }));
    m_Tab.hideDialogTab();
    // Hiding the tab drops the selection, which a captured context shows as 255. The copy taken
    // before is a value and is not affected, so it can restore the choice afterwards.
    EXPECT_EQ(
        std::get<zarno::gamewindow::TMonsterBonusEffectCyclopediaContext>(m_Tab.captureContext()).selectedBonusEffectId,
        255);
    m_Tab.restoreContext(Captured);
    EXPECT_EQ(m_Tab.captureContext(), Captured);
    EXPECT_THROW(m_Tab.restoreContext(zarno::gamewindow::TMapInfoCyclopediaContext {}), std::invalid_argument);

    QList<int> StoreKinds;
    QObject::connect(&m_Tab, &TMonsterBonusEffectsDialogController::publishGameAction,
        [&StoreKinds](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            const auto* pStore = dynamic_cast<zarno::input::TGameActionOpenStore*>(pAction.get());
            // A failed ASSERT leaves only this lambda, not the test. The comparison of the
            // collected kinds at the end would then fail as well, because nothing was appended.
            ASSERT_NE(pStore, nullptr);
            StoreKinds.append(pStore->parameters().kind);
        });
    m_Tab.onStoreButtonClicked();
    // Disconnecting is done by passing null. The queries then give neutral answers, but the store
    // button goes on publishing the same action, hence two equal entries.
    m_Tab.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Tab.canAssignMoreBonusEffects());
    EXPECT_TRUE(m_Tab.findMonsterNameByRaceID(5).isEmpty());
    m_Tab.onStoreButtonClicked();
    EXPECT_EQ(StoreKinds, (QList<int> { 1, 1 }));
}

// The race list makes its first row current on its own; before the player picks a race none may look chosen while
// "Assign" stays off, and after a pick only the picked race does, wherever a new filter puts its row.
TEST_F(MonsterBonusEffectsTabTest, OnlyAPickedRaceLooksChosen)
{
    const testsupport::TScopedRaceTables RaceTables(
        { { 5, "mossback toad" }, { 6, "ember newt" }, { 8, "fen toad" } }, {});
    std::vector<zarno::cyclopedia::TMonsterRace> Races;
    for (const quint16 Race : { 5, 6, 8 }) {
        Races.push_back(cyclopediatabstest::TCyclopediaTabTestSession::listedRace(Race, 0));
    }
    m_pSession->pMonsterRaces->setFullyUnlockedMonsterRaces(std::move(Races));
    // Together with the unlocked effect selected below, this meets the other needs of "Assign".
    // The missing race is then the only thing that keeps the button off.
    m_pSession->pBonusEffects->setRemainingNumberOfAssignableBonusEffects(255);
    m_pSession->pBonusEffects->setBonusEffects({ bonusEffect(3, "Keen Eye", true, 0) });
    m_Tab.setSelectedBonusEffectId(0);

    std::unique_ptr<QQuickItem> pView(zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/MonsterBonusEffectsDialog.qml")), &m_Engine, m_Window.contentItem(), nullptr));
    ASSERT_NE(pView, nullptr);
    // The controller is set only after the view has been created, so the view's bindings are first
    // evaluated without one.
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
    m_Window.resize(800, 600);
    m_Window.show();
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(pView.get(), QStringLiteral("creatureList"));
    QQuickItem* pAssign = zarno::qmlcomponents::findDescendantItem(pView.get(), QStringLiteral("actionButton"));
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pAssign, nullptr);
    // The names of the races whose rows look chosen.
    const auto chosenRaces = [&] {
        QStringList Chosen;
        for (const int Row :
            testsupport::viewRowsShowing(pList, m_Tab.monsterInfos().size(), QStringLiteral("creatureHighlight"))) {
            Chosen << static_cast<zarno::gamewindow::TQmlMonsterInfo*>(m_Tab.monsterInfos().at(Row))->name();
        }
        return Chosen;
    };

    ASSERT_EQ(m_Tab.monsterInfos().size(), 3);
    EXPECT_EQ(chosenRaces(), QStringList());
    EXPECT_FALSE(pAssign->isEnabled());

    // "Fen Toad", the second of "Ember Newt", "Fen Toad" and "Mossback Toad".
    QQuickItem* pFenToad = testsupport::viewRowItem(pList, 1);
    ASSERT_NE(pFenToad, nullptr);
    // The click goes to the window, so the middle of the row is converted from the row's own
    // coordinates to those of the scene.
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pFenToad->mapToScene(QPointF(pFenToad->width() / 2, pFenToad->height() / 2)).toPoint());
    // The pick is known by race id 8, not by row 1, and that is what lets it survive a new filter.
    EXPECT_EQ(m_Tab.temporarySelectedMonsterRaceID(), 8);
    EXPECT_EQ(chosenRaces(), QStringList { "Fen Toad" });
    EXPECT_TRUE(pAssign->isEnabled());

    // The filter removes "Ember Newt", so "Fen Toad" moves from row 1 to row 0 and "Mossback Toad"
    // takes row 1. A highlight tied to the row number would now mark the wrong race.
    m_Tab.setUnassignedMonstersNameFilter(QStringLiteral("toad"));
    EXPECT_EQ(chosenRaces(), QStringList { "Fen Toad" }) << "first of the two toads now";
}

} // namespace
