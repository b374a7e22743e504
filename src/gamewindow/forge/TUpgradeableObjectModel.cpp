/*
 * Sorts and filters the objects of a forge grid as a proxy over a list model it owns. Objects set
 * through setAppearanceInstances go into that inner list, and the proxy decides which rows show
 * and in what order. The order depends on the appearance factory handed over by setStorages, so
 * that call sorts again.
 */
#include "gamewindow/forge/TUpgradeableObjectModel.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "gamewindow/container/AppearanceInstanceRoleData.h"
#include "gamewindow/container/TAppearanceInstanceListModel.h"

#include <utility>

namespace zarno::gamewindow {

namespace {

// The filter, the comparison and the classification lookup read rows through these roles, which
// must be ones the inner list model answers.
const int UpgradeableTypeIdRole = roleNumberOf(EAppearanceInstanceListModelRole::TypeID);
const int UpgradeableTierRole = roleNumberOf(EAppearanceInstanceListModelRole::UpgradeTier);

} // namespace

TUpgradeableObjectModel::TUpgradeableObjectModel(std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pObjects(std::make_unique<TAppearanceInstanceListModel>(std::move(pClientOptions), 0, true))
{
    setSourceModel(m_pObjects.get());
    setDynamicSortFilter(true);
    // A proxy keeps the source order until a sort column is set; with dynamic sorting on, this one
    // call keeps later changes sorted too.
    sort(0, Qt::AscendingOrder);
    connect(this, &QAbstractItemModel::rowsInserted, this, &TUpgradeableObjectModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TUpgradeableObjectModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TUpgradeableObjectModel::countChanged);
}

TUpgradeableObjectModel::~TUpgradeableObjectModel()
{
    // The proxy lets go of its source before the source goes.
    setSourceModel(nullptr);
}

void TUpgradeableObjectModel::setStorages(std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
{
    m_pObjects->connectToStorages(std::move(pItemPriceStorage), std::move(pObjectCountStorage));
    m_pAppearanceInstanceFactory = std::move(pAppearanceInstanceFactory);
    // Rows sorted before the factory arrived all had classification 0, so the order is worked out
    // anew.
    invalidate();
}

void TUpgradeableObjectModel::releaseStorages()
{
    m_pObjects->disconnectFromStorages();
    m_pAppearanceInstanceFactory.reset();
}

void TUpgradeableObjectModel::setAppearanceInstances(
    const std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>>& Instances)
{
    m_pObjects->setItems(Instances);
}

void TUpgradeableObjectModel::setExcludedTypeIds(const std::set<quint16>& TypeIds)
{
    m_ExcludedTypeIds = TypeIds;
    invalidateFilter();
}

bool TUpgradeableObjectModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    return m_ExcludedTypeIds.count(quint16(Index.data(UpgradeableTypeIdRole).toUInt())) == 0;
}

// Sorting is ascending, so returning true puts Left nearer the top; the reversed comparisons bring
// high tiers and classifications first. Tier 2 with classification 1 comes before tier 1 with
// classification 4; at equal tier and classification, type 100 comes before type 500. Equal rows
// return false both ways, as a strict ordering requires.
bool TUpgradeableObjectModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const int LeftTier = Left.data(UpgradeableTierRole).toInt();
    const int RightTier = Right.data(UpgradeableTierRole).toInt();
    if (LeftTier != RightTier) {
        return LeftTier > RightTier;
    }
    const int LeftClassification = classificationOfRow(Left);
    const int RightClassification = classificationOfRow(Right);
    if (LeftClassification != RightClassification) {
        return LeftClassification > RightClassification;
    }
    return Left.data(UpgradeableTypeIdRole).toUInt() < Right.data(UpgradeableTypeIdRole).toUInt();
}

// Without a factory, or for a type that has no classification, the result is 0, which places the
// row after classified ones of the same tier.
int TUpgradeableObjectModel::classificationOfRow(const QModelIndex& Index) const
{
    if (!m_pAppearanceInstanceFactory) {
        return 0;
    }
    const auto& Type = m_pAppearanceInstanceFactory->appearanceType(
        zarno::appearances::EAppearanceKind::OBJECT, quint16(Index.data(UpgradeableTypeIdRole).toUInt()));
    return Type.hasUpgradeClassification ? int(Type.upgradeClassification) : 0;
}

} // namespace zarno::gamewindow
