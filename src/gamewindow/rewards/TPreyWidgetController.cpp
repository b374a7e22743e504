/*
 * Ties a sidebar widget to the sidebar options of the current game session. On connecting, the
 * stored height and maximized state are applied at once and again whenever the options report a
 * change; saving writes the widget's size back into the same options. Without options, both
 * directions do nothing.
 */
#include "gamewindow/rewards/TPreyWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl PreyWidgetDocument(QStringLiteral("qrc:/qml/preywidget.qml"));
constexpr const char* PreyWidgetName = "Prey";

} // namespace

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(PreyWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    // The view may be missing, so it is checked first. The pointer is passed as QObject*, the type
    // under which QML can use a controller.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPreyWidgetController::~TPreyWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TPreyWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old options must be disconnected before they are replaced, or their changes would still
    // resize this widget.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::preyWidgetOptionsChanged, this,
                &TPreyWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TPreyWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(PreyWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setPreyWidgetOptions(withWidgetSize(m_pSidebarOptions->getPreyWidgetOptions(), *this));
        }
    });
}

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
