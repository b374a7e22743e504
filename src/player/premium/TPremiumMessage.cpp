/*
 * Holds the text and icon address of one premium feature, both worked out in the constructor and
 * only read afterwards.
 */
#include "player/premium/TPremiumMessage.h"

#include "player/premium/EPremiumFeature.h"
#include "shared/SharedQmlNames.h"

namespace zarno::game {

TPremiumMessage::TPremiumMessage(quint8 Feature, bool LargeIcons)
    : m_Feature(Feature)
    , m_ImageUrl(zarno::shared::imageProviderUrl(
          LargeIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"),
          QString::number(Feature)))
{
    // A feature without a text identifier, such as 40, leaves the message empty. The translation
    // is fetched once, here.
    if (const char* pTextId = premiumFeatureTextId(Feature)) {
        m_Message = qtTrId(pTextId);
    }
}

TPremiumMessage::~TPremiumMessage() = default;

quint8 TPremiumMessage::feature() const
{
    return m_Feature;
}

QString TPremiumMessage::message() const
{
    return m_Message;
}

QString TPremiumMessage::imageUrl() const
{
    return m_ImageUrl;
}

} // namespace zarno::game
