#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}
namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::cyclopedia {

// Per-character store "itemprices", made once by the client for the whole run and shared by every session. Until
// this area keeps settings of its own, it hands back the object it was given, so that saving never empties a file
// written by a client that knows its content.
class TItemPriceStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;
    TItemPriceStorage(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // The world of the session about to start: market prices are kept per world.
    void setWorldName(const QString& WorldName) { m_WorldName = WorldName; }
    QString worldName() const { return m_WorldName; }
    // The text in the colour markup "{#rrggbb|text}" of the object type's loot value tier. This storage holds no
    // prices yet, so every object is worth 0 and gets the colour of that tier.
    virtual QString colorCodeByLootValue(const QString& Text, quint16 TypeId) const;
    std::shared_ptr<zarno::appearances::TAppearancesManager> appearancesManager() const
    {
        return m_pAppearancesManager;
    }
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

private:
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QString m_WorldName;
    QJsonObject m_Configuration;
};

} // namespace zarno::cyclopedia
