#include "gamewindow/analysers/TBossTrackerWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl BossTrackingWidgetDocument(QStringLiteral("qrc:/qml/BossTrackingWidget.qml"));
constexpr const char* BossTrackingWidgetName = "Boss tracker";

} // namespace

TBossTrackerWidgetController::TBossTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(
        BossTrackingWidgetDocument, pGameWindowQuickItem, pQmlEngine, std::move(pEventFilterManager))
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TBossTrackerWidgetController::~TBossTrackerWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TBossTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::bossTrackerWidgetOptionsChanged, this,
                &TBossTrackerWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(BossTrackingWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setBossTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getBossTrackerWidgetOptions(), *this));
        }
    });
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(BossTrackingWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getBossTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
