/*
 * Holds a character's skill-wheel state and announces changes by signal; the presets also go to
 * and from JSON as export codes. Points, presets, the edited wheel and unrevealed gems are
 * compared first and stay silent when nothing changed, while the server wheel and the gem
 * inventory are announced on each call. Saving, removing and renaming a preset edit a copy of the
 * map and hand it to setPresets, so an edit gives at most one signal.
 */
#include "skillwheel/TSkillWheelStorage.h"

#include "skillwheel/SkillWheelLogging.h"
#include "skillwheel/rules/ExportCode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <exception>
#include <string>
#include <utility>

namespace zarno::skillwheel {

namespace {

// These keys are the saved format: after a change, fromJson would no longer find the presets in
// configurations written before it.
const QString PresetsKey = QStringLiteral("presets");
const QString PresetNameKey = QStringLiteral("name");
const QString PresetCodeKey = QStringLiteral("exportString");

// Leaves out the gem's id and lock, which can differ between a gem read from an export code and
// its counterpart in the inventory. Two absent optional modifiers count as equal.
bool sameModifiers(const ::skillwheel::gems::TInventoryGem& Left, const ::skillwheel::gems::TInventoryGem& Right)
{
    return Left.affinity == Right.affinity && Left.firstBasicModifier == Right.firstBasicModifier
        && Left.secondBasicModifier == Right.secondBasicModifier && Left.supremeModifier == Right.supremeModifier;
}

} // namespace

QString TSkillWheelStorage::getConfigurationName() const
{
    return QStringLiteral("wheelOfDestiny");
}

QJsonObject TSkillWheelStorage::toJson() const
{
    QJsonArray Presets;
    for (const auto& [Name, Wheel] : m_Presets) {
        Presets.append(QJsonObject{ { PresetNameKey, Name },
            { PresetCodeKey, QString::fromStdString(::skillwheel::createExportCode(Wheel)) } });
    }
    return QJsonObject{ { PresetsKey, Presets } };
}

// Merges into the presets already held: a name in the JSON replaces its preset, other names stay,
// and of two entries with one name the later wins. A bad entry is skipped alone.
void TSkillWheelStorage::fromJson(const QJsonObject& Object)
{
    const QJsonArray Presets = Object.value(PresetsKey).toArray();
    for (const QJsonValue& Value : Presets) {
        const QJsonObject Preset = Value.toObject();
        const QString Name = Preset.value(PresetNameKey).toString();
        const QString Code = Preset.value(PresetCodeKey).toString();
        // Qt gives an empty string for a missing or non-text value, so this test also covers
        // absent keys and entries that are not objects.
        if (Name.isEmpty() || Code.isEmpty()) {
            qCDebug(lcSkillWheel) << "Skipped Preset with insufficient data";
            continue;
        }
        const std::string CodeText = Code.toStdString();
        std::optional<::skillwheel::TSkillWheel> Wheel;
        try {
            Wheel = ::skillwheel::parseExportCode(CodeText);
        } catch (const std::exception&) {
            // Only an internal zlib failure throws; the preset is skipped like any other unreadable one.
        }
        if (Wheel && Wheel->isValid()) {
            // Writing to the map directly keeps loading from being announced as user input.
            m_Presets.insert_or_assign(Name, *Wheel);
        } else {
            qCDebug(lcSkillWheel).nospace().noquote() << "Skipped invalid Preset " << Name;
        }
    }
}

void TSkillWheelStorage::setUnspentSkillPoints(int UnspentSkillPoints)
{
    if (UnspentSkillPoints == m_UnspentSkillPoints) {
        return;
    }
    m_UnspentSkillPoints = UnspentSkillPoints;
    Q_EMIT unspentSkillPointsChanged();
}

void TSkillWheelStorage::setPresets(const TPresets& Presets)
{
    if (Presets == m_Presets) {
        return;
    }
    m_Presets = Presets;
    Q_EMIT configurationChangedFromUserInput();
}

void TSkillWheelStorage::savePreset(const QString& Name, const ::skillwheel::TSkillWheel& Wheel)
{
    if (Name.isEmpty()) {
        return;
    }
    TPresets Presets = m_Presets;
    Presets.insert_or_assign(Name, Wheel);
    setPresets(Presets);
}

std::optional<::skillwheel::TSkillWheel> TSkillWheelStorage::getPreset(const QString& Name) const
{
    const auto Found = m_Presets.find(Name);
    if (Found == m_Presets.end()) {
        return std::nullopt;
    }
    return Found->second;
}

void TSkillWheelStorage::removePreset(const QString& Name)
{
    TPresets Presets = m_Presets;
    // An unknown name erases nothing; the copy then equals m_Presets and setPresets emits no
    // signal.
    Presets.erase(Name);
    setPresets(Presets);
}

bool TSkillWheelStorage::hasPreset(const QString& Name) const
{
    return m_Presets.count(Name) != 0;
}

bool TSkillWheelStorage::renamePreset(const QString& OldName, const QString& NewName)
{
    const auto Wheel = getPreset(OldName);
    // An empty name could never be saved or shown: renaming to it would silently lose the preset.
    if (!Wheel || NewName.isEmpty()) {
        return false;
    }
    TPresets Presets = m_Presets;
    // Erasing before inserting matters when both names are equal: the other order would delete the
    // preset just written. Another preset that already has the new name is overwritten.
    Presets.erase(OldName);
    Presets.insert_or_assign(NewName, *Wheel);
    setPresets(Presets);
    return true;
}

void TSkillWheelStorage::setCurrentSkillWheel(const ::skillwheel::TSkillWheel& Wheel)
{
    if (m_CurrentSkillWheel && *m_CurrentSkillWheel == Wheel) {
        return;
    }
    m_CurrentSkillWheel = Wheel;
    Q_EMIT currentSkillWheelChanged();
}

void TSkillWheelStorage::resetCurrentSkillWheel()
{
    if (!m_CurrentSkillWheel) {
        return;
    }
    m_CurrentSkillWheel.reset();
    Q_EMIT currentSkillWheelChanged();
}

bool TSkillWheelStorage::currentDiffersFromServer() const
{
    // Two absent wheels count as equal; an absent one differs from a present one.
    return m_CurrentSkillWheel != m_ServerSkillWheel;
}

void TSkillWheelStorage::setServerSkillWheel(int EditPermission, const QString& PlayerName, bool IsLocalPlayer,
    int RegularSkillPoints, int SpecialSkillPoints, const std::vector<uint16_t>& BonusPointItems,
    const std::optional<::skillwheel::TSkillWheel>& Wheel)
{
    // The fields are all set before the signal, so a directly connected slot reads one consistent
    // set.
    m_EditPermission = EditPermission;
    m_PlayerName = PlayerName;
    m_IsLocalPlayer = IsLocalPlayer;
    m_RegularSkillPoints = RegularSkillPoints;
    m_SpecialSkillPoints = SpecialSkillPoints;
    m_BonusPointItems = BonusPointItems;
    m_ServerSkillWheel = Wheel;
    Q_EMIT serverSkillWheelChanged();
}

void TSkillWheelStorage::setEmptyServerSkillWheel(const QString& PlayerName, int Vocation)
{
    // Unlike clearServerSkillWheel, this leaves a wheel of the given vocation present, marked as
    // the local player's and not editable.
    setServerSkillWheel(0, PlayerName, true, 0, 0, {}, ::skillwheel::TSkillWheel(Vocation));
}

void TSkillWheelStorage::clearServerSkillWheel()
{
    setServerSkillWheel(0, QString(), false, 0, 0, {}, std::nullopt);
}

void TSkillWheelStorage::setGemInventory(TInventory GemInventory)
{
    m_GemInventory = std::move(GemInventory);
    Q_EMIT gemInventoryChanged();
}

std::optional<::skillwheel::gems::TInventoryGem> TSkillWheelStorage::findInventoryGem(uint8_t GemId) const
{
    for (const auto& Gem : m_GemInventory) {
        if (Gem.gemId == GemId) {
            return Gem;
        }
    }
    return std::nullopt;
}

std::optional<::skillwheel::gems::TInventoryGem> TSkillWheelStorage::findMatchingInventoryGem(
    const ::skillwheel::gems::TInventoryGem& Gem) const
{
    std::optional<::skillwheel::gems::TInventoryGem> SameModifiers;
    // A candidate with the wanted id wins at once, but only if its modifiers match too. With id 2
    // wanted and matching gems 7 and 2, gem 2 is returned; with 7 and 9, it is gem 7, the first
    // found.
    for (const auto& Candidate : m_GemInventory) {
        if (!sameModifiers(Candidate, Gem)) {
            continue;
        }
        if (Candidate.gemId == Gem.gemId) {
            return Candidate;
        }
        if (!SameModifiers) {
            SameModifiers = Candidate;
        }
    }
    return SameModifiers;
}

void TSkillWheelStorage::setUnrevealedGems(int Quality, int Count)
{
    // Indexing creates a count of 0 for a quality not seen before, so a first report of 0 emits no
    // signal.
    int& Stored = m_UnrevealedGems[Quality];
    if (Stored == Count) {
        return;
    }
    Stored = Count;
    Q_EMIT unrevealedGemsChanged();
}

int TSkillWheelStorage::getUnrevealedGems(int Quality) const
{
    const auto Found = m_UnrevealedGems.find(Quality);
    return Found == m_UnrevealedGems.end() ? 0 : Found->second;
}

} // namespace zarno::skillwheel
