/*
 * Converts hotkey options to and from JSON, with two ways to save: one builds a QJsonObject tree,
 * the other writes text straight to a TJsonTextWriter. Both savers must agree on which members
 * they write and which empty entries they skip, so a change to one belongs in the other too.
 * Loading goes from the set names down to the binding lists and action-bar mappings, and then to
 * single settings, whose raw members are gathered first and given their meaning in one place. The
 * limits on sets and list entries apply to reading only. The caches of key texts live for one load
 * or one save and are passed down by reference.
 */
#include "config/hotkeys/HotkeyOptionsJson.h"

#include "config/ConfigLogging.h"
#include "config/hotkeys/KeySequenceText.h"
#include "shared/json/JsonValueReaders.h"
#include "shared/json/TJsonTextWriter.h"

#include <QHash>

#include <array>
#include <stdexcept>

namespace zarno::config {

namespace {

// Member names of the stored format, used by the reader and by both savers. Renaming one makes the
// reader ignore that member in files already saved.
const QString ChatOffKey = QStringLiteral("chatOff");
const QString ChatOnKey = QStringLiteral("chatOn");
const QString KeySequenceKey = QStringLiteral("keysequence");
const QString ActionSettingKey = QStringLiteral("actionsetting");
const QString ChatTextKey = QStringLiteral("chatText");
const QString SendAutomaticallyKey = QStringLiteral("sendAutomatically");
const QString ActionKey = QStringLiteral("action");
const QString UseObjectKey = QStringLiteral("useObject");
const QString UseTypeKey = QStringLiteral("useType");
const QString LiquidTypeKey = QStringLiteral("liquidType");
const QString UpgradeTierKey = QStringLiteral("upgradeTier");
const QString UseEquipSmartModeKey = QStringLiteral("useEquipSmartMode");
const QString PassiveAbilityKey = QStringLiteral("passiveAbility");
const QString MappingsKey = QStringLiteral("mappings");
const QString ActionBarKey = QStringLiteral("actionBar");
const QString ActionButtonKey = QStringLiteral("actionButton");

// Use types are stored by name, so files do not depend on the enum's numbers. The first entry is
// also what useTypeName falls back to, so Use has to stay first to match the fallback of
// useTypeFromName.
const std::array<std::pair<EHotkeyUseObjectType, const char*>, 5> UseTypeNames = { {
    { EHotkeyUseObjectType::Use, "Use" },
    { EHotkeyUseObjectType::UseOnYourself, "UseOnYourself" },
    { EHotkeyUseObjectType::UseOnTarget, "UseOnTarget" },
    { EHotkeyUseObjectType::SelectUseTarget, "SelectUseTarget" },
    { EHotkeyUseObjectType::Equip, "Equip" },
} };

QString useTypeName(EHotkeyUseObjectType UseType)
{
    for (const auto& [Type, Name] : UseTypeNames) {
        if (Type == UseType) {
            return QString::fromLatin1(Name);
        }
    }
    return QString::fromLatin1(UseTypeNames[0].second);
}

// A missing, empty or unknown name reads as Use. The comparison is case-sensitive, so "equip"
// reads as Use too.
EHotkeyUseObjectType useTypeFromName(const QString& Text)
{
    for (const auto& [Type, Name] : UseTypeNames) {
        if (Text == QLatin1String(Name)) {
            return Type;
        }
    }
    return EHotkeyUseObjectType::Use;
}

// Values out of range wrap instead of being clamped: 256 becomes 0, 257 becomes 1 and -1 becomes
// 255. The cast to unsigned makes the masking of negative numbers well defined.
uint8_t lowByte(int Value)
{
    return static_cast<uint8_t>(static_cast<unsigned>(Value) & 0xFFu);
}

uint8_t lowByte(const QJsonValue& Value)
{
    return lowByte(::shared::jsonValueToInt(Value));
}

// Keeps the order of the list and leaves out bindings with an empty setting, as
// writeHotkeyBindingList does.
QJsonArray bindingListToJson(const THotkeyBindingList& List)
{
    QJsonArray Array;
    for (const THotkeyBinding& Binding : List) {
        if (Binding.actionSetting.isEmpty()) {
            continue;
        }
        Array.append(QJsonObject { { KeySequenceKey, keySequenceToStoredText(Binding.keySequence) },
            { ActionSettingKey, hotkeyActionSettingToJson(Binding.actionSetting) } });
    }
    return Array;
}

// Presets repeat the same few hundred keys; parsing each text once keeps large files fast to load.
using TKeySequenceCache = QHash<QString, QKeySequence>;

// The reference points into the cache, so use it before the next lookup, which may insert and move
// entries. The text is parsed before the insertion, so if parsing throws, nothing is cached for
// it.
const QKeySequence& parsedKeySequence(TKeySequenceCache& Cache, const QString& Text)
{
    auto Found = Cache.find(Text);
    if (Found == Cache.end()) {
        Found = Cache.insert(Text, keySequenceFromStoredText(Text));
    }
    return *Found;
}

// The same few hundred keys again: each key's text is made once per save.
using TKeySequenceTextCache = QHash<QKeySequence, QString>;

const QString& storedKeySequenceText(TKeySequenceTextCache& Cache, const QKeySequence& KeySequence)
{
    auto Found = Cache.find(KeySequence);
    if (Found == Cache.end()) {
        Found = Cache.insert(KeySequence, keySequenceToStoredText(KeySequence));
    }
    return *Found;
}

// The array's first elements up to the per-list bound.
QJsonArray boundedList(const QJsonArray& Array, const char* What, const QString& SetName)
{
    // Exactly 1000 entries pass unchanged and without a warning; of 1001 the first 1000 are kept.
    // Malformed elements count too, because the cut comes before any element is examined.
    if (Array.size() <= MaximumHotkeyBindingsPerList) {
        return Array;
    }
    warnAboutDroppedHotkeyEntries(What, SetName, Array.size());
    QJsonArray Bounded;
    for (int Index = 0; Index < MaximumHotkeyBindingsPerList; ++Index) {
        Bounded.append(Array.at(Index));
    }
    return Bounded;
}

// Fills the list of one chat mode, creating the list if the set has none, so even an empty array
// leaves an empty list behind. Elements are judged one by one, and a bad one does not stop those
// after it.
void readBindingList(
    THotkeyOptions& Options, const QString& SetName, bool ChatModeOn, const QJsonArray& Array, TKeySequenceCache& Cache)
{
    // Looked up once for the whole list, not once a binding.
    THotkeyBindingList& List = Options.hotkeySets[SetName].bindings[ChatModeOn];
    for (const QJsonValue& Element :
        boundedList(Array, ChatModeOn ? "chat-on bindings" : "chat-off bindings", SetName)) {
        const QJsonObject Binding = Element.toObject();
        const QJsonValue KeyText = Binding.value(KeySequenceKey);
        const QJsonValue Setting = Binding.value(ActionSettingKey);
        // Elements of the wrong shape are skipped without a warning. toObject gives an empty
        // object for anything else, so the members could be looked up before this test.
        if (!Element.isObject() || !KeyText.isString() || !Setting.isObject()) {
            continue;
        }
        // The try block is inside the loop so that a chat text over the limit costs one binding
        // and not the rest of the list.
        try {
            const TZarnoHotkeyActionSetting ActionSetting = hotkeyActionSettingFromJson(Setting.toObject());
            // An empty setting is never written back; kept here it would hide the key's default shortcut on
            // this start only, so the file would mean something else on the next.
            if (ActionSetting.isEmpty()) {
                continue;
            }
            List.bind(parsedKeySequence(Cache, KeyText.toString()), ActionSetting);
        } catch (const std::runtime_error& Error) {
            // All three texts go in with one arg call, so a "%1" inside a set name or key text is
            // not taken for a placeholder.
            qCWarning(lcConfig).noquote() << QStringLiteral("Hotkey set '%1' skips a binding: %2: %3")
                                                 .arg(SetName, KeyText.toString(), QString::fromUtf8(Error.what()));
        }
    }
}

// The members of hotkeyActionSettingToJson, keys in Qt's sorted order.
void writeHotkeyActionSetting(::shared::TJsonTextWriter& Writer, const TZarnoHotkeyActionSetting& Setting)
{
    // The branches must test the same conditions in the same order as hotkeyActionSettingToJson.
    // Inside a branch the order of calls matters here, because the text comes out as it is
    // written, while a QJsonObject sorts its keys by itself.
    Writer.beginObject();
    if (!Setting.chatText.isEmpty()) {
        Writer.key(ChatTextKey);
        Writer.value(Setting.chatText);
        Writer.key(SendAutomaticallyKey);
        Writer.value(Setting.sendAutomatically);
    } else if (!Setting.action.isEmpty()) {
        Writer.key(ActionKey);
        Writer.value(Setting.action);
    } else if (Setting.useObject != 0) {
        // These optional members come before useObject because of the sorting: "liquidType" and
        // "upgradeTier" precede everything starting with "use", and then E, O and T order
        // useEquipSmartMode, useObject and useType.
        if (Setting.hasLiquidType()) {
            Writer.key(LiquidTypeKey);
            Writer.value(static_cast<int>(*Setting.liquidType));
        } else if (Setting.hasUpgradeTier()) {
            Writer.key(UpgradeTierKey);
            Writer.value(static_cast<int>(*Setting.upgradeTier));
        }
        if (Setting.useType == EHotkeyUseObjectType::Equip) {
            Writer.key(UseEquipSmartModeKey);
            Writer.value(Setting.useEquipSmartMode);
        }
        Writer.key(UseObjectKey);
        Writer.value(static_cast<int>(Setting.useObject));
        Writer.key(UseTypeKey);
        Writer.value(useTypeName(Setting.useType));
    } else if (Setting.passiveAbility != 0) {
        Writer.key(PassiveAbilityKey);
        Writer.value(static_cast<int>(Setting.passiveAbility));
    }
    Writer.endObject();
}

// A null pList means the set has no list for that chat mode. It is written as an empty array, the
// same result hotkeyBindingsToJson gives for a missing list.
void writeHotkeyBindingList(
    ::shared::TJsonTextWriter& Writer, const THotkeyBindingList* pList, TKeySequenceTextCache& KeyTexts)
{
    Writer.beginArray();
    if (pList != nullptr) {
        for (const THotkeyBinding& Binding : *pList) {
            if (Binding.actionSetting.isEmpty()) {
                continue;
            }
            Writer.beginObject();
            Writer.key(ActionSettingKey);
            writeHotkeyActionSetting(Writer, Binding.actionSetting);
            Writer.key(KeySequenceKey);
            Writer.value(storedKeySequenceText(KeyTexts, Binding.keySequence));
            Writer.endObject();
        }
    }
    Writer.endArray();
}

// Walks the bars and buttons in the order mappings() gives them, as actionBarMappingsToJson does,
// so the array elements line up. In the keys, "actionBar" and "actionButton" precede
// "actionsetting" because capital letters sort before small ones.
void writeActionBarMappings(::shared::TJsonTextWriter& Writer, const TActionBarHotkeyMappings& Mappings)
{
    Writer.beginObject();
    Writer.key(MappingsKey);
    Writer.beginArray();
    for (const auto& [ActionBar, Buttons] : Mappings.mappings()) {
        for (const auto& [ActionButton, Setting] : Buttons) {
            if (Setting.isEmpty()) {
                continue;
            }
            Writer.beginObject();
            Writer.key(ActionBarKey);
            Writer.value(static_cast<int>(ActionBar));
            Writer.key(ActionButtonKey);
            Writer.value(static_cast<int>(ActionButton));
            Writer.key(ActionSettingKey);
            writeHotkeyActionSetting(Writer, Setting);
            Writer.endObject();
        }
    }
    Writer.endArray();
    Writer.endObject();
}

void writeHotkeySet(::shared::TJsonTextWriter& Writer, const THotkeySet& Set, TKeySequenceTextCache& KeyTexts)
{
    // Uses find because operator[] would insert a missing list and cannot be called on a const
    // map. The pointer leads into Set, so nothing is copied.
    const auto listOf = [&Set](bool ChatModeOn) {
        const auto List = Set.bindings.find(ChatModeOn);
        return List == Set.bindings.end() ? nullptr : &List->second;
    };
    Writer.beginObject();
    Writer.key(QStringLiteral("actionBarOptions"));
    writeActionBarMappings(Writer, Set.actionBarOptions);
    Writer.key(ChatOffKey);
    writeHotkeyBindingList(Writer, listOf(false), KeyTexts);
    Writer.key(ChatOnKey);
    writeHotkeyBindingList(Writer, listOf(true), KeyTexts);
    Writer.endObject();
}

} // namespace

// A setting is stored as one kind only, and the first that applies wins: chat text, action,
// object, passive ability. A setting holding both a chat text and an action is therefore saved
// without the action. An object or passive ability of 0 counts as none, and a setting with nothing
// gives an empty object.
QJsonObject hotkeyActionSettingToJson(const TZarnoHotkeyActionSetting& Setting)
{
    QJsonObject Object;
    if (!Setting.chatText.isEmpty()) {
        Object.insert(ChatTextKey, Setting.chatText);
        Object.insert(SendAutomaticallyKey, Setting.sendAutomatically);
    } else if (!Setting.action.isEmpty()) {
        Object.insert(ActionKey, Setting.action);
    } else if (Setting.useObject != 0) {
        Object.insert(UseObjectKey, Setting.useObject);
        Object.insert(UseTypeKey, useTypeName(Setting.useType));
        // At most one of the two is stored, and the liquid type wins. Object 3000 with use type
        // Equip and tier 2, but no liquid type, gives useObject, useType, upgradeTier and
        // useEquipSmartMode.
        if (Setting.hasLiquidType()) {
            Object.insert(LiquidTypeKey, *Setting.liquidType);
        } else if (Setting.hasUpgradeTier()) {
            Object.insert(UpgradeTierKey, *Setting.upgradeTier);
        }
        if (Setting.useType == EHotkeyUseObjectType::Equip) {
            Object.insert(UseEquipSmartModeKey, Setting.useEquipSmartMode);
        }
    } else if (Setting.passiveAbility != 0) {
        Object.insert(PassiveAbilityKey, Setting.passiveAbility);
    }
    return Object;
}

// Whether a key is present is recorded apart from its value, because presence alone picks the kind
// of setting. With {"chatText": 5, "action": "x"} the chat text branch is taken with an empty
// text, and the action is ignored.
TZarnoHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& Object)
{
    // A value that is not a JSON bool, such as 1 or "true", counts as absent.
    const auto optionalBool = [&Object](const QString& Key) -> std::optional<bool> {
        const QJsonValue Value = Object.value(Key);
        return Value.isBool() ? std::optional<bool>(Value.toBool()) : std::nullopt;
    };
    THotkeyActionSettingMembers Members;
    Members.hasChatText = Object.contains(ChatTextKey);
    Members.hasAction = Object.contains(ActionKey);
    Members.hasUseObject = Object.contains(UseObjectKey);
    Members.hasLiquidType = Object.contains(LiquidTypeKey);
    Members.hasUpgradeTier = Object.contains(UpgradeTierKey);
    Members.hasUseEquipSmartMode = Object.contains(UseEquipSmartModeKey);
    Members.hasPassiveAbility = Object.contains(PassiveAbilityKey);
    Members.chatText = ::shared::jsonGetString(Object, ChatTextKey);
    Members.sendAutomatically = optionalBool(SendAutomaticallyKey);
    Members.action = ::shared::jsonGetString(Object, ActionKey);
    Members.useObject = ::shared::jsonValueToInt(Object.value(UseObjectKey));
    Members.useType = ::shared::jsonGetString(Object, UseTypeKey);
    Members.liquidType = ::shared::jsonValueToInt(Object.value(LiquidTypeKey));
    Members.upgradeTier = ::shared::jsonValueToInt(Object.value(UpgradeTierKey));
    Members.useEquipSmartMode = optionalBool(UseEquipSmartModeKey);
    Members.passiveAbility = ::shared::jsonValueToInt(Object.value(PassiveAbilityKey));
    return hotkeyActionSettingFromMembers(Members);
}

// Applies the same precedence as the savers, but goes by which keys are present and not by which
// values are filled. No known key at all gives a default setting.
TZarnoHotkeyActionSetting hotkeyActionSettingFromMembers(const THotkeyActionSettingMembers& Members)
{
    TZarnoHotkeyActionSetting Setting;
    if (Members.hasChatText) {
        // A text of exactly 255 units passes. Throwing instead of cutting the text lets the
        // callers report which hotkey they drop.
        if (Members.chatText.size() > MaximumHotkeyChatTextLength) {
            throw std::runtime_error("Hotkey chat text is too long.");
        }
        Setting.setChatText(Members.chatText, Members.sendAutomatically.value_or(false));
    } else if (Members.hasAction) {
        Setting.action = Members.action;
    } else if (Members.hasUseObject) {
        // Negative numbers become 0, while numbers above 65535 wrap: -5 gives 0 and 65537 gives 1.
        Setting.setUseObject(static_cast<uint16_t>(std::max(0, Members.useObject) & 0xFFFF));
        if (Members.hasLiquidType) {
            Setting.liquidType = lowByte(Members.liquidType);
        } else if (Members.hasUpgradeTier) {
            Setting.upgradeTier = lowByte(Members.upgradeTier);
        }
        Setting.useType = useTypeFromName(Members.useType);
        // The smart mode is taken over only for Equip, the one use type for which the savers write
        // it.
        if (Setting.useType == EHotkeyUseObjectType::Equip && Members.hasUseEquipSmartMode) {
            Setting.useEquipSmartMode = Members.useEquipSmartMode.value_or(false);
        }
    } else if (Members.hasPassiveAbility) {
        Setting.setPassiveAbility(lowByte(Members.passiveAbility));
    }
    return Setting;
}

// SetName is empty when action-bar mappings are cut, since their reader is not told which set they
// belong to.
void warnAboutDroppedHotkeyEntries(const char* What, const QString& SetName, int Count)
{
    // Names from the file are cut short.
    qCWarning(lcConfig).noquote() << QStringLiteral(
        "Hotkey options: %1 of '%2' hold %3 entries; only the first %4 are read")
                                         .arg(QLatin1String(What), SetName.left(60))
                                         .arg(Count)
                                         .arg(MaximumHotkeyBindingsPerList);
}

QStringList boundedHotkeySetNames(QStringList Names, const QString& CurrentName)
{
    // removeOne reports whether the name was there, so a current name without a set is not added
    // to the list. Names A, B, C with C current become C, A, B.
    if (Names.removeOne(CurrentName)) {
        Names.prepend(CurrentName);
    }
    // The cut has to follow the move to the front. Of 101 names with the current one last, the
    // current one is now first and the one that was 100th is dropped.
    if (Names.size() > MaximumHotkeySets) {
        qCWarning(lcConfig).noquote()
            << QStringLiteral("Hotkey options hold %1 sets; only %2 are read").arg(Names.size()).arg(MaximumHotkeySets);
        Names.erase(Names.begin() + MaximumHotkeySets, Names.end());
    }
    return Names;
}

// With nothing to store the result is still an object holding an empty "mappings" array.
QJsonObject actionBarMappingsToJson(const TActionBarHotkeyMappings& Mappings)
{
    QJsonArray Array;
    for (const auto& [ActionBar, Buttons] : Mappings.mappings()) {
        for (const auto& [ActionButton, Setting] : Buttons) {
            if (Setting.isEmpty()) {
                continue;
            }
            Array.append(QJsonObject { { ActionBarKey, ActionBar }, { ActionButtonKey, ActionButton },
                { ActionSettingKey, hotkeyActionSettingToJson(Setting) } });
        }
    }
    return QJsonObject { { MappingsKey, Array } };
}

TActionBarHotkeyMappings actionBarMappingsFromJson(const QJsonArray& Mappings)
{
    TActionBarHotkeyMappings Result;
    for (const QJsonValue& Element : boundedList(Mappings, "action-bar mappings", QString())) {
        const QJsonObject Mapping = Element.toObject();
        const QJsonValue ActionBar = Mapping.value(ActionBarKey);
        const QJsonValue ActionButton = Mapping.value(ActionButtonKey);
        const QJsonValue Setting = Mapping.value(ActionSettingKey);
        // JSON has a single number type, so isDouble is the right test for whole numbers as well.
        if (!Element.isObject() || !ActionBar.isDouble() || !ActionButton.isDouble() || !Setting.isObject()) {
            continue;
        }
        // Bar and button numbers wrap to a byte, so bar 257 is read as bar 1.
        const uint8_t Bar = lowByte(ActionBar);
        const uint8_t Button = lowByte(ActionButton);
        try {
            // The right side of an assignment is evaluated first since C++17, so when the setting
            // is refused, setting() is not called and Result stays as it was.
            Result.setting(Bar, Button) = hotkeyActionSettingFromJson(Setting.toObject());
        } catch (const std::runtime_error& Error) {
            qCWarning(lcConfig).noquote() << QStringLiteral("Skipping a hotkey mapping: actionbar %1 button %2: %3")
                                                 .arg(Bar)
                                                 .arg(Button)
                                                 .arg(QString::fromUtf8(Error.what()));
        }
    }
    return Result;
}

// Both chat modes are stored even if the map lacks them: an empty map gives an empty "chatOff" and
// an empty "chatOn" array.
QJsonObject hotkeyBindingsToJson(const std::map<bool, THotkeyBindingList>& Bindings)
{
    QJsonObject Object;
    for (bool ChatModeOn : { false, true }) {
        const auto List = Bindings.find(ChatModeOn);
        Object.insert(ChatModeOn ? ChatOnKey : ChatOffKey,
            List == Bindings.end() ? QJsonArray() : bindingListToJson(List->second));
    }
    return Object;
}

QJsonObject hotkeySetToJson(const THotkeySet& Set)
{
    QJsonObject Object = hotkeyBindingsToJson(Set.bindings);
    Object.insert(QStringLiteral("actionBarOptions"), actionBarMappingsToJson(Set.actionBarOptions));
    return Object;
}

// A member added here also needs a place in writeHotkeyOptionsJson and in hotkeyOptionsFromJson,
// or the two saved forms differ or the value is lost on loading.
QJsonObject hotkeyOptionsToJson(const THotkeyOptions& Options)
{
    QJsonObject Sets;
    for (const auto& [Name, Set] : Options.hotkeySets) {
        Sets.insert(Name, hotkeySetToJson(Set));
    }
    return QJsonObject { { QStringLiteral("autoSwitchHotkeyPreset"), Options.autoSwitchHotkeyPreset },
        { QStringLiteral("showStaticHotkeysFirst"), Options.showStaticHotkeysFirst },
        { QStringLiteral("currentHotkeySetName"), Options.currentHotkeySetName },
        { QStringLiteral("hotkeySets"), Sets } };
}

// Calls must follow the sorted order of the keys. A new member written at any other place would
// break the match with the bytes of hotkeyOptionsToJson.
void writeHotkeyOptionsJson(::shared::TJsonTextWriter& Writer, const THotkeyOptions& Options)
{
    Writer.beginObject();
    Writer.key(QStringLiteral("autoSwitchHotkeyPreset"));
    Writer.value(Options.autoSwitchHotkeyPreset);
    Writer.key(QStringLiteral("currentHotkeySetName"));
    Writer.value(Options.currentHotkeySetName);
    Writer.key(QStringLiteral("hotkeySets"));
    Writer.beginObject();
    // The map orders its names as QString does, which is Qt's order of object keys.
    TKeySequenceTextCache KeyTexts;
    for (const auto& [Name, Set] : Options.hotkeySets) {
        Writer.key(Name);
        writeHotkeySet(Writer, Set, KeyTexts);
    }
    Writer.endObject();
    Writer.key(QStringLiteral("showStaticHotkeysFirst"));
    Writer.value(Options.showStaticHotkeysFirst);
    Writer.endObject();
}

// Never fails on missing members: an empty object gives no sets, no automatic switching and static
// hotkeys first.
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& Object)
{
    THotkeyOptions Options;
    Options.autoSwitchHotkeyPreset = ::shared::jsonGetBool(Object, QStringLiteral("autoSwitchHotkeyPreset"), false);
    Options.showStaticHotkeysFirst = ::shared::jsonGetBool(Object, QStringLiteral("showStaticHotkeysFirst"), true);

    const QJsonObject Sets = ::shared::jsonGetObject(Object, QStringLiteral("hotkeySets"));
    const QString CurrentName = ::shared::jsonGetString(Object, QStringLiteral("currentHotkeySetName"));
    TKeySequenceCache Cache;
    for (const QString& SetName : boundedHotkeySetNames(Sets.keys(), CurrentName)) {
        const QJsonObject SetObject = Sets.value(SetName).toObject();
        // Creates the set even when its value is not an object or has no lists. This must come
        // before the lists are read, as assigning an empty set later would discard them.
        Options.hotkeySets[SetName] = THotkeySet();
        readBindingList(Options, SetName, false, ::shared::jsonGetArray(SetObject, ChatOffKey), Cache);
        readBindingList(Options, SetName, true, ::shared::jsonGetArray(SetObject, ChatOnKey), Cache);
        const QJsonValue ActionBarOptions = SetObject.value(QStringLiteral("actionBarOptions"));
        // Anything but an object leaves the set with the mappings of a new THotkeySet.
        if (ActionBarOptions.isObject()) {
            Options.hotkeySets[SetName].actionBarOptions
                = actionBarMappingsFromJson(::shared::jsonGetArray(ActionBarOptions.toObject(), MappingsKey));
        }
    }

    // Checked after reading, so the name is compared with the sets really kept. If "X" is current
    // but only "A" and "B" exist, "A" becomes current, being first in the map. With no sets at
    // all, the stored name is not taken over.
    if (!CurrentName.isEmpty() && Options.hotkeySets.count(CurrentName) != 0) {
        Options.currentHotkeySetName = CurrentName;
    } else if (!Options.hotkeySets.empty()) {
        Options.currentHotkeySetName = Options.hotkeySets.begin()->first;
    }
    return Options;
}

} // namespace zarno::config
