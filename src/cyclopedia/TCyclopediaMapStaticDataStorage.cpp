/*
 * Shares a marker storage with its creator and notes when the main window has come up; that flag
 * starts false and is only set to true here.
 */
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"

#include "input/IGameAction.h"

namespace zarno::cyclopedia {

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(QObject* pParent)
    : QObject(pParent)
{
}

// Takes a share in the marker storage; after the other constructor, markerStorage() returns an
// empty pointer.
TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::loadMapData(const QByteArray& MapData)
{
    Q_UNUSED(MapData)
}

void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_MainWindowInitialized = true;
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The map's areas are not read yet, so no action asks the storage anything.
    Q_UNUSED(pGameAction)
}

} // namespace zarno::cyclopedia
