/*
 * Stateless conversions from numbers and names to colours, callable without an instance.
 */
#include "qmlcomponents/services/TColorHelperQmlService.h"

#include "shared/text/ColorCodes.h"

namespace zarno::qmlcomponents {

TColorHelperQmlService::TColorHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TColorHelperQmlService::~TColorHelperQmlService() = default;

QColor TColorHelperQmlService::createColorFromEightBitHSV(int ColorValue)
{
    // Masking keeps the low byte, so 256 gives the same colour as 0, and -1 the same as 255.
    return zarno::shared::createColorFromEightBitHSV(ColorValue & 0xFF);
}

QColor TColorHelperQmlService::createColorFromEightBitRGB(int ColorValue)
{
    return zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(ColorValue));
}

// The bounds are tested in ascending order and each is exclusive: 0.3 fails the first three tests
// and gets (192, 192, 0), while 0.95 already gets the last colour. Values below 0 fall into the
// darkest red.
QColor TColorHelperQmlService::createColorForHealthPercent(float HealthPercentNormalized)
{
    if (HealthPercentNormalized < 0.04F) {
        return QColor(96, 0, 0);
    }
    if (HealthPercentNormalized < 0.1F) {
        return QColor(192, 0, 0);
    }
    if (HealthPercentNormalized < 0.3F) {
        return QColor(192, 48, 48);
    }
    if (HealthPercentNormalized < 0.6F) {
        return QColor(192, 192, 0);
    }
    if (HealthPercentNormalized < 0.95F) {
        return QColor(96, 192, 96);
    }
    return QColor(0, 192, 0);
}

QColor TColorHelperQmlService::createColorFromName(QString Name)
{
    return QColor(Name);
}

} // namespace zarno::qmlcomponents
