/*
 * Gives QML a copy of one trade record and an outfit object built from it, which setBaseData
 * replaces with each new record.
 */
#include "gamewindow/login/TQMLCharacterData.h"

#include "gamewindow/outfits/TOutfitQMLInformation.h"

namespace zarno::gamewindow {

// The zero outfit lets a view read outfitConfiguration before the first record arrives.
TQMLCharacterData::TQMLCharacterData(QObject* pParent)
    : QObject(pParent)
    , m_pOutfit(new TOutfitQMLInformation(0, 0, 0, 0, 0, false, false, this))
{
}

TQMLCharacterData::~TQMLCharacterData() = default;

QObject* TQMLCharacterData::outfitConfiguration() const
{
    return m_pOutfit.data();
}

void TQMLCharacterData::setBaseData(const zarno::trade::TCharacterTradeStorage::TCharacterTradeRecord& BaseData)
{
    m_BaseData = BaseData;
    Q_EMIT characterDataChanged();
    // QPointer turns null if the outfit was destroyed elsewhere.
    if (m_pOutfit) {
        m_pOutfit->deleteLater();
    }
    const auto& Outfit = BaseData.Outfit;
    m_pOutfit = new TOutfitQMLInformation(Outfit.OutfitId, Outfit.Head, Outfit.Torso, Outfit.Legs, Outfit.Detail,
        Outfit.FirstAddOn, Outfit.SecondAddOn, this);
    Q_EMIT characterDataChanged();
}

} // namespace zarno::gamewindow
