#pragma once

#include "config/hotkeys/EHotkeyUseObjectType.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zarno::config {

// What one hotkey or action button does: say a chat text, run a static game action, use an object or trigger a
// passive ability. The setters keep the kinds exclusive where they set one.
class TZarnoHotkeyActionSetting
{
public:
    QString chatText;
    bool sendAutomatically = false;
    QString action;
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    uint16_t useObject = 0;
    std::optional<uint8_t> liquidType;
    std::optional<uint8_t> upgradeTier;
    bool useEquipSmartMode = false;
    uint8_t passiveAbility = 0;

    void setUseObject(uint16_t ObjectTypeId);
    void setUseObjectWithLiquidType(uint16_t ObjectTypeId, uint8_t LiquidType);
    void setUseObjectWithUpgradeTier(uint16_t ObjectTypeId, uint8_t UpgradeTier);
    void setChatText(const QString& Text, bool SendAutomatically);
    void setPassiveAbility(uint8_t Ability);

    bool hasLiquidType() const { return useObject != 0 && liquidType.has_value(); }
    bool hasUpgradeTier() const { return useObject != 0 && upgradeTier.has_value(); }
    bool isEmpty() const { return chatText.isEmpty() && action.isEmpty() && useObject == 0 && passiveAbility == 0; }
    bool isMovementAction() const;

    // The text the hotkeys page and the action buttons show for this setting.
    QString description() const;

    bool operator==(const TZarnoHotkeyActionSetting& Other) const;
    bool operator!=(const TZarnoHotkeyActionSetting& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
