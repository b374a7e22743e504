#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// Object ids with a fixed meaning, named by the appearances file.
class TSpecialMeaningAppearanceIds
{
public:
    quint16 goldCoinId = 0;
    quint16 platinumCoinId = 0;
    quint16 crystalCoinId = 0;
    quint16 zarnoCoinId = 0;
    quint16 stampedLetterId = 0;
    quint16 supplyStashId = 0;
    quint16 standardRewardChestId = 0;
};

// Process-wide; all 0 until the first load, overwritten by every load (GUI thread).
extern TSpecialMeaningAppearanceIds specialMeaningAppearanceIds;

} // namespace zarno::appearances
