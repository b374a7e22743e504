#include "cyclopedia/TItemPriceStorage.h"

namespace zarno::cyclopedia {

QString TItemPriceStorage::getConfigurationName() const
{
    return QStringLiteral("itemprices");
}

QJsonObject TItemPriceStorage::toJson() const
{
    return m_Configuration;
}

void TItemPriceStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::cyclopedia
