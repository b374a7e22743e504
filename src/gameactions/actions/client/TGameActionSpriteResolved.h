/*
 * Delivers a sprite together with the identifier it belongs to, so a receiver can match the
 * picture to what it is waiting for. The identifier is owned by this action alone, while the
 * sprite is shared and may outlive it.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "sprites/ISpriteIdentifier.h"

#include <memory>

namespace zarno::sprites {
// The declaration is enough for a shared_ptr member; code that looks inside the sprite needs the
// full type.
class TSprite;
}

namespace zarno::input {

// The picture of a sprite identifier is there.
class TGameActionSpriteResolved : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 274;

    TGameActionSpriteResolved(std::unique_ptr<zarno::sprites::ISpriteIdentifier> pSpriteIdentifier,
        std::shared_ptr<zarno::sprites::TSprite> pSprite)
        : gameactions::TGameActionSimple(Type)
        , m_pSpriteIdentifier(std::move(pSpriteIdentifier))
        , m_pSprite(std::move(pSprite))
    {
    }

    const std::unique_ptr<zarno::sprites::ISpriteIdentifier>& spriteIdentifier() const { return m_pSpriteIdentifier; }
    const std::shared_ptr<zarno::sprites::TSprite>& sprite() const { return m_pSprite; }

private:
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> m_pSpriteIdentifier;
    std::shared_ptr<zarno::sprites::TSprite> m_pSprite;
};

} // namespace zarno::input
