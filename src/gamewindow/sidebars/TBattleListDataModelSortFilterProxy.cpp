/*
 * Decides which creature rows one battle list shows and in what order. Filtering and comparing
 * both read the source model's rows directly by index and then apply the options held here;
 * filtering also asks the session's creature storage. Qt calls both by itself when rows change,
 * while a new session or different options force a full pass through invalidate().
 */
#include "gamewindow/sidebars/TBattleListDataModelSortFilterProxy.h"

#include "worldmap/TBattleListGameActionHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {

using zarno::creatures::TBattleListGameActionHandler;

// The rows themselves: reading them is much cheaper than a role lookup per compared value, on every frame.
const zarno::creatures::TBattleListDrawCommand* battleListProxyRow(const QAbstractItemModel* pModel, int Row)
{
    const auto* pRows = qobject_cast<const TBattleListDataModel*>(pModel);
    if (pRows == nullptr || Row < 0 || Row >= int(pRows->rows().size())) {
        return nullptr;
    }
    // The pointer leads into the model's own vector, so it is good only until the rows change.
    return &pRows->rows()[size_t(Row)];
}

} // namespace

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Without a sort column Qt keeps the source order and does not call lessThan().
    sort(0, Qt::AscendingOrder);
}

TBattleListDataModelSortFilterProxy::~TBattleListDataModelSortFilterProxy() = default;

void TBattleListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pCreatureStorage = pGameSession ? pGameSession->getCreatureStorage() : nullptr;
    invalidate();
}

void TBattleListDataModelSortFilterProxy::setBattleListWidgetOptions(const zarno::config::TBattleListOptions& Options)
{
    if (Options == m_Options) {
        return;
    }
    m_Options = Options;
    invalidate();
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (sourceModel() == nullptr || !sourceModel()->index(SourceRow, 0, SourceParent).isValid()) {
        return false;
    }
    // A row that cannot be judged, for want of a storage or a creature, stays shown.
    if (!m_pCreatureStorage) {
        return true;
    }
    const auto* pRow = battleListProxyRow(sourceModel(), SourceRow);
    if (pRow == nullptr) {
        return true;
    }
    const auto pCreature = m_pCreatureStorage->findCreature(pRow->creatureID);
    if (!pCreature) {
        return true;
    }
    // A party view ignores the viewport: a creature out of sight still shows if it has a shared
    // experience state.
    const bool Visible = m_Options.isPartyView ? pCreature->hasPartySharedExperienceState() : pRow->isInViewport;
    return Visible && !TBattleListGameActionHandler::isHiddenByFilterKeys(*pCreature, m_Options.battleListFilters);
}

bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto* pLeft = battleListProxyRow(sourceModel(), Left.row());
    const auto* pRight = battleListProxyRow(sourceModel(), Right.row());
    if (pLeft == nullptr || pRight == nullptr) {
        return false;
    }
    // The first key that tells the two rows apart decides. With keys A and B and a tie on A, B
    // decides; a tie on both puts id 5 before id 9.
    for (const int Key : m_Options.battleListSortOrder) {
        if (Key < 0 || Key >= TBattleListGameActionHandler::SortKeyAfterLast
            || TBattleListGameActionHandler::sortKeyTies(Key, *pLeft, *pRight)) {
            continue;
        }
        return TBattleListGameActionHandler::sortsBefore(Key, *pLeft, *pRight);
    }
    return pLeft->creatureID < pRight->creatureID;
}

} // namespace zarno::gamewindow
