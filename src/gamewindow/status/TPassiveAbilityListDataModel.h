#pragma once

#include <QAbstractListModel>

namespace zarno::game {
class TPassiveAbilityInfoStorage;
}

namespace zarno::gamewindow {

// Every passive ability of the static table, one row each in ascending identifier order. The table never changes
// while the program runs, so the model keeps no copy and announces nothing.
class TPassiveAbilityListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        // Answered by the sort proxy, which knows the player's vocation.
        UsableByCurrentVocationRole,
    };

    explicit TPassiveAbilityListDataModel(const zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TPassiveAbilityListDataModel() override;

    const zarno::game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage() const
    {
        return m_pPassiveAbilityInfoStorage;
    }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
};

} // namespace zarno::gamewindow
