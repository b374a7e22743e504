/*
 * Gives QML four writable properties on top of the base info type, each backed by one field with
 * an inline getter and a setter that compares before it stores. The two enums are registered with
 * Qt's meta-object system, so QML can use their values by name. A changed value leads to two
 * signals, one declared here for bindings and one from the base class.
 */
#pragma once

#include "qmlcomponents/appearance/TAppearanceInstanceInfoQmlType.h"

namespace zarno::qmlcomponents {

// An object to draw, with what picks its picture: the count of a stack, the liquid, the hook direction and
// the object a decoration kit unpacks to.
class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(ELiquidType liquidType READ liquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(EHookDirection hookDirection READ hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    // Both enums of this class are unscoped, so their value names share the class scope and must
    // not clash.
    enum ELiquidType : quint8 {
        EMPTY = 0,
        WATER = 1,
        WINE = 2,
        BEER = 3,
        MUD = 4,
        BLOOD = 5,
        SLIME = 6,
        OIL = 7,
        URINE = 8,
        MILK = 9,
        MANAFLUID = 10,
        LIFEFLUID = 11,
        LEMONADE = 12,
        RUM = 13,
        FRUIT_JUICE = 14,
        COCONUT_MILK = 15,
        MEAD = 16,
        TEA = 17,
        INK = 18,
        // One past the last liquid and not a liquid itself; it has to move up when a liquid is
        // added.
        _ELiquidType_AfterLast = 19,
    };
    Q_ENUM(ELiquidType)

    enum EHookDirection {
        NONE = 0,
        SOUTH = 1,
        EAST = 2,
        _EHookDirection_AfterLast = 3,
    };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);
    ~TObjectAppearanceInstanceInfoQmlType() override;

    int appearanceCategory() const override;

    int cumulativeCount() const { return m_CumulativeCount; }
    void setCumulativeCount(int Count);
    ELiquidType liquidType() const { return m_LiquidType; }
    void setLiquidType(ELiquidType LiquidType);
    EHookDirection hookDirection() const { return m_HookDirection; }
    void setHookDirection(EHookDirection HookDirection);
    // Widened from the 16-bit field, so it reads at most 65535 whatever was written.
    uint decoItemObjectID() const { return m_DecoItemObjectID; }
    void setDecoItemObjectID(uint ObjectID);

Q_SIGNALS:
    // Shared by the four properties: a new count also makes QML read bindings on the liquid again.
    void propertyChanged();

private:
    // To be called after the field has its new value, since slots may read it during the call.
    void announceObjectPropertyChange();

    int m_CumulativeCount = 0;
    ELiquidType m_LiquidType = EMPTY;
    EHookDirection m_HookDirection = NONE;
    quint16 m_DecoItemObjectID = 0;
};

} // namespace zarno::qmlcomponents
