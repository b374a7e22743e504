#pragma once

#include "gamewindow/skillwheel/TPresetInfo.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The stored skill-wheel presets by name, with the points each would leave unspent of the owner's total.
class TPresetInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPresetInfo>
{
    Q_OBJECT
    Q_PROPERTY(int nameEnumValue READ nameEnumValue CONSTANT)

public:
    enum ERole { NameRole = Qt::UserRole + 1, AvailablePointsRole };

    explicit TPresetInfoModel(QObject* pParent = nullptr);
    ~TPresetInfoModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TPresetInfo& Item, int Role) const override;

    int nameEnumValue() const { return NameRole; }
    int totalSkillPoints() const { return m_TotalSkillPoints; }
    // Every row's available points follow the total.
    void setTotalSkillPoints(int Total);

private:
    int m_TotalSkillPoints = 0;
};

} // namespace zarno::gamewindow
