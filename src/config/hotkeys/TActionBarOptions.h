#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <cstdint>
#include <map>

namespace zarno::config {

// How far the player scrolled each action bar: bar identifier -> first visible button.
class TActionBarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    virtual uint32_t getFirstVisibleButtonId(uint8_t ActionBarId) const;
    virtual void setFirstVisibleButtonId(uint8_t ActionBarId, uint32_t ButtonId);

private:
    std::map<uint8_t, uint32_t> m_FirstVisibleButtons;
};

} // namespace zarno::config
