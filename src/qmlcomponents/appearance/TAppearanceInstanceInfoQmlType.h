#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarno::qmlcomponents {

// What QML asks an appearance-instance renderer to draw. The renderer writes the sizes, shift and elevation
// of what it drew back into the description, and keeps its instance under the instance identifier.
class TAppearanceInstanceInfoQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY typeIDChanged)
    Q_PROPERTY(QPoint position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QPoint shift READ shift NOTIFY shiftChanged)
    Q_PROPERTY(int elevation READ elevation NOTIFY elevationChanged)
    Q_PROPERTY(int currentElevation READ currentElevation WRITE setCurrentElevation NOTIFY currentElevationChanged)
    Q_PROPERTY(QSize spriteSize READ spriteSize NOTIFY spriteSizeChanged)
    Q_PROPERTY(QRect boundingRect READ boundingRect NOTIFY spriteSizeChanged)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ calculatedScaleFactorForZoom NOTIFY spriteSizeChanged)

public:
    explicit TAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);
    ~TAppearanceInstanceInfoQmlType() override;

    // 0 for an object, 1 for an outfit.
    virtual int appearanceCategory() const = 0;

    int typeID() const { return m_TypeID; }
    void setTypeID(int TypeID);
    QPoint position() const { return m_Position; }
    void setPosition(const QPoint& Position);
    QPoint shift() const { return m_Shift; }
    int elevation() const { return m_Elevation; }
    int currentElevation() const { return m_CurrentElevation; }
    void setCurrentElevation(int Elevation);
    QSize spriteSize() const { return m_SpriteSize; }
    QRect boundingRect() const { return m_BoundingRect; }
    // How much the drawn sprite may be magnified until its visible pixels fill the sprite's size.
    float calculatedScaleFactorForZoom() const;

    // Written by the renderer, which emits the notify signals itself.
    qint32 m_InstanceID = 0;
    QSize m_SpriteSize = QSize(-1, -1);
    QRect m_BoundingRect;
    QPoint m_Shift;
    int m_Elevation = 0;

Q_SIGNALS:
    void typeIDChanged();
    void spriteSizeChanged();
    void positionChanged();
    void appearanceInstancePropertyChanged();
    void drawOnlySilhouetteChanged();
    void shiftChanged();
    void elevationChanged();
    void currentElevationChanged();

private:
    int m_TypeID = 0;
    QPoint m_Position;
    int m_CurrentElevation = 0;
};

} // namespace zarno::qmlcomponents
