#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace zarno::appearances {

// One NPC that trades an object type, as the appearances file lists it.
class TNpcTradeData
{
public:
    QString npcName;
    // Where the NPC can be found; ascending after merges.
    std::vector<QString> locations;
    // The price at which the NPC sells the object; 0 when it does not.
    quint32 salePrice = 0;
    // The price the NPC pays for the object; 0 when it does not buy it.
    quint32 buyPrice = 0;
    // An object type id or a quest-flag display name; empty means gold.
    std::optional<std::variant<quint16, QString>> currency;
};

} // namespace zarno::appearances
