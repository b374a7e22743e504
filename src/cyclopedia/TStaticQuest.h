/*
 * Holds one quest of the static data, id and name.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

struct TStaticQuest
{
    quint32 id = 0;
    QString name;
};

} // namespace zarno::cyclopedia
