#include "gamewindow/analysers/TLootTrackingWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl LootTrackingWidgetDocument(QStringLiteral("qrc:/qml/LootTrackingWidget.qml"));
constexpr const char* LootTrackingWidgetName = "Loot tracking";

} // namespace

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(LootTrackingWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TLootTrackingWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::lootTrackerWidgetOptionsChanged, this,
                &TLootTrackingWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TLootTrackingWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(LootTrackingWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setLootTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getLootTrackerWidgetOptions(), *this));
        }
    });
}

void TLootTrackingWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(LootTrackingWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getLootTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
