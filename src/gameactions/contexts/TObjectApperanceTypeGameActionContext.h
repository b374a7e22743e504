#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>

namespace zarno::input {

// An object, by its object type id. Subclasses add what tells two instances of one type apart: the liquid,
// the upgrade tier or the decoration a kit holds.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 8;

    enum EVariant {
        PlainOrDecoItemKit = 0,
        Liquid = 1,
        Upgradeable = 2,
    };

    explicit TObjectApperanceTypeGameActionContext(quint16 ObjectTypeId)
        : m_ObjectTypeId(ObjectTypeId)
    {
    }

    int contextType() const override { return ContextType; }
    virtual quint16 objectTypeId() const { return m_ObjectTypeId; }
    virtual int objectTypeVariant() const { return PlainOrDecoItemKit; }

private:
    quint16 m_ObjectTypeId;
};

} // namespace zarno::input
