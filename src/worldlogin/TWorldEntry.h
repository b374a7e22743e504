#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <map>

namespace zarno::authentication {

// One game world of the login reply with its two game-server endpoints.
struct TWorldEntry
{
    qint32 Id = 0;
    QString Name;
    QString UnprotectedAddress;
    QString ProtectedAddress;
    qint32 UnprotectedPort = 0;
    qint32 ProtectedPort = 0;
    // 1 "EUR", 2 "USA", 3 "BRA", 0 anything else.
    qint32 Location = 0;
    qint32 PreviewState = 0;
    qint32 PvpType = 0;
};

using TWorldList = std::map<int, TWorldEntry>;

} // namespace zarno::authentication

Q_DECLARE_METATYPE(zarno::authentication::TWorldList)
