#include "gamewindow/status/TMinimapController.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "game/session/IGameSession.h"
#include "input/IGameAction.h"
#include "input/keyboard/TMouseControlTable.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQuickItem>

namespace zarno::gamewindow {

TMinimapController::TMinimapController(const std::shared_ptr<zarno::input::TMouseControlTable>& pMouseControlTable)
    : m_pMouseControlTable(pMouseControlTable)
{
}

TMinimapController::~TMinimapController()
{
    m_pMinimapViewItem.clear();
}

void TMinimapController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pPanelQuickItem);
    m_pMinimapViewItem = pPanelQuickItem != nullptr
        ? zarno::qmlcomponents::findDescendantItem(pPanelQuickItem, QStringLiteral("minimapView"))
        : nullptr;
}

void TMinimapController::destroyPanelItem()
{
    m_pMinimapViewItem.clear();
    TSidebarPanelControllerBase::destroyPanelItem();
}

void TMinimapController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    if (pGameSession == m_pGameSession) {
        return;
    }
    m_pGameSession = std::move(pGameSession);
    Q_EMIT gameSessionChanged();
}

void TMinimapController::setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
    m_pMinimapMarkerStorage = std::move(pMinimapMarkerStorage);
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

void TMinimapController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

} // namespace zarno::gamewindow
