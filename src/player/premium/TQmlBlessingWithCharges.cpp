/*
 * Stores a blessing's id and charges, and derives the name and picture from the id whenever they
 * are asked for.
 */
#include "player/premium/TQmlBlessingWithCharges.h"

#include "player/premium/BlessingNames.h"
#include "shared/SharedQmlNames.h"

namespace zarno::game {

TQmlBlessingWithCharges::TQmlBlessingWithCharges(int BlessingId, quint8 Charges, quint8 ChargesFromStore)
    : m_BlessingId(BlessingId)
    , m_Charges(Charges)
    , m_ChargesFromStore(ChargesFromStore)
{
}

TQmlBlessingWithCharges::~TQmlBlessingWithCharges() = default;

QString TQmlBlessingWithCharges::blessingName() const
{
    return getBlessingName(m_BlessingId);
}

QString TQmlBlessingWithCharges::blessingImage() const
{
    // The last part of the address is the icon index looked up for the id, not the id itself.
    return zarno::shared::imageProviderUrl(
        QStringLiteral("blessings-icons"), QString::number(getBlessingIconIndex(m_BlessingId)));
}

} // namespace zarno::game
