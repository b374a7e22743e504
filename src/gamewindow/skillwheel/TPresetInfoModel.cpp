/*
 * Lists presets by name and works out the points left on each read, so a new total needs a
 * notification but no change to the rows.
 */
#include "gamewindow/skillwheel/TPresetInfoModel.h"

namespace zarno::gamewindow {

TPresetInfoModel::TPresetInfoModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<TPresetInfo>(pParent)
{
}

TPresetInfoModel::~TPresetInfoModel() = default;

QHash<int, QByteArray> TPresetInfoModel::roleNames() const
{
    return { { NameRole, "name" }, { AvailablePointsRole, "availablePoints" } };
}

QVariant TPresetInfoModel::itemData(const TPresetInfo& Item, int Role) const
{
    switch (Role) {
    case NameRole:
        return Item.name;
    // Widened to 64 bits before subtracting: a total of 100 with 130 spent gives -30.
    case AvailablePointsRole:
        // Negative when the preset spends more than the character now has.
        return static_cast<int>(static_cast<qint64>(m_TotalSkillPoints) - Item.wheel.getSpentPoints());
    default:
        return QVariant();
    }
}

void TPresetInfoModel::setTotalSkillPoints(int Total)
{
    if (Total == m_TotalSkillPoints) {
        return;
    }
    m_TotalSkillPoints = Total;
    // An empty list has no last row to name. Without a role list, dataChanged covers all roles.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

} // namespace zarno::gamewindow

#include "moc_TPresetInfoModel.cpp"
