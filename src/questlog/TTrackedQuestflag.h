#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::questlog {

// One mission shown in the quest tracker. The quest line name is empty for an entry that came from a partial update
// or from the saved configuration; the last update is 0 for entries of a complete list and saved entries.
struct TTrackedQuestflag
{
    quint16 questflagId = 0;
    QString questLineName;
    QString name;
    QString description;
    qint64 lastUpdate = 0;
};

} // namespace zarno::questlog
