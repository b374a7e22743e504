/*
 * Keeps its configuration as the JSON object it was given, unread, and the last time passed to
 * update; resetProgress signals the data change before the reset.
 */
#include "cyclopedia/TProgressStorage.h"

namespace zarno::cyclopedia {

QString TProgressStorage::getConfigurationName() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::toJson() const
{
    return m_Configuration;
}

void TProgressStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void TProgressStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TProgressStorage::resetProgress()
{
    Q_EMIT experienceDataChanged();
    Q_EMIT experienceDataReset();
}

} // namespace zarno::cyclopedia
