#include "client/TGameClient.h"

#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "shared/TZarnoFileSystemHelper.h"

#include <stdexcept>

namespace zarno::client {

TGameClient::TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig,
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool)
    : m_pQmlEngine(pQmlEngine)
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pZarnoFileSystemHelper(std::move(pZarnoFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pDownloadPool(std::move(pDownloadPool))
{
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
    }
}

TGameClient::~TGameClient() = default;

std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> TGameClient::zarnoFileSystemHelper() const
{
    if (!m_pZarnoFileSystemHelper) {
        throw std::logic_error("m_pZarnoFileSystemHelper was not initialized yet");
    }
    return m_pZarnoFileSystemHelper;
}

void TGameClient::start(int StartMode)
{
    m_startMode = StartMode;
}

void TGameClient::setSidebarsTriggerCheckBoundsEnabled(bool Enabled)
{
    // Without sidebars there is nothing to switch.
    Q_UNUSED(Enabled)
}

void TGameClient::onFullscreenModeEntered()
{
    // The map window re-reads its scale factor here once it exists.
}

void TGameClient::onExitClientRequested()
{
    // No game session and no exit dialog yet: the client closes at once, without asking.
    closeAfterSaving();
}

void TGameClient::closeAfterSaving()
{
    Q_EMIT clientReadyToClose();
}

} // namespace zarno::client
