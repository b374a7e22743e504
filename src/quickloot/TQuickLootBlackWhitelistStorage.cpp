#include "quickloot/TQuickLootBlackWhitelistStorage.h"

namespace zarno::quickloot {

QString TQuickLootBlackWhitelistStorage::getConfigurationName() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::toJson() const
{
    return m_Configuration;
}

void TQuickLootBlackWhitelistStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

bool TQuickLootBlackWhitelistStorage::contains(quint16 ObjectTypeId) const
{
    return m_ActiveList.count(ObjectTypeId) != 0;
}

void TQuickLootBlackWhitelistStorage::add(quint16 ObjectTypeId)
{
    m_ActiveList.insert(ObjectTypeId);
}

void TQuickLootBlackWhitelistStorage::remove(quint16 ObjectTypeId)
{
    m_ActiveList.erase(ObjectTypeId);
}

} // namespace zarno::quickloot
