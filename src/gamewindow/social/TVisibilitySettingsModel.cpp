/*
 * Answers a view's role queries for the visibility rows, folding the NoFriend row into each of the
 * others. A query for one cell reaches itemData, which fetches that base row through baseSetting
 * and combines the flags of both. Nothing combined is written back, so clearing a base flag brings
 * each row's stored choice to light again.
 */
#include "gamewindow/social/TVisibilitySettingsModel.h"

#include <algorithm>

namespace zarno::gamewindow {

TVisibilitySettingsModel::TVisibilitySettingsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TVisibilitySettingsModel::~TVisibilitySettingsModel() = default;

QHash<int, QByteArray> TVisibilitySettingsModel::roleNames() const
{
    return { { SettingTypeRole, "settingType" }, { ShowCharacterInfoRole, "showCharacterInfo" },
        { ShowAccountInfoRole, "showAccountInfo" }, { AllowInspectRole, "allowInspect" },
        { EnableShowCharacterInfoRole, "enableShowCharacterInfo" },
        { EnableShowAccountInfoRole, "enableShowAccountInfo" }, { EnableAllowInspectRole, "enableAllowInspect" } };
}

QVariant TVisibilitySettingsModel::itemData(const zarno::friends::TVisibilitySetting& Item, int Role) const
{
    // The base row has to stay editable: without this test its own set flag would lock it, and
    // nobody could clear it again.
    const bool IsBase = Item.friendGroup == zarno::friends::NoFriend;
    const auto Base = baseSetting();
    switch (Role) {
    case SettingTypeRole:
        return static_cast<int>(Item.friendGroup);
    case ShowCharacterInfoRole:
        // With a base flag set and a row's own flag clear, the row reads true here and false under
        // the matching Enable role.
        return Item.showCharacterInfo || Base.showCharacterInfo;
    case ShowAccountInfoRole:
        return Item.showAccountInfo || Base.showAccountInfo;
    case AllowInspectRole:
        return Item.allowInspect || Base.allowInspect;
    case EnableShowCharacterInfoRole:
        return IsBase || !Base.showCharacterInfo;
    case EnableShowAccountInfoRole:
        return IsBase || !Base.showAccountInfo;
    case EnableAllowInspectRole:
        return IsBase || !Base.allowInspect;
    default:
        return QVariant();
    }
}

zarno::friends::TVisibilitySetting TVisibilitySettingsModel::baseSetting() const
{
    const auto& Rows = items();
    const auto It = std::find_if(Rows.begin(), Rows.end(),
        [](const zarno::friends::TVisibilitySetting& Row) { return Row.friendGroup == zarno::friends::NoFriend; });
    return It != Rows.end() ? *It : zarno::friends::TVisibilitySetting();
}

} // namespace zarno::gamewindow
