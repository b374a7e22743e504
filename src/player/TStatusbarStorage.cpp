/*
 * Saves the status bar settings as JSON with readable names instead of numbers and reads them
 * back. The name tables are indexed by the enum values of the header, so table and enum must keep
 * the same order and length. Writing is strict and throws on a number without a name, while
 * reading replaces an unknown name by the first one.
 */
#include "player/TStatusbarStorage.h"

#include <QJsonValue>

#include <stdexcept>

namespace zarno::game {

namespace {

const char* const STATUSBAR_POSITION_NAMES[] = { "off", "top", "bottom", "left", "right" };
const char* const STATUSBAR_STYLE_NAMES[] = { "default", "compact", "large", "parallel" };
// One key for each EFlag before FLAG_COUNT, in that order; both loops index this table up to
// FLAG_COUNT.
const char* const STATUSBAR_FLAG_KEYS[] = { "showExperience", "showMagicLevel", "showAxeFighting", "showClubFighting",
    "showFistFighting", "showSwordFighting", "showShielding", "showDistanceFighting", "showFishing" };

template <std::size_t N> QString statusbarEnumName(const char* const (&Names)[N], int Value)
{
    // N is deduced from the table: with five positions, 4 gives "right" and 5 throws. The negative
    // check comes first because the cast would turn -1 into a huge number.
    if (Value < 0 || static_cast<std::size_t>(Value) >= N) {
        throw std::runtime_error("Unhandled enum value");
    }
    return QString::fromLatin1(Names[Value]);
}

// Exact comparison; an unknown text (a different case included) falls back to the first value.
template <std::size_t N> int statusbarEnumValue(const char* const (&Names)[N], const QString& Text)
{
    // Starts at 1 because index 0 is the fallback result anyway.
    for (std::size_t Index = 1; Index < N; ++Index) {
        if (Text == QLatin1String(Names[Index])) {
            return static_cast<int>(Index);
        }
    }
    return 0;
}

} // namespace

QString TStatusbarStorage::getConfigurationName() const
{
    return QStringLiteral("statusBarData");
}

QJsonObject TStatusbarStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(QStringLiteral("position"), statusbarEnumName(STATUSBAR_POSITION_NAMES, m_Position));
    Object.insert(QStringLiteral("style"), statusbarEnumName(STATUSBAR_STYLE_NAMES, m_Style));
    for (int Flag = 0; Flag < FLAG_COUNT; ++Flag) {
        Object.insert(QLatin1String(STATUSBAR_FLAG_KEYS[Flag]), m_Flags.at(static_cast<std::size_t>(Flag)));
    }
    return Object;
}

void TStatusbarStorage::fromJson(const QJsonObject& Object)
{
    const QJsonValue Position = Object.value(QStringLiteral("position"));
    if (Position.isString()) {
        m_Position = statusbarEnumValue(STATUSBAR_POSITION_NAMES, Position.toString());
        // Signals once per accepted key, even if the value is unchanged, so a full object gives 11
        // signals. A listener called directly during the first ones still sees old values for the
        // keys read later.
        Q_EMIT configurationChangedFromUserInput();
    }
    const QJsonValue Style = Object.value(QStringLiteral("style"));
    if (Style.isString()) {
        m_Style = statusbarEnumValue(STATUSBAR_STYLE_NAMES, Style.toString());
        Q_EMIT configurationChangedFromUserInput();
    }
    for (int Flag = 0; Flag < FLAG_COUNT; ++Flag) {
        const QJsonValue Value = Object.value(QLatin1String(STATUSBAR_FLAG_KEYS[Flag]));
        if (Value.isBool()) {
            m_Flags.at(static_cast<std::size_t>(Flag)) = Value.toBool();
            Q_EMIT configurationChangedFromUserInput();
        }
    }
}

} // namespace zarno::game
