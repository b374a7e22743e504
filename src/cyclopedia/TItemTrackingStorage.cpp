/*
 * Keeps its configuration as the JSON object fromJson last received, unread and handed back
 * unchanged by toJson; update only notes the time, and clearRecentLootDrops only signals.
 */
#include "cyclopedia/TItemTrackingStorage.h"

namespace zarno::cyclopedia {

QString TItemTrackingStorage::getConfigurationName() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::toJson() const
{
    return m_Configuration;
}

void TItemTrackingStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void TItemTrackingStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TItemTrackingStorage::clearRecentLootDrops()
{
    Q_EMIT recentLootDropAddedOrRemoved();
}

} // namespace zarno::cyclopedia
