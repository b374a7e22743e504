#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "skillwheel/TInventoryGem.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zarno::skillwheel {

// The skill-wheel state of one session: unspent points, the wheel being edited, the wheel the server sent with its
// facts, the gem inventory, unrevealed gems per quality, and the player's named presets. Only the presets are
// saved, under "wheelOfDestiny" in the character's configuration, each as its export code.
class TSkillWheelStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TPresets = std::map<QString, ::skillwheel::TSkillWheel>;
    using TInventory = std::vector<::skillwheel::gems::TInventoryGem>;

    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    virtual int getUnspentSkillPoints() const { return m_UnspentSkillPoints; }
    virtual void setUnspentSkillPoints(int UnspentSkillPoints);

    virtual void setPresets(const TPresets& Presets);
    virtual TPresets getPresets() const { return m_Presets; }
    virtual void savePreset(const QString& Name, const ::skillwheel::TSkillWheel& Wheel);
    virtual std::optional<::skillwheel::TSkillWheel> getPreset(const QString& Name) const;
    virtual void removePreset(const QString& Name);
    virtual bool hasPreset(const QString& Name) const;
    // False, and nothing changes, when no preset has the old name or the new name is empty.
    virtual bool renamePreset(const QString& OldName, const QString& NewName);

    virtual void setCurrentSkillWheel(const ::skillwheel::TSkillWheel& Wheel);
    virtual void resetCurrentSkillWheel();
    virtual std::optional<::skillwheel::TSkillWheel> getCurrentSkillWheel() const { return m_CurrentSkillWheel; }
    virtual bool currentDiffersFromServer() const;

    // 0 the wheel cannot be changed, 1 points may be added and removed, 2 points may only be added.
    virtual int getEditPermission() const { return m_EditPermission; }
    virtual QString getPlayerName() const { return m_PlayerName; }
    virtual bool isLocalPlayer() const { return m_IsLocalPlayer; }
    virtual int getRegularSkillPoints() const { return m_RegularSkillPoints; }
    virtual int getSpecialSkillPoints() const { return m_SpecialSkillPoints; }
    virtual std::vector<uint16_t> getBonusPointItems() const { return m_BonusPointItems; }
    virtual std::optional<::skillwheel::TSkillWheel> getServerSkillWheel() const { return m_ServerSkillWheel; }
    virtual void setServerSkillWheel(int EditPermission, const QString& PlayerName, bool IsLocalPlayer,
        int RegularSkillPoints, int SpecialSkillPoints, const std::vector<uint16_t>& BonusPointItems,
        const std::optional<::skillwheel::TSkillWheel>& Wheel);
    virtual void setEmptyServerSkillWheel(const QString& PlayerName, int Vocation);
    virtual void clearServerSkillWheel();

    virtual const TInventory& getGemInventory() const { return m_GemInventory; }
    virtual void setGemInventory(TInventory GemInventory);
    virtual std::optional<::skillwheel::gems::TInventoryGem> findInventoryGem(uint8_t GemId) const;
    // The same gem, or else the first gem with the same modifiers: maps a gem read from an export code (whose
    // gemId is its quarter) to a real inventory gem.
    virtual std::optional<::skillwheel::gems::TInventoryGem> findMatchingInventoryGem(
        const ::skillwheel::gems::TInventoryGem& Gem) const;
    virtual void setUnrevealedGems(int Quality, int Count);
    virtual int getUnrevealedGems(int Quality) const;

Q_SIGNALS:
    void unspentSkillPointsChanged();
    void currentSkillWheelChanged();
    void serverSkillWheelChanged();
    void gemInventoryChanged();
    void unrevealedGemsChanged();

private:
    int m_UnspentSkillPoints = 0;
    TPresets m_Presets;
    std::map<int, int> m_UnrevealedGems;
    std::optional<::skillwheel::TSkillWheel> m_CurrentSkillWheel;
    int m_EditPermission = 0;
    QString m_PlayerName;
    bool m_IsLocalPlayer = false;
    int m_RegularSkillPoints = 0;
    int m_SpecialSkillPoints = 0;
    std::vector<uint16_t> m_BonusPointItems;
    std::optional<::skillwheel::TSkillWheel> m_ServerSkillWheel;
    TInventory m_GemInventory;
};

} // namespace zarno::skillwheel
