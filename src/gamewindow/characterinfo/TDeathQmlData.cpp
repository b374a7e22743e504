/*
 * Keeps the raw time of one death and formats it whenever timestamp is read; the description is
 * passed on unchanged.
 */
#include "gamewindow/characterinfo/TDeathQmlData.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::gamewindow {

TDeathQmlData::TDeathQmlData(quint32 Time, QString Description)
    : m_Time(Time)
    , m_Description(std::move(Description))
{
}

TDeathQmlData::~TDeathQmlData() = default;

QString TDeathQmlData::timestamp() const
{
    return zarno::shared::formatTimestamp(m_Time, true);
}

} // namespace zarno::gamewindow
