/*
 * Turns a skill type number into the fixed parts of a row, its caption and whether it can carry a
 * progress bar, and keeps the rest as plain values behind setters. The constructor picks between
 * two caption tables by separator type, so one number can name either a value row or the header of
 * a group. Both tables and the progress bar list are keyed by the same numbers and have to be
 * extended together. After construction a row changes only through the setters, which all go
 * through one helper that stores the value first and then signals.
 */
#include "player/TSkillsWidgetEntryData.h"

#include <QChar>

namespace zarno::game {

namespace {

// Qt's separator of the forms of a multi-length text; the view shows the longest form that fits.
constexpr QChar MULTI_LENGTH_SEPARATOR(0x9C);

// The translated prefix has to contain a place marker such as %1, since the caption is inserted
// there by arg.
QString subentry(const QString& Text)
{
    return qtTrId("subentry_prefix").arg(Text);
}

} // namespace

TSkillsWidgetEntryData::TSkillsWidgetEntryData() = default;

// Any separator type but NONE selects the header table, even a mere space: type 21 with NONE gives
// the prefixed "skill_chance" text, with CAPTION the "critical_hit_caption" text and a colon. A
// type the header table lacks, such as 2, then gets the "dummy_unknown" text. The texts are looked
// up once here and no setter replaces them, so a row keeps the language it was built in.
TSkillsWidgetEntryData::TSkillsWidgetEntryData(int SkillType, ESeparatorType SeparatorType)
    : m_Type(SkillType)
    , m_Caption(SeparatorType == NONE ? getSkillCaption(SkillType) : getGroupHeaderCaption(SkillType))
    , m_HasProgressBar(canShowProgressBar(SkillType))
    , m_SeparatorType(SeparatorType)
{
}

TSkillsWidgetEntryData::~TSkillsWidgetEntryData() = default;

QString TSkillsWidgetEntryData::getSkillCaption(int SkillType)
{
    switch (SkillType) {
    case 1:
        // Long form first, then the short one, joined into a single string.
        return qtTrId("experience") + MULTI_LENGTH_SEPARATOR + qtTrId("experience_short");
    case 2:
        return qtTrId("level");
    case 3:
        return qtTrId("experience_gain");
    case 4:
        return qtTrId("magic_level");
    case 6:
        return qtTrId("hit_points");
    case 7:
        return qtTrId("mana");
    case 8:
        return qtTrId("speed");
    case 9:
        return qtTrId("capacity");
    case 10:
        return qtTrId("shielding");
    case 11:
        return qtTrId("distance_fighting");
    case 12:
        return qtTrId("club_fighting");
    case 13:
        return qtTrId("sword_fighting");
    case 14:
        return qtTrId("axe_fighting");
    case 15:
        return qtTrId("fist_fighting");
    case 16:
        return qtTrId("fishing");
    case 17:
        return qtTrId("food");
    case 18:
        return qtTrId("soul_points");
    case 19:
        return qtTrId("stamina");
    case 20:
        return qtTrId("offline_training");
    case 21:
        return subentry(qtTrId("skill_chance"));
    case 22:
        return subentry(qtTrId("critical_extra_damage"));
    case 23:
        return qtTrId("life_leech");
    case 24:
        return qtTrId("mana_leech");
    case 25:
        return qtTrId("onslaught_caption");
    case 26:
        return qtTrId("ruse_caption");
    case 27:
        return qtTrId("momentum_caption");
    case 28:
        return qtTrId("transcendence_caption");
    case 29:
        return qtTrId("cleave_percent");
    case 30:
        return subentry(qtTrId("magic_shield_capacity_flat_bonus"));
    case 31:
        return subentry(qtTrId("magic_shield_capacity_percent_bonus"));
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        // The range in the text is the type less 31, so 32 gives 1 and 36 gives 5; the five types
        // must stay consecutive for this to hold.
        return subentry(qtTrId("perfect_shot_range_extra_damage").arg(SkillType - 31));
    case 37:
        return qtTrId("damage_reflection_amount");
    default:
        return qtTrId("dummy_unknown");
    }
}

QString TSkillsWidgetEntryData::getGroupHeaderCaption(int SkillType)
{
    switch (SkillType) {
    case 21:
        return qtTrId("critical_hit_caption") + QLatin1Char(':');
    case 30:
        return qtTrId("magic_shield_capacity_bonus_caption");
    // All five ranges share one header, so whichever of them carries the separator type yields the
    // same text.
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        return qtTrId("perfect_shot_extra_damage_caption");
    default:
        return qtTrId("dummy_unknown");
    }
}

bool TSkillsWidgetEntryData::canShowProgressBar(int SkillType)
{
    switch (SkillType) {
    case 2:
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

template <typename T> void TSkillsWidgetEntryData::assign(T& Field, const T& Value)
{
    // Equality is that of the field's type: doubles are compared exactly, and a QColor given in
    // another colour model counts as different even if it looks the same.
    if (Field == Value) {
        return;
    }
    Field = Value;
    // Emitted after the store, so that a listener reading the property back gets the new value.
    Q_EMIT changed();
}

void TSkillsWidgetEntryData::setValueString(const QString& Value)
{
    assign(m_ValueString, Value);
}

void TSkillsWidgetEntryData::setAdditionalValueString(const QString& Value)
{
    assign(m_AdditionalValueString, Value);
}

void TSkillsWidgetEntryData::setValueStringColor(EValueColorType Value)
{
    assign(m_ValueStringColor, Value);
}

void TSkillsWidgetEntryData::setTooltip(const QString& Value)
{
    assign(m_Tooltip, Value);
}

void TSkillsWidgetEntryData::setProgressBarColor(const QColor& Value)
{
    assign(m_ProgressBarColor, Value);
}

void TSkillsWidgetEntryData::setProgressBarValue(double Value)
{
    assign(m_ProgressBarValue, Value);
}

// For a type without a progress bar this still stores and signals, but progressBarVisible stays
// false.
void TSkillsWidgetEntryData::setProgressBarEnabled(bool Value)
{
    assign(m_ProgressBarEnabled, Value);
}

void TSkillsWidgetEntryData::setChangeHighlight(bool Value)
{
    assign(m_ChangeHighlight, Value);
}

void TSkillsWidgetEntryData::setShowButton(bool Value)
{
    assign(m_ShowButton, Value);
}

void TSkillsWidgetEntryData::setIconSource(const QString& Value)
{
    assign(m_IconSource, Value);
}

void TSkillsWidgetEntryData::setIconTooltip(const QString& Value)
{
    assign(m_IconTooltip, Value);
}

void TSkillsWidgetEntryData::setEntryVisible(bool Value)
{
    assign(m_EntryVisible, Value);
}

} // namespace zarno::game
