#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <optional>

namespace zarno::input {

// Equip a thing of an object type; the detail is its liquid type or upgrade tier when it has one.
class TGameActionTryToEquip : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 8;

    explicit TGameActionTryToEquip(
        quint16 ObjectTypeId, std::optional<quint8> ObjectTypeDetail = std::nullopt, bool SmartMode = false)
        : gameactions::TGameActionSimple(Type)
        , m_ObjectTypeId(ObjectTypeId)
        , m_ObjectTypeDetail(ObjectTypeDetail)
        , m_SmartMode(SmartMode)
    {
    }

    quint16 objectTypeId() const { return m_ObjectTypeId; }
    const std::optional<quint8>& objectTypeDetail() const { return m_ObjectTypeDetail; }
    // The hotkey's smart-equip choice.
    bool smartMode() const { return m_SmartMode; }

private:
    quint16 m_ObjectTypeId;
    std::optional<quint8> m_ObjectTypeDetail;
    bool m_SmartMode;
};

} // namespace zarno::input
