/*
 * Describes an outfit through QML properties, with the picture's kind coming from the overridden
 * category. Colours have two faces: QML sees them as colours, while C++ code can also read the
 * stored indices through plain getters that are not properties. The properties are spread over
 * three notify signals, so a listener can react to movement or mounting apart from the rest.
 * Setting a whole configuration covers colours and add-ons but leaves direction, movement and
 * mount as they are.
 */
#pragma once

#include "qmlcomponents/appearance/TAppearanceInstanceInfoQmlType.h"

#include <QColor>

namespace zarno::qmlcomponents {

// A creature outfit to draw: palette colours, add-ons, direction, movement and mount.
class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(ECreatureLookDirection lookDirection READ lookDirection WRITE setLookDirection NOTIFY
            outfitConfigurationChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool mounted READ mounted WRITE setMounted NOTIFY mountedChanged)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ movementSpeedInMillisecondsPerField WRITE
            setMovementSpeedInMillisecondsPerField NOTIFY movingChanged)

public:
    // Numbered clockwise from north, so a quarter turn to the right is one step up, with west
    // going back to 0.
    enum ECreatureLookDirection : quint8 {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        // The number of directions, one past WEST; not a direction to draw.
        _ECreatureLookDirection_AfterLast = 4,
    };
    // Makes the value names known to the meta-object system, so QML can write them instead of
    // numbers.
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject* pParent = nullptr);
    ~TOutfitAppearanceInstanceQmlType() override;

    int appearanceCategory() const override;

    QColor headColor() const;
    void setHeadColor(const QColor& Color);
    QColor torsoColor() const;
    void setTorsoColor(const QColor& Color);
    QColor legsColor() const;
    void setLegsColor(const QColor& Color);
    QColor detailColor() const;
    void setDetailColor(const QColor& Color);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool AddOn);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool AddOn);
    ECreatureLookDirection lookDirection() const { return m_LookDirection; }
    void setLookDirection(ECreatureLookDirection Direction);
    bool moving() const { return m_Moving; }
    void setMoving(bool Moving);
    bool mounted() const { return m_Mounted; }
    void setMounted(bool Mounted);
    // Time per field, so a larger number means slower movement: 500 is twice as fast as 1000.
    int movementSpeedInMillisecondsPerField() const { return m_MovementSpeedInMillisecondsPerField; }
    void setMovementSpeedInMillisecondsPerField(int Speed);

    // The index getters give the stored byte without conversion, which avoids the loss a trip
    // through a colour could bring.
    quint8 headColorIndex() const { return m_HeadColorIndex; }
    quint8 torsoColorIndex() const { return m_TorsoColorIndex; }
    quint8 legsColorIndex() const { return m_LegsColorIndex; }
    quint8 detailColorIndex() const { return m_DetailColorIndex; }
    // Takes a whole configuration (indices as they are) and announces it once.
    void setOutfitConfiguration(
        quint8 Head, quint8 Torso, quint8 Legs, quint8 Detail, bool FirstAddOn, bool SecondAddOn);

Q_SIGNALS:
    // Notifies seven properties: the four colours, both add-ons and the look direction.
    void outfitConfigurationChanged();
    // Serves both the moving flag and the movement speed.
    void movingChanged();
    void mountedChanged();

private:
    // StoredIndex must be one of this object's colour fields, since the signal it may send speaks
    // for those.
    void setColorIndexOfOutfit(quint8& StoredIndex, const QColor& Color);

    quint8 m_HeadColorIndex = 0;
    quint8 m_TorsoColorIndex = 0;
    quint8 m_LegsColorIndex = 0;
    quint8 m_DetailColorIndex = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    // A new outfit faces south, which is 2 and not the enum's zero value, so the initialiser
    // matters.
    ECreatureLookDirection m_LookDirection = SOUTH;
    bool m_Moving = false;
    // One field per second until a speed is set.
    int m_MovementSpeedInMillisecondsPerField = 1000;
    bool m_Mounted = false;
};

} // namespace zarno::qmlcomponents
