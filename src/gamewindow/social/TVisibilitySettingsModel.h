#pragma once

#include "friends/TVisibilitySetting.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// One row per friend group with what its members may see. What non-friends may see, everyone may: a flag of the
// NoFriend row shows checked and fixed in the other rows, whose own stored flag stays as it is.
class TVisibilitySettingsModel : public ::shared::TSimpleVectorAbstractListModel<zarno::friends::TVisibilitySetting>
{
public:
    enum ERole {
        SettingTypeRole = Qt::UserRole + 1,
        ShowCharacterInfoRole,
        ShowAccountInfoRole,
        AllowInspectRole,
        EnableShowCharacterInfoRole,
        EnableShowAccountInfoRole,
        EnableAllowInspectRole,
    };

    explicit TVisibilitySettingsModel(QObject* pParent = nullptr);
    ~TVisibilitySettingsModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::friends::TVisibilitySetting& Item, int Role) const override;

private:
    // The first NoFriend row; all flags false without one.
    zarno::friends::TVisibilitySetting baseSetting() const;
};

} // namespace zarno::gamewindow
