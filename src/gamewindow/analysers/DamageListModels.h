#pragma once

#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "shared/models/TPartialUpdateVectorAbstractListModelIdentifier.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <type_traits>
#include <utility>

// The damage lists of the two damage analysers and their display order. Only the damage input and impact widgets
// use them; a row's identifier names its type or source, and rows compare by their figures alone.
namespace zarno::gamewindow {

// Damage taken of one type: the damage input widget's type lists. The damage is 64-bit like the store's sums, which
// a long session would wrap at 32 bits.
struct TDamageWithType
{
    qint32 damageType = 0;
    quint64 damage = 0;
    double fraction = 0.0;

    qint32 identifier() const { return damageType; }
    bool operator==(const TDamageWithType& Other) const { return damage == Other.damage && fraction == Other.fraction; }
};

// Damage taken from one source.
struct TDamageWithSource
{
    QString sourceName;
    quint64 damage = 0;
    double fraction = 0.0;

    const QString& identifier() const { return sourceName; }
    bool operator==(const TDamageWithSource& Other) const
    {
        return damage == Other.damage && fraction == Other.fraction;
    }
};

// Damage dealt of one type: the impact widget's type list.
struct TTypedDamage
{
    qint32 damageType = 0;
    quint64 value = 0;
    double fraction = 0.0;

    qint32 identifier() const { return damageType; }
    bool operator==(const TTypedDamage& Other) const { return value == Other.value && fraction == Other.fraction; }
};

template <typename TRow>
using TDamageListModelBase = ::shared::TPartialUpdateVectorAbstractListModel<TRow,
    ::shared::TPartialUpdateVectorAbstractListModelIdentifierLess<TRow>,
    ::shared::TPartialUpdateVectorAbstractListModelIdentifierEqual<TRow>>;

// The fraction as a percentage with one decimal, without grouping and without the percent sign: 0.1234 reads 12.3.
QString damagePercentageText(double Fraction);

class TDamageTypedModel : public TDamageListModelBase<TDamageWithType>
{
public:
    enum ERole {
        TypeNameRole = Qt::UserRole + 1,
        TypeImageRole,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TDamageWithType& Row, int Role) const override;
};

class TDamageSourceModel : public TDamageListModelBase<TDamageWithSource>
{
public:
    enum ERole {
        SourceNameRole = Qt::UserRole + 1,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TDamageWithSource& Row, int Role) const override;
};

class TTypedDamageModel : public TDamageListModelBase<TTypedDamage>
{
public:
    enum ERole {
        TypeNameRole = Qt::UserRole + 1,
        TypeImageRole,
        ValueRole,
        ValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const TTypedDamage& Row, int Role) const override;
};

// A proxy that owns its list model, sorts once on column 0 ascending and keeps sorting as the rows change.
template <typename TModel> class TDamageListProxyBase : public QSortFilterProxyModel
{
public:
    TDamageListProxyBase()
    {
        setSourceModel(&m_Model);
        sort(0, Qt::AscendingOrder);
    }
    // The source is a member and goes before the base: the proxy lets go of it first.
    ~TDamageListProxyBase() override { setSourceModel(nullptr); }

    TModel& listModel() { return m_Model; }
    const TModel& listModel() const { return m_Model; }

protected:
    // The record behind a source index: the sort compares the figures themselves, without a QVariant per role.
    using TRow = typename std::remove_reference_t<decltype(std::declval<const TModel&>().items())>::value_type;
    const TRow& rowOf(const QModelIndex& SourceIndex) const
    {
        return m_Model.items()[static_cast<std::size_t>(SourceIndex.row())];
    }

private:
    TModel m_Model;
};

// More damage first, equal damage by ascending type.
class TSortedDamageTypedModel : public TDamageListProxyBase<TDamageTypedModel>
{
protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
};

// More damage first, equal damage by name (case-sensitive).
class TSortedDamageSourceModel : public TDamageListProxyBase<TDamageSourceModel>
{
protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
};

class TSortedTypedDamageModel : public TDamageListProxyBase<TTypedDamageModel>
{
protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
};

} // namespace zarno::gamewindow
