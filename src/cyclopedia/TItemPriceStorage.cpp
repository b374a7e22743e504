/*
 * Wraps texts in colour markup, passes its configuration object through unread and shares
 * ownership of the two objects given at construction.
 */
#include "cyclopedia/TItemPriceStorage.h"

#include <QColor>

namespace zarno::cyclopedia {

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
{
}

QString TItemPriceStorage::colorCodeByLootValue(const QString& Text, quint16) const
{
    static const QColor WorthlessTierColor(240, 240, 240);
    // A text of Gold becomes {#f0f0f0|Gold}. Both places are filled in one call, so a %1 inside
    // the text itself stays as it is.
    return QStringLiteral("{%1|%2}").arg(WorthlessTierColor.name(), Text);
}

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
