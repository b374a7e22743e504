#include "renderer/TSpriteTextureProvider.h"

#include "input/IGameAction.h"

namespace zarno::renderer {

TSpriteTextureProvider::TSpriteTextureProvider(
    QQuickWindow* pWindow, std::shared_ptr<zarno::sprites::TSpriteResolver> pSpriteResolver)
    : m_pWindow(pWindow)
    , m_pSpriteResolver(std::move(pSpriteResolver))
{
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No texture is cached yet, so no answer of the resolver has anything to replace.
    Q_UNUSED(pGameAction)
}

} // namespace zarno::renderer
