#pragma once

#include "sprites/ISpriteIdentifier.h"

#include <QtGlobal>

namespace zarno::sprites {

// Boost's 32-bit hash_combine: identifier hashes must stay the same across builds and platforms.
constexpr quint32 hashCombine(quint32 Seed, quint32 Value)
{
    quint32 X = Seed + 0x9e3779b9u + Value;
    X ^= X >> 16;
    X *= 0x21f0aaadu;
    X ^= X >> 15;
    X *= 0x735a2d97u;
    X ^= X >> 15;
    return X;
}

// The hash of an identifier as a member of another one: its kind and its own hash.
inline quint32 identifierKeyHash(const ISpriteIdentifier& Identifier)
{
    return hashCombine(hashCombine(0, static_cast<quint32>(Identifier.kind())), Identifier.hash());
}

// Same class, same kind and equal.
bool isSameSpriteKey(const ISpriteIdentifier& A, const ISpriteIdentifier& B);

} // namespace zarno::sprites
