/*
 * Gives tests a sprite identifier whose equality and hash rest on its number.
 */
#pragma once

#include "sprites/ISpriteIdentifier.h"

#include <memory>

namespace testsupport {

// A sprite named by a number, of the given identifier kind.
class TNumberSprite : public zarno::sprites::ISpriteIdentifier
{
public:
    explicit TNumberSprite(int Number, qint32 Kind = 1)
        : number(Number)
        , m_Kind(Kind)
    {
    }
    qint32 kind() const override { return m_Kind; }
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TNumberSprite>(number, m_Kind); }
    bool equals(const ISpriteIdentifier& Other) const override
    {
        // The cast is unchecked, so Other has to be a TNumberSprite as well.
        return static_cast<const TNumberSprite&>(Other).number == number;
    }
    // Equal numbers give equal hashes, as hashed containers require; -1 becomes 4294967295.
    quint32 hash() const override { return static_cast<quint32>(number); }

    int number;

private:
    qint32 m_Kind;
};

} // namespace testsupport
