#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace zarno::authentication {

// The account's session of the login reply; the defaults stand when the reply has none.
struct TPlaySessionData
{
    QString SessionKey;
    bool IsPremium = false;
    bool IsReturner = false;
    bool ShowRewardNews = false;
    bool FpsTracking = false;
    bool OptionTracking = false;
    qint32 PremiumUntil = 0;
    // 1 "frozen", 2 "suspended", 0 anything else.
    qint32 AccountStatus = 0;
    bool RecoverySetupComplete = false;
};

} // namespace zarno::authentication

Q_DECLARE_METATYPE(zarno::authentication::TPlaySessionData)
