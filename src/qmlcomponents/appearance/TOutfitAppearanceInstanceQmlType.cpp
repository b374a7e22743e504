/*
 * Keeps the state of an outfit to draw and announces changes to it. Colours are held as 8-bit
 * indices: a colour written from QML is converted to an index, and a getter converts the index
 * back. The single setters stay silent when the stored value would not change, while the call that
 * takes a whole configuration announces itself regardless. Changes go out on three signals: one
 * for looks and direction, one for movement and one for the mount.
 */
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"

#include "shared/text/ColorCodes.h"

namespace zarno::qmlcomponents {

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

TOutfitAppearanceInstanceQmlType::~TOutfitAppearanceInstanceQmlType() = default;

int TOutfitAppearanceInstanceQmlType::appearanceCategory() const
{
    // The object class returns 0 here, so the two kinds can be told apart through the base class.
    return 1;
}

QColor TOutfitAppearanceInstanceQmlType::headColor() const
{
    // Converted from the index on each read, so the result can differ from the colour that was
    // written if the conversion had to round it.
    return zarno::shared::createColorFromEightBitHSV(m_HeadColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& Color)
{
    // Hands over the field itself by reference, so one helper can compare and store for all four
    // colour parts.
    setColorIndexOfOutfit(m_HeadColorIndex, Color);
}

QColor TOutfitAppearanceInstanceQmlType::torsoColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_TorsoColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& Color)
{
    setColorIndexOfOutfit(m_TorsoColorIndex, Color);
}

QColor TOutfitAppearanceInstanceQmlType::legsColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_LegsColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& Color)
{
    setColorIndexOfOutfit(m_LegsColorIndex, Color);
}

QColor TOutfitAppearanceInstanceQmlType::detailColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_DetailColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& Color)
{
    setColorIndexOfOutfit(m_DetailColorIndex, Color);
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool AddOn)
{
    if (AddOn != m_FirstAddOn) {
        m_FirstAddOn = AddOn;
        Q_EMIT outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool AddOn)
{
    if (AddOn != m_SecondAddOn) {
        m_SecondAddOn = AddOn;
        Q_EMIT outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection Direction)
{
    if (Direction != m_LookDirection) {
        m_LookDirection = Direction;
        // Direction shares the signal of the colours and add-ons, so a listener can't tell from
        // the signal alone which of them changed.
        Q_EMIT outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool Moving)
{
    if (Moving != m_Moving) {
        m_Moving = Moving;
        Q_EMIT movingChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool Mounted)
{
    if (Mounted != m_Mounted) {
        m_Mounted = Mounted;
        Q_EMIT mountedChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int Speed)
{
    if (Speed != m_MovementSpeedInMillisecondsPerField) {
        m_MovementSpeedInMillisecondsPerField = Speed;
        // The speed has no signal of its own: a change is announced as movement even while the
        // outfit stands still.
        Q_EMIT movingChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setOutfitConfiguration(
    quint8 Head, quint8 Torso, quint8 Legs, quint8 Detail, bool FirstAddOn, bool SecondAddOn)
{
    // Nothing is compared or limited here; an index of 200 is stored as 200.
    m_HeadColorIndex = Head;
    m_TorsoColorIndex = Torso;
    m_LegsColorIndex = Legs;
    m_DetailColorIndex = Detail;
    m_FirstAddOn = FirstAddOn;
    m_SecondAddOn = SecondAddOn;
    // Sent after all six fields are set, so listeners don't see a mix of old and new values. It is
    // sent even when nothing differs.
    Q_EMIT outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setColorIndexOfOutfit(quint8& StoredIndex, const QColor& Color)
{
    // The comparison is between indices, not colours: two shades that convert to the same index
    // count as no change.
    const quint8 Index = zarno::shared::eightBitHSVFromColor(Color);
    if (Index != StoredIndex) {
        StoredIndex = Index;
        Q_EMIT outfitConfigurationChanged();
    }
}

} // namespace zarno::qmlcomponents
