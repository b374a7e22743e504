#pragma once

#include "config/hotkeys/THotkeySet.h"

#include <QKeySequence>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace zarno::config {

// All hotkey presets of the user, one of them current. Operations that only read never create a set;
// operations that write create what they need.
class THotkeyOptions
{
public:
    using TBindings = std::map<bool, THotkeyBindingList>;

    QString currentHotkeySetName;
    bool autoSwitchHotkeyPreset = true;
    bool showStaticHotkeysFirst = true;
    std::map<QString, THotkeySet> hotkeySets;

    void setKeyBinding(const QString& SetName, bool ChatModeOn, const QKeySequence& KeySequence,
        const TZarnoHotkeyActionSetting& ActionSetting);
    void removeKeyBinding(const QString& SetName, bool ChatModeOn, const QKeySequence& KeySequence);
    static size_t removeKeySequence(THotkeyBindingList& List, const QKeySequence& KeySequence);
    void clearBindings(const QString& SetName, bool ChatModeOn);
    void setBindings(const QString& SetName, bool ChatModeOn, const THotkeyBindingList& List);
    void setHotkeySetBindings(const QString& SetName, const TBindings& Bindings);
    void setHotkeySetActionBarOptions(const QString& SetName, const TActionBarHotkeyMappings& Mappings);
    TBindings hotkeySetBindings(const QString& SetName) const;
    TActionBarHotkeyMappings hotkeySetActionBarOptions(const QString& SetName) const;
    THotkeySet hotkeySet(const QString& SetName) const;
    void renameHotkeySet(const QString& OldName, const QString& NewName);
    std::set<QString> hotkeySetNames() const;
    QStringList hotkeySetNameList() const;
    void setCurrentHotkeySetName(const QString& Name);
    int currentHotkeySetIndex() const;
    void setCurrentHotkeySetIndex(int Index);
    std::vector<QKeySequence> keySequencesBoundTo(
        const QString& SetName, bool ChatModeOn, const TZarnoHotkeyActionSetting& ActionSetting) const;

    // The key sequences a new binding must not take: every bound key of the list and, for each enabled rotation
    // modifier, the modifier with the arrow keys and with the keys of the four straight walking actions. Hashed:
    // ordering key sequences costs more than the lookups they are used for.
    QSet<QKeySequence> occupiedKeySequences(
        const QString& SetName, bool ChatModeOn, bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt) const;
    // The list of a set and chat mode, or null.
    const THotkeyBindingList* bindingList(const QString& SetName, bool ChatModeOn) const;
    // The rotation part of the occupied key sequences alone, for callers that look the bound keys up in the list.
    static QSet<QKeySequence> rotationKeySequences(
        const THotkeyBindingList* pList, bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt);

    bool operator==(const THotkeyOptions& Other) const;
    bool operator!=(const THotkeyOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
