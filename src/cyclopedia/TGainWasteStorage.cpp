/*
 * Hands back its configuration object as loaded, records the latest frame time and announces a
 * clear of looted or wasted items with two signals each, the items first and their metrics second.
 */
#include "cyclopedia/TGainWasteStorage.h"

namespace zarno::cyclopedia {

QString TGainWasteStorage::getConfigurationName() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    return m_Configuration;
}

void TGainWasteStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void TGainWasteStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TGainWasteStorage::clearLootedItems()
{
    Q_EMIT lootedItemsChanged();
    Q_EMIT lootedItemsMetricsChanged();
}

void TGainWasteStorage::clearWastedItems()
{
    Q_EMIT wastedItemsChanged();
    Q_EMIT wastedItemsMetricsChanged();
}

} // namespace zarno::cyclopedia
