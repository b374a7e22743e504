#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::questlog {

// One mission of a quest line: its quest flag, its name and its current text.
struct TQuestLinePart
{
    quint16 questflagId = 0;
    QString name;
    QString description;

    bool operator==(const TQuestLinePart& Other) const
    {
        return questflagId == Other.questflagId && name == Other.name && description == Other.description;
    }
};

} // namespace zarno::questlog
