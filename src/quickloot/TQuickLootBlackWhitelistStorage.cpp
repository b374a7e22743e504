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

} // namespace zarno::quickloot
