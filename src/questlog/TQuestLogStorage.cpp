/*
 * Holds the quest lines and the tracked quest flags and emits a signal when a setter changes them.
 * A tracked-flag update runs through both lists: it changes or adds the tracked entry, then copies
 * name and description into the matching parts of the quest lines. For the configuration only the
 * identifiers of the tracked flags are written and read back.
 */
#include "questlog/TQuestLogStorage.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace zarno::questlog {

namespace {

const QString TrackedQuestsKey = QStringLiteral("trackedQuests");

} // namespace

TQuestLogStorage::TQuestLogStorage()
{
    // questLinePartsChanged passes a TQuestLine by value; a queued connection can copy it only
    // when the type is registered under the name the signal uses.
    qRegisterMetaType<zarno::questlog::TQuestLine>("zarno::questlog::TQuestLine");
}

TQuestLogStorage::~TQuestLogStorage() = default;

QString TQuestLogStorage::getConfigurationName() const
{
    return QStringLiteral("questtracking");
}

// Names and descriptions are left out, so restored entries stay blank until the server sends them.
QJsonObject TQuestLogStorage::toJson() const
{
    QJsonArray Identifiers;
    for (const auto& Tracked : m_TrackedQuestflags) {
        Identifiers.append(static_cast<int>(Tracked.questflagId));
    }
    return QJsonObject { { TrackedQuestsKey, Identifiers } };
}

void TQuestLogStorage::fromJson(const QJsonObject& Object)
{
    // Cleared before the check, so a missing or malformed key leaves an empty list instead of the
    // entries loaded before. No signal is emitted here.
    m_TrackedQuestflags.clear();
    const QJsonValue Value = Object.value(TrackedQuestsKey);
    if (!Value.isArray()) {
        return;
    }
    for (const QJsonValue& Element : Value.toArray()) {
        TTrackedQuestflag Tracked;
        // Identifiers are 16-bit: a larger number keeps its low 16 bits, anything but a number counts as 0.
        double Number = Element.toDouble(0);
        // Converting a double outside the qint64 range, or one that isn't finite, is undefined
        // behaviour, so such values become 0 first.
        if (!std::isfinite(Number) || std::abs(Number) > 9.0e15) {
            Number = 0;
        }
        // Going through qint64 makes the wrap well defined: 65537 becomes 1, -1 becomes 65535, and
        // 7.9 is cut to 7.
        Tracked.questflagId = static_cast<quint16>(static_cast<qint64>(Number));
        m_TrackedQuestflags.append(Tracked);
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_QuestLines.clear();
    Q_EMIT questLinesChanged();
}

void TQuestLogStorage::setQuestLines(const QList<TQuestLine>& QuestLines)
{
    m_QuestLines = QuestLines;
    Q_EMIT questLinesChanged();
}

TQuestLine TQuestLogStorage::questLine(quint32 QuestLineId) const
{
    for (const auto& Line : m_QuestLines) {
        if (Line.identifier == QuestLineId) {
            return Line;
        }
    }
    return {};
}

// An unknown identifier changes nothing and emits nothing. The signal carries the line with its
// new parts.
void TQuestLogStorage::setQuestLineParts(quint32 QuestLineId, const QList<TQuestLinePart>& Parts)
{
    for (auto& Line : m_QuestLines) {
        if (Line.identifier == QuestLineId) {
            Line.parts = Parts;
            Q_EMIT questLinePartsChanged(Line);
            return;
        }
    }
}

void TQuestLogStorage::setTrackedQuestflags(const QList<TTrackedQuestflag>& TrackedQuestflags)
{
    m_TrackedQuestflags = TrackedQuestflags;
    Q_EMIT trackedQuestFlagsChanged();
    // toJson writes this list, so a change to it is a change of the configuration too.
    Q_EMIT configurationChangedFromUserInput();
}

void TQuestLogStorage::setCanTrackAdditionalQuestflags(quint8 CanTrack)
{
    m_CanTrackAdditionalQuestflags = CanTrack;
}

void TQuestLogStorage::updateTrackedQuestflag(const TTrackedQuestflag& TrackedQuestflag)
{
    auto Found = std::find_if(m_TrackedQuestflags.begin(), m_TrackedQuestflags.end(),
        [&](const TTrackedQuestflag& Tracked) { return Tracked.questflagId == TrackedQuestflag.questflagId; });
    if (Found != m_TrackedQuestflags.end()) {
        // The partial update knows no quest line name; the one of the complete list stays.
        Found->name = TrackedQuestflag.name;
        Found->description = TrackedQuestflag.description;
        Found->lastUpdate = TrackedQuestflag.lastUpdate;
    } else {
        // A flag not yet tracked is added at the end, with whatever quest line name the caller
        // gave.
        m_TrackedQuestflags.append(TrackedQuestflag);
    }
    Q_EMIT trackedQuestFlagsChanged();
    Q_EMIT configurationChangedFromUserInput();
    // Keeps the opened parts in step with the tracker, so both show the same name and description.
    updateQuestLinePart(TrackedQuestflag.questflagId, TrackedQuestflag.name, TrackedQuestflag.description);
}

void TQuestLogStorage::updateQuestLinePart(quint16 QuestflagId, const QString& Name, const QString& Description)
{
    // The loop goes on after a match, so a flag found in two lines is updated in both, with one
    // signal each. A directly connected handler must not replace the quest lines, as the loop is
    // still walking that list.
    for (auto& Line : m_QuestLines) {
        auto Part = std::find_if(Line.parts.begin(), Line.parts.end(),
            [QuestflagId](const TQuestLinePart& Candidate) { return Candidate.questflagId == QuestflagId; });
        if (Part == Line.parts.end()) {
            continue;
        }
        Part->name = Name;
        Part->description = Description;
        Q_EMIT questLinePartsChanged(Line);
    }
}

} // namespace zarno::questlog

#include "moc_TQuestLogStorage.cpp"
