/*
 * Turns the rows of the damage analysers into the values that QML shows and puts them into display
 * order. Each list model names its roles for QML and answers them from a row, whose fraction
 * arrives already worked out. The sorted proxies read the figures straight from the source rows
 * and share damageRowLess for the order.
 */
#include "gamewindow/analysers/DamageListModels.h"

#include "player/tables/DamageTypeNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/NumberFormatting.h"

namespace zarno::gamewindow {

namespace {

// More damage first; equal damage by the row's identifier (type or name). The sums compare as unsigned 64-bit
// numbers, so sums beyond the 32-bit signed range keep their order.
template <typename TRow> bool damageRowLess(quint64 LeftValue, quint64 RightValue, const TRow& Left, const TRow& Right)
{
    // The proxies sort ascending, so "less" means "shown earlier" and the comparison is turned
    // round: 500 against 300 gives true, and the 500 row comes first.
    if (LeftValue != RightValue) {
        return LeftValue > RightValue;
    }
    // With 300 each, type 2 goes before type 4, so ties have a fixed order. A row compared with
    // itself gives false, as sorting requires.
    return Left.identifier() < Right.identifier();
}

} // namespace

QString damagePercentageText(double Fraction)
{
    return QString::number(Fraction * 100.0, 'f', 1);
}

// QML delegates bind by these names, so a new role needs an entry here as well as a case in
// itemData.
QHash<int, QByteArray> TDamageTypedModel::roleNames() const
{
    return { { TypeNameRole, "typeName" }, { TypeImageRole, "typeImage" }, { DamageValueRole, "damageValue" },
        { DamageValueStringRole, "damageValueString" }, { PercentageFromTotalStringRole, "percentageFromTotalString" },
        { TypeIdentifierRole, "typeIdentifier" } };
}

QVariant TDamageTypedModel::itemData(const TDamageWithType& Row, int Role) const
{
    switch (Role) {
    case TypeNameRole:
        return zarno::game::damageTypeName(Row.damageType);
    case TypeImageRole:
        // The icon path is built from the type's name, not its number, so a changed name also
        // changes the path.
        return zarno::shared::damageTypeResistIconPath(zarno::game::damageTypeName(Row.damageType));
    case DamageValueRole:
        // Keeps all 64 bits for QML; squeezed into 32 bits, 5000000000 would turn into 705032704.
        return static_cast<qulonglong>(Row.damage);
    case DamageValueStringRole:
        return zarno::shared::formatNumberWithGroupSeparators(Row.damage);
    case PercentageFromTotalStringRole:
        return damagePercentageText(Row.fraction);
    case TypeIdentifierRole:
        return static_cast<int>(Row.damageType);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TDamageSourceModel::roleNames() const
{
    return { { SourceNameRole, "sourceName" }, { DamageValueRole, "damageValue" },
        { DamageValueStringRole, "damageValueString" }, { PercentageFromTotalStringRole, "percentageFromTotalString" },
        { TypeIdentifierRole, "typeIdentifier" } };
}

QVariant TDamageSourceModel::itemData(const TDamageWithSource& Row, int Role) const
{
    switch (Role) {
    case SourceNameRole:
    // A source has no number, so its name doubles as the identifier: typeIdentifier is a string
    // here but an integer in the two type models.
    case TypeIdentifierRole:
        return Row.sourceName;
    case DamageValueRole:
        return static_cast<qulonglong>(Row.damage);
    case DamageValueStringRole:
        return zarno::shared::formatNumberWithGroupSeparators(Row.damage);
    case PercentageFromTotalStringRole:
        return damagePercentageText(Row.fraction);
    default:
        return QVariant();
    }
}

// The figures are called "value" and "valueString" here, not "damageValue" and
// "damageValueString", so a delegate written for TDamageTypedModel does not fit this model
// unchanged.
QHash<int, QByteArray> TTypedDamageModel::roleNames() const
{
    return { { TypeNameRole, "typeName" }, { TypeImageRole, "typeImage" }, { ValueRole, "value" },
        { ValueStringRole, "valueString" }, { PercentageFromTotalStringRole, "percentageFromTotalString" },
        { TypeIdentifierRole, "typeIdentifier" } };
}

QVariant TTypedDamageModel::itemData(const TTypedDamage& Row, int Role) const
{
    switch (Role) {
    case TypeNameRole:
        return zarno::game::damageTypeName(Row.damageType);
    case TypeImageRole:
        return zarno::shared::damageTypeResistIconPath(zarno::game::damageTypeName(Row.damageType));
    case ValueRole:
        return static_cast<qulonglong>(Row.value);
    case ValueStringRole:
        return zarno::shared::formatNumberWithGroupSeparators(Row.value);
    case PercentageFromTotalStringRole:
        return damagePercentageText(Row.fraction);
    case TypeIdentifierRole:
        return static_cast<int>(Row.damageType);
    default:
        return QVariant();
    }
}

// QSortFilterProxyModel passes source indexes to lessThan, which is what rowOf needs; a proxy
// index would pick the row at the sorted position instead.
bool TSortedDamageTypedModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const TDamageWithType& LeftRow = rowOf(Left);
    const TDamageWithType& RightRow = rowOf(Right);
    return damageRowLess(LeftRow.damage, RightRow.damage, LeftRow, RightRow);
}

// Names compare by character code, so at equal damage "Zebra" comes before "ant".
bool TSortedDamageSourceModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const TDamageWithSource& LeftRow = rowOf(Left);
    const TDamageWithSource& RightRow = rowOf(Right);
    return damageRowLess(LeftRow.damage, RightRow.damage, LeftRow, RightRow);
}

// The figure is named value in this row type, which is why damageRowLess takes the figures apart
// from the rows.
bool TSortedTypedDamageModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const TTypedDamage& LeftRow = rowOf(Left);
    const TTypedDamage& RightRow = rowOf(Right);
    return damageRowLess(LeftRow.value, RightRow.value, LeftRow, RightRow);
}

} // namespace zarno::gamewindow
