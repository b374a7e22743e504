/*
 * Stores a mission's name, description and quest flag at construction; there are no setters,
 * matching the CONSTANT properties.
 */
#include "questlog/TQmlQuestLinePart.h"

namespace zarno::questlog {

TQmlQuestLinePart::TQmlQuestLinePart(const QString& Name, const QString& Description, quint16 QuestflagId)
    : m_Name(Name)
    , m_Description(Description)
    , m_QuestflagId(QuestflagId)
{
}

TQmlQuestLinePart::~TQmlQuestLinePart() = default;

} // namespace zarno::questlog

#include "moc_TQmlQuestLinePart.cpp"
