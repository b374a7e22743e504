/*
 * Edits and queries the hotkey sets, which are kept by name, each with a binding list per chat
 * mode and its action-bar mappings. The setters use operator[] and so create a missing set, while
 * the queries and removeKeyBinding use find and add nothing. Queries hand out copies, apart from
 * bindingList, whose pointer leads into the sets. occupiedKeySequences joins the bound keys with
 * those that rotationKeySequences reserves for turning the character.
 */
#include "config/hotkeys/THotkeyOptions.h"

#include "config/hotkeys/KeySequenceText.h"

namespace zarno::config {

namespace {

// Walking straight with a rotation modifier held turns the character instead, so these keys also reserve
// their modifier combinations.
bool isStraightMovementAction(const QString& Action)
{
    return Action == QLatin1String("GoNorth") || Action == QLatin1String("GoWest") || Action == QLatin1String("GoSouth")
        || Action == QLatin1String("GoEast");
}

} // namespace

void THotkeyOptions::setKeyBinding(const QString& SetName, bool ChatModeOn, const QKeySequence& KeySequence,
    const TZarnoHotkeyActionSetting& ActionSetting)
{
    hotkeySets[SetName].bindings[ChatModeOn].bind(KeySequence, ActionSetting);
}

// An unknown set or chat mode is ignored. A list that loses its last binding stays in place,
// empty.
void THotkeyOptions::removeKeyBinding(const QString& SetName, bool ChatModeOn, const QKeySequence& KeySequence)
{
    const auto Set = hotkeySets.find(SetName);
    if (Set == hotkeySets.end()) {
        return;
    }
    const auto List = Set->second.bindings.find(ChatModeOn);
    if (List != Set->second.bindings.end()) {
        removeKeySequence(List->second, KeySequence);
    }
}

size_t THotkeyOptions::removeKeySequence(THotkeyBindingList& List, const QKeySequence& KeySequence)
{
    return List.erase(KeySequence);
}

// Removes the chat mode's list itself, so bindingList then returns null for it. A missing set is
// created by the call.
void THotkeyOptions::clearBindings(const QString& SetName, bool ChatModeOn)
{
    hotkeySets[SetName].bindings.erase(ChatModeOn);
}

void THotkeyOptions::setBindings(const QString& SetName, bool ChatModeOn, const THotkeyBindingList& List)
{
    hotkeySets[SetName].bindings[ChatModeOn] = List;
}

// Replaces the lists of both chat modes at once; a mode that Bindings lacks has no list
// afterwards.
void THotkeyOptions::setHotkeySetBindings(const QString& SetName, const TBindings& Bindings)
{
    hotkeySets[SetName].bindings = Bindings;
}

void THotkeyOptions::setHotkeySetActionBarOptions(const QString& SetName, const TActionBarHotkeyMappings& Mappings)
{
    hotkeySets[SetName].actionBarOptions = Mappings;
}

// An unknown name and a set without bindings look the same to the caller.
THotkeyOptions::TBindings THotkeyOptions::hotkeySetBindings(const QString& SetName) const
{
    const auto Set = hotkeySets.find(SetName);
    return Set == hotkeySets.end() ? TBindings() : Set->second.bindings;
}

TActionBarHotkeyMappings THotkeyOptions::hotkeySetActionBarOptions(const QString& SetName) const
{
    const auto Set = hotkeySets.find(SetName);
    return Set == hotkeySets.end() ? TActionBarHotkeyMappings() : Set->second.actionBarOptions;
}

THotkeySet THotkeyOptions::hotkeySet(const QString& SetName) const
{
    const auto Set = hotkeySets.find(SetName);
    return Set == hotkeySets.end() ? THotkeySet() : Set->second;
}

// Does nothing for an unknown OldName. Equal names have to be caught too, since the final erase
// would otherwise delete the set itself.
void THotkeyOptions::renameHotkeySet(const QString& OldName, const QString& NewName)
{
    const auto Old = hotkeySets.find(OldName);
    if (Old == hotkeySets.end() || OldName == NewName) {
        return;
    }
    // A set already stored under NewName is reused, and its bindings and mappings are overwritten.
    // Old is read after this insertion, so the container must keep iterators valid, as std::map
    // does.
    THotkeySet& Target = hotkeySets[NewName];
    Target.bindings = Old->second.bindings;
    Target.actionBarOptions = Old->second.actionBarOptions;
    hotkeySets.erase(OldName);
}

std::set<QString> THotkeyOptions::hotkeySetNames() const
{
    std::set<QString> Names;
    for (const auto& [Name, Set] : hotkeySets) {
        Names.insert(Name);
    }
    return Names;
}

// Positions in this list are the indexes used by the two index methods below, so adding or
// removing a set can shift them.
QStringList THotkeyOptions::hotkeySetNameList() const
{
    QStringList Names;
    for (const auto& [Name, Set] : hotkeySets) {
        Names.append(Name);
    }
    return Names;
}

void THotkeyOptions::setCurrentHotkeySetName(const QString& Name)
{
    currentHotkeySetName = Name;
    // Creates the set if it is missing, so that the current name has a set behind it.
    hotkeySets[Name];
}

// Gives -1 if no set has the current name.
int THotkeyOptions::currentHotkeySetIndex() const
{
    return hotkeySetNameList().indexOf(currentHotkeySetName);
}

void THotkeyOptions::setCurrentHotkeySetIndex(int Index)
{
    const QStringList Names = hotkeySetNameList();
    // With three sets, 0 to 2 are accepted; the -1 that currentHotkeySetIndex may return changes
    // nothing.
    if (Index >= 0 && Index < Names.size()) {
        setCurrentHotkeySetName(Names.at(Index));
    }
}

// Compares whole settings, not just the action, and returns the keys in list order.
std::vector<QKeySequence> THotkeyOptions::keySequencesBoundTo(
    const QString& SetName, bool ChatModeOn, const TZarnoHotkeyActionSetting& ActionSetting) const
{
    std::vector<QKeySequence> Result;
    const auto Set = hotkeySets.find(SetName);
    if (Set == hotkeySets.end()) {
        return Result;
    }
    const auto List = Set->second.bindings.find(ChatModeOn);
    if (List == Set->second.bindings.end()) {
        return Result;
    }
    for (const THotkeyBinding& Binding : List->second) {
        if (Binding.actionSetting == ActionSetting) {
            Result.push_back(Binding.keySequence);
        }
    }
    return Result;
}

QSet<QKeySequence> THotkeyOptions::occupiedKeySequences(
    const QString& SetName, bool ChatModeOn, bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt) const
{
    const THotkeyBindingList* pList = bindingList(SetName, ChatModeOn);
    // Called even without a list, since the arrow keys are reserved whether or not anything is
    // bound.
    QSet<QKeySequence> Occupied = rotationKeySequences(pList, RotateWithCtrl, RotateWithShift, RotateWithAlt);
    if (pList != nullptr) {
        for (const THotkeyBinding& Binding : *pList) {
            // A binding without a key occupies nothing.
            if (!Binding.keySequence.isEmpty()) {
                Occupied.insert(Binding.keySequence);
            }
        }
    }
    return Occupied;
}

// The pointer is usable only as long as the set and its list for this chat mode exist.
const THotkeyBindingList* THotkeyOptions::bindingList(const QString& SetName, bool ChatModeOn) const
{
    const auto Set = hotkeySets.find(SetName);
    if (Set == hotkeySets.end()) {
        return nullptr;
    }
    const auto List = Set->second.bindings.find(ChatModeOn);
    return List == Set->second.bindings.end() ? nullptr : &List->second;
}

// Each modifier is combined with a key on its own, never with another modifier. With Ctrl and
// Shift on and GoNorth bound to W, the result is Ctrl+W and Shift+W plus two combinations for each
// of the four arrow keys, ten in all.
QSet<QKeySequence> THotkeyOptions::rotationKeySequences(
    const THotkeyBindingList* pList, bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt)
{
    std::vector<QString> Prefixes;
    if (RotateWithCtrl) {
        Prefixes.push_back(QStringLiteral("Ctrl+"));
    }
    if (RotateWithShift) {
        Prefixes.push_back(QStringLiteral("Shift+"));
    }
    if (RotateWithAlt) {
        Prefixes.push_back(QStringLiteral("Alt+"));
    }

    QSet<QKeySequence> Occupied;
    // With no rotation modifier, not even the arrow keys are reserved.
    if (Prefixes.empty()) {
        return Occupied;
    }
    if (pList != nullptr) {
        for (const THotkeyBinding& Binding : *pList) {
            if (isStraightMovementAction(Binding.actionSetting.action)) {
                // The text form lets a modifier be added as a prefix: "W" becomes "Ctrl+W". In a
                // sequence of several combinations only the first one gets it.
                const QString KeyText = keySequenceToStoredText(Binding.keySequence);
                for (const QString& Prefix : Prefixes) {
                    Occupied.insert(keySequenceFromStoredText(Prefix + KeyText));
                }
            }
        }
    }
    // These are added regardless of the bindings; the result is a set, so an arrow key also bound
    // to a movement is not counted twice.
    for (const char* Key : { "Left", "Right", "Up", "Down" }) {
        for (const QString& Prefix : Prefixes) {
            Occupied.insert(keySequenceFromStoredText(Prefix + QLatin1String(Key)));
        }
    }
    return Occupied;
}

bool THotkeyOptions::operator==(const THotkeyOptions& Other) const
{
    return hotkeySets == Other.hotkeySets && currentHotkeySetName == Other.currentHotkeySetName
        && autoSwitchHotkeyPreset == Other.autoSwitchHotkeyPreset
        && showStaticHotkeysFirst == Other.showStaticHotkeysFirst;
}

} // namespace zarno::config
