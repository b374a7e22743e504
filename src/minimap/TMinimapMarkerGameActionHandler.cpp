/*
 * Filters the game actions it receives for marker deletions and passes their coordinate to the
 * marker storage, which announces the change.
 */
#include "minimap/TMinimapMarkerGameActionHandler.h"

#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"

namespace zarno::minimap {

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(
    std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage)
    : m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
{
}

TMinimapMarkerGameActionHandler::~TMinimapMarkerGameActionHandler() = default;

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The null test must come first, as type() is called on the action; other kinds of action are
    // ignored.
    if (!pGameAction || !m_pMinimapMarkerStorage
        || pGameAction->type() != zarno::input::TGameActionDeleteMinimapMarker::Type) {
        return;
    }
    // The cast checks the class as well as the reported type, so a mismatch does nothing.
    if (const auto* pDelete = dynamic_cast<const zarno::input::TGameActionDeleteMinimapMarker*>(pGameAction.get())) {
        m_pMinimapMarkerStorage->removeMarker(pDelete->coordinate());
    }
}

} // namespace zarno::minimap
