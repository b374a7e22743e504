/*
 * Checks the manager that holds the action bars of one place: bottom, left or right. The client
 * options are its source of truth: game actions and the lock button write an option, and bars are
 * added or removed once actionBarsOptionsChanged arrives. The tests emit that signal themselves
 * after changing an option. Most other constructor arguments are null, so the tests cover the link
 * between options, position and container item.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/options/TActionBarController.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleActionBars.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>

namespace {

using zarno::config::EClientOption;
using zarno::gamewindow::TActionBarManager;

class ActionBarManagerTest : public ::testing::Test
{
protected:
    // Position is a plain int so that a test can also pass values outside the valid range. Without
    // a container the manager has to work on the options alone.
    std::unique_ptr<TActionBarManager> makeManager(int Position, QQuickItem* pContainer = nullptr)
    {
        return std::make_unique<TActionBarManager>(
            pContainer, nullptr, nullptr, m_pOptions, nullptr, nullptr, nullptr, nullptr, Position);
    }

    // The options use a file system helper rooted in this temporary directory, which keeps the
    // tests away from the user's own settings. It must stay above m_pOptions, whose initialiser
    // asks it for the directory.
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions
        = std::make_shared<zarno::config::TClientOptions>(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
};

TEST_F(ActionBarManagerTest, OnlyTheThreePlacesExist)
{
    for (int Position : { -1, 3 }) {
        try {
            // An exception from the constructor passes through make_unique, so the next line is
            // reached when nothing was thrown. It is caught by hand because the message is
            // compared as well.
            makeManager(Position);
            ADD_FAILURE() << Position;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), "Position is not a valid action bar position");
        }
    }
    EXPECT_EQ(makeManager(2)->position(), TActionBarManager::Right);
}

// Bars are numbered across the places, 1 to 3 at the bottom, 4 to 6 left and 7 to 9 right, so the
// left manager owns bar 6 but not bar 3, and 0 is no bar.
TEST_F(ActionBarManagerTest, TogglesReachOnlyTheOwningPlaceAndEveryActionIsAccepted)
{
    const auto pLeft = makeManager(TActionBarManager::Left);
    struct TCase
    {
        const char* name;
        std::shared_ptr<zarno::input::IGameAction> pAction;
        EClientOption option;
        bool toggled;
    };
    const TCase Cases[] = {
        { "own bar", std::make_shared<zarno::input::TGameActionToggleActionBar>(6), EClientOption::actionBarShowLeft3,
            true },
        { "bar of another place", std::make_shared<zarno::input::TGameActionToggleActionBar>(3),
            EClientOption::actionBarShowBottom3, false },
        { "no bar", std::make_shared<zarno::input::TGameActionToggleActionBar>(0), EClientOption::actionBarShowLeft1,
            false },
        { "own place", std::make_shared<zarno::input::TGameActionToggleActionBars>(1),
            EClientOption::actionBarsShowLeft, true },
        { "another place", std::make_shared<zarno::input::TGameActionToggleActionBars>(2),
            EClientOption::actionBarsShowRight, false },
        { "another kind of action",
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                zarno::input::GAMEACTION_RequestResourceBalance),
            EClientOption::actionBarShowLeft1, false },
    };
    for (const TCase& Case : Cases) {
        const bool Before = m_pOptions->getBoolOption(Case.option);
        pLeft->handleGameAction(Case.pAction);
        // The inequality flips the expectation for rows that toggle: with Before true and toggled
        // true the option must now be false, with toggled false it must still be true.
        EXPECT_EQ(m_pOptions->getBoolOption(Case.option), Before != Case.toggled) << Case.name;
    }
    pLeft->handleGameAction(nullptr);
}

TEST_F(ActionBarManagerTest, TheLockFollowsItsOptionAndTheContainerKnowsItsManagerWhileItLives)
{
    QQuickItem Container;
    auto pBottom = makeManager(TActionBarManager::Bottom, &Container);
    // The item refers to its manager through this property, so it has to be cleared when the
    // manager goes, or the item would keep a dangling pointer.
    EXPECT_EQ(Container.property("controller").value<QObject*>(), pBottom.get());
    EXPECT_EQ(pBottom->actionBarCount(), 0u);
    QSignalSpy LockedChanged(pBottom.get(), &TActionBarManager::lockedChanged);

    const bool Before = pBottom->locked();
    pBottom->onLockButtonClicked();
    EXPECT_EQ(pBottom->locked(), !Before);
    EXPECT_EQ(m_pOptions->getBoolOption(EClientOption::actionBarBottomLocked), !Before);
    EXPECT_EQ(
        m_pOptions->getBoolOption(EClientOption::actionBarLeftLocked), makeManager(TActionBarManager::Left)->locked());
    Q_EMIT m_pOptions->actionBarsOptionsChanged();
    EXPECT_GE(LockedChanged.count(), 1);

    pBottom.reset();
    EXPECT_EQ(Container.property("controller").value<QObject*>(), nullptr);

    // Without options the place reads as unlocked.
    TActionBarManager Bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(Bare.locked());
    Bare.onLockButtonClicked();
}

TEST_F(ActionBarManagerTest, BarsExistWhileTheirPlaceShowsThemAndComeInIdOrder)
{
    QQuickItem Container;
    // Declared after its parent so that it is destroyed first; a parent going first would try to
    // delete this stack object.
    QQuickItem Grid(&Container);
    Grid.setObjectName(QStringLiteral("actionBarContainer"));
    m_pOptions->setBoolOption(EClientOption::actionBarsShowLeft, false);
    for (EClientOption Option :
        { EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2, EClientOption::actionBarShowLeft3 }) {
        // Switches the second bar off and its neighbours on, which leaves a gap in the ids: 4 and
        // 6 without 5.
        m_pOptions->setBoolOption(Option, Option != EClientOption::actionBarShowLeft2);
    }
    auto pLeft = makeManager(TActionBarManager::Left, &Container);
    pLeft->setFirstVisibleButtonIdCanBeSaved(false);
    pLeft->restoreLastAktionBarConfiguration();
    EXPECT_EQ(pLeft->actionBarCount(), 0u) << "the place's show-all option is off";

    QSignalSpy CountChanged(pLeft.get(), &TActionBarManager::numberOfActionBarsChanged);
    m_pOptions->setBoolOption(EClientOption::actionBarsShowLeft, true);
    Q_EMIT m_pOptions->actionBarsOptionsChanged();
    ASSERT_EQ(pLeft->actionBarCount(), 2u);
    EXPECT_EQ(pLeft->actionBars().at(0)->actionBarId(), 4);
    EXPECT_EQ(pLeft->actionBars().at(1)->actionBarId(), 6);
    EXPECT_EQ(pLeft->actionBars().at(0)->buttons().size(), 50u);
    // One signal for each added bar, so going from none to two gives two.
    EXPECT_EQ(CountChanged.count(), 2);

    // A toggle of a bar is handed to every bar after the option was written.
    pLeft->handleGameAction(std::make_shared<zarno::input::TGameActionToggleActionBar>(6));
    Q_EMIT m_pOptions->actionBarsOptionsChanged();
    ASSERT_EQ(pLeft->actionBarCount(), 1u);
    EXPECT_EQ(pLeft->actionBars().at(0)->actionBarId(), 4);
}

TEST(ActionBarManagerIds, ShowOptionsMapToBarsOneToNine)
{
    const EClientOption Options[] = { EClientOption::actionBarShowBottom1, EClientOption::actionBarShowBottom2,
        EClientOption::actionBarShowBottom3, EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2,
        EClientOption::actionBarShowLeft3, EClientOption::actionBarShowRight1, EClientOption::actionBarShowRight2,
        EClientOption::actionBarShowRight3 };
    // The options are listed in id order and the counter moves on with each comparison, so
    // actionBarShowBottom1 must give 1 and actionBarShowRight3 must give 9.
    quint8 Expected = 1;
    for (EClientOption Option : Options) {
        EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(Option), Expected++);
    }
    // This option switches a whole place and belongs to no single bar, so there is no id to
    // return.
    EXPECT_THROW(
        TActionBarManager::actionBarIdForClientOption(EClientOption::actionBarsShowBottom), std::invalid_argument);
}

} // namespace
