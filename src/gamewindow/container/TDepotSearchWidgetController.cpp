#include "gamewindow/container/TDepotSearchWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl DepotSearchWidgetDocument(QStringLiteral("qrc:/qml/DepotSearchWidget.qml"));
constexpr const char* DepotSearchWidgetName = "Depot search";

} // namespace

TDepotSearchWidgetController::TDepotSearchWidgetController(
    std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerWithFocusHandling(
        DepotSearchWidgetDocument, pGameWindowQuickItem, pQmlEngine, std::move(pEventFilterManager))
    , m_pMouseControlTable(std::move(pMouseControlTable))
    , m_pClientOptions(std::move(pClientOptions))
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TDepotSearchWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::depotSearchWidgetOptionsChanged, this,
                &TDepotSearchWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TDepotSearchWidgetController::updateWithTimestamp(::shared::TMilliseconds /*Now*/) { }

void TDepotSearchWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(DepotSearchWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setDepotSearchWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getDepotSearchWidgetOptions(), *this));
        }
    });
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(DepotSearchWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getDepotSearchWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
