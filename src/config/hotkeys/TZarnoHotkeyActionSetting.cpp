/*
 * Keeps the parts of a hotkey setting consistent and turns the setting into display text. The
 * use-object setters share one base step that drops the old liquid type and upgrade tier before a
 * new one is stored, and setting a chat text or a passive ability releases the object. The
 * description picks one part by a fixed precedence: chat text, then object, then static action.
 * Static actions are looked up in the shared action table first, because action-button triggers
 * get a text built from their bar and button numbers, while others use a translated label.
 */
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"

#include "config/hotkeys/StaticActionTable.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"

namespace zarno::config {

namespace {

// Returns null for a value that matches no case; description() tests for that before it translates
// the id.
const char* useTypeTextId(EHotkeyUseObjectType UseType)
{
    switch (UseType) {
    case EHotkeyUseObjectType::Use:
        return "hotkey_use_object";
    case EHotkeyUseObjectType::UseOnYourself:
        return "hotkey_use_object_on_yourself";
    case EHotkeyUseObjectType::UseOnTarget:
        return "hotkey_use_object_on_target";
    case EHotkeyUseObjectType::SelectUseTarget:
        return "hotkey_use_object_with_crosshair";
    case EHotkeyUseObjectType::Equip:
        return "hotkey_equip_object";
    }
    return nullptr;
}

// Action bars 1 to 3 are the bottom group, 4 to 6 the left and 7 to 9 the right one.
QString actionBarLocation(int ActionBar)
{
    if (ActionBar >= 1 && ActionBar <= 3) {
        return qtTrId("bottom");
    }
    if (ActionBar >= 4 && ActionBar <= 6) {
        return qtTrId("left");
    }
    if (ActionBar >= 7 && ActionBar <= 9) {
        return qtTrId("right");
    }
    return QString();
}

// For an action-button trigger on bar 4, button 7, the text starts with the translated "left" and
// "actionbar", and the identifier receives 4 and "07", since the button is padded to two digits.
// An action that is not in the table, or is of another type, falls through to its label.
QString staticActionDescription(const QString& Action)
{
    if (const std::shared_ptr<const TStaticActionTable> pTable = staticActionTable()) {
        const auto Found = pTable->find(Action);
        // The type check has to come before the static_cast below, which does no check of its own.
        if (Found != pTable->end() && Found->second
            && Found->second->type() == zarno::input::TGameActionActionButtonTriggered::Type) {
            const auto& Trigger = static_cast<const zarno::input::TGameActionActionButtonTriggered&>(*Found->second);
            return actionBarLocation(Trigger.actionBar()) + QLatin1Char(' ') + qtTrId("actionbar")
                + QStringLiteral(": ")
                + qtTrId("actionbar_button_identifier")
                      .arg(Trigger.actionBar())
                      .arg(Trigger.actionButton(), 2, 10, QLatin1Char('0'));
        }
    }
    // Kept in a named variable because qtTrId takes a raw pointer into it and the result is
    // compared with it afterwards.
    const QByteArray LabelId = QByteArrayLiteral("label_gameactionidentifier_") + Action.toUtf8();
    const QString Label = qtTrId(LabelId.constData());
    // qtTrId hands back the id itself when there is no translation. An untranslated "GoNorth"
    // therefore shows as "GoNorth" and not as "label_gameactionidentifier_GoNorth".
    return Label == QString::fromUtf8(LabelId) ? Action : Label;
}

} // namespace

// Liquid type and upgrade tier belong to the previous object, so they go even when the id is 0. An
// id of 0 means no object and leaves the chat text alone.
void TZarnoHotkeyActionSetting::setUseObject(uint16_t ObjectTypeId)
{
    useObject = ObjectTypeId;
    liquidType.reset();
    upgradeTier.reset();
    if (ObjectTypeId != 0) {
        chatText.clear();
    }
}

void TZarnoHotkeyActionSetting::setUseObjectWithLiquidType(uint16_t ObjectTypeId, uint8_t LiquidType)
{
    setUseObject(ObjectTypeId);
    // Must follow setUseObject, which would otherwise wipe the value just stored.
    liquidType = LiquidType;
}

void TZarnoHotkeyActionSetting::setUseObjectWithUpgradeTier(uint16_t ObjectTypeId, uint8_t UpgradeTier)
{
    setUseObject(ObjectTypeId);
    upgradeTier = UpgradeTier;
}

// An empty text leaves the object in place, so clearing the text does not also remove a use-object
// binding.
void TZarnoHotkeyActionSetting::setChatText(const QString& Text, bool SendAutomatically)
{
    chatText = Text;
    sendAutomatically = SendAutomatically;
    if (!Text.isEmpty()) {
        useObject = 0;
    }
}

void TZarnoHotkeyActionSetting::setPassiveAbility(uint8_t Ability)
{
    passiveAbility = Ability;
    if (Ability != 0) {
        useObject = 0;
    }
}

// Matches the action name exactly, including case. StopPlayer counts as movement along with the
// eight directions.
bool TZarnoHotkeyActionSetting::isMovementAction() const
{
    static const QStringList MovementActions = {
        QStringLiteral("GoNorth"),
        QStringLiteral("GoEast"),
        QStringLiteral("GoWest"),
        QStringLiteral("GoSouth"),
        QStringLiteral("GoNorthWest"),
        QStringLiteral("GoSouthWest"),
        QStringLiteral("GoNorthEast"),
        QStringLiteral("GoSouthEast"),
        QStringLiteral("StopPlayer"),
    };
    return !action.isEmpty() && MovementActions.contains(action);
}

// The order of the tests decides what is shown when several parts are set: chat text hides an
// object, and an object hides a static action.
QString TZarnoHotkeyActionSetting::description() const
{
    if (!chatText.isEmpty()) {
        return chatText;
    }
    if (isEmpty()) {
        return qtTrId("hotkey_empty");
    }
    if (useObject != 0) {
        const char* TextId = useTypeTextId(useType);
        return TextId ? qtTrId(TextId) : QStringLiteral("invalid use object type");
    }
    if (action.isEmpty()) {
        return QString(); // only a passive ability
    }
    return staticActionDescription(action);
}

// A new field has to be added here too: the QML wrapper relies on this comparison to decide
// whether a setting changed, and would drop an edit to a field left out.
bool TZarnoHotkeyActionSetting::operator==(const TZarnoHotkeyActionSetting& Other) const
{
    return chatText == Other.chatText && sendAutomatically == Other.sendAutomatically && action == Other.action
        && useType == Other.useType && useObject == Other.useObject && liquidType == Other.liquidType
        && upgradeTier == Other.upgradeTier && useEquipSmartMode == Other.useEquipSmartMode
        && passiveAbility == Other.passiveAbility;
}

} // namespace zarno::config
