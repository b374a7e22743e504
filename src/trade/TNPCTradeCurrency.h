#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <variant>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::trade {

// A trade paid with objects of one type instead of gold.
struct TObjectTypeCurrency
{
    quint16 objectTypeId = 0;

    bool operator==(const TObjectTypeCurrency& Other) const { return objectTypeId == Other.objectTypeId; }
};

// A trade paid from a counter the server keeps for the character, named by the server.
struct TQuestFlagCurrency
{
    QString name;

    bool operator==(const TQuestFlagCurrency& Other) const { return name == Other.name; }
};

// Absent: the trade is paid in gold.
using TNPCTradeCurrency = std::optional<std::variant<TObjectTypeCurrency, TQuestFlagCurrency>>;

// The shown name of a special currency: its object type's name with capitalised words, or the counter's name.
// Empty for gold, and for an object type without an appearances manager.
QString getCurrencyName(
    const TNPCTradeCurrency& Currency, const std::shared_ptr<zarno::appearances::TAppearancesManager>& pAppearances);

} // namespace zarno::trade
