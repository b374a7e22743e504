#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <set>
#include <vector>

namespace zarno::appearances {
class TAppearanceType;
}

namespace zarno::game {

// Which object types each NPC trader buys from the player; the stash filters by it. Filled by the asset handler
// once the appearances are loaded.
class TTraderStorage
{
public:
    virtual ~TTraderStorage();

    // Adds the object types that a trader buys (buy price above 0) to that trader's set; sets only grow.
    virtual void addObjectTypes(const std::vector<zarno::appearances::TAppearanceType>& ObjectTypes);
    // Empty for a trader that buys nothing.
    virtual std::set<quint16> objectTypesBoughtBy(const QString& TraderName) const;

private:
    std::map<QString, std::set<quint16>> m_ObjectTypesByTrader;
};

} // namespace zarno::game
