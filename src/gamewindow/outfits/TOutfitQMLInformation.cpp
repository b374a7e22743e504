/*
 * Keeps the raw palette indices of one outfit and looks up a colour through
 * createColorFromEightBitHSV whenever a getter is called.
 */
#include "gamewindow/outfits/TOutfitQMLInformation.h"

#include "shared/text/ColorCodes.h"

namespace zarno::gamewindow {

// Head, torso, legs and detail are four neighbouring quint8 parameters, so a swapped pair compiles
// without complaint and shows up only as wrong colours.
TOutfitQMLInformation::TOutfitQMLInformation(quint16 Id, quint8 Head, quint8 Torso, quint8 Legs, quint8 Detail,
    bool FirstAddOn, bool SecondAddOn, QObject* pParent)
    : QObject(pParent)
    , m_Id(Id)
    , m_Head(Head)
    , m_Torso(Torso)
    , m_Legs(Legs)
    , m_Detail(Detail)
    , m_FirstAddOn(FirstAddOn)
    , m_SecondAddOn(SecondAddOn)
{
}

TOutfitQMLInformation::~TOutfitQMLInformation() = default;

QColor TOutfitQMLInformation::headColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Head);
}

QColor TOutfitQMLInformation::torsoColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Torso);
}

QColor TOutfitQMLInformation::legsColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Legs);
}

QColor TOutfitQMLInformation::detailColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Detail);
}

} // namespace zarno::gamewindow
