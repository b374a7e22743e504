#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <array>

namespace zarno::game {

// Per-character store "statusBarData": where the status bar is shown, in which style, and which skill rows it
// lists. Reading is tolerant: a missing or mistyped key leaves its value as it was.
class TStatusbarStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // 0 off, 1 top, 2 bottom, 3 left, 4 right.
    enum EPosition : int
    {
        POSITION_OFF = 0,
        POSITION_TOP = 1,
        POSITION_BOTTOM = 2,
        POSITION_LEFT = 3,
        POSITION_RIGHT = 4,
    };
    enum EStyle : int
    {
        STYLE_DEFAULT = 0,
        STYLE_COMPACT = 1,
        STYLE_LARGE = 2,
        STYLE_PARALLEL = 3,
    };
    // The skill rows, in the order they are saved.
    enum EFlag : int
    {
        SHOW_EXPERIENCE = 0,
        SHOW_MAGIC_LEVEL,
        SHOW_AXE_FIGHTING,
        SHOW_CLUB_FIGHTING,
        SHOW_FIST_FIGHTING,
        SHOW_SWORD_FIGHTING,
        SHOW_SHIELDING,
        SHOW_DISTANCE_FIGHTING,
        SHOW_FISHING,
        FLAG_COUNT,
    };

    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    // Throws std::runtime_error "Unhandled enum value" for a position or style outside the lists above.
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    int position() const { return m_Position; }
    void setPosition(int Position) { m_Position = Position; }
    int style() const { return m_Style; }
    void setStyle(int Style) { m_Style = Style; }
    bool flag(EFlag Flag) const { return m_Flags.at(static_cast<std::size_t>(Flag)); }
    void setFlag(EFlag Flag, bool Value) { m_Flags.at(static_cast<std::size_t>(Flag)) = Value; }

private:
    int m_Position = POSITION_OFF;
    int m_Style = STYLE_DEFAULT;
    std::array<bool, FLAG_COUNT> m_Flags { true, false, false, false, false, false, false, false, false };
};

} // namespace zarno::game
