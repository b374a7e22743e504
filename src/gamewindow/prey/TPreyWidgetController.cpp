/*
 * Supplies the sidebar's prey widget with one view object per prey slot and per hunting task.
 * connectToGameSession() drops everything that belongs to the previous session, then builds the
 * new lists, connects the signals and announces the new state. The two flags for affordable
 * actions are read from the prey storage on each call, and clicks do no more than publish an
 * action that opens the prey dialog. The widget's size is read from the sidebar options and saved
 * back to them.
 */
#include "gamewindow/prey/TPreyWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {

const QUrl PreyWidgetDocument(QStringLiteral("qrc:/qml/preywidget.qml"));
constexpr const char* PreyWidgetName = "Prey";

} // namespace

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(PreyWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    // The widget item can be null, and then there is nothing to attach to. The controller is
    // passed as a plain QObject*, a type QML can work with without knowing this class.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPreyWidgetController::~TPreyWidgetController()
{
    // With the connections cut first, no storage signal can reach the controller while its lists
    // are being taken apart.
    m_GameSessionConnections.disconnectAll();
    clearLists();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
}

// Each list is swapped out, announced as empty and only then deleted, so at no moment does a
// property hand out pointers to deleted views.
void TPreyWidgetController::clearLists()
{
    const QList<QObject*> OldPrey = m_PreyList;
    m_PreyList.clear();
    Q_EMIT preyListChanged();
    qDeleteAll(OldPrey);
    const QList<QObject*> OldTasks = m_PreyHuntingTaskList;
    m_PreyHuntingTaskList.clear();
    Q_EMIT preyHuntingTaskListChanged();
    qDeleteAll(OldTasks);
}

void TPreyWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The teardown comes before the null check, so a null session detaches the widget: both lists
    // end up empty and the storages and options are released.
    clearLists();
    m_GameSessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    // Slot views and hunting task views get the same clock, so their remaining times are measured
    // against the same "now".
    const auto pClock = m_pGameSession->getClockService();
    if (m_pPreyStorage) {
        // The widget's slot views only show: none of their requests is listened to.
        for (const auto& pSlot : m_pPreyStorage->preyDatas()) {
            m_PreyList.append(new TPreyRenderInfo(pSlot, pClock));
        }
    }
    // Emitted even without a prey storage; listeners then simply read an empty list.
    Q_EMIT preyListChanged();
    if (m_pHuntingTaskStorage) {
        for (const auto& pTask : m_pHuntingTaskStorage->preyHuntingTaskDatas()) {
            m_PreyHuntingTaskList.append(new TSinglePreyHuntingTaskController(pTask, pClock));
        }
    }
    Q_EMIT preyHuntingTaskListChanged();
    if (m_pPreyStorage) {
        m_GameSessionConnections.add(
            connect(m_pPreyStorage.get(), &zarno::prey::TPreyStorage::bonusRerollPossibleChanged, this,
                &TPreyWidgetController::bonusRerollPossibleChanged));
        // The signal changes its name on the way because lockPreyPossible() reads the storage's
        // choosePreyPossible(). Getter and connection have to stay on the same source.
        m_GameSessionConnections.add(
            connect(m_pPreyStorage.get(), &zarno::prey::TPreyStorage::choosePreyPossibleChanged, this,
                &TPreyWidgetController::lockPreyPossibleChanged));
    }
    // The connections report later changes only, so the flags of the new session are announced by
    // hand. Without this, bindings would keep the previous session's values.
    Q_EMIT bonusRerollPossibleChanged();
    Q_EMIT lockPreyPossibleChanged();
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::preyWidgetOptionsChanged, this,
                &TPreyWidgetController::onWidgetOptionsChanged));
    }
    // Applies the stored size once at the start, since the connection above covers only later
    // changes. Without sidebar options the call does nothing.
    onWidgetOptionsChanged();
}

bool TPreyWidgetController::bonusRerollPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->bonusRerollPossible();
}

bool TPreyWidgetController::lockPreyPossible() const
{
    // Locking the prey costs what choosing one does.
    return m_pPreyStorage && m_pPreyStorage->choosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    // This request and the one for hunting tasks publish the same action and differ only in the
    // argument, 0 here and 1 there.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(1));
}

void TPreyWidgetController::saveWidgetOptions()
{
    // Starts from the options already stored and passes them through withWidgetSize() instead of
    // building a new set. Without sidebar options nothing is saved.
    guardedWidgetOptionsCall(PreyWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setPreyWidgetOptions(withWidgetSize(m_pSidebarOptions->getPreyWidgetOptions(), *this));
        }
    });
}

// Runs at the end of connecting to a session and again on every preyWidgetOptionsChanged, so it
// must tolerate repeated calls with unchanged options.
void TPreyWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(PreyWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getPreyWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
