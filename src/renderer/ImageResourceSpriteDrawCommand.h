#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>

namespace zarno::renderer {
class TSpriteScenegraphDrawCommand;
}

namespace zarno::sprites {

// A draw command for a rectangle of an image resource, centred on the point like the frames of
// TResourceSpritesManager::rectForResource. Each call takes a new command id.
std::unique_ptr<zarno::renderer::TSpriteScenegraphDrawCommand> makeImageResourceSpriteDrawCommand(
    const QString& ResourceName, const QRect& SourceRect, const QPointF& Centre);

} // namespace zarno::sprites
