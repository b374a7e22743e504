#pragma once

#include "config/ICharacterConfigurationBase.h"

namespace zarno::skillwheel {

// Per-character store "wheelOfDestiny". Until this area keeps settings of its own, it hands back the object it was
// given, so that saving never empties a file written by a client that knows its content. The unspent skill points
// come from the server and are never saved.
class TSkillWheelStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    virtual int getUnspentSkillPoints() const { return m_UnspentSkillPoints; }
    virtual void setUnspentSkillPoints(int UnspentSkillPoints);

Q_SIGNALS:
    void unspentSkillPointsChanged();

private:
    QJsonObject m_Configuration;
    int m_UnspentSkillPoints = 0;
};

} // namespace zarno::skillwheel
