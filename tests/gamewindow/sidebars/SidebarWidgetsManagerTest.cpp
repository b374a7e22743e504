/*
 * Runs the sidebar widgets manager with the real game window document, real sidebars and the real
 * controller for container widgets, while a test session supplies the protocol handlers and the
 * character's options. Tests send toggles, handler signals or a character file into the manager;
 * the actions it publishes are recorded and fed back to it and to the containers, as in the
 * running client. Results are read in two places, the items in the sidebars' lower panes and the
 * layout held in the session's options. Some changes are stored at once and others after a delay,
 * so a test has to know which kind it caused before it reads the stored layout. startSession must
 * come before anything that needs a session or options.
 */
#include "TSpellListTestStorage.h"
#include "TWidgetTestSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarWidgetsManagerOptions.h"
#include "config/widgets/TSkillsWidgetOptions.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <optional>

using namespace zarno::gamewindow;
using TLayout = zarno::config::TSidebarWidgetsManagerOptions;
using TSavedLists = QList<QList<TLayout::TOpenWidget>>;

namespace {

// Names the directory of the character's files and is the id passed to the loading; the two have
// to agree, the number itself does not matter.
constexpr quint32 CharacterId = 4711;

// The session of these tests: the widgets' parts, the handlers that ask for the trade and depot widgets, the
// imbuing handler, a ramp-up of the test's choosing and a character configuration read from files.
class TLayoutTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    explicit TLayoutTestSession(
        std::shared_ptr<::shared::IClockService> pClock, zarno::game::TSpellInfoStorage* pSpells)
        : TWidgetTestSession(std::move(pClock), pSpells)
    {
    }

    // Answers from a plain member, so a test can switch the login phase between two toggles.
    bool isLoginRampUpFinished() const override { return rampUpFinished; }
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return pNPCTradeHandler;
    }
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return pContainerHandler;
    }
    std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return pImbuingHandler;
    }
    std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const override
    {
        return pContainerStorage;
    }

    // The character's stores over the given installation; loading reads its files.
    void giveCharacterFiles(const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pHelper)
    {
        // Replaces the options and the progress storage and ties the new ones to a new
        // configuration manager. startSession calls this before the widgets manager sees the
        // session, so that the manager works with the same objects that loading a character fills.
        pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
        pProgressStorage = std::make_shared<zarno::cyclopedia::TProgressStorage>();
        // Apart from the file helper, just the progress storage and the sidebar options are real;
        // the remaining parts are null because these tests do not use what they configure.
        pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(pHelper,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pProgressStorage, nullptr, pSidebarOptions,
            nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    bool rampUpFinished = true;
    // Built without collaborators, because the tests emit its signals themselves instead of
    // feeding it server messages.
    std::shared_ptr<zarno::trade::TNPCTradeProtocolMessageHandler> pNPCTradeHandler
        = std::make_shared<zarno::trade::TNPCTradeProtocolMessageHandler>(nullptr, nullptr, nullptr);
    // Only its widget requests are used here.
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> pContainerHandler
        = std::make_shared<zarno::container::TContainerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::imbuing::TImbuingProtocolMessageHandler> pImbuingHandler
        = std::make_shared<zarno::imbuing::TImbuingProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage
        = std::make_shared<zarno::container::TContainerStorage>();
};

// Sends one document to a place where nothing loads, as a broken installation would.
class TBrokenDocumentInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& Url, DataType) override
    {
        // Matching the end of the URL lets a test name the file without its path. Other documents
        // pass through unchanged, so the window and the remaining widgets still load.
        return Url.toString().endsWith(brokenDocument) ? QUrl(QStringLiteral("qrc:/no/such/widget.qml")) : Url;
    }
    QString brokenDocument;
};

// Short names of the widgets as the sidebars show them.
QString widgetName(const QObject* pController)
{
    static const std::map<QString, QString> Names { { QStringLiteral("TSkillsWidgetController"),
                                                        QStringLiteral("skills") },
        { QStringLiteral("TUnjustifiedPointsWidgetController"), QStringLiteral("unjustified") },
        { QStringLiteral("TSpellListWidgetController"), QStringLiteral("spells") },
        { QStringLiteral("TProgressWidgetController"), QStringLiteral("xp") },
        { QStringLiteral("TPartyHuntWidgetController"), QStringLiteral("partyhunt") },
        { QStringLiteral("THuntingSessionWidgetController"), QStringLiteral("hunting") },
        { QStringLiteral("TImbuementTrackerWidgetController"), QStringLiteral("imbuements") },
        { QStringLiteral("TAnalyticsSelectorWidgetController"), QStringLiteral("selector") },
        { QStringLiteral("TNPCTradeController"), QStringLiteral("npctrade") },
        { QStringLiteral("TPlayerTradeController"), QStringLiteral("playertrade") },
        { QStringLiteral("TDepotSearchWidgetController"), QStringLiteral("depotsearch") },
        { QStringLiteral("TContainerController"), QStringLiteral("container") },
        { QStringLiteral("TBattleListController"), QStringLiteral("battlelist") } };
    // The meta-object gives the class name with its namespaces. The last part after "::" is kept,
    // so a name ending in "::TSkillsWidgetController" is looked up as "TSkillsWidgetController"
    // and becomes "skills".
    const QString ClassName
        = QString::fromLatin1(pController->metaObject()->className()).section(QStringLiteral("::"), -1);
    const auto It = Names.find(ClassName);
    // A class without a short name appears under its class name, so a failed comparison still
    // tells which widget was there.
    return It != Names.end() ? It->second : ClassName;
}

class SidebarWidgetsManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { buildWindow(768); }
    void TearDown() override
    {
        // Goes from the user to the used: the manager was given the containers and the sidebars,
        // and the containers were given the sidebars. The engine, window and options are still
        // alive at this point.
        m_pManager.reset();
        m_pContainers.reset();
        m_pSidebars.reset();
    }

    // Puts the whole arrangement together for one window width. The width matters for the restore
    // tests, because it limits how many sidebars fit.
    void buildWindow(int Width)
    {
        // Never shown: the content item takes the size the window would give it.
        m_Window.resize(Width, 1000);
        m_Window.contentItem()->setSize(QSizeF(Width, 1000));
        m_pGameWindowItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/gamewindow.qml")), &m_Engine, m_Window.contentItem(), &m_Window);
        // Looks items up by object name and gives null for a name the document does not have, so
        // renaming a placeholder in the document breaks the sidebars here.
        const auto Find
            = [this](const char* pName) { return m_pGameWindowItem->findChild<QQuickItem*>(QLatin1String(pName)); };
        // The right pair comes before the left pair; all four are plain item pointers, so the
        // compiler would not notice a swap.
        m_pSidebars = std::make_shared<TSidebarManager>(&m_Engine, Find("rightSidebarPlaceholder"),
            Find("rightSidebarManager"), Find("leftSidebarPlaceholder"), Find("leftSidebarManager"));
        m_pContainers = std::make_shared<TContainerStorageController>(
            m_pSidebars, m_pMouseInputToGameActionMapper, m_pClientOptions, m_pGameWindowItem);
        // Must follow the sidebars and the containers, which it receives ready made.
        m_pManager
            = std::make_unique<TSidebarWidgetsManager>(m_pSidebars, m_pContainers, m_pMouseInputToGameActionMapper,
                m_pEventFilters, m_pClientOptions, m_pFileSystemHelper, &m_Spells, m_pGameWindowItem);
        // The router: every action reaches everyone at once.
        QObject::connect(m_pManager.get(), &TSidebarWidgetsManager::publishGameAction, m_pManager.get(),
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) {
                // Recorded before it is handled: handling an action may publish another one, and
                // this keeps the list in the order of publishing.
                m_Published.push_back(pAction);
                m_pManager->handleGameAction(pAction);
                m_pContainers->handleGameAction(pAction);
            });
    }

    void startSession()
    {
        // The options must exist before the manager is given the session that holds them.
        m_pSession->giveCharacterFiles(m_pFileSystemHelper);
        m_pManager->setGameSession(m_pSession);
    }
    void writeCharacterLayout(const QByteArray& SidebarsJson)
    {
        // For this character the path becomes characterdata/4711/sidebars.json inside the
        // temporary installation. It has to be written before loadCharacter reads it.
        m_Installation.writeFile(QStringLiteral("characterdata/%1/sidebars.json").arg(CharacterId), SidebarsJson);
    }
    // The manager rebuilds the sidebars within this call, so the shown widgets can be checked
    // directly afterwards; storing the result may come later.
    void loadCharacter() { m_pSession->pCharacterConfigurationManager->loadConfigurationForCharacter(CharacterId); }

    // Hands the action straight to the manager without the recording step, so m_Published holds
    // what the manager sends out and not the test's own toggles. A caller that names no sidebar
    // passes 255, and where sidebar 0 is the only one the widget turns up there.
    void toggle(EWidgetType Type, TSidebarID Target = 255)
    {
        m_pManager->handleGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(Type, Target));
    }

    // What each open sidebar shows, in ascending id order, top to bottom.
    std::map<int, QStringList> shownWidgets() const
    {
        std::map<int, QStringList> Shown;
        for (const auto& [Id, pSidebar] : m_pSidebars->sidebars()) {
            QList<QQuickItem*> Items = pSidebar->lowerPane()->childItems();
            // The pane can hold items that are not widgets. Those without a controller are
            // dropped, or they would add names to the list or fail in widgetName.
            Items.erase(std::remove_if(Items.begin(), Items.end(),
                            [](QQuickItem* pItem) { return !pItem->property("widgetController").value<QObject*>(); }),
                Items.end());
            // The order of the child items is not the order on screen; the identifier of each item
            // gives its place from top to bottom.
            std::sort(Items.begin(), Items.end(), [](QQuickItem* pLeft, QQuickItem* pRight) {
                return pLeft->property("identifier").toUInt() < pRight->property("identifier").toUInt();
            });
            // Creates the entry even when the pane is empty. An open sidebar without widgets
            // therefore gives an empty list, while a closed one has no entry and makes at() throw.
            QStringList& Names = Shown[Id];
            for (QQuickItem* pItem : Items) {
                Names.append(widgetName(pItem->property("widgetController").value<QObject*>()));
            }
        }
        return Shown;
    }
    // Returns the first widget with that short name in whichever sidebar it is, or null when none
    // shows it. Tests use the null to check that a widget is closed.
    TSidebarWidgetControllerBase* shownWidget(const QString& Name) const
    {
        for (const auto& [Id, pSidebar] : m_pSidebars->sidebars()) {
            for (QQuickItem* pItem : pSidebar->lowerPane()->childItems()) {
                auto* pController = pItem->property("widgetController").value<QObject*>();
                if (pController && widgetName(pController) == Name) {
                    return qobject_cast<TSidebarWidgetControllerBase*>(pController);
                }
            }
        }
        return nullptr;
    }
    // Reads the options in memory, not the file, so it shows a save as soon as the manager has
    // made it.
    const TLayout& storedLayout() const { return m_pSession->pSidebarOptions->getSidebarWidgetsManagerOptions(); }
    void waitForLayoutSave()
    {
        // The spy starts listening here and misses earlier signals, so this has to be called right
        // after the change, before the delayed save is due. The assertion ends just this helper;
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        QSignalSpy Saved(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
        ASSERT_TRUE(Saved.wait(1000));
    }
    std::vector<int> statusLineColors() const
    {
        std::vector<int> Colors;
        for (const auto& pAction : m_Published) {
            if (const auto pLine = std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(pAction)) {
                // Cuts off the alpha byte, so an opaque 0xFF1872C3 compares as 0x1872C3.
                Colors.push_back(static_cast<int>(pLine->color().rgb() & 0xFFFFFF));
            }
        }
        return Colors;
    }

    // Comes first because the file helper below is built on its directory, and so it is also the
    // last of these to go.
    testsupport::TTemporaryBaseDirectory m_Installation;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    // The session and the manager hold a plain pointer to this storage, so it has to be declared
    // before both.
    gamewindowtest::TSpellListTestStorage m_Spells { {} };
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TLayoutTestSession> m_pSession = std::make_shared<TLayoutTestSession>(m_pClock, &m_Spells);
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilters
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions = std::make_shared<zarno::config::TClientOptions>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pGameWindowItem = nullptr;
    std::shared_ptr<TSidebarManager> m_pSidebars;
    std::shared_ptr<TContainerStorageController> m_pContainers;
    std::unique_ptr<TSidebarWidgetsManager> m_pManager;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// --- Toggling ---

TEST_F(SidebarWidgetsManagerTest, AToggleOfAnOpenWidgetClosesItWhateverTheTargetAndTheNextOpensItAtTheTargetsEnd)
{
    startSession();
    // The first sidebar on the left gets id 100, while the right one has id 0.
    m_pSidebars->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    QSignalSpy Hidden(m_pManager.get(), &TSidebarWidgetsManager::widgetHidden);
    toggle(SKILLS, 100);
    toggle(UNJUSTIFIED_POINTS, 100);
    EXPECT_EQ(shownWidgets().at(100), QStringList({ "skills", "unjustified" }));

    // The user made the skills widget smaller; closing keeps that and the layout without it, at once.
    shownWidget(QStringLiteral("skills"))->minimize();
    // The widget is in sidebar 100 and the toggle names 0. It is closed instead of moved, and
    // sidebar 0 stays empty.
    toggle(SKILLS, 0);
    EXPECT_EQ(shownWidgets().at(100), QStringList({ "unjustified" }));
    EXPECT_TRUE(shownWidgets().at(0).isEmpty());
    ASSERT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), SKILLS);
    EXPECT_FALSE(m_pSession->pSidebarOptions->getSkillsWidgetOptions().contentMaximized);
    // One inner list per sidebar, in the order of their ids: the empty one is sidebar 0, the
    // second is sidebar 100. It is read without waiting, because closing stores the layout
    // immediately.
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { {}, { { UNJUSTIFIED_POINTS, 0 } } }));

    // The widget does not return to its old place at the top; a newly opened one goes below those
    // already there.
    toggle(SKILLS, 100);
    EXPECT_EQ(shownWidgets().at(100), QStringList({ "unjustified", "skills" }));
}

TEST_F(SidebarWidgetsManagerTest, TheHuntingSessionAnalyserNeedsPremium)
{
    startSession();
    QSignalSpy Visible(m_pManager.get(), &TSidebarWidgetsManager::widgetVisible);
    // Before any premium storage exists, and with one that reports none.
    toggle(HUNTING_SESSION_ANALYSER);
    auto pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    m_pManager->setPremiumTimeStorage(pPremium);
    toggle(HUNTING_SESSION_ANALYSER);

    // One message per refused toggle, the first without a storage and the second with a storage
    // that has no premium to report.
    EXPECT_EQ(statusLineColors(), (std::vector<int> { 0x1872C3, 0x1872C3 }));
    const auto pLine = std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(m_Published.front());
    EXPECT_EQ(pLine->text(), QStringLiteral("battlelist_need_premium"));
    // A refused toggle must not announce the widget as visible, otherwise listeners would show it
    // as open.
    EXPECT_EQ(Visible.count(), 0);
    EXPECT_EQ(shownWidget(QStringLiteral("hunting")), nullptr);
}

TEST_F(SidebarWidgetsManagerTest, LosingPremiumClosesTheHuntingSessionAnalyserSavingTheLayoutOnly)
{
    startSession();
    auto pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    pPremium->setPremiumTime(true, 0);
    m_pManager->setPremiumTimeStorage(pPremium);
    toggle(SKILLS);
    toggle(HUNTING_SESSION_ANALYSER);
    ASSERT_NE(shownWidget(QStringLiteral("hunting")), nullptr);
    QSignalSpy Hidden(m_pManager.get(), &TSidebarWidgetsManager::widgetHidden);
    // Counts how often options are stored, which tells a save of the layout alone from one that
    // also stores the analyser's own options.
    QSignalSpy OptionsChanged(
        m_pSession->pSidebarOptions.get(), &zarno::config::TSidebarOptions::configurationChangedFromUserInput);

    // Nothing but the premium state changes here. The closing and the save follow inside this
    // call, as the checks below do not run the event loop.
    pPremium->setPremiumTime(false, 0);

    EXPECT_EQ(shownWidget(QStringLiteral("hunting")), nullptr);
    ASSERT_EQ(Hidden.count(), 1);
    EXPECT_EQ(Hidden.at(0).at(0).value<EWidgetType>(), HUNTING_SESSION_ANALYSER);
    // One change: the layout, now with the skills widget alone; the analyser's own options stay as they were.
    EXPECT_EQ(OptionsChanged.count(), 1);
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { { { SKILLS, 0 } } }));
}

TEST_F(SidebarWidgetsManagerTest, RequestsForTheTradeAndDepotWidgets)
{
    startSession();
    QSignalSpy Visible(m_pManager.get(), &TSidebarWidgetsManager::widgetVisible);
    Q_EMIT m_pSession->pNPCTradeHandler->requestOpenNPCTradeWidget();
    Q_EMIT m_pSession->pContainerHandler->requestOpenDepotSearchWidget();
    Q_EMIT m_pSession->pPlayerTradeHandler->requestOpenPlayerTradeWidget();
    // Kept to tell, after the second round, whether the same controller is still shown or a new
    // one took its place.
    auto* pFirstTrade = shownWidget(QStringLiteral("playertrade"));
    auto* pFirstNpcTrade = shownWidget(QStringLiteral("npctrade"));
    auto* pFirstDepotSearch = shownWidget(QStringLiteral("depotsearch"));

    // A second request: the NPC trade and depot search stay, the player trade is replaced by a fresh one.
    Q_EMIT m_pSession->pNPCTradeHandler->requestOpenNPCTradeWidget();
    Q_EMIT m_pSession->pContainerHandler->requestOpenDepotSearchWidget();
    Q_EMIT m_pSession->pPlayerTradeHandler->requestOpenPlayerTradeWidget();

    // The player trade was replaced and so was added at the end again; here that is also where it
    // stood before.
    EXPECT_EQ(shownWidgets().at(0), QStringList({ "npctrade", "depotsearch", "playertrade" }));
    EXPECT_EQ(shownWidget(QStringLiteral("npctrade")), pFirstNpcTrade);
    EXPECT_EQ(shownWidget(QStringLiteral("depotsearch")), pFirstDepotSearch);
    EXPECT_NE(shownWidget(QStringLiteral("playertrade")), pFirstTrade);
    // Widgets opened on request of a handler do not send widgetVisible, unlike those the user
    // toggles.
    EXPECT_EQ(Visible.count(), 0);

    // Closing keeps the trades' options as they were and saves the depot search's.
    for (const char* pName : { "npctrade", "depotsearch" }) {
        // Differs from the stored state on purpose: if closing saves the options, contentMaximized
        // turns false, and if it does not, the value stays true.
        shownWidget(QLatin1String(pName))->setMaximized(false);
    }
    const auto& Options = *m_pSession->pSidebarOptions;
    QSignalSpy NpcTradeSaved(&Options, &zarno::config::TSidebarOptions::npcTradeOptionsChanged);
    QSignalSpy DepotSearchSaved(&Options, &zarno::config::TSidebarOptions::depotSearchWidgetOptionsChanged);
    Q_EMIT m_pSession->pNPCTradeHandler->requestCloseNPCTradeWidget();
    Q_EMIT m_pSession->pPlayerTradeHandler->requestClosePlayerTradeWidget();
    Q_EMIT m_pSession->pContainerHandler->requestCloseDepotSearchWidget();
    EXPECT_TRUE(shownWidgets().at(0).isEmpty());
    EXPECT_EQ(NpcTradeSaved.count(), 0);
    // The trade was minimized when it closed and its options still say maximized, so that state
    // was dropped.
    EXPECT_TRUE(Options.getNpcTradeOptions().contentMaximized);
    ASSERT_EQ(DepotSearchSaved.count(), 1);
    EXPECT_FALSE(Options.getDepotSearchWidgetOptions().contentMaximized);
}

TEST_F(SidebarWidgetsManagerTest, ANewSessionClosesEveryWidgetInTheFixedOrderAndFallsBackToOneRightSidebar)
{
    startSession();
    m_pSidebars->setNumberOfSidebars(ESidebarPosition::LEFT, 2);
    toggle(XP_ANALYSER, 100);
    toggle(SKILLS, 101);
    // Opened and closed again, so that the tracker is known to the manager but not shown when the
    // session changes.
    toggle(IMBUEMENT_TRACKER);
    toggle(IMBUEMENT_TRACKER);
    // Created after the toggles, so it records just what the change of session closes.
    QSignalSpy Hidden(m_pManager.get(), &TSidebarWidgetsManager::widgetHidden);

    m_pManager->setGameSession(std::make_shared<TLayoutTestSession>(m_pClock, &m_Spells));

    std::vector<int> Order;
    for (const auto& Arguments : Hidden) {
        // The enum values become plain numbers, so the whole order can be compared as one list.
        Order.push_back(Arguments.at(0).value<EWidgetType>());
    }
    // Every single-instance type, open or not, then the map-held imbuement tracker that was opened once.
    EXPECT_EQ(Order, (std::vector<int> { 0, 4, 5, 6, 14, 16, 17, 13, 10, 18, 19, 15, 20, 21, 22, 23 }));
    // The two sidebars on the left go with the old session, and the one on the right stays and is
    // empty.
    EXPECT_EQ(m_pSidebars->numberOfSidebars(ESidebarPosition::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->numberOfSidebars(ESidebarPosition::LEFT), 0);
    EXPECT_TRUE(shownWidgets().at(0).isEmpty());
}

TEST_F(SidebarWidgetsManagerTest, TheAnalyticsSelectorLearnsOfTheAnalysersOpenBeforeItAndOfThoseThatFollow)
{
    startSession();
    toggle(LOOT_TRACKER);
    toggle(BOSS_COOLDOWNS);
    // Opened last on purpose: it was not there when the two analysers announced themselves, so the
    // manager has to tell it about them when it opens.
    toggle(ANALYTICS_SELECTOR);
    auto* pSelector = qobject_cast<TAnalyticsSelectorWidgetController*>(shownWidget(QStringLiteral("selector")));
    ASSERT_NE(pSelector, nullptr);
    EXPECT_TRUE(pSelector->lootTrackerVisible());
    EXPECT_TRUE(pSelector->bossTrackerVisible());
    EXPECT_FALSE(pSelector->impactAnalyserVisible());

    // From here on the selector is open and must follow a closing as well as an opening.
    toggle(LOOT_TRACKER);
    toggle(IMPACT_ANALYSER);
    EXPECT_FALSE(pSelector->lootTrackerVisible());
    EXPECT_TRUE(pSelector->impactAnalyserVisible());
}

TEST_F(SidebarWidgetsManagerTest, TheImbuementTrackerTellsTheServerWhileItIsShown)
{
    startSession();
    std::vector<bool> Sent;
    QObject::connect(m_pSession->pImbuingHandler.get(),
        &zarno::imbuing::TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageTrackImbuements& Message) {
            Sent.push_back(Message.enabled());
        });
    toggle(IMBUEMENT_TRACKER);
    toggle(IMBUEMENT_TRACKER);
    // One message per change: tracking is switched on when the widget opens and off when it
    // closes, so the server does not go on sending for a hidden widget.
    EXPECT_EQ(Sent, (std::vector<bool> { true, false }));
}

TEST_F(SidebarWidgetsManagerTest, AWidgetIsExpandedOnlyWhenOpenedAfterTheLoginRampUp)
{
    startSession();
    // A changed copy is set back as a whole, so the other skills options keep their values.
    auto Options = m_pSession->pSidebarOptions->getSkillsWidgetOptions();
    Options.contentHeight = 120;
    Options.contentMaximized = false;
    m_pSession->pSidebarOptions->setSkillsWidgetOptions(Options);

    m_pSession->rampUpFinished = false;
    // During the login phase the stored state wins, so widgets that come back with the layout keep
    // the size the user left them in.
    toggle(SKILLS);
    EXPECT_FALSE(shownWidget(QStringLiteral("skills"))->isMaximized());
    // Closes the widget again, so that the next toggle opens it anew. The stored state is still
    // minimized at that point.
    toggle(SKILLS);

    m_pSession->rampUpFinished = true;
    toggle(SKILLS);
    // Opened after the login, the widget expands although its options say minimized: a user who
    // opens it wants to see it.
    EXPECT_TRUE(shownWidget(QStringLiteral("skills"))->isMaximized());
}

TEST_F(SidebarWidgetsManagerTest, AWidgetWhoseDocumentFailsToLoadStaysClosed)
{
    startSession();
    TBrokenDocumentInterceptor Interceptor;
    Interceptor.brokenDocument = QStringLiteral("skillswidget.qml");
    // The engine keeps a plain pointer to this local object, which is why it is taken out again
    // before the test ends.
    m_Engine.setUrlInterceptor(&Interceptor);
    QSignalSpy Visible(m_pManager.get(), &TSidebarWidgetsManager::widgetVisible);
    testsupport::TLogCapture Log;

    // The controller's constructor throws for a document that does not load. The manager has to
    // catch that, log it and leave the widget closed.
    EXPECT_NO_THROW(toggle(SKILLS));
    EXPECT_EQ(Visible.count(), 0);
    EXPECT_TRUE(shownWidgets().at(0).isEmpty());
    EXPECT_TRUE(Log.contains(QStringLiteral("could not be created")));

    // Still closed, not half open: once the document loads, the next toggle opens it.
    m_Engine.setUrlInterceptor(nullptr);
    // The engine remembers documents by URL. The cache is emptied so the next toggle loads the
    // document afresh instead of meeting the earlier failure.
    m_Engine.clearComponentCache();
    toggle(SKILLS);
    EXPECT_EQ(shownWidgets().at(0), QStringList({ "skills" }));
}

// --- Saved layout ---

TEST_F(SidebarWidgetsManagerTest, AStoredLayoutEqualToTheShownOneRestoresNothing)
{
    startSession();
    toggle(SKILLS);
    // The save after opening is delayed; without this wait the stored layout would not yet equal
    // the shown one.
    ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());
    // Drops what the opening published, so the list holds just what the restore sends.
    m_Published.clear();
    QSignalSpy Hidden(m_pManager.get(), &TSidebarWidgetsManager::widgetHidden);

    m_pManager->restoreSidebarConfigurationFromOptions();

    // Equal layouts end the restore before it touches a widget. Rebuilding would show here as
    // published actions or as a hidden widget.
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(Hidden.count(), 0);
    EXPECT_EQ(shownWidgets().at(0), QStringList({ "skills" }));
}

// One character file with the sidebars it should give in a window of a certain width, and with the
// layout that should be stored afterwards.
struct TRestoreCase
{
    const char* Name;
    int WindowWidth;
    QByteArray CharacterFile;
    std::map<int, QStringList> Shown;
    // Empty when the rebuilt sidebars change nothing, so that no save follows.
    std::optional<TSavedLists> SavedNext;
    // Compared only when SavedNext has a value; otherwise the test ends before it.
    uint8_t SavedLeftSidebarCount;
};

class SidebarLayoutRestoreTest : public SidebarWidgetsManagerTest, public ::testing::WithParamInterface<TRestoreCase>
{
protected:
    // Replaces the base set-up instead of adding to it, so the window is built once, with the
    // width of the case.
    void SetUp() override { buildWindow(GetParam().WindowWidth); }
};

// The outer lists belong to the sidebars in ascending id order: the first to sidebar 0 on the
// right, the next two to 100 and 101 on the left.
const QByteArray ThreeListsTwoLeft = R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [
    [{"type": "skills"}, {"type": "xpAnalyser"}],
    [{"type": "unjustifiedPoints"}],
    [{"type": "spellList"}, {"type": "partyHuntAnalyser"}]], "leftSidebarCount": 2}})";

TEST_P(SidebarLayoutRestoreTest, TheCharactersLayoutComesBackAsFarAsItFits)
{
    startSession();
    // The session is already running when the file is written and loaded, so the layout has to
    // reach sidebars that exist.
    writeCharacterLayout(GetParam().CharacterFile);
    loadCharacter();

    EXPECT_EQ(shownWidgets(), GetParam().Shown);
    // Waiting where no save follows would fail after a second, so such a case checks just the
    // shown widgets.
    if (GetParam().SavedNext) {
        ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());
        EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, *GetParam().SavedNext);
        EXPECT_EQ(storedLayout().leftSidebarCount, GetParam().SavedLeftSidebarCount);
    }
}

// At a width of 768 both left sidebars fit and the three lists return unchanged. At 700 none fits:
// the widgets of the second and third list are left out, and the next save stores the single list
// with a left count of 0. A type stored twice is opened by its first entry and closed by its
// second, which leaves the spell list alone. An empty layout shows one empty sidebar and causes no
// save.
INSTANTIATE_TEST_SUITE_P(CharacterFiles, SidebarLayoutRestoreTest,
    ::testing::Values(TRestoreCase { "ThreeListsTwoLeftAt768", 768, ThreeListsTwoLeft,
                          { { 0, { "skills", "xp" } }, { 100, { "unjustified" } }, { 101, { "spells", "partyhunt" } } },
                          TSavedLists { { { SKILLS, 0 }, { XP_ANALYSER, 0 } }, { { UNJUSTIFIED_POINTS, 0 } },
                              { { SPELL_LIST, 0 }, { PARTY_HUNT_ANALYSER, 0 } } },
                          2 },
        TRestoreCase { "ThreeListsTwoLeftAt700", 700, ThreeListsTwoLeft, { { 0, { "skills", "xp" } } },
            TSavedLists { { { SKILLS, 0 }, { XP_ANALYSER, 0 } } }, 0 },
        TRestoreCase { "ATypeStoredTwice", 768,
            R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [
                [{"type": "skills"}, {"type": "spellList"}, {"type": "skills"}]], "leftSidebarCount": 0}})",
            { { 0, { "spells" } } }, TSavedLists { { { SPELL_LIST, 0 } } }, 0 },
        TRestoreCase { "AnEmptyLayout", 768,
            R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [], "leftSidebarCount": 0}})",
            { { 0, {} } }, std::nullopt, 0 }),
    [](const ::testing::TestParamInfo<TRestoreCase>& Info) { return std::string(Info.param.Name); });

TEST_F(SidebarWidgetsManagerTest, ClosingAWidgetSavesAtOnceMovingOneAHundredMillisecondsLater)
{
    startSession();
    m_pSidebars->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    toggle(SKILLS, 0);
    toggle(SPELL_LIST, 0);
    ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());

    // Moved: nothing saved until the sidebars have been still for 100 ms.
    m_pSidebars->onWidgetWantsToMoveToSidebar(100, shownWidget(QStringLiteral("skills")));
    // Directly after the move the stored layout is still the old one, with the empty list standing
    // for sidebar 100.
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { { { SKILLS, 0 }, { SPELL_LIST, 0 } }, {} }));
    ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());
    // The skills widget has left the first list for the second, and a single save covers both
    // sidebars.
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { { { SPELL_LIST, 0 } }, { { SKILLS, 0 } } }));

    // Closed by the user: saved on the turn that deletes it.
    shownWidget(QStringLiteral("spells"))->onCloseClicked();
    // The click alone does not delete the widget; the deletion comes with the next events and
    // brings the save with it. No waitForLayoutSave is needed, as the 100 ms do not apply to
    // closing.
    QCoreApplication::processEvents();
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { {}, { { SKILLS, 0 } } }));
}

TEST_F(SidebarWidgetsManagerTest, AContainerWaitingForItsPlaceIsNoPartOfTheLayoutAndOpensNoSidebar)
{
    startSession();
    // The other tests leave the containers without a session. Here they need one, so that a
    // container added to the storage gets its widget.
    m_pContainers->setGameSession(m_pSession);
    // Opened during the login ramp-up: its widget waits outside every sidebar.
    m_pSession->pContainerStorage->addOrReplaceContainer(
        std::make_shared<zarno::container::TContainer>(zarno::container::TContainer::TProperties { 3 }));
    // The controller is found under the container's id, 3, and belongs to no sidebar yet.
    ASSERT_EQ(m_pContainers->containerControllers().at(3)->sidebarId(), NoSidebarId);

    toggle(SKILLS);
    ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());
    // The waiting container is left out, because a layout entry needs a sidebar whose list it can
    // stand in.
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, (TSavedLists { { { SKILLS, 0 } } }));

    // A layout stored from outside: rebuilt with one sidebar; the waiting container gets a place in it.
    auto Stored = storedLayout();
    Stored.openWidgetsOrderPerSidebar = { { { SPELL_LIST, 0 } } };
    // Storing a layout that differs from the shown one is enough to start the rebuild; nobody
    // calls the restore here.
    m_pSession->pSidebarOptions->setSidebarWidgetsManagerOptions(Stored);
    ASSERT_NO_FATAL_FAILURE(waitForLayoutSave());
    EXPECT_EQ(m_pSidebars->totalNumberOfSidebars(), 1u);
    // The container takes its place below the restored widget, so the stored order comes first.
    EXPECT_EQ(shownWidgets().at(0), QStringList({ "spells", "container" }));
    // The second number of an entry is 0 for the single-instance widgets here and the container's
    // id for a container, which tells several open containers apart.
    EXPECT_EQ(storedLayout().openWidgetsOrderPerSidebar, TSavedLists({ { { SPELL_LIST, 0 }, { CONTAINER, 3 } } }));
}
