#include "shared/ColorCodes.h"

namespace zarno::shared {

QColor colorFromWebSafeIndex(quint8 Index)
{
    if (Index >= 216) {
        return QColor(0, 0, 0, 255);
    }
    return QColor((Index / 36 % 6) * 51, (Index / 6 % 6) * 51, (Index % 6) * 51, 255);
}

} // namespace zarno::shared
