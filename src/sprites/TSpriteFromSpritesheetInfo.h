#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

namespace zarno::sprites {

// Where one sprite lies in its sheet. Immutable once made, shared by the appearance types and their copies.
class TSpriteFromSpritesheetInfo
{
public:
    quint32 spriteID = 0;
    // May be empty or the invalid sheet id when no sheet covers the sprite.
    QString spritesheetID;
    QRect rect;
    qint32 width = 0;
    qint32 height = 0;
    // Drawn without transparency.
    bool isOpaque = false;
};

} // namespace zarno::sprites
