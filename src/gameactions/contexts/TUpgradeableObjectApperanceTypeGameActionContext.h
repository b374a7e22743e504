#pragma once

#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"

namespace zarno::input {

// An object of an upgrade tier; the detail is the tier.
class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TUpgradeableObjectApperanceTypeGameActionContext(quint16 ObjectTypeId, quint8 ObjectTypeDetail)
        : TObjectApperanceTypeGameActionContext(ObjectTypeId)
        , m_ObjectTypeDetail(ObjectTypeDetail)
    {
    }

    int objectTypeVariant() const override { return Upgradeable; }
    virtual quint8 objectTypeDetail() const { return m_ObjectTypeDetail; }

private:
    quint8 m_ObjectTypeDetail;
};

} // namespace zarno::input
