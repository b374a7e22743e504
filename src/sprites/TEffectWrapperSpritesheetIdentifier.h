/*
 * Describes a recoloured picture by owning the identifier of the picture underneath together with
 * a mode and a colour. The accessors expose these three parts, and nothing changes them after
 * construction.
 */
#pragma once

#include "sprites/ISpriteIdentifier.h"

#include <QColor>

namespace zarno::sprites {

// Another identifier's picture recoloured: 0 tinted, 1 as a silhouette.
class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    static constexpr qint32 Kind = 5;

    TEffectWrapperSpritesheetIdentifier(std::unique_ptr<ISpriteIdentifier> pWrapped, qint32 Mode, const QColor& Color)
        : m_pWrapped(std::move(pWrapped))
        , m_Mode(Mode)
        , m_Color(Color)
    {
    }

    qint32 kind() const override { return Kind; }
    // The unique_ptr member rules out the implicit copy constructor, so a clone cannot simply be a
    // copy of *this, as it is for identifiers that hold plain values.
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& Other) const override;
    quint32 hash() const override;

    // Ownership stays here: the reference is valid only while this identifier lives.
    const std::unique_ptr<ISpriteIdentifier>& wrapped() const { return m_pWrapped; }
    qint32 mode() const { return m_Mode; }
    const QColor& color() const { return m_Color; }

private:
    std::unique_ptr<ISpriteIdentifier> m_pWrapped;
    qint32 m_Mode = 0;
    QColor m_Color;
};

} // namespace zarno::sprites
