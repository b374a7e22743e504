/*
 * Checks the stack that decides which of several open dialogs is visible. Showing a dialog moves
 * it to the end of the stack, while hiding, closing or destroying it takes it out. After each such
 * call the stack is refreshed: the last dialog alone is shown, dialogVisible reports whether one
 * is open, and the keyboard goes where it belongs. Dialogs reach the stack through a static
 * instance, so the fixture installs a new one for each test and removes it afterwards; without it,
 * dialogs just switch their own visibility.
 */
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "input/keyboard/TEventFilterManager.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using zarno::gamewindow::TDialogControllerBase;
using zarno::gamewindow::TDialogStackController;
using zarno::gamewindow::TMessageDialogController;

namespace {

// A real message box that counts how often it became the visible dialog.
class TCountingDialog : public TMessageDialogController
{
public:
    using TMessageDialogController::createDialogItem;
    using TMessageDialogController::TMessageDialogController;

    // Raised also when the dialog above goes away and this one is uncovered, not only by its own
    // showDialog().
    int shownCount = 0;

protected:
    void aboutToShowDialog() override { ++shownCount; }
};

class DialogStackControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(640, 480);
        // Has to be installed before a dialog is shown, or the show would pass the stack by.
        TDialogStackController::setInstance(m_pStack);
    }

    // Both instances are static and would reach into the next test. Clearing them here also works
    // when an assertion has ended the test body early. Dialogs local to a test are gone by now, so
    // they left the stack while it was still installed.
    void TearDown() override
    {
        TDialogStackController::setInstance(nullptr);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
    }

    // Without an item the dialog has no frame either, so such a dialog must not be passed to
    // shows().
    std::unique_ptr<TCountingDialog> makeDialog(bool WithItem = true)
    {
        auto pDialog = std::make_unique<TCountingDialog>(&m_Engine, m_Window.contentItem(), nullptr);
        if (WithItem) {
            pDialog->createDialogItem();
        }
        return pDialog;
    }

    // Both pointers are used unchecked: the dialog needs its item, so this cannot be asked after
    // closeDialog().
    static bool shows(const TDialogControllerBase& Dialog)
    {
        return Dialog.dialogFrame()->isVisible() && Dialog.dialogItem()->isVisible();
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Made without an event filter manager; the test about the input layer installs a stack of its
    // own that has one.
    std::shared_ptr<TDialogStackController> m_pStack = std::make_shared<TDialogStackController>(nullptr);
};

TEST_F(DialogStackControllerTest, OnlyTheMostRecentlyShownDialogIsVisible)
{
    auto pA = makeDialog();
    auto pB = makeDialog();
    pA->showDialog();
    pB->showDialog();
    // A dialog already on the stack is moved, not entered a second time: A, B, A leaves B, A.
    pA->showDialog();
    EXPECT_EQ(m_pStack->dialogs(), (std::vector<TDialogControllerBase*> { pB.get(), pA.get() }));
    EXPECT_TRUE(shows(*pA));
    EXPECT_FALSE(shows(*pB));
    EXPECT_TRUE(pA->isDialogOnStack());

    // B was already told of its own show, so only the difference from here on counts.
    const int BShownBefore = pB->shownCount;
    pA->hideDialog();
    EXPECT_EQ(m_pStack->dialogs(), (std::vector<TDialogControllerBase*> { pB.get() }));
    EXPECT_FALSE(shows(*pA));
    EXPECT_FALSE(pA->isDialogOnStack());
    EXPECT_TRUE(shows(*pB));
    EXPECT_EQ(pB->shownCount, BShownBefore + 1) << "the uncovered dialog is told it shows again";
}

TEST_F(DialogStackControllerTest, EveryChangeReportsWhetherADialogIsOpen)
{
    auto pA = makeDialog();
    auto pNeverShown = makeDialog();
    QSignalSpy Visible(m_pStack.get(), &TDialogStackController::dialogVisible);
    pA->showDialog();
    pA->showDialog();
    pNeverShown->hideDialog(); // not on the stack: the refresh still reports
    pA->hideDialog();
    // Ends the test on a wrong count, because the four entries are read by index next.
    ASSERT_EQ(Visible.count(), 4);
    EXPECT_EQ((std::vector<bool> {
                  Visible[0][0].toBool(), Visible[1][0].toBool(), Visible[2][0].toBool(), Visible[3][0].toBool() }),
        (std::vector<bool> { true, true, true, false }));
    EXPECT_FALSE(m_pStack->isAnyDialogOpen());
}

TEST_F(DialogStackControllerTest, EveryShowPlaysTheOpenSoundAndClosesAnOpenMenu)
{
    std::vector<int> Sounds;
    const auto Connection = QObject::connect(zarno::qmlcomponents::TSoundHelperService::instance().get(),
        &zarno::qmlcomponents::TSoundHelperService::publishGameAction,
        [&Sounds](std::shared_ptr<zarno::input::IGameAction> pAction) {
            // Anything but a sound trigger with a numeric sound ends up as a null pSound: the cast
            // gives null, and the pointer form of boost::get returns null instead of throwing.
            const auto pTrigger = std::dynamic_pointer_cast<zarno::input::TGameActionSoundTrigger>(pAction);
            const auto* pSound
                = pTrigger ? boost::get<zarno::sound::TNumericSound>(&pTrigger->soundTriggerData()) : nullptr;
            // Leaves only the lambda, not the test. The failure is recorded, and the list below
            // comes out short as well.
            ASSERT_NE(pSound, nullptr);
            // An interface sound: no channel, no source.
            EXPECT_EQ(pSound->channel, nullptr);
            EXPECT_EQ(pSound->source, 0);
            Sounds.push_back(pSound->numericSoundEffectId);
        });
    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    QSignalSpy MenuClosed(pMenu.get(), &zarno::gamewindow::TContextMenuController::contextMenuClosed);

    auto pA = makeDialog();
    pA->showDialog();
    pA->showDialog(); // already on top: the sound plays again
    // The sound service is shared and outlives this test, while the lambda refers to the local
    // list. A connection left behind would write into a dead object.
    QObject::disconnect(Connection);
    EXPECT_EQ(Sounds, (std::vector<int> { 2785, 2785 }));
    // One close for each show, although no menu was opened here: the stack asks for the close
    // without looking first.
    EXPECT_EQ(MenuClosed.count(), 2);
}

TEST_F(DialogStackControllerTest, WithoutAStackShowAndHideOnlyToggleVisibility)
{
    // The fixture's stack stays alive but is no longer installed, so the checks on it below show
    // that it hears nothing.
    TDialogStackController::setInstance(nullptr);
    auto pA = makeDialog();
    auto pB = makeDialog();
    QSignalSpy Visible(m_pStack.get(), &TDialogStackController::dialogVisible);
    pA->showDialog();
    pB->showDialog();
    EXPECT_TRUE(shows(*pA)) << "nothing covers a dialog without a stack";
    EXPECT_TRUE(shows(*pB));
    EXPECT_FALSE(pA->isDialogOnStack());
    pA->hideDialog();
    pA->showDialog();
    // Just A's own two shows count. Showing B did not cover A, so A was never uncovered.
    EXPECT_EQ(pA->shownCount, 2);
    EXPECT_EQ(Visible.count(), 0);
    EXPECT_TRUE(m_pStack->dialogs().empty());
}

TEST_F(DialogStackControllerTest, ADestroyedDialogLeavesTheStack)
{
    auto pA = makeDialog();
    pA->showDialog();
    {
        // Shown before its item existed: it covers A, and no frame would have taken it off at destruction.
        auto pWithoutItem = makeDialog(false);
        pWithoutItem->showDialog();
        EXPECT_FALSE(shows(*pA));
        auto pWithItem = makeDialog();
        pWithItem->showDialog();
        // A, the one without an item and the one with it. The block destroys the last first, so
        // for a moment the dialog without an item is on top and the refresh has to cope with that.
        EXPECT_EQ(m_pStack->dialogs().size(), 3U);
    }
    EXPECT_EQ(m_pStack->dialogs(), (std::vector<TDialogControllerBase*> { pA.get() }));
    EXPECT_TRUE(shows(*pA)) << "the stack is refreshed when a dialog goes";
}

TEST_F(DialogStackControllerTest, ClosingTheTopDialogUncoversTheOneBelowAndBuildsAFreshItemNextTime)
{
    auto pA = makeDialog();
    pA->showMessage("a", "first", zarno::gamewindow::okMessageDialogButtons());
    auto pB = makeDialog();
    pB->showMessage("b", "second", zarno::gamewindow::okMessageDialogButtons());
    QSignalSpy Closed(pB.get(), &TDialogControllerBase::dialogClosed);
    pB->closeDialog();
    EXPECT_EQ(Closed.count(), 1);
    // Unlike hideDialog(), a close gives the item up, so shows() cannot be used on B here.
    EXPECT_EQ(pB->dialogItem(), nullptr);
    EXPECT_EQ(m_pStack->dialogs(), (std::vector<TDialogControllerBase*> { pA.get() }));
    EXPECT_TRUE(shows(*pA));
}

TEST_F(DialogStackControllerTest, TheInputLayerHearsOfTheKeyboardOnEveryRefresh)
{
    // Its own collaborators can be null, since the test only listens to its two signals.
    const auto pFilters = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    TDialogStackController::setInstance(std::make_shared<TDialogStackController>(pFilters));
    QStringList Focus;
    QObject::connect(
        pFilters.get(), &zarno::input::TEventFilterManager::requestDialogFocus, [&Focus] { Focus << "take"; });
    QObject::connect(
        pFilters.get(), &zarno::input::TEventFilterManager::releaseDialogFocus, [&Focus] { Focus << "give back"; });
    auto pA = makeDialog();
    auto pNeverShown = makeDialog();
    pA->showDialog();
    pNeverShown->hideDialog();
    pA->hideDialog();
    // Hiding a dialog that is not on the stack refreshes it all the same. A is still open then,
    // which gives the second "take"; only hiding A gives the keyboard back.
    EXPECT_EQ(Focus, (QStringList { "take", "take", "give back" }));
}

TEST_F(DialogStackControllerTest, TheKeyboardGoesToTheDialogsInitialFocusItemAndStaysWhereThePlayerPutsIt)
{
    // Unlike the other tests, this one shows and activates the window, because it asks where the
    // keyboard focus is.
    m_Window.show();
    m_Window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // Gives an empty name when nothing has the focus, so the comparison fails with a readable
    // value instead of using a null pointer.
    const auto focusedName = [this] {
        return m_Window.activeFocusItem() != nullptr ? m_Window.activeFocusItem()->objectName() : QString();
    };
    zarno::gamewindow::TGenericEnterTextDialogController Entry(&m_Engine, m_Window.contentItem());
    Entry.showWithText("Ardel");
    EXPECT_EQ(focusedName(), "input") << "the text field, not the dialog's frame";

    // A message box on top takes the keyboard; closing it hands it back to the field.
    auto pMessage = makeDialog();
    pMessage->showMessage("a", "first", zarno::gamewindow::okMessageDialogButtons());
    // An item is not its own ancestor, so focus on the view itself needs the second comparison.
    EXPECT_TRUE(pMessage->dialogItem()->isAncestorOf(m_Window.activeFocusItem())
        || pMessage->dialogItem() == m_Window.activeFocusItem());
    pMessage->hideDialog();
    EXPECT_EQ(focusedName(), "input");

    // Moved on by the player, the keyboard stays through any later refresh of the stack.
    QQuickItem* pOk = Entry.dialogItem()->findChild<QQuickItem*>("okButton");
    ASSERT_NE(pOk, nullptr);
    pOk->forceActiveFocus();
    // This dialog was never shown, so hiding it changes nothing on the stack but still refreshes
    // it. The show after it refreshes once more with Entry already on top. Neither may pull the
    // keyboard back to "input".
    makeDialog()->hideDialog();
    Entry.showDialog();
    EXPECT_EQ(focusedName(), "okButton");
}

} // namespace
