#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace zarno::qmlcomponents {

// The client's colour palettes for QML (singleton "ColorHelper").
class TColorHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TColorHelperQmlService(QObject* pParent = nullptr);
    ~TColorHelperQmlService() override;

    // The outfit palette colour of the value's low byte; white beyond the palette.
    Q_INVOKABLE static QColor createColorFromEightBitHSV(int ColorValue);
    // The web-safe colour cube of the value's low byte; black from 216 on.
    Q_INVOKABLE static QColor createColorFromEightBitRGB(int ColorValue);
    // The colour of a hit-point bar at that fraction of full health.
    Q_INVOKABLE static QColor createColorForHealthPercent(float HealthPercentNormalized);
    // Qt's colour names and hexadecimal forms; anything else gives an invalid colour.
    Q_INVOKABLE static QColor createColorFromName(QString Name);
};

} // namespace zarno::qmlcomponents
