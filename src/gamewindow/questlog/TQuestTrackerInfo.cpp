/*
 * Works out the tooltip and the highlight of one tracked mission; the caller supplies the time, so
 * no clock is needed here.
 */
#include "gamewindow/questlog/TQuestTrackerInfo.h"

namespace zarno::gamewindow {

TQuestTrackerInfo::TQuestTrackerInfo(quint16 QuestflagId, const QString& QuestLineName, const QString& QuestLinePart,
    const QString& Description, qint64 LastUpdate, qint64 Now)
    : m_QuestflagId(QuestflagId)
    , m_QuestLineName(QuestLineName)
    , m_QuestLinePart(QuestLinePart)
    , m_Description(Description)
    , m_LastUpdate(LastUpdate)
    , m_Updated(isHighlighted(LastUpdate, Now))
{
}

TQuestTrackerInfo::~TQuestTrackerInfo() = default;

QString TQuestTrackerInfo::tooltip() const
{
    // Both names go in with one arg call, so a %1 or %2 inside a name is left as it is.
    return QStringLiteral("%1 / %2").arg(m_QuestLineName, m_QuestLinePart);
}

// An update at 10000 is highlighted up to and including 15000.
bool TQuestTrackerInfo::isHighlighted(qint64 LastUpdate, qint64 Now)
{
    // A clock that stands before the update (a replay skipped back) still counts as fresh.
    return Now - LastUpdate <= HighlightMilliseconds;
}

bool TQuestTrackerInfo::updateHighlight(qint64 Now)
{
    const bool Updated = isHighlighted(m_LastUpdate, Now);
    if (Updated != m_Updated) {
        m_Updated = Updated;
        Q_EMIT updatedChanged();
    }
    return m_Updated;
}

} // namespace zarno::gamewindow
