/*
 * Holds one achievement of the static data with its grade and texts.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

struct TStaticAchievement
{
    quint16 id = 0;
    quint8 grade = 0;
    QString name;
    QString description;
};

} // namespace zarno::cyclopedia
