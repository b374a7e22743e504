/*
 * Checks how the dialogs of the game window behave at their edges: where the view goes, which
 * document it comes from, and which game session may open or close it. A table of cases builds
 * controllers with mostly empty collaborators, opens them, and compares frame and document
 * address. The remaining tests replace the view with a tiny QML file and drive the controllers
 * through actions or through signals emitted on the handlers of a bare session. The fixture must
 * install the dialog stack and write that file before a controller opens, and it removes the stack
 * again after the test.
 */
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/container/TSelectObjectAmountDialogController.h"
#include "gamewindow/container/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gamewindow/options/TWhiteBlacklistDialogController.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TInspectObjectDialogController.h"
#include "gamewindow/outfits/TInspectPlayerDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/reporting/TReportViolationController.h"
#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "client/RegisterQmlTypes.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TDialogControllerBase;

// Opens a dialog the way its own code does, so that the test sees where the view goes and which document it asks for.
template <class TController> class TOpenable : public TController
{
public:
    using TController::TController;
    // The base class depends on TController, so the inherited method is found only through this->;
    // a bare name would not compile.
    void open() { this->showDialogWithView(); }
};

// A dialog whose view is a small document of the test, so that opening it really puts it on the dialog stack.
template <class TController> class TWithTestView : public TController
{
public:
    // The view's address comes first and everything after it goes to the controller in its own
    // constructor order. Forwarding keeps a literal nullptr a nullptr_t, so it still converts to a
    // pointer or shared_ptr parameter. The base is built before m_View, so the view may be created
    // only on opening and not during construction.
    template <class... TArgs>
    explicit TWithTestView(QUrl View, TArgs&&... Args)
        : TController(std::forward<TArgs>(Args)...)
        , m_View(std::move(View))
    {
    }

protected:
    void createDialogItem() override { this->createDialogItemFromDocument(m_View); }

private:
    QUrl m_View;
};

// A session whose game and server-dialog handlers the test drives.
class TDialogSurfaceSession : public testsupport::TIdleGameSession
{
public:
    TDialogSurfaceSession()
    {
        // Null collaborators are enough here because the tests use this handler only to emit its
        // signals.
        m_pGameProtocolMessageHandler
            = std::make_shared<zarno::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
        m_pServerModalDialogProtocolMessageHandler
            = std::make_shared<zarno::game::TServerModalDialogProtocolMessageHandler>();
    }

    zarno::game::TGameProtocolMessageHandler& gameHandler() const { return *m_pGameProtocolMessageHandler; }
    zarno::game::TServerModalDialogProtocolMessageHandler& modalHandler() const
    {
        return *m_pServerModalDialogProtocolMessageHandler;
    }
};

// Engine and window are members while the controllers are locals of the test bodies, so each
// controller is gone before TearDown clears the stack and before the engine and window that its
// view needs are destroyed.
class DialogSurfacesTest : public ::testing::Test
{
protected:
    // Type registration is process-wide, so once per suite is enough, but it has to come before
    // the first document that uses those types is loaded.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        ASSERT_TRUE(m_Directory.isValid());
        // File closes itself at the end of SetUp, which flushes the text to disk; the engine reads
        // it only later, when a dialog is opened. Only the path lives on, in m_TestView.
        QFile File(m_Directory.filePath("TestDialog.qml"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("import QtQuick 2.15\nItem { property var controller }\n");
        m_TestView = QUrl::fromLocalFile(File.fileName());
    }

    // The instance is static, so it would otherwise carry this test's stack into the next one.
    void TearDown() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    QQuickItem* placeholder() { return m_Window.contentItem(); }

    // Declared first and therefore destroyed last: QTemporaryDir deletes its directory on
    // destruction, and the test document has to stay there as long as a dialog may load it.
    QTemporaryDir m_Directory;
    QUrl m_TestView;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
};

struct TSurfaceCase
{
    const char* Name;
    QString Document;
    // Builds the dialog with its constructor arguments (empty collaborators) and opens it.
    std::function<std::unique_ptr<TDialogControllerBase>(QQmlEngine*, QQuickItem*, std::function<void(QObject*)>)>
        Create;
};

// Turns one table row into a case. The caller names TController, while the maker types are
// deduced, one maker for each constructor argument and in the constructor's order.
template <class TController, class... TArgs>
TSurfaceCase surfaceCase(const char* Name, const char* Document, TArgs... Args)
{
    // The short name is expanded to the address, so "PreyDialog" becomes
    // "qrc:/qml/PreyDialog.qml". The lambda copies the makers by value because it runs after this
    // function has returned.
    return { Name, QStringLiteral("qrc:/qml/%1.qml").arg(QLatin1String(Document)),
        [=](QQmlEngine* pEngine, QQuickItem* pPlaceholder, std::function<void(QObject*)> Check) {
            // The pack expansion calls each maker with the same engine and placeholder and passes
            // the results on in order: for the prey dialog that gives empty options, the engine
            // and the placeholder.
            auto pController = std::make_unique<TOpenable<TController>>(Args(pEngine, pPlaceholder)...);
            // This is the only point at which the finished but unopened dialog can be inspected;
            // after open() its frame exists.
            Check(pController.get());
            pController->open();
            return std::unique_ptr<TDialogControllerBase>(std::move(pController));
        } };
}

// Argument makers in constructor order: each takes the engine and the placeholder and gives the argument.
const auto surfaceEngine = [](QQmlEngine* pEngine, QQuickItem*) { return pEngine; };
const auto surfacePlaceholder = [](QQmlEngine*, QQuickItem* pPlaceholder) { return pPlaceholder; };
// The null is typed as QObject*, so a maker put in the wrong place is refused where a shared_ptr
// is expected; a bare nullptr would convert there without complaint.
const auto surfaceNoParent = [](QQmlEngine*, QQuickItem*) { return static_cast<QObject*>(nullptr); };
// Gives a maker for an empty shared_ptr. T cannot be deduced and is named at the call; a
// declaration of T is enough, as an empty pointer never touches the full type.
template <class T> auto surfaceNone()
{
    return [](QQmlEngine*, QQuickItem*) { return std::shared_ptr<T>(); };
}
const auto surfaceOptions = surfaceNone<zarno::config::TClientOptions>();
const auto surfaceClock = surfaceNone<::shared::IClockService>();
const auto surfaceFactory = surfaceNone<zarno::appearances::TAppearanceInstanceFactory>();
const auto surfaceAppearances = surfaceNone<zarno::appearances::TAppearancesManager>();
const auto surfaceMapper = surfaceNone<zarno::input::TMouseInputToGameActionMapper>();
const auto surfacePlannerText = [](QQmlEngine*, QQuickItem*) { return QString("https://planner.example"); };
const auto surfaceWebUrl = [](QQmlEngine*, QQuickItem*) { return QUrl("https://web.example"); };
// This has the same type as the placeholder, so swapping the two in the tutorial hint row would
// still compile; the check of the frame's parent is what guards that order.
const auto surfaceMapPane = [](QQmlEngine*, QQuickItem*) { return static_cast<QQuickItem*>(nullptr); };

std::vector<TSurfaceCase> surfaceCases()
{
    using namespace zarno::gamewindow;
    // Document names do not always follow the controllers: "market" is lower case, highscores uses
    // "HighscorePage" and the quest log "QuestlogDialog". The address of a loaded document is
    // compared case-sensitively, so spelling matters.
    return {
        surfaceCase<TOutfitMemorialDialogController>(
            "outfit memorial", "OutfitMemorialDialog", surfaceEngine, surfacePlaceholder),
        surfaceCase<zarno::market::TMarketController>(
            "market", "market", surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TEditMinimapMarkerDialogController>("edit minimap marker", "EditMinimapMarkerDialog",
            surfaceNone<zarno::minimap::TMinimapMarkerStorage>(), surfaceEngine, surfacePlaceholder),
        surfaceCase<TSelectOutfitDialogController>("select outfit", "OutfitDialog", surfaceFactory, surfaceEngine,
            surfacePlaceholder, surfaceNoParent, surfaceOptions),
        surfaceCase<TConfigureCreaturePodiumDialogController>("podium", "ConfigureCreaturePodiumDialog", surfaceFactory,
            surfaceOptions, surfaceEngine, surfacePlaceholder, surfaceNoParent),
        surfaceCase<TPreyDialogController>("prey", "PreyDialog", surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TRewardWallDialogController>(
            "reward wall", "RewardWallDialog", surfaceClock, surfaceEngine, surfacePlaceholder),
        surfaceCase<TManageLootContainerDialogController>(
            "loot containers", "ManageLootContainerDialog", surfaceEngine, surfacePlaceholder, surfaceOptions),
        surfaceCase<TExivaOptionsDialogController>(
            "exiva options", "ExivaOptionsDialog", surfaceEngine, surfacePlaceholder),
        surfaceCase<TExaltationForgeDialogController>(
            "exaltation forge", "ExaltationForgeDialog", surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TSkillWheelDialogController>(
            "skill wheel", "SkillWheelDialog", surfacePlannerText, surfaceEngine, surfacePlaceholder),
        surfaceCase<TCalendarDialogController>("calendar", "CalendarDialog", surfaceClock,
            surfaceNone<zarno::news::TEventsStorage>(), surfaceEngine, surfacePlaceholder),
        surfaceCase<THighscoresDialogController>(
            "highscores", "HighscorePage", surfaceClock, surfaceEngine, surfacePlaceholder),
        surfaceCase<TQuestLogController>(
            "quest log", "QuestlogDialog", surfaceEngine, surfacePlaceholder, surfaceNoParent),
        surfaceCase<TServerModalDialogController>(
            "server modal", "ServerModalDialog", surfaceEngine, surfacePlaceholder, surfaceNoParent),
        surfaceCase<TReportViolationController>(
            "report violation", "ReportViolationDialog", surfaceClock, surfaceEngine, surfacePlaceholder),
        surfaceCase<TWhiteBlacklistDialogController>("white/black list", "WhiteBlacklistDialog", surfaceEngine,
            surfacePlaceholder, surfaceNone<zarno::chat::TWhiteBlacklist>(), surfaceNoParent),
        surfaceCase<TTutorialHintDialogController>(
            "tutorial hint", "TutorialHintDialog", surfaceEngine, surfacePlaceholder, surfaceMapPane, surfaceNoParent),
        surfaceCase<TEditTextController>(
            "edit text", "EditTextDialog", surfaceEngine, surfacePlaceholder, surfaceNoParent),
        surfaceCase<TInspectObjectDialogController>(
            "inspect object", "InspectObjectDialog", surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TInspectPlayerDialogController>(
            "inspect player", "InspectPlayerDialog", surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TNewsDialogController>("news", "NewsDialog", surfaceWebUrl,
            surfaceNone<zarno::news::TNewsStorage>(), surfaceNone<zarno::shared::TZarnoFileSystemHelper>(),
            surfaceClock, surfaceEngine, surfacePlaceholder),
        surfaceCase<TStoreDialogController>("store", "StoreDialog",
            surfaceNone<zarno::store::TDynamicallyLoadedImageManager>(), surfaceOptions, surfaceEngine,
            surfacePlaceholder),
        surfaceCase<TImbuingDialogController>(
            "imbuing", "ImbuingDialog", surfaceFactory, surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TBlessingsDialogController>("blessings", "BlessingsDialog", surfaceEngine, surfacePlaceholder),
        surfaceCase<TCyclopediaDialogController>("cyclopedia", "CyclopediaDialog", surfaceEngine, surfacePlaceholder,
            surfaceAppearances, surfaceOptions, surfaceMapper),
        surfaceCase<TSocialDialogController>(
            "social", "SocialDialog", surfaceEngine, surfacePlaceholder, surfaceOptions),
        surfaceCase<TStashDialogController>("stash", "StashDialog", surfaceMapper, surfaceAppearances,
            surfaceNone<zarno::game::TTraderStorage>(), surfaceOptions, surfaceEngine, surfacePlaceholder),
        surfaceCase<TSelectObjectAmountDialogController>(
            "select amount", "SelectObjectAmountDialog", surfaceEngine, surfacePlaceholder),
        surfaceCase<TConfirmMoveObjectToStashDialogController>(
            "confirm stash move", "ConfirmMoveObjectToStashDialog", surfaceOptions, surfaceEngine, surfacePlaceholder),
    };
}

// Nothing shows when a dialog is made; its view goes into the placeholder and comes from its own document (while
// that document is still missing, opening logs its address and shows nothing).
TEST_F(DialogSurfacesTest, EachDialogStartsHiddenAndBuildsItsDocumentInThePlaceholder)
{
    for (const TSurfaceCase& Case : surfaceCases()) {
        SCOPED_TRACE(Case.Name);
        // The capture has to start before the dialog opens, because a document that cannot be
        // loaded is reported during Create.
        testsupport::TLogCapture Log;
        // ASSERT_NE leaves only this lambda, so after a failed cast the case still goes on to open
        // the dialog.
        const auto CheckUnshown = [](QObject* pObject) {
            const auto* pDialog = qobject_cast<TDialogControllerBase*>(pObject);
            ASSERT_NE(pDialog, nullptr);
            EXPECT_EQ(pDialog->dialogFrame(), nullptr);
            EXPECT_FALSE(pDialog->isDialogOnStack());
        };
        const auto pDialog = Case.Create(&m_Engine, placeholder(), CheckUnshown);
        ASSERT_NE(pDialog->dialogFrame(), nullptr);
        EXPECT_EQ(pDialog->dialogFrame()->parentItem(), placeholder());
        // With an item, the base URL of its QML context tells which document it came from; without
        // one, the log must at least name the requested address. Both ways check the same address,
        // for example the one ending in "OutfitDialog.qml" for the select outfit case.
        if (pDialog->dialogItem() != nullptr) {
            EXPECT_EQ(qmlContext(pDialog->dialogItem())->baseUrl().toString(), Case.Document);
        } else {
            EXPECT_TRUE(Log.contains(Case.Document)) << Log.messages().join('\n').toStdString();
        }
    }
}

TEST_F(DialogSurfacesTest, QuestLogOpensOnlyForItsAction)
{
    TWithTestView<zarno::gamewindow::TQuestLogController> QuestLog(m_TestView, &m_Engine, placeholder(), nullptr);
    using zarno::input::gameactions::TGameActionSimple;

    // The neighbouring number is an action of another type, and the null pointer stands for no
    // action at all; both must leave the dialog closed, and the second must not be dereferenced.
    QuestLog.handleGameAction(std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog + 1));
    QuestLog.handleGameAction(nullptr);
    EXPECT_FALSE(QuestLog.isDialogOnStack());

    QuestLog.handleGameAction(std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    EXPECT_TRUE(QuestLog.isDialogOnStack());
}

// The dialogs that the session opens listen to the primary session only: a switch closes them and the old
// session's requests no longer reach them.
TEST_F(DialogSurfacesTest, SessionRequestsOpenTheirDialogOnlyFromThePrimarySession)
{
    using namespace zarno::gamewindow;
    TWithTestView<TOutfitMemorialDialogController> Memorial(m_TestView, &m_Engine, placeholder());
    // The first null here is the empty client options, while the null at the end of the modal's
    // arguments is its parent.
    TWithTestView<TInspectPlayerDialogController> Inspect(m_TestView, nullptr, &m_Engine, placeholder());
    TWithTestView<TServerModalDialogController> Modal(m_TestView, &m_Engine, placeholder(), nullptr);
    // Both sessions live until the end of the test, so silence from the old one later shows that
    // the dialogs stopped listening, not that the sender is gone.
    const auto pOld = std::make_shared<TDialogSurfaceSession>();
    const auto pNew = std::make_shared<TDialogSurfaceSession>();
    const auto connectAll = [&](const std::shared_ptr<TDialogSurfaceSession>& pSession) {
        Memorial.connectToGameSession(pSession);
        Inspect.setGameSession(pSession);
        Modal.connectToGameSession(pSession);
    };
    // Sends one request to each dialog. The values 7, 42 and "Ferry" are markers that the checks
    // look for again. No event loop runs in between, so the dialogs must react while the signal is
    // being emitted.
    const auto requestAll = [](TDialogSurfaceSession& Session) {
        zarno::game::TOutfitMemorialData MemorialData;
        MemorialData.FullGoldenOutfitCost = 7;
        Q_EMIT Session.gameHandler().requestOpenOutfitMemorialDialog(MemorialData);
        Q_EMIT Session.gameHandler().requestOpenInspectPlayerDialog({ zarno::game::TInspectObjectData() }, 42);
        zarno::game::TServerModalDialogData ModalData;
        ModalData.Title = "Ferry";
        Q_EMIT Session.modalHandler().openModalDialog(ModalData);
    };

    connectAll(pOld);
    requestAll(*pOld);
    EXPECT_TRUE(Memorial.isDialogOnStack());
    EXPECT_EQ(Memorial.outfitMemorialData().FullGoldenOutfitCost, 7);
    EXPECT_TRUE(Inspect.isDialogOnStack());
    EXPECT_EQ(Inspect.inspectedPlayerId(), 42u);
    EXPECT_EQ(Inspect.inspectObjectList().size(), 11) << "ten equipment slots and the character";
    EXPECT_TRUE(Modal.isDialogOnStack());
    EXPECT_EQ(Modal.dialogData().Title, "Ferry");

    connectAll(pNew);
    EXPECT_FALSE(Memorial.isDialogOnStack());
    EXPECT_FALSE(Inspect.isDialogOnStack());
    EXPECT_FALSE(Modal.isDialogOnStack());
    requestAll(*pOld);
    EXPECT_FALSE(Memorial.isDialogOnStack());
    EXPECT_FALSE(Inspect.isDialogOnStack());
    EXPECT_FALSE(Modal.isDialogOnStack());

    // The dialogs open again for the new session, which rules out that they stayed closed merely
    // because they listen to nobody.
    requestAll(*pNew);
    EXPECT_TRUE(Memorial.isDialogOnStack());
    EXPECT_TRUE(Inspect.isDialogOnStack());
    EXPECT_TRUE(Modal.isDialogOnStack());
}

// A server question flagged by the server outlives the end of its session; any other closes with it, and every
// question closes when another session takes over.
TEST_F(DialogSurfacesTest, ServerQuestionStaysAfterTheSessionOnlyWhenFlagged)
{
    struct TCase
    {
        const char* Name;
        bool Flag;
        bool NextSessionEmpty;
        // True only for a set flag combined with no next session; the four rows cover all
        // combinations of the two conditions.
        bool StaysOpen;
    };
    const TCase Cases[] = {
        { "flagged, no session follows", true, true, true },
        { "unflagged, no session follows", false, true, false },
        { "flagged, another session follows", true, false, false },
        { "unflagged, another session follows", false, false, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TWithTestView<zarno::gamewindow::TServerModalDialogController> Modal(
            m_TestView, &m_Engine, placeholder(), nullptr);
        const auto pSession = std::make_shared<TDialogSurfaceSession>();
        Modal.connectToGameSession(pSession);
        zarno::game::TServerModalDialogData Data;
        Data.Flag = Case.Flag;
        Q_EMIT pSession->modalHandler().openModalDialog(Data);
        // Checked before the switch, because if the question never opened, the rows that expect it
        // closed would pass without showing anything.
        ASSERT_TRUE(Modal.isDialogOnStack());

        // The old session is still held by pSession, so the switch alone decides what closes. The
        // new session exists only as a temporary here, and the check of gameSession() below
        // therefore expects the controller to keep it alive.
        Modal.connectToGameSession(Case.NextSessionEmpty ? nullptr : std::make_shared<TDialogSurfaceSession>());
        EXPECT_EQ(Modal.isDialogOnStack(), Case.StaysOpen);
        EXPECT_EQ(Modal.gameSession() == nullptr, Case.NextSessionEmpty);
    }
}

} // namespace
