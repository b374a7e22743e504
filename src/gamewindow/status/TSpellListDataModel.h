#pragma once

#include <QAbstractListModel>

namespace zarno::game {
class TSpellInfoStorage;
class TSpellInfo;
} // namespace zarno::game

namespace zarno::gamewindow {

// Every spell of the spell information, one row each in the storage's order, with the server's modifications
// applied. The sort proxy orders and filters the rows and answers whether the player can cast them.
class TSpellListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRawRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        CastPossibleRole,
    };

    explicit TSpellListDataModel(zarno::game::TSpellInfoStorage* pSpellInfoStorage);
    ~TSpellListDataModel() override;

    zarno::game::TSpellInfoStorage* spellInfoStorage() const { return m_pSpellInfoStorage; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

private Q_SLOTS:
    void onSpellDataModificationsApplied();

private:
    static QVariant spellRoleValue(const zarno::game::TSpellInfo& Spell, int Role);

    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
};

} // namespace zarno::gamewindow
