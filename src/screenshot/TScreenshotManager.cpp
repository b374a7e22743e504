#include "screenshot/TScreenshotManager.h"

#include "config/TClientOptions.h"
#include "shared/platform/IClockService.h"
#include "shared/io/TZarnoFileSystemHelper.h"

namespace zarno::screenshot {

TScreenshotManager::TScreenshotManager(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowContentItem,
    QQuickItem* pGameWindowPaneItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pWindowContentItem(pWindowContentItem)
    // Screenshots of the game view alone show the map, not the pane around it.
    , m_pMapWindowItem(pGameWindowPaneItem != nullptr
              ? pGameWindowPaneItem->findChild<QQuickItem*>(QStringLiteral("mapWindow"), Qt::FindChildrenRecursively)
              : nullptr)
{
    qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>("std::shared_ptr<zarno::input::IGameAction>");
}

TScreenshotManager::~TScreenshotManager() = default;

void TScreenshotManager::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TScreenshotManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Screenshot requests are taken on once a frame can be grabbed and saved; until then they pass.
    Q_UNUSED(pGameAction)
}

bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    return false;
}

} // namespace zarno::screenshot
