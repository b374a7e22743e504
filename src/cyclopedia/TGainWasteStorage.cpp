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

} // namespace zarno::cyclopedia
