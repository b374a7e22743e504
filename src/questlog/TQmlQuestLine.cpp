/*
 * Keeps the identifier, name and completion state given at construction and builds the text shown
 * for the quest line.
 */
#include "questlog/TQmlQuestLine.h"

namespace zarno::questlog {

TQmlQuestLine::TQmlQuestLine(quint32 QuestLineId, const QString& Name, bool Completed)
    : m_QuestLineId(QuestLineId)
    , m_Name(Name)
    , m_Completed(Completed)
{
}

TQmlQuestLine::~TQmlQuestLine() = default;

QString TQmlQuestLine::displayText() const
{
    // The translation needs a %1 where the name goes.
    return m_Completed ? qtTrId("quest_line_completed").arg(m_Name) : m_Name;
}

} // namespace zarno::questlog

#include "moc_TQmlQuestLine.cpp"
