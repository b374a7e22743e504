/*
 * Copies, compares and hashes a wrapped identifier together with its mode and colour, and copes
 * with a null wrapped identifier throughout.
 */
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"

#include "sprites/SpriteIdentifierHash.h"

namespace zarno::sprites {

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    // The wrapped identifier is cloned too, so the copy has one of its own.
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(m_pWrapped ? m_pWrapped->clone() : nullptr, m_Mode, m_Color);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& Other) const
{
    const auto& That = static_cast<const TEffectWrapperSpritesheetIdentifier&>(Other);
    if (m_Color != That.m_Color || m_Mode != That.m_Mode) {
        return false;
    }
    if (!m_pWrapped || !That.m_pWrapped) {
        // At least one side is null here, so the pointers match only when both are.
        return m_pWrapped == That.m_pWrapped;
    }
    return isSameSpriteKey(*m_pWrapped, *That.m_pWrapped);
}

quint32 TEffectWrapperSpritesheetIdentifier::hash() const
{
    // Includes the wrapped kind, which isSameSpriteKey() compares as well.
    const quint32 Wrapped = m_pWrapped ? identifierKeyHash(*m_pWrapped) : 0;
    return hashCombine(hashCombine(hashCombine(0, Wrapped), m_Color.rgba()), static_cast<quint32>(m_Mode));
}

} // namespace zarno::sprites
