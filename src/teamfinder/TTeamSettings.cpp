/*
 * Holds what the leader enters as numbers and flags, converts it from and to the text of the input
 * fields, and checks that the values fit together. The single setters go through two helpers that
 * signal just on a real change, while loading parameters writes the fields directly and signals
 * once at the end. The start time lives in its own manager with its own signal.
 */
#include "teamfinder/TTeamSettings.h"

#include "teamfinder/TTeamParameters.h"

#include <algorithm>

namespace zarno::teamfinder {

namespace {

// Vocation codes of the team finder.
constexpr quint8 SettingsKnight = 1;
constexpr quint8 SettingsPaladin = 2;
constexpr quint8 SettingsSorcerer = 3;
constexpr quint8 SettingsDruid = 4;

// 0 means no limit and shows as an empty field; typedNumber turns the empty field back into 0.
QString levelText(quint32 Level)
{
    return Level == 0 ? QString() : QString::number(Level);
}

// Unlike a level, a size of 0 is shown as "0".
QString sizeText(quint32 Size)
{
    return Size == TTeamSettings::NotSet ? QString() : QString::number(Size);
}

// An empty or non-numeric text gives 0.
quint32 typedNumber(const QString& Text)
{
    // A negative number or one beyond 32 bits fails to parse too and gives 0.
    return Text.toUInt(nullptr, 10);
}

} // namespace

TTeamSettings::TTeamSettings(QObject* pParent)
    : QObject(pParent)
{
    // The manager begins with this flag off, so it has to be switched on here.
    m_StartTimeManager.setStartImmediately(true);
}

TTeamSettings::~TTeamSettings() = default;

QString TTeamSettings::minLevel() const
{
    return levelText(m_MinLevel);
}

void TTeamSettings::setMinLevel(const QString& Text)
{
    setNumber(m_MinLevel, typedNumber(Text));
}

QString TTeamSettings::maxLevel() const
{
    return levelText(m_MaxLevel);
}

void TTeamSettings::setMaxLevel(const QString& Text)
{
    setNumber(m_MaxLevel, typedNumber(Text));
}

QString TTeamSettings::teamSize() const
{
    return sizeText(m_TeamSize);
}

void TTeamSettings::setTeamSize(const QString& Text)
{
    // No text gives NotSet, while "0" and "abc" both give 0. A typed 65535 equals NotSet and
    // therefore reads back as empty.
    setNumber(m_TeamSize, Text.isEmpty() ? NotSet : typedNumber(Text));
}

QString TTeamSettings::freeSlots() const
{
    return sizeText(m_FreeSlots);
}

void TTeamSettings::setFreeSlots(const QString& Text)
{
    setNumber(m_FreeSlots, Text.isEmpty() ? NotSet : typedNumber(Text));
}

void TTeamSettings::setDruidNeeded(bool Needed)
{
    setFlag(m_DruidNeeded, Needed);
}

void TTeamSettings::setKnightNeeded(bool Needed)
{
    setFlag(m_KnightNeeded, Needed);
}

void TTeamSettings::setPaladinNeeded(bool Needed)
{
    setFlag(m_PaladinNeeded, Needed);
}

void TTeamSettings::setSorcererNeeded(bool Needed)
{
    setFlag(m_SorcererNeeded, Needed);
}

void TTeamSettings::setIncludeParty(bool Include)
{
    setFlag(m_IncludeParty, Include);
}

void TTeamSettings::setFromParameters(const TTeamParameters& Parameters)
{
    m_MinLevel = Parameters.minimumLevel;
    m_MaxLevel = Parameters.maximumLevel;
    const auto wants = [&Parameters](quint8 Vocation) { return Parameters.vocations.count(Vocation) != 0; };
    m_DruidNeeded = wants(SettingsDruid);
    m_KnightNeeded = wants(SettingsKnight);
    m_PaladinNeeded = wants(SettingsPaladin);
    m_SorcererNeeded = wants(SettingsSorcerer);
    m_TeamSize = Parameters.teamSize;
    m_FreeSlots = Parameters.freeSlots;
    // The manager stores the start-at-once value 1 as no time, and it may send timeChanged here,
    // before changed is sent below.
    m_StartTimeManager.setStartTime(Parameters.startTime);
    // The server keeps no wish to include the party: the leader decides again at every start.
    m_IncludeParty = false;
    Q_EMIT changed();
}

void TTeamSettings::toParameters(TTeamParameters& Parameters)
{
    Parameters.minimumLevel = static_cast<quint16>(m_MinLevel);
    Parameters.maximumLevel = static_cast<quint16>(m_MaxLevel);
    // Emptied first, so that a vocation the caller's object held before does not survive when its
    // flag is off.
    Parameters.vocations.clear();
    if (m_DruidNeeded) {
        Parameters.vocations.insert(SettingsDruid);
    }
    if (m_KnightNeeded) {
        Parameters.vocations.insert(SettingsKnight);
    }
    if (m_PaladinNeeded) {
        Parameters.vocations.insert(SettingsPaladin);
    }
    if (m_SorcererNeeded) {
        Parameters.vocations.insert(SettingsSorcerer);
    }
    Parameters.teamSize = static_cast<quint16>(m_TeamSize);
    Parameters.freeSlots = static_cast<quint16>(m_FreeSlots);
    // Gives 1 while the immediate flag is set, even if a time is stored.
    Parameters.startTime = m_StartTimeManager.getStartTime();
    Parameters.includeParty = m_IncludeParty;
}

QStringList TTeamSettings::validate(quint32 AcceptedMembers)
{
    QStringList Errors;
    // A maximum of 0 is no upper limit: 50 to 0 passes, 50 to 40 is an error.
    if (m_MaxLevel != 0 && m_MaxLevel < m_MinLevel) {
        Errors << qtTrId("teamfinder_levelrange_error");
    }
    // The leader takes a place too, also before anyone was accepted; summed in 64 bits so a huge count cannot wrap.
    if (m_TeamSize != NotSet && m_FreeSlots != NotSet
        && quint64(m_TeamSize) < quint64(m_FreeSlots) + std::max<quint32>(AcceptedMembers, 1)) {
        // With size 5 and nobody accepted, 4 free slots pass (5 < 4 + 1 is false) and 5 give the
        // error (5 < 5 + 1).
        Errors << qtTrId("teamfinder_freespots_error");
    }
    if (!m_StartTimeManager.startImmediately() && m_StartTimeManager.getStartTime() == 0) {
        Errors << qtTrId("teamfinder_starttime_error");
    }
    // Applies without free slots as well: size 3 with 4 accepted members fails here. If free slots
    // are set, those settings give both errors.
    if (m_TeamSize != NotSet && m_TeamSize < AcceptedMembers) {
        Errors << qtTrId("teamfinder_teamsize_error");
    }
    return Errors;
}

void TTeamSettings::setNumber(quint32& Member, quint32 Value)
{
    if (Member == Value) {
        return;
    }
    Member = Value;
    Q_EMIT changed();
}

void TTeamSettings::setFlag(bool& Member, bool Value)
{
    if (Member == Value) {
        return;
    }
    Member = Value;
    Q_EMIT changed();
}

} // namespace zarno::teamfinder

#include "moc_TTeamSettings.cpp"
