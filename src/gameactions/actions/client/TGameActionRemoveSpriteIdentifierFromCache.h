/*
 * Takes over a sprite identifier and keeps it for as long as the action lives, so the sender has
 * to move its pointer in.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "sprites/ISpriteIdentifier.h"

#include <memory>

namespace zarno::input {

// Drop the picture of a sprite identifier from the caches.
class TGameActionRemoveSpriteIdentifierFromCache : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 272;

    explicit TGameActionRemoveSpriteIdentifierFromCache(
        std::unique_ptr<zarno::sprites::ISpriteIdentifier> pSpriteIdentifier)
        : gameactions::TGameActionSimple(Type)
        , m_pSpriteIdentifier(std::move(pSpriteIdentifier))
    {
    }

    // Hands out a reference to the owning pointer, so ownership stays here and the reference must
    // not be kept longer than the action.
    const std::unique_ptr<zarno::sprites::ISpriteIdentifier>& spriteIdentifier() const { return m_pSpriteIdentifier; }

private:
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> m_pSpriteIdentifier;
};

} // namespace zarno::input
