#pragma once

#include "gamewindow/skillwheel/TPerkInfo.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// A summary list of the skill wheel; its rows are replaced as a whole.
class TPerkInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPerkInfo>
{
    Q_OBJECT

public:
    enum ERole { LabelRole = Qt::UserRole + 1, EffectRole, AdditionalInfoRole, IsSeparatorRole };

    explicit TPerkInfoModel(QObject* pParent = nullptr);
    ~TPerkInfoModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TPerkInfo& Item, int Role) const override;
};

} // namespace zarno::gamewindow
