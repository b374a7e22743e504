/*
 * Checks plain numbers against the ranges the player code accepts and throws before a value
 * outside them is cast. Attack and PvP modes keep their number, blessing completion is shifted
 * down by one, and an unknown vocation gives an empty string instead of an exception.
 */
#include "game/player/PlayerProtocolConversions.h"

#include <stdexcept>

namespace zarno::game {

quint32 convertAttackMode(qint64 Value)
{
    if (Value < 1 || Value > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<quint32>(Value);
}

quint32 convertPvpMode(qint64 Value)
{
    if (Value < 0 || Value > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<quint32>(Value);
}

quint32 convertBlessingCompletion(qint64 Value)
{
    if (Value < 1 || Value > 3) {
        throw std::invalid_argument("invalid enum value");
    }
    return static_cast<quint32>(Value - 1);
}

QString hotkeyPresetOfVocation(qint64 Vocation)
{
    switch (Vocation) {
    case 1:
        return QStringLiteral("Knight");
    case 2:
        return QStringLiteral("Paladin");
    case 3:
        return QStringLiteral("Sorcerer");
    case 4:
        return QStringLiteral("Druid");
    default:
        return QString();
    }
}

} // namespace zarno::game
