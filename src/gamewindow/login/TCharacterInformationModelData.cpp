/*
 * Copies the values of a row and builds its outfit object from them once.
 */
#include "gamewindow/login/TCharacterInformationModelData.h"

namespace zarno::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(const TValues& Values)
    : m_Values(Values)
    , m_Outfit(Values.OutfitId, Values.Colors[0], Values.Colors[1], Values.Colors[2], Values.Colors[3],
          Values.FirstAddOn, Values.SecondAddOn)
{
}

TCharacterInformationModelData::~TCharacterInformationModelData() = default;

QObject* TCharacterInformationModelData::outfit() const
{
    // The outfit is a member, so this pointer is valid only while the row exists.
    return const_cast<TOutfitQMLInformation*>(&m_Outfit);
}

} // namespace zarno::gamewindow
