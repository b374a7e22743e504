#include "player/premium/TQmlBlessingWithCharges.h"

#include "player/premium/BlessingNames.h"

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
    return QStringLiteral("image://%1/%2")
        .arg(QStringLiteral("blessings-icons"))
        .arg(getBlessingIconIndex(m_BlessingId));
}

} // namespace zarno::game
