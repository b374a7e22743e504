#include "gamewindow/container/TContainerController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "game/session/IGameSession.h"

#include <QMetaObject>
#include <QQuickItem>

#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl ContainerDocument(QStringLiteral("qrc:/qml/container.qml"));

} // namespace

TContainerController::TContainerController(zarno::container::TContainerID ContainerId,
    std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(ContainerDocument, pGameWindowQuickItem, pQmlEngine)
    , m_ContainerId(ContainerId)
    , m_pMouseControlTable(std::move(pMouseControlTable))
    , m_pClientOptions(std::move(pClientOptions))
{
    widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TContainerController::~TContainerController()
{
    m_GameSessionConnections.disconnectAll();
}

void TContainerController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::optionsForAllContainersChanged, this,
                &TContainerController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

void TContainerController::showNewlyOpenedContainer()
{
    if (widgetQuickItem() != nullptr) {
        QMetaObject::invokeMethod(widgetQuickItem(), "resetScrollView");
    }
}

void TContainerController::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    m_LastUpdateTimestamp = CurrentTimestamp;
}

void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions) {
        return;
    }
    zarno::config::TContainersOptions Containers = m_pSidebarOptions->getContainersOptions();
    zarno::config::TSidebarWidgetOptions& Entry = Containers[m_ContainerId];
    Entry.contentHeight = maximizedContentHeight();
    Entry.contentMaximized = isMaximized();
    m_pSidebarOptions->setContainersOptions(Containers);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions) {
        return;
    }
    zarno::config::TContainersOptions Containers = m_pSidebarOptions->getContainersOptions();
    if (Containers.erase(m_ContainerId) != 0) {
        m_pSidebarOptions->setContainersOptions(Containers);
    }
}

void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions) {
        return;
    }
    const zarno::config::TContainersOptions& Containers = m_pSidebarOptions->getContainersOptions();
    const auto Found = Containers.find(m_ContainerId);
    if (Found != Containers.end()) {
        setInitialContentHeightAndMaximized(Found->second.contentHeight, Found->second.contentMaximized);
    }
}

} // namespace zarno::gamewindow
