/*
 * Names a picture by resource name and rectangle, held as plain values that do not change after
 * construction. No image is loaded here.
 */
#pragma once

#include "sprites/IResourceSpriteIdentifier.h"

#include <QRect>
#include <QString>

namespace zarno::sprites {

// A rectangle of an image file or Qt resource.
class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier
{
public:
    TImageResourceSpriteIdentifier(const QString& ResourceName, const QRect& Rect)
        : m_ResourceName(ResourceName)
        , m_Rect(Rect)
    {
    }

    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        // The implicit copy is enough because both members are value types; QString shares its
        // characters until one copy is modified.
        return std::make_unique<TImageResourceSpriteIdentifier>(*this);
    }
    bool equals(const ISpriteIdentifier& Other) const override;
    quint32 hash() const override;
    // Tells this class apart among resource identifiers; kind() is not overridden here.
    qint32 resourceKind() const override { return 1; }

    const QString& resourceName() const { return m_ResourceName; }
    const QRect& rect() const { return m_Rect; }

private:
    QString m_ResourceName;
    QRect m_Rect;
};

} // namespace zarno::sprites
