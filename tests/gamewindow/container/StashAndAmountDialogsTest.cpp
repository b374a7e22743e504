/*
 * Tests two dialog controllers that hold a game action back until the player answers: a yes/no
 * question and an amount picker. Each test wraps an action in an opening action, passes that to
 * handleGameAction, answers through the controller and watches publishGameAction with a
 * QSignalSpy. Comparisons are between shared pointers, so what is published has to be the very
 * object handed in, changed in place when it is confirmed or given an amount. Once answered, an
 * action no longer waits, and a further answer publishes nothing. The last test closes the picker
 * from outside, through the session's container handler.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TQMLItemSlotData.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TSelectObjectAmountDialogController.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::gamewindow::TConfirmMoveObjectToStashDialogController;
using zarno::gamewindow::TSelectObjectAmountDialogController;
using zarno::input::IGameAction;
using zarno::input::IGameActionContext;
using zarno::input::TGameActionMoveObject;
using zarno::input::TGameActionShowConfirmMoveObjectToStashDialog;
using zarno::input::TGameActionShowSplitStackDialog;
using zarno::input::TGameActionStashOpenRetrieveDialog;
using zarno::input::TGameActionStashOpenStowStackDialog;
using zarno::input::TGameActionStashRetrieve;
using zarno::input::TGameActionStashStowContainerContent;
using zarno::input::TGameActionStashStowStack;
using zarno::input::TLocationContainerWithSlotGameActionContext;
using zarno::input::TObjectApperanceTypeGameActionContext;

namespace {

// The source place of the actions; stashDialogMove uses the different pair 3 and 0 as its
// destination, so the two ends cannot be mixed up.
std::shared_ptr<IGameActionContext> stashDialogSlot()
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 1);
}

// The amount test reads this 101 back as displayTypeID of the dialog's slot.
std::shared_ptr<IGameActionContext> stashDialogObject()
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(quint16(101));
}

// Builds a new move on each call, so a confirmed flag or an amount written by one dialog does not
// carry over to another move.
std::shared_ptr<TGameActionMoveObject> stashDialogMove(quint8 Amount)
{
    auto pMove = std::make_shared<TGameActionMoveObject>(stashDialogSlot(), stashDialogObject(), Amount);
    pMove->setDestinationLocationContext(std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 0));
    return pMove;
}

// The spies keep the published actions only once their type is registered.
[[maybe_unused]] const int StashDialogActionTypeId = qRegisterMetaType<std::shared_ptr<IGameAction>>();

// Each spy entry is the argument list of one emission, and the action is its first argument. Index
// counts from 0 and has to lie below Spy.count(), which is why the callers assert the count first.
std::shared_ptr<IGameAction> publishedAt(const QSignalSpy& Spy, int Index)
{
    return Spy.at(Index).at(0).value<std::shared_ptr<IGameAction>>();
}

// A session whose container handler the test makes report the stash's closing.
class TStashClosingSession : public testsupport::TIdleGameSession
{
public:
    // Returns the same handler on each call, so a signal emitted through pHandler reaches whoever
    // connected through this getter.
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return pHandler;
    }

    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> pHandler
        = std::make_shared<zarno::container::TContainerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
};

} // namespace

TEST(ConfirmMoveObjectToStashDialog, YesWithTheBoxTickedSwitchesTheQuestionOffAndPublishesTheConfirmedMove)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Set explicitly, so the false read at the end can only come from the click, whatever the
    // option's default is.
    pOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, true);
    TConfirmMoveObjectToStashDialogController Dialog(pOptions, nullptr, nullptr);
    QSignalSpy Published(&Dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction);
    EXPECT_TRUE(Dialog.showThisDialogAgain());

    const auto pMove = stashDialogMove(1);
    // The opening action is only the envelope: what waits afterwards is the wrapped move, and
    // nothing is published yet.
    Dialog.handleGameAction(std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pMove));
    EXPECT_EQ(Dialog.pendingAction(), pMove);
    // The argument is the new value of the option, so false means the question is not to be shown
    // again.
    Dialog.onYesClicked(false);

    EXPECT_FALSE(pOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent));
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(publishedAt(Published, 0), pMove);
    // The flag is set on the shared move itself, so the test's own pointer sees it.
    EXPECT_TRUE(pMove->confirmed());
    EXPECT_EQ(Dialog.pendingAction(), nullptr);
}

TEST(ConfirmMoveObjectToStashDialog, NoPublishesNothingAndYesWithoutAWaitingActionOnlyStoresTheOption)
{
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    pOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, true);
    TConfirmMoveObjectToStashDialogController Dialog(pOptions, nullptr, nullptr);
    QSignalSpy Published(&Dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction);
    QSignalSpy Closed(&Dialog, &TConfirmMoveObjectToStashDialogController::dialogClosed);

    const auto pStow = std::make_shared<TGameActionStashStowContainerContent>(stashDialogSlot(), stashDialogObject());
    Dialog.handleGameAction(std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
    // No drops the stow without touching it or the option, and still reports the dialog as closed
    // once.
    Dialog.onNoClicked();
    EXPECT_EQ(Published.count(), 0);
    EXPECT_FALSE(pStow->confirmed());
    EXPECT_TRUE(pOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent));
    EXPECT_EQ(Closed.count(), 1);

    // Opened directly, the dialog has no action to publish, yet Yes still stores its argument in
    // the option.
    Dialog.showDialog();
    Dialog.onYesClicked(false);
    EXPECT_EQ(Published.count(), 0);
    EXPECT_FALSE(pOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent));

    // Other actions do not open it; a stow waits and is confirmed on Yes.
    Dialog.handleGameAction(pStow);
    EXPECT_EQ(Dialog.pendingAction(), nullptr);
    // The stow refused above can be used again, because No left it unconfirmed.
    Dialog.handleGameAction(std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
    // The option is false since the previous Yes, so true here shows that the question can also be
    // switched back on.
    Dialog.onYesClicked(true);
    ASSERT_EQ(Published.count(), 1);
    EXPECT_TRUE(pStow->confirmed());
    EXPECT_TRUE(pOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent));
}

TEST(SelectObjectAmountDialog, AStowOrRetrieveOfOneIsPublishedAtOnceAndOfNoneIsDropped)
{
    TSelectObjectAmountDialogController Dialog(nullptr, nullptr);
    QSignalSpy Published(&Dialog, &TSelectObjectAmountDialogController::publishGameAction);
    // The last argument is the amount. With 1 there is nothing to choose, so the action skips the
    // dialog and never becomes pending.
    const auto pStow = std::make_shared<TGameActionStashStowStack>(stashDialogSlot(), stashDialogObject(), 1);
    const auto pRetrieve = std::make_shared<TGameActionStashRetrieve>(101, 1);
    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(pStow));
    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenRetrieveDialog>(pRetrieve));
    ASSERT_EQ(Published.count(), 2);
    EXPECT_EQ(publishedAt(Published, 0), pStow);
    EXPECT_EQ(publishedAt(Published, 1), pRetrieve);
    EXPECT_EQ(Dialog.pendingAction(), nullptr);

    // An amount of 0 neither publishes nor waits: the count stays at the 2 from above.
    Dialog.handleGameAction(
        std::make_shared<TGameActionStashOpenRetrieveDialog>(std::make_shared<TGameActionStashRetrieve>(101, 0)));
    EXPECT_EQ(Published.count(), 2);
    EXPECT_EQ(Dialog.pendingAction(), nullptr);
}

TEST(SelectObjectAmountDialog, OkWritesTheChosenAmountAndUntouchedItIsTheWholeStack)
{
    TSelectObjectAmountDialogController Dialog(nullptr, nullptr);
    QSignalSpy Published(&Dialog, &TSelectObjectAmountDialogController::publishGameAction);

    // 300 does not fit the quint8 that a move takes; a retrieval cut to eight bits would come back
    // as 300 - 256 = 44.
    const auto pRetrieve = std::make_shared<TGameActionStashRetrieve>(101, 300, 1);
    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenRetrieveDialog>(pRetrieve));
    EXPECT_EQ(Dialog.maxAmount(), 300U);
    EXPECT_EQ(Dialog.caption(), qtTrId("selectamount_retrieve_caption"));
    // No amount was chosen, so OK takes the maximum of 300.
    Dialog.okButtonClicked();
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(pRetrieve->amount(), 300U);
    EXPECT_EQ(Dialog.maxAmount(), 0U) << "closed";

    // The same controller is opened again, now with a move of 20, so nothing of the closed
    // retrieval may remain.
    const auto pMove = stashDialogMove(20);
    Dialog.handleGameAction(std::make_shared<TGameActionShowSplitStackDialog>(pMove));
    ASSERT_NE(Dialog.slotData(), nullptr);
    EXPECT_EQ(Dialog.caption(), qtTrId("selectamount_move_caption"));
    // The cast gives null for an object of another class, and the assertion then ends the test
    // before pSlot is used.
    auto* pSlot = qobject_cast<zarno::container::TQMLItemSlotData*>(Dialog.slotData());
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(pSlot->displayTypeID(), 101);
    // The spy starts after opening, so filling the slot with the initial 20 is not counted. Going
    // from 20 to 7 signals once; setting 7 again signals nothing.
    QSignalSpy CountChanged(pSlot, &zarno::container::TQMLItemSlotData::countChanged);
    Dialog.setCurrentAmount(7);
    Dialog.setCurrentAmount(7);
    EXPECT_EQ(CountChanged.count(), 1);
    Dialog.okButtonClicked();
    ASSERT_EQ(Published.count(), 2);
    EXPECT_EQ(publishedAt(Published, 1), pMove);
    // The chosen 7 replaces the 20 in the move that was handed in.
    EXPECT_EQ(pMove->amount(), 7);

    Dialog.okButtonClicked();
    EXPECT_EQ(Published.count(), 2) << "nothing waits any more";
}

TEST(SelectObjectAmountDialog, DigitsTypedWithinHalfASecondFormOneNumberClampedToTheStack)
{
    // Time passes only through the advance calls below, which makes the gaps between digits exact.
    auto pClock = std::make_shared<testsupport::TManualClock>();
    pClock->setMilliseconds(10000);
    TSelectObjectAmountDialogController Dialog(nullptr, nullptr, pClock);
    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(
        std::make_shared<TGameActionStashStowStack>(stashDialogSlot(), stashDialogObject(), 8)));
    EXPECT_EQ(Dialog.caption(), qtTrId("selectamount_stow_caption"));

    // The digits arrive at 10000, 10500, 11001, 11101 and 12101 ms. A gap of exactly 500 still
    // continues the number, so 1 and 2 make 12, cut to the stack of 8; a gap of 501 starts again
    // with 3.
    EXPECT_EQ(Dialog.typeDigit(1), 1U);
    pClock->advanceMilliseconds(500);
    EXPECT_EQ(Dialog.typeDigit(2), 8U) << "12 is more than the stack";
    pClock->advanceMilliseconds(501);
    EXPECT_EQ(Dialog.typeDigit(3), 3U) << "after a pause a new number starts";
    pClock->advanceMilliseconds(100);
    // 100 ms after the 3, the 0 makes 30, which is cut to 8. The next 0 comes 1000 ms later,
    // stands alone and is raised to the least amount, 1.
    EXPECT_EQ(Dialog.typeDigit(0), 8U);
    pClock->advanceMilliseconds(1000);
    EXPECT_EQ(Dialog.typeDigit(0), 1U) << "0 alone is below the slider";
}

TEST(SelectObjectAmountDialog, TheStashClosingClosesAStowOrRetrievalButNotAMove)
{
    auto pSession = std::make_shared<TStashClosingSession>();
    TSelectObjectAmountDialogController Dialog(nullptr, nullptr);
    // Has to come before the first emission, since the dialog hears the handler only through this
    // connection.
    Dialog.connectToGameSession(pSession);

    // The amounts 5, 9 and 4 in this test are above 1, because a stow or retrieval of 1 would be
    // published at once and leave nothing pending to close.
    Dialog.handleGameAction(std::make_shared<TGameActionShowSplitStackDialog>(stashDialogMove(5)));
    Q_EMIT pSession->pHandler->requestCloseStashDialog();
    EXPECT_NE(Dialog.pendingAction(), nullptr) << "a move stays";

    // Opened while the move still waits, so the retrieval takes its place and the same signal now
    // closes the dialog.
    Dialog.handleGameAction(
        std::make_shared<TGameActionStashOpenRetrieveDialog>(std::make_shared<TGameActionStashRetrieve>(101, 9)));
    Q_EMIT pSession->pHandler->requestCloseStashDialog();
    EXPECT_EQ(Dialog.pendingAction(), nullptr);

    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(
        std::make_shared<TGameActionStashStowStack>(stashDialogSlot(), stashDialogObject(), 4)));
    // Passing null drops the session and closes the waiting stow with it.
    Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(Dialog.pendingAction(), nullptr) << "a new session closes it";
    Dialog.handleGameAction(std::make_shared<TGameActionStashOpenStowStackDialog>(
        std::make_shared<TGameActionStashStowStack>(stashDialogSlot(), stashDialogObject(), 4)));
    // pSession is still alive here and its handler really emits, so a connection left over from it
    // would close the new stow.
    Q_EMIT pSession->pHandler->requestCloseStashDialog();
    EXPECT_NE(Dialog.pendingAction(), nullptr) << "the old session no longer reaches it";
}
