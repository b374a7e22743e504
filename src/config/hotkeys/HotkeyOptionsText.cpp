/*
 * Turns JSON text into THotkeyOptions in one forward pass. read() walks the outer object and hands
 * nested values down to readSets, readSet and the list readers, which collect plain members first
 * and convert them to a setting once an entry is complete. Each step has to consume its value, by
 * reading or skipping it, because they all advance the same reader. The key buffers and the key
 * cache are shared as well, so a name needed after a nested call must be copied first. Sets gather
 * in a temporary map and move to the result after the outer object ends, when the current set's
 * name is known.
 */
#include "config/hotkeys/HotkeyOptionsText.h"

#include "config/ConfigLogging.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "config/hotkeys/KeySequenceText.h"
#include "shared/json/JsonValueReaders.h"
#include "shared/json/TJsonTextReader.h"

#include <QStringList>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarno::config {

namespace {

using ::shared::TJsonTextReader;
using EType = TJsonTextReader::EType;

// Presets repeat the same few hundred keys: each text is parsed once, looked up by its bytes.
using TKeyTextCache = std::unordered_map<std::string, QKeySequence>;

// A key met twice is left to Qt, whose choice between the two values the reader does not repeat.
void markMember(unsigned& Seen, unsigned Bit)
{
    // With Seen at 1 and Bit at 4, Seen becomes 5; a second call with 4 finds the bit set and
    // throws. Callers mark a key before they look at its value, so a repeat throws even if one of
    // the values has the wrong type.
    if ((Seen & Bit) != 0) {
        throw ::shared::TJsonTextReaderError("JSON text: a key is repeated");
    }
    Seen |= Bit;
}

// A value of another type, null included, yields an empty string. It still has to be skipped, or
// the reader would stand on it when the caller asks for the next key.
QString stringOrEmpty(TJsonTextReader& Reader)
{
    if (Reader.peek() == EType::String) {
        return Reader.readString();
    }
    Reader.skipValue();
    return QString();
}

// Another type counts as 0, so the result alone does not tell a stored 0 from an unusable value.
int intOrZero(TJsonTextReader& Reader)
{
    if (Reader.peek() == EType::Number) {
        return ::shared::jsonNumberToInt(Reader.readNumber());
    }
    Reader.skipValue();
    return 0;
}

// Leaves the default to the caller: nullopt stands for a value that is no boolean, and read()
// turns it into false for one option and true for the other.
std::optional<bool> optionalBool(TJsonTextReader& Reader)
{
    if (Reader.peek() == EType::Bool) {
        return Reader.readBool();
    }
    Reader.skipValue();
    return std::nullopt;
}

// Collects the members as they stand; hotkeyActionSettingFromMembers judges them later. Key is the
// caller's buffer and is overwritten here, so the caller must be done with its own key before the
// call.
THotkeyActionSettingMembers readSettingMembers(TJsonTextReader& Reader, std::string& Key)
{
    THotkeyActionSettingMembers Members;
    unsigned Seen = 0;
    Reader.beginObject();
    while (Reader.nextKey(Key)) {
        if (Key == "chatText") {
            markMember(Seen, 1u << 0);
            // The flag records that the key is present, not that its value is usable: a chatText
            // of 5 gives hasChatText true with an empty text.
            Members.hasChatText = true;
            Members.chatText = stringOrEmpty(Reader);
        } else if (Key == "sendAutomatically") {
            markMember(Seen, 1u << 1);
            Members.sendAutomatically = optionalBool(Reader);
        } else if (Key == "action") {
            markMember(Seen, 1u << 2);
            Members.hasAction = true;
            Members.action = stringOrEmpty(Reader);
        } else if (Key == "useObject") {
            markMember(Seen, 1u << 3);
            Members.hasUseObject = true;
            Members.useObject = intOrZero(Reader);
        } else if (Key == "useType") {
            markMember(Seen, 1u << 4);
            Members.useType = stringOrEmpty(Reader);
        } else if (Key == "liquidType") {
            markMember(Seen, 1u << 5);
            Members.hasLiquidType = true;
            Members.liquidType = intOrZero(Reader);
        } else if (Key == "upgradeTier") {
            markMember(Seen, 1u << 6);
            Members.hasUpgradeTier = true;
            Members.upgradeTier = intOrZero(Reader);
        } else if (Key == "useEquipSmartMode") {
            markMember(Seen, 1u << 7);
            // Flag and value together keep three cases apart: no key, a key with a boolean, and a
            // key with something else (flag true, value nullopt).
            Members.hasUseEquipSmartMode = true;
            Members.useEquipSmartMode = optionalBool(Reader);
        } else if (Key == "passiveAbility") {
            markMember(Seen, 1u << 8);
            Members.hasPassiveAbility = true;
            Members.passiveAbility = intOrZero(Reader);
        } else {
            // Unknown keys are not marked, so they may repeat without an error.
            Reader.skipValue();
        }
    }
    return Members;
}

// A list of a set over the bound, warned about once the set is known to be kept (the JSON reader never reads the
// sets it drops).
struct TOverfullList
{
    // Points to a string literal, so nothing has to own or free it.
    const char* what;
    // The elements met in the list, skipped ones included, not the number kept.
    int count;
    // The JSON reader names the set for binding lists, not for mappings.
    bool namesSet;
};

// Keeps a set and its pending warnings together until read() has chosen the sets that stay.
struct TTextSet
{
    THotkeySet set;
    std::vector<TOverfullList> overfullLists;
};

// Holds the state of one read. The reader is only referenced and must outlive this object, and it
// has to stand at the options object when read() is called.
class THotkeyTextReader
{
public:
    explicit THotkeyTextReader(TJsonTextReader& Reader)
        : m_Reader(Reader)
    {
    }

    THotkeyOptions read();

private:
    void readSets(std::map<QString, TTextSet>& Sets);
    void readSet(const QString& Name, TTextSet& Set);
    void readBindingList(const QString& SetName, bool ChatModeOn, TTextSet& Set);
    TActionBarHotkeyMappings readActionBarOptions(TTextSet& Set);
    void readMappings(TActionBarHotkeyMappings& Mappings, TTextSet& Set);
    const QKeySequence& keySequence(const std::string& Text);

    TJsonTextReader& m_Reader;
    // Reused for the keys of all nesting levels, so a nested read overwrites it.
    std::string m_Key;
    // Keeps the previous binding's text until another one is read; HasKeyText in readBindingList
    // tells whether it belongs to the current binding.
    std::string m_KeyText;
    // Belongs to the object rather than to a set, so a key text parsed for one set is found again
    // for the next.
    TKeyTextCache m_KeySequences;
};

THotkeyOptions THotkeyTextReader::read()
{
    THotkeyOptions Options;
    // These match the value_or fallbacks below, so a missing key and a value of the wrong type
    // give the same result.
    Options.autoSwitchHotkeyPreset = false;
    Options.showStaticHotkeysFirst = true;
    // Held back until the sets are read, since the name may come before or after them in the text.
    QString CurrentName;
    std::map<QString, TTextSet> Sets;
    unsigned Seen = 0;
    m_Reader.beginObject();
    while (m_Reader.nextKey(m_Key)) {
        if (m_Key == "autoSwitchHotkeyPreset") {
            markMember(Seen, 1u << 0);
            Options.autoSwitchHotkeyPreset = optionalBool(m_Reader).value_or(false);
        } else if (m_Key == "showStaticHotkeysFirst") {
            markMember(Seen, 1u << 1);
            Options.showStaticHotkeysFirst = optionalBool(m_Reader).value_or(true);
        } else if (m_Key == "currentHotkeySetName") {
            markMember(Seen, 1u << 2);
            CurrentName = stringOrEmpty(m_Reader);
        } else if (m_Key == "hotkeySets") {
            markMember(Seen, 1u << 3);
            if (m_Reader.peek() == EType::Object) {
                readSets(Sets);
            } else {
                m_Reader.skipValue();
            }
        } else {
            m_Reader.skipValue();
        }
    }

    QStringList Names;
    Names.reserve(static_cast<int>(Sets.size()));
    for (const auto& Entry : Sets) {
        Names.append(Entry.first);
    }
    // The choice needs all names and the current one at once, hence after the loop. Each name
    // returned must come from Names, as Sets.at throws std::out_of_range for an unknown one.
    for (const QString& Name : boundedHotkeySetNames(Names, CurrentName)) {
        TTextSet& Set = Sets.at(Name);
        for (const TOverfullList& List : Set.overfullLists) {
            warnAboutDroppedHotkeyEntries(List.what, List.namesSet ? Name : QString(), List.count);
        }
        Options.hotkeySets.emplace(Name, std::move(Set.set));
    }

    // The stored name counts only if its set was kept. Otherwise the container's first set becomes
    // current, and with no sets at all the name stays as constructed.
    if (!CurrentName.isEmpty() && Options.hotkeySets.count(CurrentName) != 0) {
        Options.currentHotkeySetName = CurrentName;
    } else if (!Options.hotkeySets.empty()) {
        Options.currentHotkeySetName = Options.hotkeySets.begin()->first;
    }
    return Options;
}

void THotkeyTextReader::readSets(std::map<QString, TTextSet>& Sets)
{
    m_Reader.beginObject();
    while (m_Reader.nextKey(m_Key)) {
        // The name is decoded into the map's own key here because readSet reuses m_Key; from then
        // on Entry->first is the name to use.
        const auto [Entry, Inserted]
            = Sets.try_emplace(QString::fromUtf8(m_Key.data(), static_cast<int>(m_Key.size())));
        if (!Inserted) {
            throw ::shared::TJsonTextReaderError("JSON text: a hotkey set name is repeated");
        }
        // A set whose value is not an object is still a set, with empty lists.
        if (m_Reader.peek() == EType::Object) {
            readSet(Entry->first, Entry->second);
        } else {
            m_Reader.skipValue();
        }
    }
}

void THotkeyTextReader::readSet(const QString& Name, TTextSet& Set)
{
    unsigned Seen = 0;
    m_Reader.beginObject();
    while (m_Reader.nextKey(m_Key)) {
        if (m_Key == "chatOff" || m_Key == "chatOn") {
            // Worked out while m_Key still holds this key. The two lists have separate bits, so
            // one of each is accepted and a second "chatOn" throws.
            const bool ChatModeOn = m_Key == "chatOn";
            markMember(Seen, ChatModeOn ? 1u : 2u);
            if (m_Reader.peek() == EType::Array) {
                readBindingList(Name, ChatModeOn, Set);
            } else {
                m_Reader.skipValue();
            }
        } else if (m_Key == "actionBarOptions") {
            markMember(Seen, 4u);
            if (m_Reader.peek() == EType::Object) {
                // Set is passed along so that an overfull mapping list can leave its warning
                // there; the mappings themselves come back as the result.
                Set.set.actionBarOptions = readActionBarOptions(Set);
            } else {
                m_Reader.skipValue();
            }
        } else {
            m_Reader.skipValue();
        }
    }
}

// Looks up the raw bytes first, so a repeated text costs neither the conversion to QString nor the
// parse. The returned reference survives later insertions, because std::unordered_map does not
// move its elements when it rehashes.
const QKeySequence& THotkeyTextReader::keySequence(const std::string& Text)
{
    auto Found = m_KeySequences.find(Text);
    if (Found == m_KeySequences.end()) {
        Found = m_KeySequences
                    .emplace(Text,
                        keySequenceFromStoredText(QString::fromUtf8(Text.data(), static_cast<int>(Text.size()))))
                    .first;
    }
    return Found->second;
}

void THotkeyTextReader::readBindingList(const QString& SetName, bool ChatModeOn, TTextSet& Set)
{
    // Creates the list at once: an empty array still gives the set an entry for this chat mode,
    // while a value that is no array gives none.
    THotkeyBindingList& List = Set.set.bindings[ChatModeOn];
    int Count = 0;
    m_Reader.beginArray();
    while (m_Reader.nextElement()) {
        // Skipped elements count too, so the warning can give the full length. The bound therefore
        // applies to positions: an unusable element within it still takes up a place.
        ++Count;
        if (Count > MaximumHotkeyBindingsPerList || m_Reader.peek() != EType::Object) {
            m_Reader.skipValue();
            continue;
        }
        // The two keys may come in either order, so the binding is put together only after its
        // object ends.
        bool HasKeyText = false;
        std::optional<THotkeyActionSettingMembers> Members;
        unsigned Seen = 0;
        m_Reader.beginObject();
        while (m_Reader.nextKey(m_Key)) {
            if (m_Key == "keysequence") {
                markMember(Seen, 1u);
                HasKeyText = m_Reader.peek() == EType::String;
                if (HasKeyText) {
                    m_Reader.readString(m_KeyText);
                } else {
                    m_Reader.skipValue();
                }
            } else if (m_Key == "actionsetting") {
                markMember(Seen, 2u);
                if (m_Reader.peek() == EType::Object) {
                    Members = readSettingMembers(m_Reader, m_Key);
                } else {
                    m_Reader.skipValue();
                }
            } else {
                m_Reader.skipValue();
            }
        }
        // An entry lacking either part is dropped without a warning, unlike one whose members are
        // rejected below.
        if (!HasKeyText || !Members) {
            continue;
        }
        try {
            const TZarnoHotkeyActionSetting ActionSetting = hotkeyActionSettingFromMembers(*Members);
            // An empty setting is never written back (see hotkeyOptionsFromJson).
            if (!ActionSetting.isEmpty()) {
                // A key met again takes its later setting and moves to the end: F1, F2, F1 ends as
                // F2, F1. An empty setting does not get here, so it leaves an earlier binding of
                // the key in place.
                List.bind(keySequence(m_KeyText), ActionSetting);
            }
        } catch (const ::shared::TJsonTextReaderError&) {
            // An error in the text has to reach the caller, which then turns to Qt; it must not
            // pass for a single skipped binding. This handler therefore comes before the more
            // general one.
            throw;
        } catch (const std::runtime_error& Error) {
            // Worded as the JSON reader words it, so that both readers warn alike.
            const QString KeyText = QString::fromUtf8(m_KeyText.data(), static_cast<int>(m_KeyText.size()));
            qCWarning(lcConfig).noquote() << QStringLiteral("Hotkey set '%1' skips a binding: %2: %3")
                                                 .arg(SetName, KeyText, QString::fromUtf8(Error.what()));
        }
    }
    if (Count > MaximumHotkeyBindingsPerList) {
        Set.overfullLists.push_back({ ChatModeOn ? "chat-on bindings" : "chat-off bindings", Count, true });
    }
}

TActionBarHotkeyMappings THotkeyTextReader::readActionBarOptions(TTextSet& Set)
{
    TActionBarHotkeyMappings Mappings;
    unsigned Seen = 0;
    m_Reader.beginObject();
    while (m_Reader.nextKey(m_Key)) {
        if (m_Key == "mappings") {
            markMember(Seen, 1u);
            if (m_Reader.peek() == EType::Array) {
                readMappings(Mappings, Set);
            } else {
                m_Reader.skipValue();
            }
        } else {
            m_Reader.skipValue();
        }
    }
    return Mappings;
}

// Counts and bounds the elements as readBindingList does, but stores empty settings too. A later
// mapping for the same bar and button replaces the earlier one.
void THotkeyTextReader::readMappings(TActionBarHotkeyMappings& Mappings, TTextSet& Set)
{
    int Count = 0;
    m_Reader.beginArray();
    while (m_Reader.nextElement()) {
        ++Count;
        if (Count > MaximumHotkeyBindingsPerList || m_Reader.peek() != EType::Object) {
            m_Reader.skipValue();
            continue;
        }
        // Optionals tell bar 0 or button 0 apart from a number that is missing.
        std::optional<double> ActionBar;
        std::optional<double> ActionButton;
        std::optional<THotkeyActionSettingMembers> Members;
        unsigned Seen = 0;
        m_Reader.beginObject();
        while (m_Reader.nextKey(m_Key)) {
            // Consumes the value in either case; a nullopt makes the check after the loop drop the
            // mapping.
            const auto number = [this]() -> std::optional<double> {
                if (m_Reader.peek() == EType::Number) {
                    return m_Reader.readNumber();
                }
                m_Reader.skipValue();
                return std::nullopt;
            };
            if (m_Key == "actionBar") {
                markMember(Seen, 1u);
                ActionBar = number();
            } else if (m_Key == "actionButton") {
                markMember(Seen, 2u);
                ActionButton = number();
            } else if (m_Key == "actionsetting") {
                markMember(Seen, 4u);
                if (m_Reader.peek() == EType::Object) {
                    Members = readSettingMembers(m_Reader, m_Key);
                } else {
                    m_Reader.skipValue();
                }
            } else {
                m_Reader.skipValue();
            }
        }
        if (!ActionBar || !ActionButton || !Members) {
            continue;
        }
        // Only the low eight bits count, for the button as for the bar: an int of 257 becomes 1
        // and -1 becomes 255. Going through unsigned makes the mask well defined for negative
        // values.
        const auto Bar = static_cast<uint8_t>(static_cast<unsigned>(::shared::jsonNumberToInt(*ActionBar)) & 0xFFu);
        const auto Button
            = static_cast<uint8_t>(static_cast<unsigned>(::shared::jsonNumberToInt(*ActionButton)) & 0xFFu);
        try {
            // Converted before setting() is called, since that call creates the button: if the
            // conversion throws, the mappings stay as they were.
            const TZarnoHotkeyActionSetting Setting = hotkeyActionSettingFromMembers(*Members);
            Mappings.setting(Bar, Button) = Setting;
        } catch (const std::runtime_error& Error) {
            qCWarning(lcConfig).noquote() << QStringLiteral("Skipping a hotkey mapping: actionbar %1 button %2: %3")
                                                 .arg(Bar)
                                                 .arg(Button)
                                                 .arg(QString::fromUtf8(Error.what()));
        }
    }
    if (Count > MaximumHotkeyBindingsPerList) {
        Set.overfullLists.push_back({ "action-bar mappings", Count, false });
    }
}

} // namespace

THotkeyOptions readHotkeyOptionsText(const char* Begin, const char* End)
{
    TJsonTextReader Reader(Begin, End);
    THotkeyOptions Options = readHotkeyOptionsText(Reader);
    // Only this overload demands that the text ends here. The other one may be reading inside a
    // larger document, so it leaves the check to its caller.
    Reader.expectEnd();
    return Options;
}

THotkeyOptions readHotkeyOptionsText(TJsonTextReader& Reader)
{
    // The temporary takes its key cache with it when the statement ends, so nothing carries over
    // between calls.
    return THotkeyTextReader(Reader).read();
}

} // namespace zarno::config
