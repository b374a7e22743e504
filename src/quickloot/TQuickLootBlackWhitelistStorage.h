#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <set>

namespace zarno::quickloot {

// Per-character store "lootBlackWhitelist". Until this area keeps settings of its own, it hands back the object it was
// given, so that saving never empties a file written by a client that knows its content.
class TQuickLootBlackWhitelistStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // The object types on the active list.
    virtual bool contains(quint16 ObjectTypeId) const;
    virtual void add(quint16 ObjectTypeId);
    virtual void remove(quint16 ObjectTypeId);

private:
    QJsonObject m_Configuration;
    std::set<quint16> m_ActiveList;
};

} // namespace zarno::quickloot
