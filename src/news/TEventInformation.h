#pragma once

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::news {

// One event of the server's event schedule, running from its first to its last day (both included).
struct TEventInformation
{
    QDate startDate;
    QDate endDate;
    QString name;
    QString description;
    QColor primaryColor;
    QColor secondaryColor;
    // Lower values are listed first.
    quint32 displayPriority = 0;
    // Seasonal events are named in a tooltip only, never listed.
    bool seasonal = false;
};

} // namespace zarno::news

Q_DECLARE_METATYPE(zarno::news::TEventInformation)
Q_DECLARE_METATYPE(std::vector<zarno::news::TEventInformation>)
