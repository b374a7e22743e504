/*
 * Stores a race id and name for list views, with lifetime left to an optional parent.
 */
#include "gamewindow/bestiary/TQmlMonsterInfo.h"

namespace zarno::gamewindow {

TQmlMonsterInfo::TQmlMonsterInfo(quint16 RaceId, QString Name, QObject* pParent)
    : QObject(pParent)
    , m_RaceId(RaceId)
    , m_Name(std::move(Name))
{
}

TQmlMonsterInfo::~TQmlMonsterInfo() = default;

} // namespace zarno::gamewindow
