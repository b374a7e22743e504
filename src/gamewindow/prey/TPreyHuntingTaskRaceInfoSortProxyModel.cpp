/*
 * Owns a race model and presents it sorted and filtered. Both the filter and the comparison fetch
 * their row straight from the model's item list by source row, not through data roles.
 */
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"

namespace zarno::gamewindow {

namespace {

// Read from the rows themselves: the model answers nothing for a row without its reward entries.
const zarno::prey::TPreyHuntingTaskRaceInfo* huntingTaskRaceAt(const TPreyHuntingTaskRaceInfoModel& Model, int Row)
{
    const auto& Rows = Model.items();
    return Row >= 0 && static_cast<size_t>(Row) < Rows.size() ? &Rows[static_cast<size_t>(Row)] : nullptr;
}

} // namespace

TPreyHuntingTaskRaceInfoSortProxyModel::TPreyHuntingTaskRaceInfoSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TPreyHuntingTaskRaceInfoSortProxyModel::~TPreyHuntingTaskRaceInfoSortProxyModel()
{
    // m_Model is destroyed before the proxy base class, so the base lets go of it while it still
    // exists.
    setSourceModel(nullptr);
}

void TPreyHuntingTaskRaceInfoSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter != m_NameFilter) {
        m_NameFilter = Filter;
        invalidateFilter();
    }
}

bool TPreyHuntingTaskRaceInfoSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (SourceParent.isValid()) {
        return false;
    }
    const auto* pRace = huntingTaskRaceAt(m_Model, SourceRow);
    // An empty filter text is contained in every name, so it hides no race.
    return pRace && pRace->name.contains(m_NameFilter, Qt::CaseInsensitive);
}

bool TPreyHuntingTaskRaceInfoSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto* pLeft = huntingTaskRaceAt(m_Model, Left.row());
    const auto* pRight = huntingTaskRaceAt(m_Model, Right.row());
    if (!pLeft || !pRight) {
        return false;
    }
    if (pLeft->isPreySelected != pRight->isPreySelected) {
        // In ascending order the selected race counts as the smaller one, whatever the two names
        // are.
        return pLeft->isPreySelected;
    }
    return pLeft->name.toLower() < pRight->name.toLower();
}

} // namespace zarno::gamewindow
