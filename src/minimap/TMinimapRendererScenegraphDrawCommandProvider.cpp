#include "minimap/TMinimapRendererScenegraphDrawCommandProvider.h"

#include "minimap/TMinimapRenderInfoStorage.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"

namespace zarno::minimap {

TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage)
    : m_pRenderInfoStorage(std::move(pRenderInfoStorage))
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& TMinimapRendererScenegraphDrawCommandProvider::drawCommand()
{
    return m_pRootCommand;
}

void TMinimapRendererScenegraphDrawCommandProvider::rebuildScenegraphDrawCommands()
{
    // The tiles, markers and overlays hang below this root once the minimap's tile drawing exists; until then the
    // view shows an empty map under its captions.
    m_pRootCommand = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    if (m_pRenderInfoStorage) {
        m_pRenderInfoStorage->m_RenderInfosDirty = false;
    }
}

} // namespace zarno::minimap
