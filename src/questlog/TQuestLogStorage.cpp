#include "questlog/TQuestLogStorage.h"

namespace zarno::questlog {

QString TQuestLogStorage::getConfigurationName() const
{
    return QStringLiteral("questtracking");
}

QJsonObject TQuestLogStorage::toJson() const
{
    return m_Configuration;
}

void TQuestLogStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::questlog
