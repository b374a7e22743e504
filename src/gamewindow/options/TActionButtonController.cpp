/*
 * Holds what one action button does and turns it into the strings, ids and progress values that a
 * view reads. An action setter goes through clearAction and then fills the fields of its kind, so
 * m_Type decides how shared fields such as m_Text are read. Progress is driven from outside:
 * setCooldown, setAnchoredCooldown and setCounter only store values, and updateCooldownProgress
 * turns them into a percentage and a text. Spans of remaining time record how long the last result
 * holds, so a call within them skips the work. Triggering does not run the action here but
 * publishes a game action with the bar and button ids.
 */
#include "gamewindow/options/TActionButtonController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/NumberFormatting.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace zarno::gamewindow {

namespace {

// One tooltip row: the label right-aligned with its padding, the value beside it.
QString actionButtonTooltipRow(const QString& Label, const QString& Value)
{
    // Label and Value go in as finished rich text, because the hotkey row passes line breaks in
    // its value. Escaping is therefore the caller's task.
    static const QString Format = QStringLiteral(
        "<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n");
    return Format.arg(Label).arg(Value).arg(5);
}

quint32 actionButtonPercentStep(double Fraction)
{
    // Truncates twice: 0.42 gives 42 and then 40, 0.999 gives 99 and then 95. Only a fraction of
    // at least 1.0 reaches 100.
    const auto Percent = static_cast<quint32>(Fraction * 100.0);
    return (Percent / 5) * 5;
}

// Equiped matters only for Equip, where the same button either puts the object on or takes it off.
// A value outside the listed ones gives null, which the caller must test before translating.
const char* objectActionTextId(zarno::config::EHotkeyUseObjectType UseType, bool Equiped)
{
    using zarno::config::EHotkeyUseObjectType;
    switch (UseType) {
    case EHotkeyUseObjectType::Use:
        return "actionbar_tooltip_use_object";
    case EHotkeyUseObjectType::UseOnYourself:
        return "actionbar_tooltip_use_object_on_yourself";
    case EHotkeyUseObjectType::UseOnTarget:
        return "actionbar_tooltip_use_object_on_target";
    case EHotkeyUseObjectType::SelectUseTarget:
        return "actionbar_tooltip_use_object_with_crosshair";
    case EHotkeyUseObjectType::Equip:
        return Equiped ? "actionbar_tooltip_unequip_object" : "actionbar_tooltip_equip_object";
    }
    return nullptr;
}

// Two empty pointers count as the same and one empty pointer does not. Different instances are
// equal if their type identities are, so a fresh instance of the same object does not look like a
// new action.
bool sameObject(const TActionButtonController::TObject& A, const TActionButtonController::TObject& B)
{
    if (!A || !B) {
        return !A && !B;
    }
    return A == B || zarno::appearances::objectTypeIdentity(A) == zarno::appearances::objectTypeIdentity(B);
}

} // namespace

TActionButtonController::TActionButtonController(zarno::game::TSpellInfoStorage* pSpellInfoStorage,
    zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint8 ActionBarId,
    TActionButtonID ActionButtonId)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_ActionBarID(ActionBarId)
    , m_ActionButtonID(ActionButtonId)
{
    // Either storage may be null: every lookup below tests its pointer and falls back to empty
    // output.
    if (m_pSpellInfoStorage != nullptr) {
        connect(m_pSpellInfoStorage, &zarno::game::TSpellInfoStorage::spellModificationsApplied, this,
            &TActionButtonController::onSpellDataModified);
    }
}

TActionButtonController::~TActionButtonController() = default;

QString TActionButtonController::spellIconUrl() const
{
    const auto& Table = zarno::game::staticSpellInfoTable();
    // The id must be in the static table before the storage is asked. A miss in either gives an
    // empty address.
    if (m_pSpellInfoStorage == nullptr || Table.find(m_Spell) == Table.end()) {
        return {};
    }
    const std::optional<zarno::game::TSpellInfo> Info = m_pSpellInfoStorage->findSpellInfo(m_Spell);
    return Info ? zarno::shared::spellIconUrl(Info->iconIndex) : QString();
}

QString TActionButtonController::spellParameters() const
{
    // m_Text holds spell parameters, an object name or the text to send, depending on m_Type. The
    // type test keeps one kind from showing up as another.
    return m_Type == SPELL ? m_Text.toHtmlEscaped() : QString();
}

QString TActionButtonController::hotkeyShort() const
{
    // The first hotkey stands for the button; the tooltip lists all of them.
    return m_Hotkeys.empty() ? QString() : zarno::shared::formatAbbreviatedKeySequence(m_Hotkeys.front());
}

QString TActionButtonController::text() const
{
    return m_Type == TEXT ? m_Text.toHtmlEscaped() : QString();
}

uint TActionButtonController::objectID() const
{
    // 0 stands for a button without an object.
    return m_pObjectInstance ? m_pObjectInstance->appearanceType().id : 0;
}

uint TActionButtonController::objectUpgradeTier() const
{
    // The cast gives null both for an empty pointer and for an object that has no tier, so both
    // report tier 0.
    const auto* pUpgradeable
        = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(m_pObjectInstance.get());
    return pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0;
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TActionButtonController::liquidType() const
{
    return zarno::qmlcomponents::getQmlLiquidType(m_pObjectInstance);
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TActionButtonController::hookDirection() const
{
    return zarno::qmlcomponents::getQmlHookDirection(m_pObjectInstance);
}

QString TActionButtonController::passiveAbilityIconUrl() const
{
    const auto& Table = zarno::game::staticPassiveAbilityInfoTable();
    if (m_pPassiveAbilityInfoStorage == nullptr || Table.find(m_PassiveAbility) == Table.end()) {
        return {};
    }
    const auto Info = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_PassiveAbility);
    return Info ? zarno::shared::passiveAbilityIconUrl(Info->iconIndex) : QString();
}

QString TActionButtonController::tooltip() const
{
    // The button id is padded to two digits, so button 7 reads 07.
    QString Tooltip = qtTrId("actionbar_button_identifier")
                          .arg(m_ActionBarID)
                          .arg(m_ActionButtonID, 2, 10, QLatin1Char('0'));
    Tooltip += QStringLiteral("<br>\n<table>\n");
    Tooltip += tooltipRows();
    QString Keys;
    if (m_Hotkeys.empty()) {
        Keys = qtTrId("none");
    } else {
        QStringList Texts;
        for (const QKeySequence& Key : m_Hotkeys) {
            // Key names are escaped too, since a key such as < would otherwise be taken for
            // markup.
            Texts << Key.toString(QKeySequence::PortableText).toHtmlEscaped();
        }
        Keys = Texts.join(QStringLiteral("<br>\n"));
    }
    Tooltip += actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_hotkeys"), Keys);
    Tooltip += QStringLiteral("</table>\n");
    return Tooltip;
}

// Every text put into the rich text is escaped, names and spell words included: they come from the server or
// the translation and must show as they are.
QString TActionButtonController::tooltipRows() const
{
    const QString ActionLabel = qtTrId("actionbar_tooltip_label_action");
    switch (m_Type) {
    case EMPTY:
        return actionButtonTooltipRow(ActionLabel, qtTrId("none"));
    case SPELL: {
        const std::optional<zarno::game::TSpellInfo> Info
            = m_pSpellInfoStorage != nullptr ? m_pSpellInfoStorage->findSpellInfo(m_Spell) : std::nullopt;
        // Without spell data no action rows are made, and the tooltip shows just the hotkeys.
        if (!Info) {
            return {};
        }
        // The parameters follow the spell words after a space, as one formula.
        QString Formula = Info->formulaRaw.toHtmlEscaped();
        if (!m_Text.isEmpty()) {
            Formula += QLatin1Char(' ') + m_Text.toHtmlEscaped();
        }
        QString Rows = actionButtonTooltipRow(
            ActionLabel, qtTrId("actionbar_tooltip_spell_action").arg(Info->name().toHtmlEscaped()));
        Rows += actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_formula"), Formula);
        Rows += actionButtonTooltipRow(
            qtTrId("cooldown"), zarno::shared::formatShortMinutesSeconds(Info->cooldown / 1000).toHtmlEscaped());
        // A cost of 0 stands for a variable cost and is shown as a word, not as a number.
        Rows += actionButtonTooltipRow(qtTrId("mana"),
            Info->manaCost == 0 ? qtTrId("actionbar_tooltip_mana_variable").toHtmlEscaped()
                                : QString::number(Info->manaCost));
        if (Info->soulPointsCost != 0) {
            Rows += actionButtonTooltipRow(qtTrId("soul_points"), QString::number(Info->soulPointsCost));
        }
        return Rows;
    }
    // m_Text is the object's name here and may still be empty, as setObjectAction clears it and
    // setObjectText delivers it separately; a placeholder name is shown until then.
    case OBJECT: {
        const char* ActionId = objectActionTextId(m_UseObjectType, m_ObjectIsEquiped);
        const QString ActionText = ActionId != nullptr ? qtTrId(ActionId) : QString();
        QString Name;
        if (m_Text.isEmpty()) {
            Name = qtTrId("actionbar_tooltip_object_name_dummy");
        } else if (objectUpgradeTier() != 0) {
            Name = qtTrId("actionbar_tooltip_object_name_with_tier").arg(m_Text).arg(objectUpgradeTier());
        } else {
            Name = m_Text;
        }
        // Name is inserted raw and the finished sentence escaped once. Escaping it earlier as well
        // would turn an ampersand in a name into visible escape text.
        return actionButtonTooltipRow(ActionLabel, ActionText.arg(Name).toHtmlEscaped())
            + actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_amount"), QString::number(m_ObjectCount));
    }
    case TEXT:
        return actionButtonTooltipRow(ActionLabel, qtTrId("actionbar_tooltip_text_action").arg(m_Text).toHtmlEscaped())
            + actionButtonTooltipRow(
                qtTrId("actionbar_tooltip_label_sendautomatically"), qtTrId(m_SendAutomatically ? "yes" : "no"));
    case PASSIVEABILITY: {
        const auto& Table = zarno::game::staticPassiveAbilityInfoTable();
        QString Name;
        // An unknown ability or a missing storage still gives a row, with an empty name.
        if (m_pPassiveAbilityInfoStorage != nullptr && Table.find(m_PassiveAbility) != Table.end()) {
            const auto Info = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_PassiveAbility);
            Name = Info ? Info->name() : QString();
        }
        return actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_passiveability"), Name.toHtmlEscaped());
    }
    }
    return {};
}

// Returns the button to the empty state that the action setters build on. Hotkeys, ids and the
// tutorial marker are left alone, as are the stored cooldown total, the anchored cooldown and the
// counter.
void TActionButtonController::clearAction()
{
    m_Type = EMPTY;
    m_ProgressType = COOLDOWN;
    m_Spell = 0;
    m_PassiveAbility = 0;
    m_Text.clear();
    m_SendAutomatically = false;
    m_pObjectInstance.reset();
    m_ObjectIsEquiped = false;
    m_ObjectCount = 0;
    m_UseObjectType = zarno::config::EHotkeyUseObjectType::SelectUseTarget;
    m_IsEnabled = true;
    m_CooldownEndTime = 0;
    m_LastCooldownRemaining = 0;
    // Also empties the cached spans. The cooldown total survives the clear, so setCooldown with
    // the same total would not reset the percent span, and a remaining time inside the old span
    // would leave the percentage at 0.
    storeProgress(0, QString());
    Q_EMIT changed();
    Q_EMIT appearanceChanged();
}

void TActionButtonController::setObjectAction(
    const TObject& pObject, zarno::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode)
{
    // Setting the same object again returns here and so keeps the name, count and running cooldown
    // that clearAction would wipe.
    if (UseType == m_UseObjectType && UseEquipSmartMode == m_UseEquipSmartMode
        && sameObject(pObject, m_pObjectInstance)) {
        return;
    }
    // Has to come before the assignments, since it resets the same fields. It emits changed()
    // itself while the button is still empty, so listeners are told once for the clearing and
    // again for the new action.
    clearAction();
    m_Type = OBJECT;
    m_ProgressType = COOLDOWN;
    m_pObjectInstance = pObject;
    m_UseObjectType = UseType;
    m_UseEquipSmartMode = UseEquipSmartMode;
    Q_EMIT changed();
    Q_EMIT appearanceChanged();
}

void TActionButtonController::setTextAction(const QString& Text, bool SendAutomatically)
{
    // An unchanged text keeps its running cooldown, as clearAction is not reached.
    if (m_Type == TEXT && Text == m_Text && SendAutomatically == m_SendAutomatically) {
        return;
    }
    clearAction();
    m_Type = TEXT;
    m_ProgressType = COOLDOWN;
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    Q_EMIT changed();
}

// There is no test for an equal spell: each call starts from the cleared state, and a cooldown has
// to be set again afterwards. The parameters are kept raw in m_Text and escaped when read.
void TActionButtonController::setSpellAction(zarno::game::ESpell Spell, const QString& Parameters)
{
    clearAction();
    m_Type = SPELL;
    m_ProgressType = COOLDOWN;
    m_Spell = Spell;
    m_Text = Parameters;
}

void TActionButtonController::setPassiveAbilityAction(
    zarno::game::EPassiveAbility Ability, EQmlActionButtonProgressType ProgressType)
{
    clearAction();
    m_Type = PASSIVEABILITY;
    // Selects the branch of updateCooldownProgress, and with it whether setCooldown,
    // setAnchoredCooldown or setCounter supplies the values. It is set after clearAction, which
    // resets it to COOLDOWN.
    m_ProgressType = ProgressType;
    m_PassiveAbility = Ability;
}

void TActionButtonController::setCooldown(qint64 TotalDuration, qint64 EndTime)
{
    // The percentage depends on the total, so a new total makes the cached span useless. A new end
    // time only moves the remaining time, which is checked against the span at the next update.
    if (TotalDuration != m_CooldownTotalDuration) {
        m_PercentSpan = { 0, 0 };
    }
    m_CooldownTotalDuration = TotalDuration;
    m_CooldownEndTime = EndTime;
}

void TActionButtonController::updateCooldownProgress(qint64 Now)
{
    switch (m_ProgressType) {
    case COOLDOWN: {
        // Remaining time is held at 0 once the end has passed, so the test below makes each later
        // call on a finished cooldown return at once.
        const qint64 Remaining = std::max<qint64>(m_CooldownEndTime - Now, 0);
        if (Remaining == m_LastCooldownRemaining) {
            return;
        }
        m_LastCooldownRemaining = Remaining;
        // The percentage is divided anew only when the remaining time leaves the span of the
        // current step; the text has a span of its own, as it changes at other moments.
        if (!insideSpan(m_PercentSpan, Remaining)) {
            storeCooldownPercent(Remaining);
        }
        storeCooldownTimeText(Remaining);
        return;
    }
    case ANCHORED_COOLDOWN:
        // No early return is needed here: storePercent and storeCooldownTimeText each drop an
        // unchanged result before a signal is sent.
        storePercent(actionButtonPercentStep(m_AnchoredCooldown.fractionRemainingAt(Now)));
        storeCooldownTimeText(m_AnchoredCooldown.remainingAt(Now));
        return;
    case COUNTER_COOLDOWN: {
        // Widened to 64 bits before the subtraction, so that extreme 32-bit values cannot
        // overflow. A maximum of 8 with 2 counted leaves 6, a fraction of 0.75 and so 75 percent;
        // a maximum of 0 gives 0 percent instead of a division by zero.
        const qint64 Left = static_cast<qint64>(m_CounterMaximum) - m_CounterCurrent;
        const double Fraction
            = m_CounterMaximum != 0 ? static_cast<double>(Left) / static_cast<double>(m_CounterMaximum) : 0.0;
        storePercent(actionButtonPercentStep(Fraction));
        storeCounterText(Left);
        return;
    }
    }
}

bool TActionButtonController::insideSpan(const TSpan& Span, qint64 Value)
{
    // The end is excluded, so { 0, 0 } contains no value and serves as the mark for a span that
    // must be computed anew.
    return Value >= Span.first && Value < Span.second;
}

void TActionButtonController::storeCooldownPercent(qint64 Remaining)
{
    const qint64 Total = m_CooldownTotalDuration;
    if (Total <= 0) {
        storePercent(0);
        // Without a total the step is 0 for whatever time remains, so the span covers practically
        // the whole range until setCooldown brings a different total.
        m_PercentSpan = { std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max() };
        return;
    }
    // A remaining time above the total is capped, so the step cannot exceed 100.
    const double Fraction = std::min(1.0, static_cast<double>(Remaining) / static_cast<double>(Total));
    const quint32 Percent = actionButtonPercentStep(Fraction);
    storePercent(Percent);
    // The remaining times that give this step again, a millisecond inside each edge so that the rounding of the
    // division above cannot disagree; very long totals are divided every time.
    constexpr qint64 LongestSpannedTotal = std::numeric_limits<qint64>::max() / 200;
    // From the total upwards the capped fraction stays at 1.0, so this step has no upper edge.
    if (Percent >= 100) {
        m_PercentSpan = { Total, std::numeric_limits<qint64>::max() };
    } else if (Total <= LongestSpannedTotal) {
        // With a total of 10000 and 4200 remaining the step is 40 and the span { 4001, 4499 };
        // 4498 is the last value that skips the division. Very short totals give an empty span: 10
        // at step 40 yields { 5, 3 }, so each new value is divided. The products cannot overflow,
        // because Percent + 5 is at most 100 here and Total at most a 200th of the range.
        m_PercentSpan = { Total * Percent / 100 + 1, Total * (Percent + 5) / 100 - 1 };
    } else {
        m_PercentSpan = { 0, 0 };
    }
}

void TActionButtonController::storeProgress(quint32 Percent, const QString& Text)
{
    storePercent(Percent);
    // All caches are dropped, because the stored percentage and text no longer come from a time or
    // a counter.
    m_PercentSpan = { 0, 0 };
    m_TimeTextSpan = { 0, 0 };
    m_CounterTextLeft = -1;
    storeText(Text);
}

void TActionButtonController::storePercent(quint32 Percent)
{
    // The signal is sent only on a real change, so callers may store the same step as often as
    // they like.
    if (Percent != m_CooldownRemainingPercent) {
        m_CooldownRemainingPercent = Percent;
        Q_EMIT cooldownRemainingPercentChanged();
    }
}

void TActionButtonController::storeText(const QString& Text)
{
    if (Text != m_CooldownText) {
        m_CooldownText = Text;
        Q_EMIT cooldownTextChanged();
    }
}

void TActionButtonController::storeCooldownTimeText(qint64 Milliseconds)
{
    if (insideSpan(m_TimeTextSpan, Milliseconds)) {
        return;
    }
    storeText(zarno::shared::formatCooldownTime(Milliseconds));
    m_TimeTextSpan = zarno::shared::cooldownTimeTextSpan(Milliseconds);
    // The text now shows a time, so the remembered counter value must not suppress the next
    // counter text.
    m_CounterTextLeft = -1;
}

void TActionButtonController::storeCounterText(qint64 Left)
{
    // Clamped before the comparison, so that -1 matches no real value and can mean that no counter
    // text is stored.
    Left = std::max<qint64>(Left, 0);
    if (Left == m_CounterTextLeft) {
        return;
    }
    // A used-up counter shows no text instead of a 0.
    storeText(Left < 1 ? QString() : QString::number(Left));
    m_CounterTextLeft = Left;
    // The reverse of storeCooldownTimeText: the time span is emptied, or a later time inside it
    // would leave the counter's number standing.
    m_TimeTextSpan = { 0, 0 };
}

void TActionButtonController::setObjectText(const QString& Name)
{
    // A name that arrives after the button has changed its kind is dropped; it would overwrite the
    // spell parameters or the text in m_Text.
    if (m_Type == OBJECT && Name != m_Text) {
        m_Text = Name;
        Q_EMIT changed();
    }
}

void TActionButtonController::setObjectCount(quint16 Count)
{
    if (Count != m_ObjectCount) {
        m_ObjectCount = Count;
        Q_EMIT changed();
        Q_EMIT appearanceChanged();
    }
}

void TActionButtonController::replaceObject(const TObject& pObject)
{
    // Swaps the instance without clearAction, so the name, count, use type and cooldown stay. The
    // signal is sent even for the same instance.
    m_pObjectInstance = pObject;
    Q_EMIT appearanceChanged();
}

void TActionButtonController::setObjectIsEquiped(bool Equiped)
{
    if (Equiped != m_ObjectIsEquiped) {
        m_ObjectIsEquiped = Equiped;
        Q_EMIT changed();
    }
}

void TActionButtonController::setEnabled(bool Enabled)
{
    if (Enabled != m_IsEnabled) {
        m_IsEnabled = Enabled;
        Q_EMIT changed();
    }
}

void TActionButtonController::setHotkeys(const std::vector<QKeySequence>& Hotkeys)
{
    // The comparison is sensitive to order, as it must be: the first entry is the one that
    // hotkeyShort shows.
    if (Hotkeys != m_Hotkeys) {
        m_Hotkeys = Hotkeys;
        Q_EMIT changed();
    }
}

void TActionButtonController::setAnchoredCooldown(const zarno::game::TCooldownProgress& Cooldown)
{
    if (Cooldown != m_AnchoredCooldown) {
        // Percentage and text follow at the next updateCooldownProgress, and only while the
        // progress type is ANCHORED_COOLDOWN.
        m_AnchoredCooldown = Cooldown;
        Q_EMIT changed();
    }
}

void TActionButtonController::setCounter(qint32 Current, qint32 Maximum)
{
    if (Current != m_CounterCurrent || Maximum != m_CounterMaximum) {
        // Read only by the COUNTER_COOLDOWN branch; the shown number is Maximum minus Current.
        m_CounterCurrent = Current;
        m_CounterMaximum = Maximum;
        Q_EMIT changed();
    }
}

void TActionButtonController::setTutorialMarkerID(quint32 MarkerId)
{
    if (MarkerId != m_TutorialMarkerID) {
        m_TutorialMarkerID = MarkerId;
        Q_EMIT tutorialMarkerIDChanged();
    }
}

void TActionButtonController::onTriggered()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionActionButtonTriggered>(
        m_ActionBarID, static_cast<qint32>(m_ActionButtonID)));
}

void TActionButtonController::contextMenuRequested()
{
    Q_EMIT requestContextMenu(m_ActionButtonID);
}

void TActionButtonController::onSpellDataModified()
{
    // Spell data is looked up at every read and not cached, so it is enough to tell listeners to
    // read again. Other kinds of action do not use it.
    if (m_Type == SPELL) {
        Q_EMIT changed();
    }
}

} // namespace zarno::gamewindow
