/*
 * Tests the news dialog's controller against a real news storage and a fake HTTP server, partly
 * through its QML view. Entries reach the storage directly through hold, or as the server's answer
 * to a query set with answer. From there the dialog picks the tab and the page, tracks what was
 * read, sends read marks through the session's handler and uploads viewed entries. Actions it
 * publishes are collected in m_Published. Replies and uploads arrive through the event loop, so
 * tests wait for them before checking.
 */
#include "StyleColour.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gameactions/actions/features/TGameActionRefreshCompendiumNews.h"
#include "gamewindow/news/TNewsButtonController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "news/NewsJson.h"
#include "news/TNewsData.h"
#include "news/TNewsEntry.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsRequestUploader.h"
#include "news/TNewsStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TFakeHttpServer.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TSteppedAnimationDriver.h"
#include <algorithm>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TNewsDialogController;
using zarno::news::TNewsStorage;

// A session that only has a news handler.
class TNewsSession : public testsupport::TIdleGameSession
{
public:
    // Fills the handler member inherited from the idle session, so connectToGameSession finds a
    // handler and a test can spy on its signals.
    TNewsSession() { m_pNewsProtocolMessageHandler = std::make_shared<zarno::news::TNewsProtocolMessageHandler>(); }
    zarno::news::TNewsProtocolMessageHandler& handler() const { return *m_pNewsProtocolMessageHandler; }
};

// Entries of one category; the publish dates rise with the identifier unless given.
QByteArray newsDocument(const char* Category, int Count, int FirstId = 1, const QByteArray& Extra = QByteArray())
{
    QJsonArray Entries;
    for (int Index = 0; Index < Count; ++Index) {
        // With Count 25 and FirstId 1, identifiers run from 1 to 25 and indexes from 0 to 24, so
        // an entry's index is one less than its identifier.
        Entries.append(QJsonObject { { "id", FirstId + Index }, { "index", Index }, { "category", Category },
            { "headline", QStringLiteral("Lanterns %1").arg(Index) }, { "publishdate", 1797000000 + Index } });
    }
    // The count per category is sent apart from the entries; the dialog's page total follows from
    // it.
    QJsonObject Document { { "maxeditdate", 4 }, { "categorycounts", QJsonObject { { Category, Count } } },
        { "gamenews", Entries } };
    QByteArray Json = QJsonDocument(Document).toJson(QJsonDocument::Compact);
    // Extra is raw JSON text without outer braces, spliced in before the closing brace: {"a":1}
    // with "b":2 becomes {"a":1,"b":2}. This relies on the compact format, whose last character is
    // the brace; the indented one ends with a line break.
    if (!Extra.isEmpty()) {
        Json.chop(1);
        Json += "," + Extra + "}";
    }
    return Json;
}

// Holds what the dialogs share: stack, server, clock, storage, published actions and a window.
// Dialogs are local to the tests and so are destroyed before these members, which the recording
// connection in makeDialog depends on.
class NewsDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    NewsDialogTest()
    {
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        // A constructor cannot use a fatal check, so a failure to listen is recorded and the test
        // goes on.
        EXPECT_TRUE(m_Server.listen());
        // Gives every POST a valid reply without entries until a test sets another, so queries
        // that a test doesn't care about still succeed.
        answer(R"({"maxeditdate": 4})");
    }
    ~NewsDialogTest() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    // Without an engine the dialog gets no parent item either, and the test drives the controller
    // alone. With one, the view goes into m_Window, and the engine must outlive the returned
    // dialog.
    std::unique_ptr<TNewsDialogController> makeDialog(QQmlEngine* pEngine = nullptr)
    {
        auto pDialog = std::make_unique<TNewsDialogController>(m_Server.url("/clientservice"), m_pStorage, nullptr,
            m_pClock, pEngine, pEngine ? m_Window.contentItem() : nullptr);
        // The connection has no context object, so it lasts as long as the dialog and writes to
        // this fixture until then.
        QObject::connect(pDialog.get(), &TNewsDialogController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
        return pDialog;
    }

    void answer(const QByteArray& Body)
    {
        testsupport::TFakeHttpResponse Response;
        Response.body = Body;
        // Setting the route again replaces the former answer, so a test calls this before the
        // query that should receive it.
        m_Server.setRoute("POST", "/clientservice", Response);
    }

    void hold(const QByteArray& Json)
    {
        // Goes past the server: the entries are in the storage when this returns, and no waiting
        // is needed.
        m_pStorage->handleReceivedNewsData(zarno::news::newsDataFromJson(QJsonDocument::fromJson(Json)));
    }

    // Lists the uploaded identifiers in order of arrival. Queries go to the same route as uploads,
    // so the type field tells them apart.
    std::vector<QString> viewedRequests() const
    {
        std::vector<QString> Viewed;
        for (const auto& Request : m_Server.requests()) {
            const QJsonObject Object = QJsonDocument::fromJson(Request.body).object();
            if (Object.value("type") == "newsviewed") {
                Viewed.push_back(QString::number(Object.value("viewedid").toInt()));
            }
        }
        return Viewed;
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Uses m_pClock in its initialiser, so it must stay declared after the clock.
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    QQuickWindow m_Window;
};

TEST_F(NewsDialogTest, TwentyFiveEntriesArePagedByTensAndTheViewShowsThreeOfThree)
{
    QQmlEngine Engine;
    auto pDialog = makeDialog(&Engine);
    hold(newsDocument("SUPPORT", 25));
    pDialog->showDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(pDialog->dialogTab(), TNewsDialogController::Support);

    // Begin is included and End is not, so the last page, 20 to 25, holds five entries. It stands
    // twice because turning on from the last page must change nothing.
    const std::pair<uint, uint> Pages[] = { { 0, 10 }, { 10, 20 }, { 20, 25 }, { 20, 25 } };
    for (const auto& [Begin, End] : Pages) {
        EXPECT_EQ(pDialog->queriedEntriesBegin(), Begin);
        EXPECT_EQ(pDialog->queriedEntriesEnd(), End);
        EXPECT_EQ(uint(pDialog->entryList().size()), End - Begin);
        pDialog->showNewsWithHigherIndex();
    }
    EXPECT_EQ(pDialog->maxEntryCount(), 25u);
    auto* pPageText = pDialog->dialogItem()->findChild<QQuickItem*>("pageText");
    auto* pNext = pDialog->dialogItem()->findChild<QQuickItem*>("nextPageButton");
    ASSERT_NE(pPageText, nullptr);
    ASSERT_NE(pNext, nullptr);
    // 25 entries in tens make three pages, the last one partly filled; an offset of 20 is page 3.
    EXPECT_EQ(pPageText->property("text").toString(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(pNext->isEnabled());

    // Newest first on the page.
    const auto* pFirst = static_cast<zarno::news::TNewsEntry*>(pDialog->entryList().first());
    // Pages are cut by index and then sorted by date. The last page holds indexes 20 to 24, and 24
    // has the latest date.
    EXPECT_EQ(pFirst->index(), 24u);

    // Back down, never below the first page.
    pDialog->showNewsWithLowerIndex();
    // Three steps down from 20 give 10, 0 and 0 again.
    pDialog->showNewsWithLowerIndex();
    pDialog->showNewsWithLowerIndex();
    EXPECT_EQ(pDialog->queriedEntriesBegin(), 0u);
}

// The page buttons stay where they are while the pages change: each click of a double click turns a page.
TEST_F(NewsDialogTest, ADoubleClickOnAPageButtonTurnsTwoPages)
{
    QQmlEngine Engine;
    auto pDialog = makeDialog(&Engine);
    // Forty-five entries make five pages, enough for two double clicks forward: 0 to 20 to 40,
    // which is the last page.
    hold(newsDocument("SUPPORT", 45));
    m_Window.resize(800, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    pDialog->showDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    m_Window.grabWindow();

    const struct
    {
        const char* button;
        uint begin;
    } Clicks[] = { { "nextPageButton", 20 }, { "nextPageButton", 40 }, { "previousPageButton", 20 } };
    for (const auto& Click : Clicks) {
        SCOPED_TRACE(Click.button);
        auto* pButton = pDialog->dialogItem()->findChild<QQuickItem*>(Click.button);
        ASSERT_NE(pButton, nullptr);
        // A disabled button would swallow the click, and the page check below would then fail for
        // the wrong reason.
        ASSERT_TRUE(pButton->isEnabled());
        // The centre is mapped to the scene anew in each round, so the click follows the button if
        // the layout has shifted.
        testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
        EXPECT_EQ(pDialog->queriedEntriesBegin(), Click.begin);
    }
}

// A headline opens and closes its entry, once for each double click: the body that opens below it leaves the
// headline in place, so the second click would close it again.
TEST_F(NewsDialogTest, ADoubleClickOnAHeadlineOpensOrClosesItsEntryOnce)
{
    QQmlEngine Engine;
    auto pDialog = makeDialog(&Engine);
    hold(newsDocument("SUPPORT", 3));
    m_Window.resize(800, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    pDialog->showDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    m_Window.grabWindow();
    const auto Boxes = zarno::qmlcomponents::findDescendantItems(pDialog->dialogItem(), "newsEntry");
    ASSERT_FALSE(Boxes.isEmpty());
    QQuickItem* pBox = Boxes.first();
    QQuickItem* pHeadline = zarno::qmlcomponents::findDescendantItem(pBox, "newsHeadline");
    ASSERT_NE(pHeadline, nullptr);

    // The rounds share one box: it starts closed, the first double click opens it and the second
    // closes it.
    for (const bool Expanded : { true, false }) {
        SCOPED_TRACE(Expanded ? "opening" : "closing");
        testsupport::heldDoubleClickOn(m_Window, *pHeadline);
        EXPECT_EQ(pBox->property("expanded").toBool(), Expanded);
        // Renders the changed height, so the next double click finds the headline where it now
        // stands.
        m_Window.grabWindow();
    }
}

// A read headline stands in the style's caption colour, an unread one in white.
TEST_F(NewsDialogTest, ReadHeadlinesTakeTheCaptionColourAndUnreadOnesWhite)
{
    QQmlEngine Engine;
    auto pDialog = makeDialog(&Engine);
    hold(newsDocument("SUPPORT", 2));
    // Marked before the dialog is shown, so the view is built with one read and one unread entry.
    m_pStorage->entryById(1)->setIsRead(true);
    pDialog->showDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);

    // Keyed by identifier, since the view sorts by date and the order of its boxes would not tell
    // which entry is which.
    std::map<uint, QColor> HeadlineColours;
    for (QQuickItem* pItem :
        zarno::qmlcomponents::findDescendantItems(pDialog->dialogItem(), QStringLiteral("newsEntry"))) {
        const auto* pEntry = qobject_cast<zarno::news::TNewsEntry*>(pItem->property("entry").value<QObject*>());
        const auto* pHeadline = pItem->findChild<QQuickItem*>(QStringLiteral("newsHeadlineText"));
        if (pEntry != nullptr && pHeadline != nullptr) {
            HeadlineColours[pEntry->id()] = pHeadline->property("color").value<QColor>();
        }
    }
    // Boxes without an entry or headline were skipped above, so the count makes sure both entries
    // were really found.
    ASSERT_EQ(HeadlineColours.size(), 2u);
    // The expected colour is read from the dialog's own style, so a change of the palette doesn't
    // break the test.
    EXPECT_EQ(HeadlineColours[1], gamewindowtest::styleColour(pDialog->dialogItem(), "captionTextColor"));
    EXPECT_EQ(HeadlineColours[2], QColor(Qt::white));
}

TEST_F(NewsDialogTest, ClosingMarksEverythingReadAndRaisesTheNewestReadEntry)
{
    auto pDialog = makeDialog();
    // The disk copy says 10 was read.
    auto pDisk = zarno::news::newsDataFromJson(QJsonDocument::fromJson(R"({"idOfNewestReadEntry": 10})"));
    m_pStorage->handleNewsDataLoadedFromDisk(pDisk);
    // The identifiers lie on both sides of the 10 from the disk: 7 and 9 below it, 12 above.
    hold(R"({"maxeditdate": 0, "gamenews": [{"id": 7}, {"id": 9}, {"id": 12}]})");
    pDialog->requestClose();
    // The mark moves up from 10 to 12, the highest identifier held. Entries below the old mark
    // have to turn read as well.
    EXPECT_EQ(m_pStorage->idOfNewestReadEntry(), 12u);
    for (const zarno::news::TNewsEntryID Id : { 7u, 9u, 12u }) {
        EXPECT_TRUE(m_pStorage->entryById(Id)->isRead()) << Id;
    }
}

TEST_F(NewsDialogTest, TheAutoOpenedEntryIsUploadedWithoutASecondReadMark)
{
    auto pDialog = makeDialog();
    auto pSession = std::make_shared<TNewsSession>();
    pDialog->connectToGameSession(pSession);
    // The spy is attached before any entry is held or opened, so it counts every read mark of this
    // test.
    QSignalSpy Marks(&pSession->handler(), &zarno::news::TNewsProtocolMessageHandler::sendMarkGameNewsAsRead);
    hold(R"({"maxeditdate": 0, "categorycounts": {"MAJOR UPDATES": 2}, "gamenews": [
        {"id": 5, "index": 0, "category": "MAJOR UPDATES"},
        {"id": 31, "index": 1, "category": "MAJOR UPDATES", "type": "RETURNER"}]})");

    // A kind the storage lacks keeps the dialog closed.
    pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionOpenNewsDialog>(zarno::news::Tutorial));
    // Zero stands for no entry to open, so it can't be the identifier of a real one.
    EXPECT_EQ(pDialog->autoOpenNewsEntryID(), 0u);
    EXPECT_EQ(Marks.count(), 0);

    pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionOpenNewsDialog>(zarno::news::Returner));
    EXPECT_EQ(pDialog->autoOpenNewsEntryID(), 31u);
    // The tab follows the category of the entry found, not the tab that was open before.
    EXPECT_EQ(pDialog->dialogTab(), TNewsDialogController::MajorUpdates);
    // The mark is sent while the action is handled, before the view reports the entry as opened.
    ASSERT_EQ(Marks.count(), 1);
    EXPECT_TRUE(m_pStorage->entryById(31)->isRead());

    // 31 was marked when it opened itself, so this report only uploads it. Each report of 5 sends
    // a mark and an upload, even the repeated one, and 99 is not in the storage and sends neither.
    pDialog->openedNewsEntry(31);
    pDialog->openedNewsEntry(5);
    pDialog->openedNewsEntry(5);
    pDialog->openedNewsEntry(99);
    // One mark for 31 and two for 5.
    EXPECT_EQ(Marks.count(), 3);
    ASSERT_TRUE(testsupport::waitUntil([this] { return viewedRequests().size() == 3; }));
    // The uploads run side by side, so the service may see them in any order.
    auto Viewed = viewedRequests();
    // These are strings, so the sort goes by characters and "31" comes before "5".
    std::sort(Viewed.begin(), Viewed.end());
    EXPECT_EQ(Viewed, (std::vector<QString> { "31", "5", "5" }));
}

// The entry that opens itself is the oldest of a full page, at its bottom, and long. Once the column has placed it,
// the view moves to it: with its body filling the view, its top comes to the view's top. The wheel then moves the
// entries.
TEST_F(NewsDialogTest, TheEntryThatOpensItselfIsBroughtIntoView)
{
    QJsonArray Entries;
    for (int Id = 1; Id <= 10; ++Id) {
        // Identifier 1 gets the highest index, 9, the earliest date and forty lines of text, while
        // the others have one line. Sorted newest first it stands last, and its open body is
        // taller than the view.
        Entries.append(QJsonObject { { "id", Id }, { "index", 10 - Id }, { "category", "MAJOR UPDATES" },
            { "headline", QStringLiteral("Lanterns %1").arg(Id) }, { "publishdate", 1797000000 + Id },
            { "type", Id == 1 ? "RETURNER" : "REGULAR" },
            { "message", QStringLiteral("The lanterns burn at dusk.<br>").repeated(Id == 1 ? 40 : 1) } });
    }
    hold(QJsonDocument(QJsonObject { { "maxeditdate", 4 },
                           { "categorycounts", QJsonObject { { "MAJOR UPDATES", 10 } } }, { "gamenews", Entries } })
             .toJson(QJsonDocument::Compact));
    QQmlEngine Engine;
    auto pDialog = makeDialog(&Engine);
    testsupport::TSteppedAnimationDriver Animations;
    m_Window.resize(800, 700);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionOpenNewsDialog>(zarno::news::Returner));
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    // The order matters: one frame places the entries, then the animations are run on, and the
    // frame after them uses the opened body's height.
    m_Window.grabWindow();
    Animations.run(500);
    // The column places its entries anew on the next frame, now that the body is open.
    m_Window.grabWindow();

    QQuickItem* pView = zarno::qmlcomponents::findDescendantItem(pDialog->dialogItem(), "newsEntryView");
    ASSERT_NE(pView, nullptr);
    // The scroll position belongs to the view's content item, not to the view itself.
    auto* pContent = pView->property("contentItem").value<QQuickItem*>();
    QQuickItem* pOpened = nullptr;
    for (QQuickItem* pBox : zarno::qmlcomponents::findDescendantItems(pDialog->dialogItem(), "newsEntry")) {
        if (pBox->property("expanded").toBool()) {
            pOpened = pBox;
        }
    }
    ASSERT_NE(pOpened, nullptr);
    // Without this check the next one could pass with no scrolling at all, as an entry at the top
    // would match a position of 0.
    ASSERT_GT(pOpened->y(), 200.0) << "the entry stands at the bottom of the page";
    const qreal ContentY = pContent->property("contentY").toReal();
    // Half a pixel of tolerance allows for rounding.
    EXPECT_NEAR(ContentY, pOpened->y(), 0.5);

    testsupport::turnWheelOver(m_Window, *pView);
    // A notch lowers the position by 30, from 400 to 370 for example. It shows that the automatic
    // move happens once and doesn't hold the view in place against the user.
    EXPECT_NEAR(pContent->property("contentY").toReal(), ContentY - 30, 0.5) << "a notch back";
}

TEST_F(NewsDialogTest, FreshUnreadNewsLightTheButtonWithoutOpeningTheDialog)
{
    auto pDialog = makeDialog();
    auto pSession = std::make_shared<TNewsSession>();
    zarno::gamewindow::TNewsButtonController Button;
    // Button and dialog get the same session and no reference to each other. Both are connected
    // before the refresh, so the button can't miss the news.
    Button.connectToGameSession(pSession);
    pDialog->connectToGameSession(pSession);
    answer(newsDocument("GAME CONTENTS", 2));

    pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionRefreshCompendiumNews>());
    // The reply comes through the event loop, so the light can't be checked right after the
    // action.
    ASSERT_TRUE(testsupport::waitUntil([&Button] { return Button.isHighlighted(); }));
    EXPECT_FALSE(pDialog->isDialogOnStack());
    // The entries are loaded although the dialog is not on the stack.
    EXPECT_EQ(pDialog->entryList().size(), 2);
}

TEST_F(NewsDialogTest, AFailedQueryShowsTheStatusLineAndLinksGoThroughTheWebsiteAction)
{
    auto pDialog = makeDialog();
    // The reply itself is well formed; the error code in it makes the query fail.
    answer(R"({"errorCode": 2, "errorMessage": "secret-server-words"})");
    pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionRefreshCompendiumNews>());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    const auto* pStatus = dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(m_Published.back().get());
    ASSERT_NE(pStatus, nullptr);
    // The status line carries the client's own translated text and none of the service's message.
    EXPECT_EQ(pStatus->text(), qtTrId("news_error_text"));

    // The action is published before linkClicked returns, so no waiting is needed, and its address
    // is the link exactly as given.
    pDialog->linkClicked(QStringLiteral("javascript:alert(1)"));
    const auto* pLink = dynamic_cast<const zarno::input::TGameActionOpenUrl*>(m_Published.back().get());
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->url(), QStringLiteral("javascript:alert(1)"));
}

// The log names why a query failed; a long or many-line text from the web service goes in cut, on one line.
TEST_F(NewsDialogTest, AFailedQueryLogsItsReasonOnOneBoundedLine)
{
    auto pDialog = makeDialog();
    // The first line has 10 characters and its break counts as one, so with 300 more the text is
    // 311 long.
    const QString Long = QStringLiteral("first line\n") + QString(300, QLatin1Char('x'));
    const struct
    {
        QString reason;
        QString logged;
    } Cases[] = {
        { QStringLiteral("Connection refused"), QStringLiteral("News query failed: \"Connection refused\"") },
        { Long,
            QStringLiteral("News query failed: \"first line\\n") + QString(109, QLatin1Char('x'))
                + QStringLiteral("\" cut from 311 characters") },
    };
    for (const auto& Case : Cases) {
        // A new capture for each case keeps the other case's line out of the count below.
        testsupport::TLogCapture Log;
        pDialog->onNewsQueryFailed(Case.reason);
        const QStringList Lines = Log.messages().filter(QStringLiteral("News query failed"));
        // A single message also shows that the break inside the reason did not split the line.
        ASSERT_EQ(Lines.size(), 1) << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Lines[0].endsWith(Case.logged)) << Lines[0].toStdString();
    }
}

// The service's refusal names its code and the length of its words; the words themselves stay out of the log.
TEST_F(NewsDialogTest, TheServicesOwnRefusalIsLoggedWithoutItsWords)
{
    // Any code but success is the service's own, a negative one too.
    for (const int Code : { 3, -7 }) {
        // The text has 20 characters, the length expected in the log line below.
        answer(QStringLiteral(R"({"errorCode": %1, "errorMessage": "The lanterns are out"})").arg(Code).toUtf8());
        auto pDialog = makeDialog();
        QSignalSpy Failed(pDialog->requestUploader().get(), &zarno::news::TNewsRequestUploader::newsQueryFailed);
        testsupport::TLogCapture Log;
        // Sent straight through the uploader, so the refusal takes the whole way from the HTTP
        // reply to the dialog's log line.
        pDialog->requestUploader()->sendQuery(zarno::news::TNewsQueryParameters { 0, 10, false, false });
        ASSERT_TRUE(testsupport::waitUntil([&Failed] { return Failed.count() == 1; }));
        const QStringList Lines = Log.messages().filter(QStringLiteral("News query failed"));
        ASSERT_EQ(Lines.size(), 1) << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Lines[0].contains(QStringLiteral("error code %1 with a message of 20 characters").arg(Code)))
            << Lines[0].toStdString();
        // Searches everything captured, not just the failure line, so the words may not appear in
        // another message either.
        EXPECT_FALSE(Log.contains(QStringLiteral("lanterns"))) << Code;
    }
}

TEST_F(NewsDialogTest, TabsAndEqualDatesChooseTheirOrder)
{
    auto pDialog = makeDialog();
    // 8 comes first both in the document and by index, so neither of these orders can pass for the
    // expected one.
    hold(R"({"maxeditdate": 0, "categorycounts": {"USEFUL INFO": 3, "GAME CONTENTS": 1}, "gamenews": [
        {"id": 8, "index": 0, "category": "USEFUL INFO", "publishdate": 100},
        {"id": 3, "index": 1, "category": "USEFUL INFO", "publishdate": 100},
        {"id": 9, "index": 2, "category": "USEFUL INFO", "publishdate": 200},
        {"id": 1, "index": 0, "category": "GAME CONTENTS", "publishdate": 50}]})");
    pDialog->requestTabSwitch(TNewsDialogController::UsefulInfo);
    ASSERT_EQ(pDialog->entryList().size(), 3);
    std::vector<uint> Ids;
    for (QObject* pObject : pDialog->entryList()) {
        Ids.push_back(static_cast<zarno::news::TNewsEntry*>(pObject)->id());
    }
    // The latest date leads with 9. Entries 3 and 8 share a date, and there the smaller identifier
    // goes first. Entry 1 is missing because it belongs to another tab.
    EXPECT_EQ(Ids, (std::vector<uint> { 9, 3, 8 }));
    // The initial value is no tab of its own: asking for it while another tab is open leads to
    // GameContents.
    pDialog->requestTabSwitch(TNewsDialogController::NoTabInitialState);
    EXPECT_EQ(pDialog->dialogTab(), TNewsDialogController::GameContents);
}

} // namespace
