#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"

namespace zarno::gamewindow {

TCreatureTrackerSortProxyModel::TCreatureTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_CreatureTrackerModel);
    sort(0, Qt::AscendingOrder);
}

TCreatureTrackerSortProxyModel::~TCreatureTrackerSortProxyModel()
{
    // The source is a member and goes before the base: the proxy lets go of it first.
    setSourceModel(nullptr);
}

bool TCreatureTrackerSortProxyModel::setSortCriterion(qint32 Criterion)
{
    if (Criterion == m_SortCriterion) {
        return false;
    }
    m_SortCriterion = Criterion;
    invalidate();
    return true;
}

bool TCreatureTrackerSortProxyModel::setSortOrder(qint32 Order)
{
    if (Order == m_SortOrder) {
        return false;
    }
    m_SortOrder = Order;
    invalidate();
    return true;
}

bool TCreatureTrackerSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftName = Left.data(TCreatureTrackerModel::NameRole).toString().toLower();
    const QString RightName = Right.data(TCreatureTrackerModel::NameRole).toString().toLower();
    const bool Descending = m_SortOrder == SortDescending;
    // Equal values fall back to the names ascending; a value that does not compare (not a number) is not less.
    const auto byValue = [&](auto LeftValue, auto RightValue) {
        if (LeftValue == RightValue) {
            return LeftName < RightName;
        }
        return Descending ? RightValue < LeftValue : LeftValue < RightValue;
    };
    switch (m_SortCriterion) {
    case SortByCompletion:
        return byValue(Left.data(TCreatureTrackerModel::CompletionPercentRole).toFloat(),
            Right.data(TCreatureTrackerModel::CompletionPercentRole).toFloat());
    case SortByRemaining:
        return byValue(Left.data(TCreatureTrackerModel::RemainingKillsRole).toInt(),
            Right.data(TCreatureTrackerModel::RemainingKillsRole).toInt());
    default:
        return Descending ? RightName < LeftName : LeftName < RightName;
    }
}

} // namespace zarno::gamewindow
