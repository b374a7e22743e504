#pragma once

#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"

namespace zarno::input {

// A decoration kit; the detail is the object type id of the decoration it holds.
class TDecoItemKitObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TDecoItemKitObjectApperanceTypeGameActionContext(quint16 ObjectTypeId, quint16 ObjectTypeDetail)
        : TObjectApperanceTypeGameActionContext(ObjectTypeId)
        , m_ObjectTypeDetail(ObjectTypeDetail)
    {
    }

    int objectTypeVariant() const override { return PlainOrDecoItemKit; }
    virtual quint16 objectTypeDetail() const { return m_ObjectTypeDetail; }

private:
    quint16 m_ObjectTypeDetail;
};

} // namespace zarno::input
