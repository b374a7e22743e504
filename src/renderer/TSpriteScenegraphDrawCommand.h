#pragma once

#include "renderer/ESpriteHighlight.h"
#include "renderer/TScenegraphDrawCommandBase.h"

#include <QRect>

#include <memory>

namespace zarno::sprites {
class ISpriteIdentifier;
}

namespace zarno::renderer {

// Draws one sprite: the texture of its identifier placed at the target rectangle's top-left corner.
class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    TSpriteScenegraphDrawCommand(std::unique_ptr<zarno::sprites::ISpriteIdentifier> pSprite, const QRect& Rect);
    ~TSpriteScenegraphDrawCommand() override;

    int type() const override;
    // A copy with the same id, its own copy of the identifier and the same values.
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const zarno::sprites::ISpriteIdentifier* sprite() const { return m_pSprite.get(); }
    const QRect& rect() const { return m_Rect; }
    void setRect(const QRect& Rect) { m_Rect = Rect; }
    ESpriteHighlight highlight() const { return m_Highlight; }
    void setHighlight(ESpriteHighlight Highlight) { m_Highlight = Highlight; }
    // Linear filtering instead of nearest-neighbour.
    bool smooth() const { return m_Smooth; }
    void setSmooth(bool Smooth) { m_Smooth = Smooth; }
    double factor() const { return m_Factor; }
    // Hands the identifier over to a command built from this one; this command is left without a sprite.
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> takeSprite() { return std::move(m_pSprite); }
    // Becomes what a new command for this sprite and rectangle would be (fresh id, plain values). A producer that
    // builds the same tree every frame reuses its commands this way; the identifier is copied only when it
    // names another sprite.
    void reuseFor(const zarno::sprites::ISpriteIdentifier* pSprite, const QRect& Rect);

protected:
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& Other);

private:
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> m_pSprite;
    QRect m_Rect;
    ESpriteHighlight m_Highlight = ESpriteHighlight::None;
    bool m_Smooth = false;
    double m_Factor = 1.0;
};

} // namespace zarno::renderer
