/*
 * Stores one condition's result and its finished text; both are fixed at construction and only
 * read afterwards.
 */
#include "gamewindow/trade/TQmlWorldTransferCondition.h"

namespace zarno::gamewindow {

TQmlWorldTransferCondition::TQmlWorldTransferCondition(
    bool MeetsCondition, const QString& ConditionText, QObject* pParent)
    : QObject(pParent)
    , m_MeetsCondition(MeetsCondition)
    , m_ConditionText(ConditionText)
{
}

} // namespace zarno::gamewindow
