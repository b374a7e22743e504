/*
 * Drives the highscores dialog controller against a test session and checks both of its ends. Game
 * actions and clicks go in, and the requests they cause come out through the protocol handler's
 * signal into a list the tests read. Server replies are given to the same handler, and the
 * controller's selections, paging and loading state are read back afterwards. State tests use a
 * controller without an engine or parent item; view tests build another one on the same session
 * and look up QML items by object name. The clock stands still at a set time, so the text about
 * the data's age is predictable.
 */
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "highscores/THighscoresData.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenHighscoresDialog.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_social.pb.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/DisabledControlLook.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::THighscoresDialogController;
using zarno::highscores::THighscoresProtocolMessageHandler;
using zarno::highscores::THighscoresStorage;
using namespace zarno::protobuf::protocol;

// The handler is built on the storage the session itself holds, so a reply given to the handler
// reaches a dialog that is connected to this session.
class THighscoresSession : public testsupport::TIdleGameSession
{
public:
    THighscoresSession()
    {
        // The storage has to exist first: the handler takes the pointer in its constructor, and in
        // the other order it would get whatever the member held before.
        m_pHighscoresStorage = std::make_shared<THighscoresStorage>();
        m_pHighscoresProtocolMessageHandler = std::make_shared<THighscoresProtocolMessageHandler>(m_pHighscoresStorage);
    }
    // The reference is good only as long as the session lives; the fixture keeps the session in a
    // shared pointer for the whole test.
    THighscoresProtocolMessageHandler& handler() const { return *m_pHighscoresProtocolMessageHandler; }
};

// Builds a complete reply in which the selected filter and category are given by id, while the
// dialog answers with positions. The lists are chosen so that the two differ: category id 6 stands
// at position 1.
GameserverMessageHighscores page(quint32 Page, quint32 Pages, const char* SelectedWorld = "Mossfen")
{
    GameserverMessageHighscores Reply;
    Reply.add_worlds("Amberfall");
    Reply.add_worlds("Mossfen");
    // The name need not be among the worlds added above; a test passes "Nowhere" to see what the
    // dialog selects then.
    Reply.set_selected_world(SelectedWorld);
    // Deliberately against the order of the options: RETRO_HARDCORE_PVP is option 4 and OPEN_PVP
    // option 0, so a dialog that merely copied the reply's order would give 4, 0 instead of 0, 4.
    Reply.add_world_types(RETRO_HARDCORE_PVP);
    Reply.add_world_types(OPEN_PVP);
    // The first pair spells out its type because the element type of the braced list is deduced
    // from it; the bare pair after it is then converted to that type.
    for (const auto& [Id, Name] : { std::pair<EVocationFilter, const char*> { VOCATION_FILTER_ANY, "All" },
             { VOCATION_FILTER_KNIGHT, "Knights" } }) {
        auto* pFilter = Reply.add_vocation_filters();
        pFilter->set_vocation_filter(Id);
        pFilter->set_name(Name);
    }
    Reply.set_selected_vocation_filter(VOCATION_FILTER_KNIGHT);
    for (const auto& [Id, Name] : { std::pair<int, const char*> { 0, "Experience" }, { 6, "Lantern lighting" } }) {
        auto* pCategory = Reply.add_categories();
        pCategory->set_category_id(Id);
        pCategory->set_name(Name);
    }
    // Id 6 is the second category added, so the dialog must report index 1. An index of 6 would
    // mean that id and position were mixed up.
    Reply.set_selected_category(6);
    auto* pEntry = Reply.add_entries();
    pEntry->set_rank(1);
    pEntry->set_character_name("Ilva Brightwater");
    pEntry->set_score(1234567);
    Reply.set_page(Page);
    Reply.set_total_pages(Pages);
    Reply.set_value_type(HIGHSCORES_SKILL_LEVEL);
    // Used as a point in time in epoch seconds, not as an age: the fixture's clock stands 125
    // seconds after this very value, and the dialog turns the difference into minutes.
    Reply.set_seconds_since_update(1797206400);
    return Reply;
}

// Holds one dialog without a view, connected to the session, and records what it sends. A test
// that needs the real view opens a second dialog with openView(), and a reply() then goes to the
// handler both are connected to.
class HighscoresDialogTest : public ::testing::Test
{
protected:
    // Runs once, ahead of the first test of the suite, so the QML types are known before a test
    // loads a view that uses them.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    HighscoresDialogTest()
    {
        // The stack is shared through a static instance. It is set here, before a test body can
        // open a dialog, and taken back in the destructor so that the next test does not find this
        // one's stack.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        // 125 seconds are two full minutes and a begun third one; the dialog counts the begun one
        // and shows 3 minutes.
        m_pClock->dateTime = QDateTime::fromSecsSinceEpoch(1797206400 + 125, Qt::UTC);
        m_Dialog.connectToGameSession(m_pSession);
        // A lambda connected without a context object is called directly by the signal, so a
        // request is already in m_Requests when the dialog call that caused it returns.
        QObject::connect(&m_pSession->handler(), &THighscoresProtocolMessageHandler::sendHighscoresMessage,
            [this](GameclientMessageHighscores Request) { m_Requests.push_back(Request); });
    }
    ~HighscoresDialogTest() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    // Handled at once, without an event loop: the next line of a test already sees the dialog's
    // new state.
    void reply(const GameserverMessageHighscores& Reply) { m_pSession->handler().handleHighscoresMessage(Reply); }

    // A dialog with its real view in Window, opened as the game action opens it.
    std::unique_ptr<THighscoresDialogController> openView(QQmlEngine& Engine, QQuickWindow& Window)
    {
        // Unlike m_Dialog this one gets an engine and a parent item, so it can create its view.
        // Both belong to the caller, who declares them before the returned dialog; locals are
        // destroyed in reverse order, so the dialog goes first.
        auto pDialog = std::make_unique<THighscoresDialogController>(m_pClock, &Engine, Window.contentItem());
        // Connected before the action, because opening sends a request and that needs the
        // session's handler.
        pDialog->connectToGameSession(m_pSession);
        pDialog->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::TGameActionOpenHighscoresDialog::Type));
        return pDialog;
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    // The clock and the session are declared before m_Dialog, which is built from the clock, and
    // so they are destroyed after it.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<THighscoresSession> m_pSession = std::make_shared<THighscoresSession>();
    // Without engine and parent item, so the tests that use it look at state and requests, not at
    // items.
    THighscoresDialogController m_Dialog { m_pClock, nullptr, nullptr };
    // Grows over the whole test in the order of sending. The expected sizes are therefore running
    // totals, not counts since the last step.
    std::vector<GameclientMessageHighscores> m_Requests;
};

TEST_F(HighscoresDialogTest, TheOpenActionSendsOneRequestForTheOwnWorld)
{
    // An action of the same class but of another type: the dialog must tell them apart by type, so
    // nothing may be sent yet.
    m_Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_OpenTradeCharacterDialog));
    EXPECT_TRUE(m_Requests.empty());
    m_Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::TGameActionOpenHighscoresDialog::Type));
    ASSERT_EQ(m_Requests.size(), 1u);
    const GameclientMessageHighscores& Request = m_Requests[0];
    EXPECT_EQ(Request.request_type(), HIGHSCORES_REQUEST_REGULAR);
    // Pages count from 1. As no reply has arrived, there are no lists to choose from and the
    // request carries fixed starting values: category 0, the word OWN in place of a world name,
    // and no world types.
    EXPECT_EQ(Request.page(), 1u);
    EXPECT_EQ(Request.category(), 0);
    EXPECT_EQ(Request.world(), "OWN");
    EXPECT_EQ(Request.vocation(), VOCATION_FILTER_ANY);
    EXPECT_EQ(Request.world_types_size(), 0);
    EXPECT_EQ(Request.entries_per_page(), 20u);
    // Loading begins with the request and ends with the reply, as the next test shows.
    EXPECT_TRUE(m_Dialog.showLoadingComponent());
}

TEST_F(HighscoresDialogTest, AReplySetsTheChoicesAndThePagingFollowsIt)
{
    // Attached before the reply, so the tester checks the model's signals and indexes while the
    // reply changes it. In Fatal mode a broken model rule ends the run instead of being logged.
    QAbstractItemModelTester Tester(qobject_cast<QAbstractItemModel*>(m_Dialog.worldTypeModel()),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    reply(page(1, 3));
    EXPECT_FALSE(m_Dialog.showLoadingComponent());
    // The entry for all worlds is put in front of the server's list, which moves the worlds by
    // one: Mossfen is second in the reply but index 2 here.
    EXPECT_EQ(m_Dialog.availableWorlds(), (QStringList { qtTrId("highscores_worlds_all"), "Amberfall", "Mossfen" }));
    EXPECT_EQ(m_Dialog.indexOfSelectedWorld(), 2);
    // Filters and categories get no extra entry, so their indexes are the positions in the reply:
    // Knights and Lantern lighting are both at 1.
    EXPECT_EQ(m_Dialog.indexOfSelectedVocation(), 1);
    EXPECT_EQ(m_Dialog.indexOfSelectedCategory(), 1);
    EXPECT_EQ(m_Dialog.valueType(), THighscoresDialogController::Skill);
    EXPECT_EQ(m_Dialog.dataActualisationText(), qtTrId("highscores_refreshtext").arg(qtTrId("time_minutes").arg(3)));
    // Option order, not reply order.
    EXPECT_EQ(m_Dialog.toggledWorldTypes(), (std::vector<qint32> { 0, 4 }));
    auto* pModel = qobject_cast<QAbstractItemModel*>(m_Dialog.worldTypeModel());
    // Row 4 was toggled by the reply and row 1 was not, so the same role has to answer differently
    // for the two.
    EXPECT_TRUE(pModel->data(pModel->index(4, 0), 259).toBool());
    EXPECT_FALSE(pModel->data(pModel->index(1, 0), 259).toBool());
    auto* pData = qobject_cast<zarno::highscores::THighscoresData*>(m_Dialog.highscoreData());
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->model().rowCount(), 1);

    // On the first page there is no previous one.
    m_Dialog.onClickedPreviousPage();
    EXPECT_TRUE(m_Requests.empty());
    // The loading state follows the click, not the sending: it is on although no request went out.
    EXPECT_TRUE(m_Dialog.showLoadingComponent());

    // Adds option 2 to the toggled 0 and 4, at the end of the list, which is why HARDCORE_PVP is
    // expected as the third type of the request.
    m_Dialog.toggleSelectedWorldType(2);
    m_Dialog.onClickedNextPage();
    ASSERT_EQ(m_Requests.size(), 1u);
    // Page 1 of 3 plus one. World, vocation and category come from the reply's selection, turned
    // back from positions into a name and ids.
    EXPECT_EQ(m_Requests[0].page(), 2u);
    EXPECT_EQ(m_Requests[0].world(), "Mossfen");
    EXPECT_EQ(m_Requests[0].vocation(), VOCATION_FILTER_KNIGHT);
    EXPECT_EQ(m_Requests[0].category(), 6);
    ASSERT_EQ(m_Requests[0].world_types_size(), 3);
    EXPECT_EQ(m_Requests[0].world_types(2), HARDCORE_PVP);

    // Two cases in one reply: a selected world that is not in the list falls back to index 0, the
    // entry for all worlds, and page 3 of 3 leaves no next page.
    reply(page(3, 3, "Nowhere"));
    EXPECT_EQ(m_Dialog.indexOfSelectedWorld(), 0);
    m_Dialog.onClickedNextPage();
    // Still the one request from before; the click on the last page added none.
    EXPECT_EQ(m_Requests.size(), 1u);
    // Asking for the last page is sent even when it is the page already shown, unlike the next
    // page.
    m_Dialog.onClickedLastPage();
    m_Dialog.onClickedShowMyPlaceButton();
    ASSERT_EQ(m_Requests.size(), 3u);
    EXPECT_EQ(m_Requests[1].page(), 3u);
    EXPECT_EQ(m_Requests[2].request_type(), HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(m_Requests[2].world(), "");
    // The last reply toggled two world types again, yet the request for the own character leaves
    // them out.
    EXPECT_EQ(m_Requests[2].world_types_size(), 0);
}

TEST_F(HighscoresDialogTest, TogglingAWorldTypeTwiceMovesItToTheEnd)
{
    GameserverMessageHighscores Reply = page(1, 1);
    // The reply now lists options 4, 0 and 2 in that order, and the dialog is expected to sort
    // them.
    Reply.add_world_types(HARDCORE_PVP);
    reply(Reply);
    EXPECT_EQ(m_Dialog.toggledWorldTypes(), (std::vector<qint32> { 0, 2, 4 }));
    m_Dialog.toggleSelectedWorldType(2);
    // The first toggle takes the option out, and the second appends it instead of sorting it in:
    // 0, 2, 4 becomes 0, 4 and then 0, 4, 2.
    EXPECT_EQ(m_Dialog.toggledWorldTypes(), (std::vector<qint32> { 0, 4 }));
    m_Dialog.toggleSelectedWorldType(2);
    EXPECT_EQ(m_Dialog.toggledWorldTypes(), (std::vector<qint32> { 0, 4, 2 }));
    m_Dialog.applyFilters();
    ASSERT_EQ(m_Requests.size(), 1u);
    ASSERT_EQ(m_Requests[0].world_types_size(), 3);
    // Sending keeps the list's order, so option 4 comes second and option 2 third.
    EXPECT_EQ(m_Requests[0].world_types(1), RETRO_HARDCORE_PVP);
    EXPECT_EQ(m_Requests[0].world_types(2), HARDCORE_PVP);
}

TEST_F(HighscoresDialogTest, ADatabaseErrorShowsNoDataAndABadWorldTypeSendsNothing)
{
    // A good page comes first, so that there is data the error has to take away.
    reply(page(1, 2));
    GameserverMessageHighscores Failure;
    Failure.set_error(HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
    reply(Failure);
    EXPECT_FALSE(m_Dialog.dataAvailable());
    EXPECT_FALSE(m_Dialog.showLoadingComponent());

    // A world type outside the table is not sent, and the slot does not throw.
    m_Dialog.toggleSelectedWorldType(7);
    EXPECT_NO_THROW(m_Dialog.applyFilters());
    // The valid options 0 and 4 are toggled as well, but the one without a world type holds back
    // the whole request.
    EXPECT_TRUE(m_Requests.empty());
}

TEST_F(HighscoresDialogTest, TheViewShowsTheTableAndThePageText)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    const auto pDialog = openView(Engine, Window);
    THighscoresDialogController& Dialog = *pDialog;
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    // Opening has already sent a request, so the loading picture shows before the first reply.
    EXPECT_TRUE(Dialog.dialogItem()->findChild<QQuickItem*>("loadingImage")->isVisible());
    reply(page(2, 5));
    auto* pPageText = Dialog.dialogItem()->findChild<QQuickItem*>("pageText");
    ASSERT_NE(pPageText, nullptr);
    EXPECT_EQ(pPageText->property("text").toString(), qtTrId("count_slash_total").arg(2).arg(5));
    EXPECT_TRUE(Dialog.dialogItem()->findChild<QQuickItem*>("highscoresTable")->isVisible());
    Dialog.requestClose();
    // Closing takes the view away and resets the selection: the index is -1, not 0, which would be
    // the entry for all worlds.
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.indexOfSelectedWorld(), -1);
}

// The own character is not in the chosen list: the dialog keeps waiting and says why instead of the loading picture,
// until the next request or reply.
TEST_F(HighscoresDialogTest, AListWithoutTheOwnCharacterSaysSoWhileWaiting)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    const auto pDialog = openView(Engine, Window);
    THighscoresDialogController& Dialog = *pDialog;
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    // Looks the item up anew at each call, so it reads the current state. A Qt Quick item counts
    // as invisible when an ancestor is hidden, too.
    const auto shown = [&Dialog](const char* pName) {
        return Dialog.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(pName))->isVisible();
    };
    // Carries the error and nothing else, so what the table still holds must come from the page
    // before.
    GameserverMessageHighscores NotListed;
    NotListed.set_error(HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE);

    // The steps build on each other and cannot be reordered: each starts from the state the one
    // before left. Asking for another page works because the first reply is page 1 of 2; on a last
    // page no request would go out.
    const struct
    {
        const char* step;
        std::function<void()> act;
        bool notListed;
        bool loading;
    } Steps[] = {
        { "a page arrives", [&] { reply(page(1, 2)); }, false, false },
        { "show me", [&] { Dialog.onClickedShowMyPlaceButton(); }, false, true },
        { "the character is not in the list", [&] { reply(NotListed); }, true, true },
        { "another page is asked for", [&] { Dialog.onClickedNextPage(); }, false, true },
        { "not in the list again", [&] { reply(NotListed); }, true, true },
        { "a page arrives again", [&] { reply(page(2, 2)); }, false, false },
    };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(Step.step);
        Step.act();
        EXPECT_EQ(Dialog.showLoadingComponent(), Step.loading);
        // Holds after every step, unlike with a database error: a character missing from the list
        // does not drop the page on show.
        EXPECT_TRUE(Dialog.dataAvailable());
        EXPECT_EQ(shown("ownCharacterNotListedText"), Step.notListed);
        // While the text is shown the controller still reports loading, so the picture has to
        // depend on both flags.
        EXPECT_EQ(shown("loadingImage"), Step.loading && !Step.notListed);
    }
    Dialog.requestClose();
    EXPECT_FALSE(Dialog.ownCharacterNotListed());
}

// The filters are a grid of four columns, each label beside its box and each box 235 pixels wide.
TEST_F(HighscoresDialogTest, TheFilterBoxesStandBesideTheirLabels)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    THighscoresDialogController Dialog(m_pClock, &Engine, Window.contentItem());
    Dialog.connectToGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::TGameActionOpenHighscoresDialog::Type));
    reply(page(2, 5));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    const auto* pGrid = Dialog.dialogItem()->findChild<QQuickItem*>("filterGrid");
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->property("columns").toInt(), 4);
    // Three pairs in a row, label then box, so pair 1 is at positions 2 and 3. An item added to
    // the grid shifts these positions.
    const auto Cells = pGrid->childItems();
    ASSERT_EQ(Cells.size(), 6);
    for (int Pair = 0; Pair < 3; ++Pair) {
        SCOPED_TRACE(Pair);
        const QQuickItem* pLabel = Cells.at(2 * Pair);
        const QQuickItem* pBox = Cells.at(2 * Pair + 1);
        EXPECT_FALSE(pLabel->property("text").toString().isEmpty());
        EXPECT_TRUE(pBox->objectName().endsWith("Box"));
        EXPECT_EQ(pBox->width(), 235);
        // The one pixel taken off tolerates a small overlap from rounding.
        EXPECT_GT(pBox->x(), pLabel->x() + pLabel->width() - 1) << "beside its label";
        // A box that had wrapped into the next row would start below the label's lower edge.
        EXPECT_LE(pBox->y(), pLabel->y() + pLabel->height()) << "on the label's row";
    }
    Dialog.requestClose();
}

// While a page loads the filters are disabled: their labels and the world types' names fade with their boxes, and
// light again once the page is there.
TEST_F(HighscoresDialogTest, TheFiltersLabelsFadeWithTheirBoxesWhileAPageLoads)
{
    QQmlEngine Engine;
    QQuickWindow Window;
    const auto pDialog = openView(Engine, Window);
    THighscoresDialogController& Dialog = *pDialog;
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    reply(page(1, 2));
    // The order matters: the first round asks for page 2 of 2, and the second delivers it.
    for (const bool Loading : { true, false }) {
        SCOPED_TRACE(Loading ? "loading" : "loaded");
        if (Loading) {
            Dialog.onClickedNextPage();
        } else {
            reply(page(2, 2));
        }
        ASSERT_EQ(Dialog.showLoadingComponent(), Loading);
        const auto* pGrid = Dialog.dialogItem()->findChild<QQuickItem*>("filterGrid");
        ASSERT_NE(pGrid, nullptr);
        // The even positions of the grid are the labels; the boxes between them are left out here.
        QList<QQuickItem*> Words = { pGrid->childItems().at(0), pGrid->childItems().at(2), pGrid->childItems().at(4) };
        Words += zarno::qmlcomponents::findDescendantItems(Dialog.dialogItem(), QStringLiteral("worldTypeName"));
        // Three labels and at least one world type name, so the check cannot pass by finding no
        // names.
        ASSERT_GE(Words.size(), 4);
        for (const QQuickItem* pWords : Words) {
            const qreal Opacity = testsupport::opacityUpTo(pWords);
            // At most half while loading, but exactly full afterwards, so a remaining fade is
            // noticed.
            EXPECT_TRUE(Loading ? Opacity <= 0.5 : Opacity == 1.0)
                << qPrintable(pWords->property("text").toString()) << " drawn at " << Opacity;
        }
    }
    Dialog.requestClose();
}

// A cell shows what the server sent as typed: a name with markup in it formats nothing, and a text of length
// variants stays plain.
TEST_F(HighscoresDialogTest, ACellShowsTheServersTextAsTyped)
{
    QQmlEngine Engine;
    QQmlComponent Component(&Engine, QUrl(QStringLiteral("qrc:/qml/HighscoreColumnContent.qml")));
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();
    struct TCase
    {
        QString cellText;
        QString shownText;
        int format;
    };
    // The values of Text.PlainText and Text.StyledText in QML.
    const int PlainText = 0;
    const int StyledText = 4;
    // U+009C separates the variants of a multi-length string in Qt Quick, the longest first. Such
    // a string is expected unchanged and as plain text.
    const QString Variants = QStringLiteral("1,000") + QChar(0x9C) + QStringLiteral("1k");
    // In the first case the angle brackets and the ampersand are escaped and the quotes are not;
    // drawn as styled text, the result reads like the input again.
    const TCase Cases[] = {
        { QStringLiteral("<b>Mira</b> & <img src=\"x\">"),
            QStringLiteral("&lt;b&gt;Mira&lt;/b&gt; &amp; &lt;img src=\"x\"&gt;"), StyledText },
        { QStringLiteral("Brisa Tallow"), QStringLiteral("Brisa Tallow"), StyledText },
        { Variants, Variants, PlainText },
    };
    for (const TCase& Case : Cases) {
        // A fresh cell for each case, owned by the pointer and gone before the next one, so no
        // case inherits a format.
        std::unique_ptr<QObject> pCell(Component.createWithInitialProperties({ { "cellText", Case.cellText } }));
        ASSERT_NE(pCell, nullptr);
        auto* pText = pCell->findChild<QQuickItem*>(QStringLiteral("cellText"));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->property("text").toString(), Case.shownText) << Case.cellText.toStdString();
        EXPECT_EQ(pText->property("textFormat").toInt(), Case.format) << Case.cellText.toStdString();
    }
}

} // namespace
