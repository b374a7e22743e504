/*
 * Runs the sidebar widget that lists imbued objects: it loads the QML document, gives the widget's
 * item a pointer back to this controller and serves the list through a proxy model. Timestamps
 * passed in by the caller go straight to the list behind the proxy. Connecting a session swaps the
 * sidebar options the widget listens to and applies them at once, while saving writes the widget's
 * size back to those same options.
 */
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gamewindow/analysers/TImbuedObjectsSortFilterProxyModel.h"

namespace zarno::gamewindow {

namespace {

const QUrl ImbuementTrackerWidgetDocument(QStringLiteral("qrc:/qml/ImbuementTrackerWidget.qml"));
constexpr const char* ImbuementTrackerWidgetName = "Imbuement tracker";

} // namespace

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine, TImbuedObjectsSortFilterProxyModel* pProxyModel)
    : TSidebarWidgetControllerBase(ImbuementTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pProxyModel(pProxyModel ? pProxyModel : new TImbuedObjectsSortFilterProxyModel())
{
    // Parenting makes Qt delete the proxy with the controller, whether it was passed in or created
    // above.
    m_pProxyModel->setParent(this);
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

QVariant TImbuementTrackerWidgetController::imbuedObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pProxyModel);
}

void TImbuementTrackerWidgetController::updateImbuedObjects(::shared::TMilliseconds Now)
{
    m_pProxyModel->imbuedObjectsModel().updateWithTimestamp(Now);
}

void TImbuementTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before its options are replaced, so none can arrive
    // halfway through the switch.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                this, &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
        // The signal reports only later changes, so the options as they stand now are applied by
        // hand.
        onWidgetOptionsChanged();
    }
}

void TImbuementTrackerWidgetController::saveWidgetOptions()
{
    // Without sidebar options, as before the first session, saving does nothing.
    guardedWidgetOptionsCall(ImbuementTrackerWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setImbuementTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getImbuementTrackerWidgetOptions(), *this));
        }
    });
}

void TImbuementTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(ImbuementTrackerWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
