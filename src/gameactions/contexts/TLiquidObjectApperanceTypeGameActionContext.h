#pragma once

#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"

namespace zarno::input {

// A liquid container or splash; the detail is its liquid type.
class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(quint16 ObjectTypeId, quint8 ObjectTypeDetail)
        : TObjectApperanceTypeGameActionContext(ObjectTypeId)
        , m_ObjectTypeDetail(ObjectTypeDetail)
    {
    }

    int objectTypeVariant() const override { return Liquid; }
    virtual quint8 objectTypeDetail() const { return m_ObjectTypeDetail; }

private:
    quint8 m_ObjectTypeDetail;
};

} // namespace zarno::input
