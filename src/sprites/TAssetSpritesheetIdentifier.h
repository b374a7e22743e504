#pragma once

#include "sprites/ISpriteIdentifier.h"

#include <QString>

namespace zarno::sprites {

// A whole image held by the sprite-sheet manager under its file name (the map pictures).
class TAssetSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    static constexpr qint32 Kind = 3;

    TAssetSpritesheetIdentifier(const QString& SpritesheetID, float Scale)
        : m_SpritesheetID(SpritesheetID)
        , m_Scale(Scale)
    {
    }

    qint32 kind() const override { return Kind; }
    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TAssetSpritesheetIdentifier>(*this);
    }
    // The scale is not part of the key.
    bool equals(const ISpriteIdentifier& Other) const override
    {
        return m_SpritesheetID == static_cast<const TAssetSpritesheetIdentifier&>(Other).m_SpritesheetID;
    }
    quint32 hash() const override;

    const QString& spritesheetID() const { return m_SpritesheetID; }
    float scale() const { return m_Scale; }

private:
    QString m_SpritesheetID;
    float m_Scale = 1.0f;
};

} // namespace zarno::sprites
