/*
 * Translates the fields of a summary row into the roles that a QML delegate reads by name.
 */
#include "gamewindow/skillwheel/TPerkInfoModel.h"

namespace zarno::gamewindow {

TPerkInfoModel::TPerkInfoModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<TPerkInfo>(pParent)
{
}

TPerkInfoModel::~TPerkInfoModel() = default;

// Each role named here needs its case in itemData, or the delegate would read undefined.
QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    // The view's names, spelt as the delegates read them.
    return { { LabelRole, "lable" }, { EffectRole, "effekt" }, { AdditionalInfoRole, "additionalInfo" },
        { IsSeparatorRole, "isSeparator" } };
}

QVariant TPerkInfoModel::itemData(const TPerkInfo& Item, int Role) const
{
    switch (Role) {
    case LabelRole:
        return Item.label;
    case EffectRole:
        return Item.effect;
    case AdditionalInfoRole:
        return Item.additionalInfo;
    case IsSeparatorRole:
        return Item.isSeparator;
    default:
        // An invalid QVariant tells Qt that the model has nothing for this role, such as
        // Qt::DisplayRole.
        return QVariant();
    }
}

} // namespace zarno::gamewindow

#include "moc_TPerkInfoModel.cpp"
