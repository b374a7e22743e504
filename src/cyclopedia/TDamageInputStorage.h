#pragma once

#include "config/ICharacterConfigurationBase.h"

namespace zarno::cyclopedia {

// Per-character store "damageinputanalyser". Until this area keeps settings of its own, it hands back the object it was
// given, so that saving never empties a file written by a client that knows its content.
class TDamageInputStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

private:
    QJsonObject m_Configuration;
};

} // namespace zarno::cyclopedia
