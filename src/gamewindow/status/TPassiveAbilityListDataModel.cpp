/*
 * Presents the static passive ability table as a flat, read-only list. Row count and values are
 * read from the storage at each call, the row number being the count of steps from its first
 * entry.
 */
#include "gamewindow/status/TPassiveAbilityListDataModel.h"

#include "player/TPassiveAbilityInfoStorage.h"
#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(
    const zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
}

TPassiveAbilityListDataModel::~TPassiveAbilityListDataModel() = default;

int TPassiveAbilityListDataModel::rowCount(const QModelIndex& Parent) const
{
    // A list's rows have no children, so a valid parent has zero rows.
    if (Parent.isValid() || !m_pPassiveAbilityInfoStorage) {
        return 0;
    }
    return m_pPassiveAbilityInfoStorage->passiveAbilityCount();
}

QVariant TPassiveAbilityListDataModel::data(const QModelIndex& Index, int Role) const
{
    // Without a storage rowCount is zero, so this check also keeps the walk below away from a null
    // pointer.
    if (!Index.isValid() || Index.parent().isValid() || Index.column() != 0 || Index.row() >= rowCount()) {
        return {};
    }
    // The table is small; walking it from the start keeps the model free of a copy.
    auto Position = m_pPassiveAbilityInfoStorage->begin();
    for (int Row = 0; Row < Index.row(); ++Row) {
        ++Position;
    }
    const zarno::game::TPassiveAbilityInfo Info = *Position;
    switch (Role) {
    case EnumIdRole:
        return static_cast<uint>(Info.enumId);
    case NameRole:
        return Info.name();
    case IconIndexRole:
        return static_cast<int>(Info.iconIndex);
    case IconUrlRole:
        return zarno::shared::passiveAbilityIconUrl(Info.iconIndex);
    // UsableByCurrentVocationRole ends here too: roleNames announces it, but this model has no
    // value for it.
    default:
        return {};
    }
}

QHash<int, QByteArray> TPassiveAbilityListDataModel::roleNames() const
{
    return {
        { EnumIdRole, "enumId" },
        { NameRole, "name" },
        { IconIndexRole, "iconIndex" },
        { IconUrlRole, "iconUrl" },
        { UsableByCurrentVocationRole, "usableByCurrentVocation" },
    };
}

} // namespace zarno::gamewindow
