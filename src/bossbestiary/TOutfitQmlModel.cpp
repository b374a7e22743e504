#include "bossbestiary/TOutfitQmlModel.h"

namespace zarno::gamewindow {

namespace {

bool sameOutfitColors(
    const zarno::qmlcomponents::TOutfitColorQmlType& First, const zarno::qmlcomponents::TOutfitColorQmlType& Second)
{
    return First.headColorIndex() == Second.headColorIndex() && First.torsoColorIndex() == Second.torsoColorIndex()
        && First.legsColorIndex() == Second.legsColorIndex() && First.detailColorIndex() == Second.detailColorIndex();
}

} // namespace

// The colour member is a child, so QML treats it as owned by this object and never deletes it.
TOutfitQmlModel::TOutfitQmlModel(QObject* pParent)
    : QObject(pParent)
    , m_Colors(this)
{
}

TOutfitQmlModel::~TOutfitQmlModel() = default;

void TOutfitQmlModel::setOutfitID(uint OutfitID)
{
    const auto Stored = static_cast<quint16>(OutfitID);
    if (Stored == m_OutfitID) {
        return;
    }
    m_OutfitID = Stored;
    Q_EMIT outfitChanged();
}

zarno::qmlcomponents::TOutfitColorQmlType* TOutfitQmlModel::colors()
{
    return &m_Colors;
}

void TOutfitQmlModel::setColors(zarno::qmlcomponents::TOutfitColorQmlType* pColors)
{
    if (pColors == nullptr || pColors == &m_Colors || sameOutfitColors(*pColors, m_Colors)) {
        return;
    }
    // copyFrom emits the member's colorChanged() once.
    m_Colors.copyFrom(pColors);
    Q_EMIT outfitChanged();
}

void TOutfitQmlModel::setFirstAddOn(bool FirstAddOn)
{
    setOutfitFlag(m_FirstAddOn, FirstAddOn);
}

void TOutfitQmlModel::setSecondAddOn(bool SecondAddOn)
{
    setOutfitFlag(m_SecondAddOn, SecondAddOn);
}

void TOutfitQmlModel::setIsObjectOutfit(bool IsObjectOutfit)
{
    setOutfitFlag(m_IsObjectOutfit, IsObjectOutfit);
}

void TOutfitQmlModel::assignFrom(const TOutfitQmlModel& Other)
{
    if (&Other == this) {
        return;
    }
    setOutfitID(Other.m_OutfitID);
    // copyFrom only reads its argument; it takes a plain pointer because QML calls it.
    setColors(const_cast<zarno::qmlcomponents::TOutfitColorQmlType*>(&Other.m_Colors));
    setFirstAddOn(Other.m_FirstAddOn);
    setSecondAddOn(Other.m_SecondAddOn);
    setIsObjectOutfit(Other.m_IsObjectOutfit);
}

void TOutfitQmlModel::setOutfitFlag(bool& Stored, bool Value)
{
    if (Stored == Value) {
        return;
    }
    Stored = Value;
    Q_EMIT outfitChanged();
}

} // namespace zarno::gamewindow
