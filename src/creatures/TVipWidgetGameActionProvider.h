#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zarno::exivaoptions {
class TExivaOptionsStorage;
}
namespace zarno::game {
class TPremiumTimeStorage;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

class TVipStorage;

// Composes the VIP widget's right-click menus: of its empty area, of an entry and of a group heading.
class TVipWidgetGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
        std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    // OfflineHidden: offline entries are hidden now; GroupsHidden: the groups are not shown now. Each menu offers
    // the toggle that changes the setting.
    virtual TGameActions getWidgetGameActions(bool OfflineHidden, bool GroupsHidden) const;
    virtual TGameActions getVipGameActions(
        const QString& VipName, const QString& GroupName, bool OfflineHidden, bool GroupsHidden) const;
    // Empty without premium.
    virtual TGameActions getVipGroupGameActions(const QString& GroupName) const;
    virtual void setPremiumStatusProvider(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // The world type's number; -1 is unknown.
    virtual void setWorldType(qint32 WorldType);

private:
    void appendEntryGameActions(TGameActions& Actions, const QString& VipName) const;

    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    qint32 m_WorldType = -1;
};

} // namespace zarno::creatures
