/*
 * Keeps one kill's time, text and kind code, and turns time and kind into display text on each
 * read.
 */
#include "gamewindow/characterinfo/TKillQmlData.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::gamewindow {

TKillQmlData::TKillQmlData(quint32 Time, QString Description, int KindCode)
    : m_Time(Time)
    , m_Description(std::move(Description))
    , m_KindCode(KindCode)
{
}

TKillQmlData::~TKillQmlData() = default;

QString TKillQmlData::timestamp() const
{
    return zarno::shared::formatTimestamp(m_Time, true);
}

QString TKillQmlData::unjustified() const
{
    // The code is a plain number that may lie outside the known kinds: 1 gives the unjustified
    // text, 5 or -1 the unknown one, while unjustifiedCode still returns the number itself.
    switch (m_KindCode) {
    case 0:
        return qtTrId("charinfo_kill_justified");
    case 1:
        return qtTrId("charinfo_kill_unjustified");
    case 2:
        return qtTrId("charinfo_kill_guildwar");
    case 3:
        return qtTrId("charinfo_kill_assisted");
    case 4:
        return qtTrId("charinfo_kill_arena");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace zarno::gamewindow
