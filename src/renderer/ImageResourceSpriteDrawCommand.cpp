/*
 * Builds a sprite draw command for part of an image resource: SourceRect goes into the identifier,
 * its size and Centre give the target rectangle, and the caller owns the result.
 */
#include "renderer/ImageResourceSpriteDrawCommand.h"

#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TImageResourceSpriteIdentifier.h"

namespace zarno::sprites {

std::unique_ptr<zarno::renderer::TSpriteScenegraphDrawCommand> makeImageResourceSpriteDrawCommand(
    const QString& ResourceName, const QRect& SourceRect, const QPointF& Centre)
{
    return std::make_unique<zarno::renderer::TSpriteScenegraphDrawCommand>(
        std::make_unique<TImageResourceSpriteIdentifier>(ResourceName, SourceRect),
        rectCentredOn(SourceRect.size(), Centre));
}

} // namespace zarno::sprites
