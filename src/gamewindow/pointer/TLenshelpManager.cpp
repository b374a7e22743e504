/*
 * Runs the lens-help mode for the whole process and fills the help box. Switching on sets the
 * cursor, creates the box, reveals the registered help spots and installs an application-wide
 * event filter, whose signal switches the mode off again. Game actions arrive at handleGameAction,
 * which enables the mode, hides the box or passes a topic number and a rectangle to showTopic,
 * where the number becomes translated texts for the controller. The mode flag, the set of help
 * spots and the current manager are shared by the process, while the box and the filter belong to
 * one manager.
 */
#include "gamewindow/pointer/TLenshelpManager.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gamewindow/pointer/TLenshelpQuickItem.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/services/TNotMouseMoveEventFilter.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <exception>
#include <map>
#include <set>
#include <utility>

namespace zarno::qmlcomponents {

namespace {

TLenshelpManager* g_pCurrentLenshelpManager = nullptr;
bool g_LenshelpModeActive = false;

// Built on first use, so a help spot can register at any time. The set does not own its spots:
// each must be unregistered before it dies, or lenshelpShowHelpSpots would touch a dead item.
std::set<TLenshelpQuickItem*>& lenshelpHelpSpots()
{
    static std::set<TLenshelpQuickItem*> HelpSpots;
    return HelpSpots;
}

// The topics of map objects, translated once per run on first use.
const std::map<int, std::pair<QString, QString>>& lenshelpTopics()
{
    static const std::map<int, std::pair<QString, QString>> Topics = [] {
        const std::pair<int, const char*> Names[] = {
            { 1000, "creatures" },
            { 1001, "player" },
            { 1002, "container" },
            { 1100, "ladder" },
            { 1101, "sewergrate" },
            { 1102, "dungeonfloor" },
            { 1103, "lever" },
            { 1104, "door" },
            { 1105, "nameddoor" },
            { 1106, "stairs" },
            { 1107, "mailbox" },
            { 1108, "depotbox" },
            { 1109, "dustbin" },
            { 1110, "stonepile" },
            { 1111, "sign" },
            { 1112, "book" },
        };
        std::map<int, std::pair<QString, QString>> Table;
        for (const auto& [Identifier, Name] : Names) {
            // Topic 1104, "door", gives the ids "lenshelp_door_title" and "lenshelp_door_text".
            // Since the results are stored as strings, a translator installed after the first use
            // does not change them.
            const QByteArray Title = QByteArray("lenshelp_") + Name + "_title";
            const QByteArray Text = QByteArray("lenshelp_") + Name + "_text";
            Table.emplace(Identifier, std::make_pair(qtTrId(Title.constData()), qtTrId(Text.constData())));
        }
        return Table;
    }();
    return Topics;
}

// The comparison is relative, so 0 against a tiny non-zero value counts as different; showTopic
// then merely shows the topic again.
bool lenshelpSameRect(const QRectF& Left, const QRectF& Right)
{
    return qFuzzyCompare(Left.x(), Right.x()) && qFuzzyCompare(Left.y(), Right.y())
        && qFuzzyCompare(Left.width(), Right.width()) && qFuzzyCompare(Left.height(), Right.height());
}

void lenshelpSetCursorMode(bool Enabled)
{
    if (const auto pCursor = zarno::gamewindow::TMouseCursorController::instance()) {
        pCursor->setLensHelpMode(Enabled);
    }
}

void lenshelpShowHelpSpots(bool Shown)
{
    // Nothing set off by these two calls may unregister the spot being handled: erasing it would
    // invalidate the loop's iterator.
    for (TLenshelpQuickItem* pHelpSpot : lenshelpHelpSpots()) {
        pHelpSpot->setEnabled(Shown);
        pHelpSpot->setVisible(Shown);
    }
}

} // namespace

TLenshelpManager::TLenshelpManager(QQmlEngine* pQmlEngine, QQuickItem* pPanelParentItem)
    : m_pEventFilter(new TNotMouseMoveEventFilter(this))
    , m_LenshelpController(pQmlEngine, pPanelParentItem)
{
    // The newest manager becomes the current one.
    g_pCurrentLenshelpManager = this;
}

TLenshelpManager::~TLenshelpManager()
{
    // Done here, while the filter and the controller still exist. It also clears the box pointer,
    // so the controller's own destructor finds no box left to delete.
    disableLenshelp();
    // An older manager that dies after a newer one was made must not clear the newer one's entry.
    if (g_pCurrentLenshelpManager == this) {
        g_pCurrentLenshelpManager = nullptr;
    }
}

TLenshelpManager* TLenshelpManager::current()
{
    return g_pCurrentLenshelpManager;
}

bool TLenshelpManager::isLenshelpModeActive()
{
    return g_LenshelpModeActive;
}

void TLenshelpManager::registerHelpSpot(TLenshelpQuickItem* pHelpSpot)
{
    lenshelpHelpSpots().insert(pHelpSpot);
}

void TLenshelpManager::unregisterHelpSpot(TLenshelpQuickItem* pHelpSpot)
{
    lenshelpHelpSpots().erase(pHelpSpot);
}

void TLenshelpManager::enableLenshelp()
{
    if (g_LenshelpModeActive) {
        return;
    }
    lenshelpSetCursorMode(true);
    if (m_LenshelpController.m_pPopupItem == nullptr) {
        try {
            createPanel();
        } catch (const std::exception& Error) {
            // Without its box lens help could explain nothing: it stays off.
            qCCritical(lcQmlComponents) << "Lens help stays off, its box could not be made:" << Error.what();
            // Only the cursor has been changed by now, so this undoes everything. The box pointer
            // is still null and the next attempt tries again.
            lenshelpSetCursorMode(false);
            return;
        }
    }
    lenshelpShowHelpSpots(true);
    g_LenshelpModeActive = true;
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    // The unique connection keeps disableLenshelp from being called several times for one signal.
    connect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
        &TLenshelpManager::disableLenshelp, Qt::UniqueConnection);
}

void TLenshelpManager::disableLenshelp()
{
    if (!g_LenshelpModeActive) {
        return;
    }
    lenshelpSetCursorMode(false);
    m_LenshelpController.hide();
    if (m_LenshelpController.m_pPopupItem != nullptr) {
        // This may run while an event is still on its way to the box, so the deletion waits for
        // the event loop. The pointer is cleared at once: reposition then does nothing, and the
        // next enableLenshelp makes a new box.
        m_LenshelpController.m_pPopupItem->deleteLater();
        m_LenshelpController.m_pPopupItem = nullptr;
    }
    lenshelpShowHelpSpots(false);
    g_LenshelpModeActive = false;
    // The application object can already be gone when the destructor calls this during shutdown.
    if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        pApplication->removeEventFilter(m_pEventFilter);
    }
    disconnect(
        m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this, &TLenshelpManager::disableLenshelp);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case input::GAMEACTION_ActivateLenshelp:
        enableLenshelp();
        break;
    case zarno::input::TGameActionShowLenshelp::Type:
        // The rectangle is used as scene coordinates, because reposition compares it with bounds
        // mapped to the scene. An action of another class with this type number is ignored.
        if (const auto* pShow = dynamic_cast<const zarno::input::TGameActionShowLenshelp*>(pGameAction.get())) {
            showTopic(pShow->lenshelpId(),
                QRectF(pShow->highlightX(), pShow->highlightY(), pShow->highlightWidth(), pShow->highlightHeight()));
        }
        break;
    case input::GAMEACTION_CloseLenshelp:
        // Closes just the box: the mode, the cursor and the help spots stay as they are.
        m_LenshelpController.hide();
        break;
    default:
        break;
    }
}

void TLenshelpManager::createPanel()
{
    auto& Controller = m_LenshelpController;
    // The box floats over the window: inside the main frame, a split view, it would become one more pane. It still
    // stays within the frame's bounds.
    QQuickItem* pBoxParent = Controller.m_pAreaItem;
    if (pBoxParent != nullptr && pBoxParent->window() != nullptr) {
        pBoxParent = pBoxParent->window()->contentItem();
    }
    QQuickItem* pPanel = createQuickItemFromUrl(QUrl(QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml")),
        Controller.m_pQmlEngine, pBoxParent, &Controller);
    pPanel->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&Controller)));
    // The box's size can change once its texts are laid out, and a corner chosen for the old size
    // may no longer fit, so each change of height or width places it again.
    connect(pPanel, &QQuickItem::heightChanged, &Controller, &zarno::gamewindow::TLenshelpController::reposition);
    connect(pPanel, &QQuickItem::widthChanged, &Controller, &zarno::gamewindow::TLenshelpController::reposition);
    // Set last, so that an exception above leaves no half-made box behind this pointer.
    Controller.m_pPopupItem = pPanel;
}

void TLenshelpManager::showTopic(int LenshelpId, const QRectF& TriggerRect)
{
    if (LenshelpId == 0) {
        return;
    }
    const auto& Topics = lenshelpTopics();
    const auto Found = Topics.find(LenshelpId);
    // A topic we have no texts for would show an empty box: show nothing.
    if (Found == Topics.end()) {
        return;
    }
    const auto& [Title, Text] = Found->second;
    auto& Controller = m_LenshelpController;
    // The same topic for the same rectangle is already showing, so no change signals are sent. The
    // same topic at another rectangle goes on to show and moves the box.
    if (Controller.m_Caption == Title && Controller.m_Content == Text
        && lenshelpSameRect(Controller.m_TargetRect, TriggerRect)) {
        return;
    }
    Controller.show(Title, Text, TriggerRect);
}

} // namespace zarno::qmlcomponents
