#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::authentication {

// One character of the account as the login service lists it.
struct TCharacterEntry
{
    QString Name;
    qint32 WorldId = 0;
    qint32 Level = 0;
    QString Vocation;
    bool IsMale = false;
    bool IsHidden = false;
    bool IsMainCharacter = false;
    bool Tutorial = false;
    // 0 collected, 1 waiting to be collected, 2 not available.
    qint32 DailyRewardState = 2;
    quint16 OutfitId = 0;
    quint8 HeadColor = 0;
    quint8 TorsoColor = 0;
    quint8 LegsColor = 0;
    quint8 DetailColor = 0;
    bool FirstAddOn = false;
    bool SecondAddOn = false;
};

using TCharacterList = std::vector<TCharacterEntry>;

} // namespace zarno::authentication

Q_DECLARE_METATYPE(zarno::authentication::TCharacterList)
