#include "imbuing/TQmlExistingImbuement.h"

#include <QLocale>

namespace zarno::imbuing {

TQmlExistingImbuement::TQmlExistingImbuement(QString RemainingDuration, double RemainingDurationPercentage,
                                             quint32 ClearingGoldCost)
    : m_RemainingDuration(std::move(RemainingDuration))
    , m_RemainingDurationPercentage(RemainingDurationPercentage)
    , m_ClearingGoldCost(ClearingGoldCost)
{
}

TQmlExistingImbuement::~TQmlExistingImbuement() = default;

QString TQmlExistingImbuement::clearingGoldCostString() const
{
    return QLocale(QLocale::English).toString(m_ClearingGoldCost);
}

} // namespace zarno::imbuing
