/*
 * Tests the daily reward wall, its pick dialog and its hover texts on a session of plain storages
 * that the tests fill by hand. The storages, the premium data and the manual clock are shared with
 * the controllers, so a change made in a test is what the controllers read next. The fixture's own
 * wall has no engine and serves for models, texts and published actions; tests that need a view
 * build a second controller on the real engine and window. Collecting runs from the wall's button
 * through the pick dialog and a question, where these apply, to an action caught in m_Published.
 */
#include "ClientStageDir.h"
#include "WheelScrolling.h"
#include "client/RegisterQmlTypes.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "dailyreward/TQmlObjectToPick.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/rewards/TDailyRewardPickItemsDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gamewindow/shell/StyleColors.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/text/DurationFormatting.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"
#include "support/TManualTickSource.h"
#include "support/TSoundHelperSpy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using zarno::dailyreward::TDailyRewardStorage;
using zarno::gamewindow::TDailyRewardPickItemsDialogController;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TRewardWallDialogController;

namespace {

// The wall's clock: 2026-12-13 15:04:05 UTC.
constexpr qint64 RewardWallNow = 1797174245;

// Just the type id is set; the other parts of the identity keep their defaults, so two calls with
// the same id name the same object.
zarno::appearances::TObjectAppearanceInstanceTypeID rewardObject(quint16 Id)
{
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = Id;
    return Identity;
}

// Count objects of the ids 100 and up.
std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID> rewardObjects(quint16 Count)
{
    std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID> Objects;
    // The ids run without gaps, so the last of ten objects is 109 and the object at index 1 is
    // 101. The tests below look rows up by these numbers.
    for (quint16 Id = 100; Id < 100 + Count; ++Id) {
        Objects.push_back(rewardObject(Id));
    }
    return Objects;
}

// The row of the pick list that shows the object, while the list holds one.
QQuickItem* pickRowOf(QQuickItem* pList, int ObjectId)
{
    // The list makes rows for what is near its visible part, so a null result means that the row
    // does not exist at the moment, not that the object is missing from the model.
    for (QQuickItem* pRow : zarno::qmlcomponents::findDescendantItems(pList, QStringLiteral("objectRow"))) {
        if (pRow->property("object").value<QObject*>()->property("objectID").toInt() == ObjectId) {
            return pRow;
        }
    }
    return nullptr;
}

// A session with only the daily reward storage, the object names and weights and the player's capacity.
class TRewardWallSession : public testsupport::TIdleGameSession
{
public:
    // The getters hand out the shared objects themselves, so a change through pStorage, pInfos or
    // pPlayer is seen by a controller that already holds the session.
    std::shared_ptr<TDailyRewardStorage> getDailyRewardStorage() const override { return pStorage; }
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return pInfos;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }

    std::shared_ptr<TDailyRewardStorage> pStorage = std::make_shared<TDailyRewardStorage>();
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pInfos
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
};

// The wall with a small document of the test as its view, so that it really opens.
class TTestViewRewardWall : public TRewardWallDialogController
{
public:
    TTestViewRewardWall(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine, QQuickItem* pParent,
        QUrl View, std::shared_ptr<zarno::gamewindow::TWaitDialogTickSource> pTickSource)
        : TRewardWallDialogController(std::move(pClock), pEngine, pParent, std::move(pTickSource))
        , m_View(std::move(View))
    {
    }

protected:
    // Swaps the document alone; creating the item from it stays with the base class. The override
    // is reached when the wall opens, after the constructor has stored m_View.
    void createDialogItem() override { createDialogItemFromDocument(m_View); }

private:
    QUrl m_View;
};

class RewardWallDialogControllerTest : public ::testing::Test
{
protected:
    static QTranslator& english()
    {
        // Qt keeps just a pointer to an installed translator, so it has to outlive the
        // installation. The static also gives set-up and tear-down the same object.
        static QTranslator Translator;
        return Translator;
    }

    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        // Registers the pointer type by name, which Qt needs to carry it through a QVariant or a
        // queued connection.
        qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>();
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
        // The real English texts are loaded, so that placeholders such as %1 exist for the arg()
        // calls in the expected strings. With bare text ids those calls would have nothing to
        // replace.
        ASSERT_TRUE(english().load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&english());
    }

    static void TearDownTestSuite()
    {
        // Takes out what the set-up put in, so that suites run later in the same process do not
        // get these texts and resources.
        QCoreApplication::removeTranslator(&english());
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    void SetUp() override
    {
        // Both storages and walls measure against this clock, so it is set before a test can ask
        // for a remaining time.
        m_pClock->dateTime = QDateTime::fromSecsSinceEpoch(RewardWallNow, Qt::UTC);
        m_pPremium->setPremiumTime(false, 0);
        m_Wall.setGameSession(m_pSession);
        m_Wall.setPremiumTimeStorage(m_pPremium);
        // This catches the actions of m_Wall alone. A test with its own wall has to make the same
        // connection to see that wall's actions.
        QObject::connect(&m_Wall, &TRewardWallDialogController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }

    TDailyRewardStorage& storage() { return *m_pSession->pStorage; }

    // Day 0 fixed, day 1 pick items (two objects, pick count 3) for free accounts; premium gets an XP boost on day 0.
    void addRewards()
    {
        auto& Storage = storage();
        // Clearing first means that a call replaces the days instead of adding two more.
        Storage.clearDailyRewards();
        // One begin and finish pair makes one day and holds an entry for free accounts (false) and
        // one for premium (true). The day's position is the order of these pairs, counted from 0.
        Storage.beginAddReward();
        // The last two lists belong together by index: three of object 100. The 2 before them is
        // the number of wildcards, which the hover text shows.
        Storage.addFixedItemsReward(false, 2, 0, { rewardObject(100) }, { 3 });
        Storage.addFixedItemsReward(true, 0, 30, {}, {});
        Storage.finishAddReward();
        Storage.beginAddReward();
        Storage.addPickItemsReward(false, 3, { rewardObject(100), rewardObject(101) });
        Storage.addPickItemsReward(true, 3, { rewardObject(100), rewardObject(101) });
        Storage.finishAddReward();
        m_pSession->pInfos->setName(rewardObject(100), QStringLiteral("ember <shard>"));
        // Weights and capacity are in hundredths, so 400 reads as 4.00 and the capacity of 1000 as
        // 10.00. With 201 for the other object, two of the first and one of the second weigh 1001,
        // just one unit too much.
        m_pSession->pInfos->setWeight(rewardObject(100), 400);
        m_pSession->pInfos->setName(rewardObject(101), QStringLiteral("glow dust"));
        m_pSession->pInfos->setWeight(rewardObject(101), 201);
        m_pSession->pPlayer->setFreeCapacity(1000);
    }

    // The rewards above and a third day whose pick-items reward offers these objects, due now; the dialog opened on it
    // on the shown window.
    void openPickDay(TDailyRewardPickItemsDialogController& Pick, int PickCount,
        const std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID>& Objects)
    {
        addRewards();
        storage().beginAddReward();
        storage().addPickItemsReward(false, PickCount, Objects);
        storage().addPickItemsReward(true, PickCount, Objects);
        storage().finishAddReward();
        // Positions count from 0, so 2 is the day added above, after the two from addRewards().
        storage().setNextDailyRewardPosition(2);
        Pick.setGameSession(m_pSession);
        Pick.setPremiumTimeStorage(m_pPremium);
        m_Window.resize(800, 600);
        m_Window.show();
        // The window is on screen before the dialog opens, since the lists make their rows during
        // layout and drawing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        Pick.showDialog();
        // A fatal failure leaves just this helper and not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(Pick.dialogItem(), nullptr);
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : m_Published)
            Types.push_back(pAction->type());
        // The types keep the order of publishing, so comparing the whole vector checks order and
        // number at once.
        return Types;
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TRewardWallSession> m_pSession = std::make_shared<TRewardWallSession>();
    // Built from the clock, so it has to be declared after it; the same holds for m_Wall.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Without an engine and a parent item this wall makes no views. Its models, texts and signals
    // work all the same.
    TRewardWallDialogController m_Wall { m_pClock, nullptr, nullptr };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// Pick dialog.

TEST_F(RewardWallDialogControllerTest, PickingTheWholeCountWithinTheCapacityEnablesOk)
{
    addRewards();
    // Day 1 is the pick day; at position 0 the fixed reward would be due and the dialog would not
    // open.
    storage().setNextDailyRewardPosition(1);
    auto& Pick = m_Wall.pickItemsDialog();
    QSignalSpy Picked(&Pick, &TDailyRewardPickItemsDialogController::itemsPicked);
    Pick.showDialog();
    ASSERT_EQ(Pick.objectToPickModel().size(), 2);
    EXPECT_EQ(Pick.totalPickCount(), 3U);
    // The model keeps the order in which the objects were offered, so index 0 is object 100 and
    // index 1 is object 101.
    auto* pShard = qobject_cast<zarno::dailyreward::TQmlObjectToPick*>(Pick.objectToPickModel()[0]);
    auto* pDust = qobject_cast<zarno::dailyreward::TQmlObjectToPick*>(Pick.objectToPickModel()[1]);
    EXPECT_EQ(pShard->name(), QStringLiteral("ember <shard>"));
    EXPECT_EQ(Pick.capacity(), QStringLiteral("10.00"));

    pDust->setAmount(2);
    pShard->setAmount(1);
    // 2 + 1 uses up the pick count of 3.
    EXPECT_EQ(Pick.pickCountLeft(), 0U);
    EXPECT_EQ(Pick.currentPickCount(), 3U);
    // 400 + 2 x 201 = 802 of 1000.
    EXPECT_EQ(Pick.currentTotalWeight(), QStringLiteral("8.02"));
    EXPECT_FALSE(Pick.isTooHeavy());

    // Too many, typed into several rows: nothing is left, and the weight now counts.
    pShard->setAmount(2);
    EXPECT_EQ(Pick.pickCountLeft(), 0U);
    m_pSession->pPlayer->setFreeCapacity(1001);
    // The steps lead from 2 + 2 to two shards and one dust, 2 x 400 + 201 = 1001, with the sums 3,
    // 1, 0, 1, 3. None exceeds the pick count, so the amounts are reached without leaning on how
    // an excess is handled.
    pShard->setAmount(1);
    pDust->setAmount(0);
    pShard->setAmount(0);
    pDust->setAmount(1);
    pShard->setAmount(2);
    EXPECT_FALSE(Pick.isTooHeavy()) << "1001 carries 1001";
    // isTooHeavy() asks for the capacity at the time of the call, so the change counts here
    // without a pass of the event loop.
    m_pSession->pPlayer->setFreeCapacity(1000);
    EXPECT_TRUE(Pick.isTooHeavy()) << "1000 does not carry 1001";

    // Back to one shard and two dust, a full pick of weight 802, because OK is meant to hand over
    // a choice that is complete and can be carried.
    pShard->setAmount(1);
    pDust->setAmount(2);
    Pick.okButtonClicked();
    ASSERT_EQ(Picked.count(), 1);
    // The signal carries the picks in the order of the model and not in the order in which the
    // amounts were set.
    const auto Items = Picked[0][0].value<zarno::dailyreward::TDailyRewardItemWithCountList>();
    ASSERT_EQ(Items.size(), 2U);
    EXPECT_EQ(Items[0].item.typeId, 100);
    EXPECT_EQ(Items[0].count, 1);
    EXPECT_EQ(Items[1].item.typeId, 101);
    EXPECT_EQ(Items[1].count, 2);
    EXPECT_TRUE(Pick.objectToPickModel().isEmpty()) << "OK closes the dialog";
    EXPECT_EQ(m_Wall.instantRewardAccessDialog().dialogItem(), nullptr) << "a wall without an engine shows no question";
}

TEST_F(RewardWallDialogControllerTest, AReopenedPickDialogStartsFromZero)
{
    addRewards();
    storage().setNextDailyRewardPosition(1);
    auto& Pick = m_Wall.pickItemsDialog();
    Pick.showDialog();
    // Leaves an unfinished choice behind, so that amounts surviving the closing would show up in
    // the reopened dialog.
    qobject_cast<zarno::dailyreward::TQmlObjectToPick*>(Pick.objectToPickModel()[0])->setAmount(2);
    Pick.closeButtonClicked();
    Pick.showDialog();
    ASSERT_EQ(Pick.objectToPickModel().size(), 2);
    for (QObject* pObject : Pick.objectToPickModel())
        EXPECT_EQ(pObject->property("amount").toUInt(), 0U);
    EXPECT_EQ(Pick.currentPickCount(), 0U);
    EXPECT_EQ(Pick.currentTotalWeight(), QStringLiteral("0.00"));

    // A fixed reward due, or no session: nothing opens, and the capacity reads zero.
    Pick.closeDialog();
    // Position 0 is the fixed day, which offers nothing to pick. The dialog was closed first, so
    // the empty model cannot be a leftover.
    storage().setNextDailyRewardPosition(0);
    Pick.showDialog();
    EXPECT_TRUE(Pick.objectToPickModel().isEmpty());
    TDailyRewardPickItemsDialogController Alone(nullptr, nullptr);
    EXPECT_EQ(Alone.capacity(), QStringLiteral("0.00"));
    // With no session both the chosen weight and the capacity are 0, and 0 of 0 is not too heavy.
    EXPECT_FALSE(Alone.isTooHeavy());
}

// The real view: a typed amount is held to the pick count.
TEST_F(RewardWallDialogControllerTest, TypingMoreThanThePickCountSetsThePickCount)
{
    TDailyRewardPickItemsDialogController Pick(&m_Engine, m_Window.contentItem());
    // ASSERT_NO_FATAL_FAILURE ends the test if the helper failed, since a return from the helper
    // alone would let the test run on with a dialog that is not there.
    ASSERT_NO_FATAL_FAILURE(openPickDay(Pick, 5, { rewardObject(100) }));
    ASSERT_NE(Pick.dialogItem(), nullptr);
    QQuickItem* pField = nullptr;
    // The list makes its rows once it is laid out.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pField = zarno::qmlcomponents::findItemOrDescendant(Pick.dialogItem(), QStringLiteral("amountField"));
        return pField != nullptr;
    }));
    pField->setProperty("text", QStringLiteral("7"));
    // Setting the property changes the text but does not count as a finished edit, so the signal
    // that takes the value over is raised by hand.
    QMetaObject::invokeMethod(pField, "editingFinished");
    // 7 is cut to the pick count of 5. Both the object and the field have to say so, otherwise the
    // player would see a number that is not the one sent.
    EXPECT_EQ(Pick.objectToPickModel()[0]->property("amount").toUInt(), 5U);
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("5"));
    Pick.closeDialog();
}

// Ten objects do not fit the list's box: its bar shows there are more, the wheel scrolls it (the rows hold buttons
// and fields, so the list does not follow a drag), and the last row comes into sight.
TEST_F(RewardWallDialogControllerTest, EveryObjectOfALongPickListCanBeReached)
{
    TDailyRewardPickItemsDialogController Pick(&m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openPickDay(Pick, 3, rewardObjects(10)));
    ASSERT_NE(Pick.dialogItem(), nullptr);
    // Grabbing the window renders it at once, which lays the list out before it is measured.
    m_Window.grabWindow();
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(Pick.dialogItem(), QStringLiteral("objectList"));
    ASSERT_NE(pList, nullptr);
    // This counts the model's entries; how many of them have a row at the moment is another
    // matter.
    ASSERT_EQ(pList->property("count").toInt(), 10);

    const auto Bars
        = zarno::qmlcomponents::findDescendantItemsOfClass(Pick.dialogItem(), { QStringLiteral("QQuickScrollBar") });
    // An invisible or a horizontal bar does not count, as neither would tell the player that there
    // are more objects below.
    EXPECT_TRUE(std::any_of(Bars.begin(), Bars.end(), [](const QQuickItem* pBar) {
        return pBar->isVisible() && pBar->property("orientation").toInt() == Qt::Vertical;
    })) << "no scroll bar in sight";
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(m_Window, pList));

    testsupport::turnWheelOver(m_Window, *pList, -20);
    // Ids start at 100, so 109 is the tenth and last object. Its row can be found just when the
    // scrolling has brought the list near its end.
    const QQuickItem* pLast = pickRowOf(pList, 109);
    ASSERT_NE(pLast, nullptr);
    // The row's rectangle is taken in the list's coordinates, where the visible part runs from 0
    // to the list's height. Both edges have to lie within it, so a row cut in half would fail.
    const QRectF Shown = pLast->mapRectToItem(pList, QRectF(0, 0, pLast->width(), pLast->height()));
    EXPECT_GE(Shown.top(), 0.0);
    EXPECT_LE(Shown.bottom(), pList->height());
    Pick.closeDialog();
}

// Twenty objects: the list makes the second row again after it has scrolled to the end and back (the first is the
// list's current row, which it keeps). The remade row's field shows the object's amount, "+" counts on from it, and a
// click into the field keeps it.
TEST_F(RewardWallDialogControllerTest, ARowMadeAgainShowsItsObjectsAmount)
{
    TDailyRewardPickItemsDialogController Pick(&m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openPickDay(Pick, 10, rewardObjects(20)));
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(Pick.dialogItem(), QStringLiteral("objectList"));
    ASSERT_NE(pList, nullptr);
    // Looks the row up anew at each call, because the pointers from an earlier call die with the
    // row. A null result means that the row is not there at the moment, which the waits below rely
    // on.
    const auto secondRowPart = [pList](const QString& Name) -> QQuickItem* {
        QQuickItem* pRow = pickRowOf(pList, 101);
        return pRow ? zarno::qmlcomponents::findItemOrDescendant(pRow, Name) : nullptr;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return secondRowPart(QStringLiteral("amountField")) != nullptr; }));
    QQuickItem* pField = secondRowPart(QStringLiteral("amountField"));
    pField->setProperty("text", QStringLiteral("5"));
    QMetaObject::invokeMethod(pField, "editingFinished");
    // The model's object lives on when its row is deleted, so this pointer stays good across the
    // scrolling, unlike pField.
    QObject* pSecond = Pick.objectToPickModel()[1];
    ASSERT_EQ(pSecond->property("amount").toUInt(), 5U);

    // A QPointer turns null when its item is deleted. That is the proof that the field checked
    // later is a new one and not the old one kept alive.
    const QPointer<QQuickItem> pOldField(pField);
    QMetaObject::invokeMethod(pList, "positionViewAtEnd");
    // The list lets go of a row on its next frame and deletes it later.
    ASSERT_TRUE(testsupport::waitUntil([&pOldField] {
        // Deletions asked for with deleteLater() are posted events that ordinary event processing
        // may leave waiting, so they are carried out by name here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pOldField.isNull();
    })) << "the second row is made again";
    QMetaObject::invokeMethod(pList, "positionViewAtBeginning");
    ASSERT_TRUE(testsupport::waitUntil([&] { return secondRowPart(QStringLiteral("amountField")) != nullptr; }));
    // The old pointer dangles by now and has to be replaced before it is used.
    pField = secondRowPart(QStringLiteral("amountField"));
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("5"));

    // A remade field that started from 0 would give 1 here; 6 shows that the button counts on from
    // the object's 5.
    QMetaObject::invokeMethod(secondRowPart(QStringLiteral("plusButton")), "clicked");
    EXPECT_EQ(pSecond->property("amount").toUInt(), 6U);
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("6"));
    // Gaining and losing the focus ends an edit without a change to the text. Had the field kept a
    // stale number, this would write it back over the 6.
    pField->forceActiveFocus();
    pField->setFocus(false);
    EXPECT_EQ(pSecond->property("amount").toUInt(), 6U) << "a click into the field and out keeps the amount";
    Pick.closeDialog();
}

// The free capacity changes while the dialog is open: OK and the capacity line follow it.
TEST_F(RewardWallDialogControllerTest, TheOpenPickDialogFollowsTheFreeCapacity)
{
    TDailyRewardPickItemsDialogController Pick(&m_Engine, m_Window.contentItem());
    ASSERT_NO_FATAL_FAILURE(openPickDay(Pick, 1, { rewardObject(100) }));
    QQuickItem* pOk = zarno::qmlcomponents::findDescendantItem(Pick.dialogItem(), QStringLiteral("okButton"));
    QQuickItem* pCapacity = zarno::qmlcomponents::findDescendantItem(Pick.dialogItem(), QStringLiteral("capacity"));
    ASSERT_TRUE(pOk != nullptr && pCapacity != nullptr);
    // One object fills the pick count of 1, so from here on the weight of 400 alone decides
    // whether OK is enabled.
    qobject_cast<zarno::dailyreward::TQmlObjectToPick*>(Pick.objectToPickModel()[0])->setAmount(1);
    ASSERT_TRUE(pOk->isEnabled()) << "400 of 1000";

    const struct
    {
        qint32 capacity;
        bool ok;
        // The rows go down and up again: 399 is one unit short of the object's weight, 400 carries
        // it exactly, and after 0 the button has to come back at 1000.
        const char* shown;
    } Rows[] = { { 399, false, "3.99" }, { 400, true, "4.00" }, { 0, false, "0.00" }, { 1000, true, "10.00" } };
    for (const auto& Row : Rows) {
        m_pSession->pPlayer->setFreeCapacity(Row.capacity);
        // The player's data tells of its changes once per pass of the event loop.
        testsupport::processEventsFor(0);
        EXPECT_EQ(pOk->isEnabled(), Row.ok) << Row.capacity;
        EXPECT_TRUE(pCapacity->property("text").toString().contains(QLatin1String(Row.shown))) << Row.capacity;
    }
    Pick.closeDialog();
}

// Wall.

TEST_F(RewardWallDialogControllerTest, TheServersOpeningWhileOpenRebuildsInPlace)
{
    QTemporaryDir Directory;
    QFile File(Directory.filePath(QStringLiteral("Wall.qml")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // A bare item is enough of a view, since the test is about the item staying the same and about
    // the clock, not about what is drawn.
    File.write("import QtQuick 2.15\nItem { property var controller }\n");
    // Closing the file writes its content out before the engine reads it.
    File.close();
    // The tick source is fired by hand, so a second passes when the test says so and not in real
    // time.
    const auto pTicks = std::make_shared<testsupport::TManualTickSource>();
    TTestViewRewardWall Wall(m_pClock, &m_Engine, m_Window.contentItem(), QUrl::fromLocalFile(File.fileName()), pTicks);
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    addRewards();
    const auto Opened
        = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_RewardWallOpened);
    Wall.handleGameAction(Opened);
    QQuickItem* pItem = Wall.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(Wall.dailyRewards().size(), 2);
    // The interval is in milliseconds: the shown times are renewed once a second.
    EXPECT_EQ(pTicks->lastInterval, 1000);
    EXPECT_EQ(pTicks->starts, 1);

    // The spy is in place before the storage is cleared, so the count of 2 covers both the
    // clearing and the second opening.
    QSignalSpy Rebuilt(&Wall, &TRewardWallDialogController::dailyRewardsChanged);
    storage().clearDailyRewards();
    Wall.handleGameAction(Opened);
    // The same item means that the open wall was refilled. Closing and opening it would have made
    // a new one.
    EXPECT_EQ(Wall.dialogItem(), pItem);
    EXPECT_EQ(Rebuilt.count(), 2);
    EXPECT_TRUE(Wall.dailyRewards().isEmpty());
    // Openings that come faster than a second must not hold the shown times back.
    EXPECT_TRUE(pTicks->ticking);
    EXPECT_EQ(pTicks->starts, 1) << "the clock went on";

    QSignalSpy Ticked(&Wall, &TRewardWallDialogController::timeChanged);
    // Firing makes one tick, and the source has to be running again afterwards, or the shown times
    // would stop after a second.
    ASSERT_TRUE(pTicks->fire());
    EXPECT_EQ(Ticked.count(), 1);
    EXPECT_TRUE(pTicks->ticking) << "the next second";

    Wall.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_RewardWallClosed));
    EXPECT_EQ(Wall.dialogItem(), nullptr);
    EXPECT_FALSE(pTicks->ticking);
}

TEST_F(RewardWallDialogControllerTest, TimesFollowTheClock)
{
    // U+009C separates the longer from the shorter wording of one text; Qt takes the shorter one
    // where the longer does not fit.
    const QString UnderAMinute
        = qtTrId("time_less_than_one_minute") + QChar(0x9C) + qtTrId("time_less_than_one_minute_short");
    storage().setNextDailyRewardUnlockTime(RewardWallNow);
    EXPECT_FALSE(m_Wall.isDailyRewardLocked()) << "a time to unlock of 0 is ready";
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), UnderAMinute);
    // Three hours and five minutes are 11100 s. Shown as a share of a day of 86400 s, that is a
    // progress of about 0.128.
    storage().setNextDailyRewardUnlockTime(RewardWallNow + 3 * 3600 + 5 * 60);
    EXPECT_TRUE(m_Wall.isDailyRewardLocked());
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), QStringLiteral("03:05"));
    EXPECT_DOUBLE_EQ(m_Wall.dailyRewardTimeToUnlockProgress(), (3 * 3600 + 5 * 60) / 86400.0);
    // Zero seconds left still gave a text above; one second past the time gives none, so the limit
    // lies between 0 and -1.
    storage().setNextDailyRewardUnlockTime(RewardWallNow - 1);
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), QString());
    EXPECT_DOUBLE_EQ(m_Wall.dailyRewardTimeToUnlockProgress(), 0.0);

    storage().setDailyRewardStreakState(zarno::dailyreward::EDailyRewardStreakState::Running);
    // Two days left fill the streak's bar, where the bar for unlocking above is measured against
    // one day.
    storage().setRewardStreakExpiryTime(RewardWallNow + 2 * 86400);
    EXPECT_DOUBLE_EQ(m_Wall.rewardStreakTimeLeftProgress(), 1.0);
    EXPECT_EQ(m_Wall.rewardStreakTimeLeft(), QStringLiteral("48:00"));
    // The expiry time still lies two days ahead, so the text and the empty bar show that the state
    // goes before the time.
    storage().setDailyRewardStreakState(zarno::dailyreward::EDailyRewardStreakState::Expired);
    EXPECT_EQ(m_Wall.rewardStreakTimeLeft(), qtTrId("expired"));
    EXPECT_DOUBLE_EQ(m_Wall.rewardStreakTimeLeftProgress(), 0.0);

    TRewardWallDialogController Unset(m_pClock, nullptr, nullptr);
    EXPECT_EQ(int(Unset.dailyRewardStreakState()), 1) << "expired without a storage";
    // The bar reads full although the state is expired. With a storage the same state gives 0.0,
    // as checked above.
    EXPECT_DOUBLE_EQ(Unset.rewardStreakTimeLeftProgress(), 1.0);
}

TEST_F(RewardWallDialogControllerTest, AFixedRewardAtAShrineIsCollectedWithoutAQuestion)
{
    addRewards();
    // At a shrine no instant access is spent, so the collection goes out at once. Position 0, the
    // fixed day, is due here.
    storage().setIsUsingRewardShrine(true);
    m_Wall.collectRewardButtonClicked();
    EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_RewardWallViewSecond });
    EXPECT_EQ(m_Wall.instantRewardAccessDialog().dialogItem(), nullptr);
    EXPECT_FALSE(m_Wall.instantRewardAccessDialog().isDialogOnStack());

    // Still locked: nothing happens.
    m_Published.clear();
    // A single second before the unlock time is enough to keep the button from doing anything. The
    // earlier action was cleared, so an empty list means that nothing new was published.
    storage().setNextDailyRewardUnlockTime(RewardWallNow + 1);
    m_Wall.collectRewardButtonClicked();
    EXPECT_TRUE(m_Published.empty());
}

// Away from a shrine without instant reward access the single button only forgets the picked objects.
TEST_F(RewardWallDialogControllerTest, WithoutInstantAccessTheWarningOnlyForgets)
{
    // The question is a view of its own, so this test needs a wall with an engine and a parent
    // item. m_Wall could not show it.
    TRewardWallDialogController Wall(m_pClock, &m_Engine, m_Window.contentItem());
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    QObject::connect(&Wall, &TRewardWallDialogController::publishGameAction,
        [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    addRewards();
    // Neither a shrine nor an amount of instant access was set, which is the case where the wall
    // can warn but not collect.
    Wall.collectRewardButtonClicked();
    auto& Question = Wall.instantRewardAccessDialog();
    ASSERT_NE(Question.dialogItem(), nullptr);
    EXPECT_EQ(Question.dialogItem()->property("caption").toString(),
        qtTrId("rewardwall_warning_instant_reward_access_caption"));
    // Just the end is compared, since the message begins with other text that is not at issue
    // here.
    EXPECT_TRUE(Question.dialogItem()->property("message").toString().endsWith(
        qtTrId("rewardwall_confirm_instant_reward_access_not_possible")));
    Question.onDialogButtonClicked(QVariant::fromValue(int(TMessageDialogButton::CANCEL)), false);
    EXPECT_TRUE(m_Published.empty());
    Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, PickedObjectsAwayFromAShrineAreCollectedAfterTheQuestion)
{
    TRewardWallDialogController Wall(m_pClock, &m_Engine, m_Window.contentItem());
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    QObject::connect(&Wall, &TRewardWallDialogController::publishGameAction,
        [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    addRewards();
    storage().setNextDailyRewardPosition(1);
    // The amount of 2 makes the collection possible away from a shrine, and it selects the plural
    // wording of the question below.
    storage().setInstantRewardAccessAmount(2);
    Wall.collectRewardButtonClicked();
    auto& Pick = Wall.pickItemsDialog();
    ASSERT_EQ(Pick.objectToPickModel().size(), 2);
    // Three of the second object fill the pick count, and the first object stays at 0.
    qobject_cast<zarno::dailyreward::TQmlObjectToPick*>(Pick.objectToPickModel()[1])->setAmount(3);
    Pick.okButtonClicked();

    auto& Question = Wall.instantRewardAccessDialog();
    ASSERT_NE(Question.dialogItem(), nullptr);
    EXPECT_EQ(Question.dialogItem()->property("caption").toString(),
        qtTrId("rewardwall_confirm_instant_reward_access_caption"));
    EXPECT_TRUE(Question.dialogItem()->property("message").toString().endsWith(
        qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(2)));
    EXPECT_TRUE(m_Published.empty()) << "nothing before the answer";
    Question.onDialogButtonClicked(QVariant::fromValue(int(TMessageDialogButton::OK)), false);
    ASSERT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_CollectPickItemsDailyReward });
    const auto* pCollect
        = dynamic_cast<const zarno::input::TGameActionCollectPickItemsDailyReward*>(m_Published[0].get());
    ASSERT_NE(pCollect, nullptr);
    // Two objects were offered but one was picked. An object with the amount 0 is left out of the
    // action.
    ASSERT_EQ(pCollect->pickedItems().size(), 1U);
    EXPECT_EQ(pCollect->pickedItems()[0].item.typeId, 101);
    EXPECT_EQ(pCollect->pickedItems()[0].count, 3);

    // Nothing is left behind: a later fixed collection publishes 238.
    m_Published.clear();
    // Calls the confirmed step directly, without a new pick. The test has not moved the position,
    // so the action for a fixed reward shows that the earlier picks were dropped once they had
    // been published.
    Wall.onConfirmedCollectReward();
    EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_RewardWallViewSecond });
    Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, ANotCollectableRewardShowsTheServersTextAndPublishesNothing)
{
    TRewardWallDialogController Wall(m_pClock, &m_Engine, m_Window.contentItem());
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    QObject::connect(&Wall, &TRewardWallDialogController::publishGameAction,
        [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    addRewards();
    storage().setDailyRewardCollectability(
        zarno::dailyreward::DAILY_REWARD_NOT_COLLECTABLE, QStringLiteral("<b>Your depot is full.</b>"));
    Wall.collectRewardButtonClicked();
    auto& Information = Wall.informationDialog();
    ASSERT_NE(Information.dialogItem(), nullptr);
    EXPECT_EQ(
        Information.dialogItem()->property("caption").toString(), qtTrId("rewardwall_reward_not_collectable_caption"));
    EXPECT_EQ(Information.dialogItem()->property("message").toString(), QStringLiteral("<b>Your depot is full.</b>"));
    // The server's text contains tags, and plain text format shows them as typed instead of
    // reading them as markup. The message is therefore passed on without escaping.
    EXPECT_EQ(Information.messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
    EXPECT_TRUE(m_Published.empty());

    // Partly collectable: the warning's OK leads on to the collection at the shrine.
    storage().setDailyRewardCollectability(
        zarno::dailyreward::DAILY_REWARD_PARTIAL_COLLECTABLE, QStringLiteral("Some items will be lost."));
    // At the shrine the question about instant access falls away, so the warning's OK is the last
    // step before the action.
    storage().setIsUsingRewardShrine(true);
    Wall.collectRewardButtonClicked();
    auto& Warning = Wall.partialCollectionWarningDialog();
    ASSERT_NE(Warning.dialogItem(), nullptr);
    Warning.onDialogButtonClicked(QVariant::fromValue(int(TMessageDialogButton::OK)), false);
    EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_RewardWallViewSecond });
    Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, APremiumChangeSwitchesTheTilesBeforeItIsAnnounced)
{
    addRewards();
    m_Wall.showDialog();
    ASSERT_EQ(m_Wall.dailyRewards().size(), 2);
    // A free account gets the false entry of day 0, which has no boost; the premium entry has 30.
    EXPECT_FALSE(m_Wall.dailyRewards()[0]->property("containsXPBoost").toBool());
    bool BoostWhenAnnounced = false;
    QObject::connect(&m_Wall, &TRewardWallDialogController::premiumStatusChanged,
        [&] { BoostWhenAnnounced = m_Wall.dailyRewards()[0]->property("containsXPBoost").toBool(); });
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_TRUE(m_Wall.isPremium());
    EXPECT_TRUE(BoostWhenAnnounced);
    m_Wall.closeDialog();
}

// The ready reward tile is a button: a press and a release sound as the house buttons do; a tile that cannot be
// collected stays silent.
TEST_F(RewardWallDialogControllerTest, TheReadyTileSoundsLikeAButton)
{
    TRewardWallDialogController Wall(m_pClock, &m_Engine, m_Window.contentItem());
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    addRewards();
    storage().setNextDailyRewardPosition(0);
    // The clicks below go to points of the window, so the wall has to lie within it.
    m_Window.resize(700, 800);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    Wall.showDialog();
    ASSERT_NE(Wall.dialogItem(), nullptr);
    QList<QQuickItem*> Tiles
        = zarno::qmlcomponents::findDescendantItems(Wall.dialogItem(), QStringLiteral("rewardTile"));
    ASSERT_EQ(Tiles.size(), 2);
    const auto left = [](const QQuickItem* pTile) { return pTile->mapToScene(QPointF(0, 0)).x(); };
    // The row lays its tiles out once the window has drawn; the days run from the left.
    ASSERT_TRUE(testsupport::waitUntil([&] { return left(Tiles[0]) != left(Tiles[1]); }));
    // The search promises no order by position, so sorting from left to right makes an index into
    // Tiles the number of the day.
    std::sort(
        Tiles.begin(), Tiles.end(), [&](const QQuickItem* pA, const QQuickItem* pB) { return left(pA) < left(pB); });

    // Made after the wall has opened, so the sounds of that opening are not among those counted.
    testsupport::TSoundHelperSpy Sounds;
    // The tile that is not due first: the ready one opens a question over the wall, which sounds its own opening.
    const struct
    {
        int tile;
        std::vector<int> pressed;
        // This list includes the sound of the press, since the spy is cleared once per case and
        // not between press and release.
        std::vector<int> released;
    } Cases[] = { { 1, {}, {} }, { 0, { 2774 }, { 2774, 2775 } } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.tile);
        Sounds.sounds.clear();
        // The middle is turned from the tile's own coordinates into those of the scene, which the
        // mouse events for the window use.
        const QPoint Middle = Tiles[Case.tile]
                                  ->mapToScene(QPointF(Tiles[Case.tile]->width() / 2, Tiles[Case.tile]->height() / 2))
                                  .toPoint();
        QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, Middle);
        QCoreApplication::processEvents();
        EXPECT_EQ(Sounds.soundIds(), Case.pressed) << "the press sounds at once";
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, Middle);
        QCoreApplication::processEvents();
        const std::vector<int> All = Sounds.soundIds();
        // Compares just as many sounds as the case names, because the question adds its own after
        // them. The minimum keeps the range within the list when fewer sounds were made, and the
        // comparison then fails.
        EXPECT_EQ(std::vector<int>(All.begin(), All.begin() + std::min(All.size(), Case.released.size())),
            Case.released);
        // With no sounds expected the comparison above is between two empty lists and proves
        // nothing, so silence is checked on its own.
        if (Case.released.empty()) {
            EXPECT_TRUE(All.empty());
        }
    }
    Wall.closeDialog();
}

// A free player sees every reason why a bonus is shut: a bonus of a streak longer than the free one shows the
// premium banner and the days banner, one under the other inside the tile.
TEST_F(RewardWallDialogControllerTest, ABonusShutByPremiumAndByTheStreakShowsBothBanners)
{
    TRewardWallDialogController Wall(m_pClock, &m_Engine, m_Window.contentItem());
    Wall.setGameSession(m_pSession);
    Wall.setPremiumTimeStorage(m_pPremium);
    storage().setMaxFreeRewardStreakLength(3);
    storage().setRewardStreakLength(2);
    struct
    {
        quint16 needed;
        bool premium;
        // With a free limit of 3 and a streak of 2, a bonus needing 3 is within the limit but
        // above the streak, so it shows the days banner alone. The one needing 7 exceeds both, and
        // the one needing 1 exceeds neither.
        bool days;
    } const Tiles[] = { { 1, false, false }, { 3, false, true }, { 7, true, true } };
    for (const auto& Tile : Tiles)
        storage().addRestingAreaBonus(Tile.needed, QStringLiteral("Bonus"));
    m_Window.resize(700, 800);
    m_Window.show();
    Wall.showDialog();
    ASSERT_NE(Wall.dialogItem(), nullptr);

    const QList<QQuickItem*> Shown
        = zarno::qmlcomponents::findDescendantItems(Wall.dialogItem(), QStringLiteral("bonusTile"));
    // The loop below pairs the tiles with the cases by index, so their numbers have to agree
    // before it starts.
    ASSERT_EQ(std::size_t(Shown.size()), std::size(Tiles));
    // The banners take their places under the picture once the window has laid the tiles out.
    const QQuickItem* pLastPremium
        = zarno::qmlcomponents::findItemOrDescendant(Shown.back(), QStringLiteral("premiumBanner"));
    ASSERT_NE(pLastPremium, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([pLastPremium] { return pLastPremium->y() >= 32; }));
    // Rectangles of items with different parents can be compared just in common coordinates, here
    // those of the scene.
    const auto sceneRect
        = [](const QQuickItem* pItem) { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    for (int Index = 0; Index < Shown.size(); ++Index) {
        SCOPED_TRACE(Tiles[Index].needed);
        QQuickItem* pPremium
            = zarno::qmlcomponents::findItemOrDescendant(Shown[Index], QStringLiteral("premiumBanner"));
        QQuickItem* pDays = zarno::qmlcomponents::findItemOrDescendant(Shown[Index], QStringLiteral("daysBanner"));
        ASSERT_TRUE(pPremium != nullptr && pDays != nullptr);
        EXPECT_EQ(pPremium->isVisible(), Tiles[Index].premium);
        EXPECT_EQ(pDays->isVisible(), Tiles[Index].days);
        for (const QQuickItem* pBanner : { pPremium, pDays }) {
            // Hidden banners are left out, as the place they take has no meaning.
            if (pBanner->isVisible()) {
                EXPECT_GT(pBanner->height(), 0.0);
                EXPECT_TRUE(sceneRect(Shown[Index]).contains(sceneRect(pBanner))) << "the banner leaves its tile";
            }
        }
        if (pPremium->isVisible() && pDays->isVisible()) {
            // Rectangles that merely touch do not count as intersecting, so banners stacked
            // without a gap pass.
            EXPECT_FALSE(sceneRect(pPremium).intersects(sceneRect(pDays))) << "one banner covers the other";
        }
    }
    Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, TheStoreButtonsOpenTheStoreAtTheirOffers)
{
    m_Wall.getMoreInstantRewardAccessClicked();
    m_Wall.getPremiumClicked();
    m_Wall.historyButtonClicked();
    // This has to be fatal: the unchecked casts below rely on the first two actions being store
    // actions.
    ASSERT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_OpenStore, zarno::input::GAMEACTION_OpenStore,
            zarno::input::GAMEACTION_RewardWallViewFirst }));
    const auto& Access = static_cast<const zarno::input::TGameActionOpenStore&>(*m_Published[0]).parameters();
    EXPECT_EQ(Access.kind, 3);
    EXPECT_EQ(Access.serviceKind, 2);
    // An offer is named either by a service or by a category, and the field that is not used stays
    // at -1. Instant access goes by service 2, premium by category 0.
    EXPECT_EQ(Access.categoryKind, -1);
    const auto& Premium = static_cast<const zarno::input::TGameActionOpenStore&>(*m_Published[1]).parameters();
    EXPECT_EQ(Premium.kind, 1);
    EXPECT_EQ(Premium.categoryKind, 0);
    EXPECT_EQ(Premium.serviceKind, -1);
}

// Hover texts.

TEST_F(RewardWallDialogControllerTest, TheStreakTextNamesTheFirstAndLastBonusOfEachGroup)
{
    // No bonus has been stored yet, so the text falls back to the numbers 2, 3 and 7.
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7));
    // Added out of order on purpose: the text has to find the smallest and largest itself instead
    // of taking the first and last stored.
    for (const quint16 Needed : { 10, 2, 20, 5 })
        storage().addRestingAreaBonus(Needed, QStringLiteral("Bonus"));
    storage().setMaxFreeRewardStreakLength(5);
    // The limit of 5 splits the bonuses into 2 and 5 for free accounts and 10 and 20 for premium.
    // The text names 2, 5 and 20.
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(5).arg(20));
    // With the limit at 20 no bonus is left for premium, and the text returns to all three
    // fallback numbers instead of mixing them with stored ones.
    storage().setMaxFreeRewardStreakLength(20);
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7))
        << "only free bonuses";
}

TEST_F(RewardWallDialogControllerTest, APickRewardNamesItsFirstMiddleAndLastObject)
{
    const struct
    {
        int Objects;
        // Of five objects the indexes 0, 2 and 4 are named. With two or one the middle falls
        // together with another, and an object is not named twice.
        QStringList Named;
    } Cases[] = {
        { 5, { "object 0", "object 2", "object 4" } },
        { 2, { "object 0", "object 1" } },
        { 1, { "object 0" } },
    };
    for (const auto& Case : Cases) {
        std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID> Items;
        for (int Index = 0; Index < Case.Objects; ++Index) {
            Items.push_back(rewardObject(quint16(500 + Index)));
            // Names follow the index, so the expected list shows directly which positions were
            // chosen.
            m_pSession->pInfos->setName(Items.back(), QStringLiteral("object %1").arg(Index));
        }
        // The rounds share one storage; without the clearing, day 0 would still be the reward of
        // the round before.
        storage().clearDailyRewards();
        storage().beginAddReward();
        storage().addPickItemsReward(false, 2, Items);
        // The pick count is 2 for free accounts and 1 for premium, so one text covers both the
        // plural wording with its number and the singular wording without one.
        storage().addPickItemsReward(true, 1, Items);
        storage().finishAddReward();
        m_Wall.showDialog();
        const QString Names = Case.Named.join(QStringLiteral(", "));
        EXPECT_EQ(m_Wall.dailyRewardHoverText(0),
            qtTrId("rewardwall_daily_reward_details")
                .arg(zarno::gamewindow::stylecolors::White5.name(), zarno::gamewindow::stylecolors::Grey3.name(),
                    qtTrId("rewardwall_daily_pick_items").arg(2).arg(Names),
                    qtTrId("rewardwall_daily_pick_item").arg(Names)))
            << Case.Objects;
        m_Wall.closeDialog();
    }
}

TEST_F(RewardWallDialogControllerTest, AFixedRewardListsItsWildcardsAndEscapedObjects)
{
    addRewards();
    m_Wall.showDialog();
    const QString Text = m_Wall.dailyRewardHoverText(0);
    EXPECT_TRUE(Text.contains(QStringLiteral("&bull; %1<br>").arg(qtTrId("rewardwall_daily_prey_wildcard").arg(2))));
    // The hover text is rich text, so the angle brackets in an object's name have to be escaped,
    // or the name would be read as a tag and vanish.
    EXPECT_TRUE(Text.contains(QStringLiteral("&bull; 3x ember &lt;shard&gt;<br>"))) << qPrintable(Text);
    EXPECT_FALSE(Text.contains(QStringLiteral("<shard>")));
    EXPECT_EQ(m_Wall.dailyRewardHoverText(-1), QString());
    // Two days have the indexes 0 and 1, so -1 and 2 are the nearest ones outside. They give an
    // empty text instead of reaching past the list.
    EXPECT_EQ(m_Wall.dailyRewardHoverText(2), QString());
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(-1), QString());
    EXPECT_EQ(m_Wall.restingBonusHoverText(-1), QString());
    m_Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, TheRunningStreakShowsMinutesFromSixtyOneSecondsOn)
{
    storage().setDailyRewardStreakState(zarno::dailyreward::EDailyRewardStreakState::Running);
    // Exactly 60 s still count as less than a minute; from 61 s on the text names whole minutes,
    // here 1.
    storage().setRewardStreakExpiryTime(RewardWallNow + 60);
    const QString Last = QStringLiteral("<br>") + qtTrId("rewardwall_reward_streak_resting_bonuses");
    EXPECT_EQ(m_Wall.rewardStreakStateHoverText(),
        qtTrId("rewardwall_reward_streak_running_hover_text").arg(qtTrId("time_less_than_one_minute")) + Last);
    storage().setRewardStreakExpiryTime(RewardWallNow + 61);
    // No joker is needed in the first part, where the text goes straight on to its last line. With
    // one needed, a line in the singular is put in between.
    storage().setJokersNeededForCollecting(1);
    EXPECT_EQ(m_Wall.rewardStreakStateHoverText(),
        qtTrId("rewardwall_reward_streak_running_hover_text").arg(zarno::shared::formatShortMinutesOrHours(1))
            + QStringLiteral("<br>")
            + qtTrId("rewardwall_reward_streak_uses_jokers")
                  .arg(QStringLiteral("1"), qtTrId("currency_view_daily_reward_joker_singular_tooltip"))
            + Last);
}

TEST_F(RewardWallDialogControllerTest, TheUnlockedRewardOfAStreakNotYetRunningEndsWithTheExpiredLine)
{
    addRewards();
    m_Wall.showDialog();
    // The streak state was not set by the test. The reward itself can be collected, so the line
    // about the streak comes at the end of its text.
    EXPECT_TRUE(m_Wall.dailyRewardStateHoverText(0).endsWith(
        qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"))));
    // Day 1 comes after the reward that is due, so its text speaks of waiting and has no line
    // about the streak.
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1), qtTrId("rewardwall_daily_reward_waiting"));
    m_Wall.closeDialog();
}

TEST_F(RewardWallDialogControllerTest, ALockedBonusSaysWhatItNeedsAndListsTheActiveOnes)
{
    storage().addRestingAreaBonus(2, QStringLiteral("Gentle <Mending>"));
    storage().addRestingAreaBonus(3, QStringLiteral("Clear Mind"));
    storage().addRestingAreaBonus(7, QStringLiteral("Swift Recovery"));
    // Of the bonuses needing 2, 3 and 7, the free limit of 3 leaves the last to premium. The
    // streak of 4 reaches the first two, which are therefore the active ones.
    storage().setMaxFreeRewardStreakLength(3);
    storage().setRewardStreakLength(4);
    m_Wall.showDialog();
    const QString Red = zarno::gamewindow::stylecolors::Red2.name();
    const QString Green = zarno::gamewindow::stylecolors::Green1.name();
    // Names from the storage are escaped here too, and the list keeps the order in which the
    // bonuses were added.
    const QString Active
        = qtTrId("rewardwall_resting_area_active_bonuses") + QStringLiteral("Gentle &lt;Mending&gt;, Clear Mind");
    // The two colours are filled in before the number, since arg() replaces the lowest
    // placeholders first. Both are red, as neither premium nor a streak of 7 is there.
    EXPECT_EQ(m_Wall.restingBonusHoverText(2),
        QStringLiteral("Swift Recovery") + qtTrId("rewardwall_resting_area_bonus_locked").arg(Red)
            + QStringLiteral("<br>") + qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(Red, Red).arg(7)
            + QStringLiteral("<br><br>") + Active);
    // The streak has reached the 3 days needed, so the same kind of line turns green and the
    // locked part is missing.
    EXPECT_EQ(m_Wall.restingBonusHoverText(1),
        QStringLiteral("Clear Mind<br>") + qtTrId("rewardwall_resting_area_locked_by_count").arg(Green).arg(3)
            + QStringLiteral("<br><br>") + Active);
    // Three bonuses have the indexes 0 to 2, so 3 is the first one outside and gives an empty
    // text.
    EXPECT_EQ(m_Wall.restingBonusHoverText(3), QString());
    m_Wall.closeDialog();
}
