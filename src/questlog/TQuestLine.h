#pragma once

#include "questlog/TQuestLinePart.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace zarno::questlog {

// One quest line of the quest log; its parts are empty until the server sent the line's details.
struct TQuestLine
{
    quint32 identifier = 0;
    QString name;
    bool completed = false;
    QList<TQuestLinePart> parts;
};

} // namespace zarno::questlog

Q_DECLARE_METATYPE(zarno::questlog::TQuestLine)
