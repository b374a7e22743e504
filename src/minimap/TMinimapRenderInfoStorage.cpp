/*
 * Stores the inputs for minimap rendering; each setter marks what is outdated and then emits the
 * one shared signal.
 */
#include "minimap/TMinimapRenderInfoStorage.h"

#include "renderer/TWorldMapCamera.h"

namespace zarno::minimap {

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage()
    : m_pCamera(std::make_shared<zarno::renderer::TWorldMapCamera>())
{
}

TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage()
{
    // Connections are undone by handle, so none listed here outlives this object.
    for (const QMetaObject::Connection& Connection : m_Connections) {
        QObject::disconnect(Connection);
    }
}

void TMinimapRenderInfoStorage::setCyclopediaMapStorage(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> pCyclopediaMapStorage)
{
    m_pCyclopediaMapStorage = std::move(pCyclopediaMapStorage);
    // Set before the signal, so a direct listener finds the flag raised. Equal values are not
    // filtered out.
    m_RenderInfosDirty = true;
    Q_EMIT renderInfosChanged();
}

void TMinimapRenderInfoStorage::setMarkerFilter(const TMarkerFilter& MarkerFilter)
{
    m_MarkerFilter = MarkerFilter;
    m_RenderInfosDirty = true;
    Q_EMIT renderInfosChanged();
}

void TMinimapRenderInfoStorage::setMapAreas(std::vector<TMapAreaRecord> MapAreas)
{
    m_MapAreas = std::move(MapAreas);
    // Areas have their own flag, leaving the one for the render infos as it was.
    m_MapAreasDirty = true;
    Q_EMIT renderInfosChanged();
}

std::vector<TMinimapRenderInfoStorage::TMapAreaRecord> TMinimapRenderInfoStorage::visibleMapAreas() const
{
    // Returns a copy, so callers may change it without affecting the stored list.
    return m_MapAreas;
}

} // namespace zarno::minimap
