/*
 * Checks how hotkey options are read from JSON and written back. Reading is tolerant: malformed or
 * empty entries are skipped, and sets, lists and mappings beyond their bound are cut with a
 * warning. Reading a single setting throws on an overlong chat text, and the reader of the action
 * bar mappings turns that into a warning for the one entry. The round-trip tests fix the rule that
 * ties both directions together: whatever is not written must not be read either, so saving and
 * loading settle on the same options.
 */
#include "OptionsTestSupport.h"

#include "config/hotkeys/HotkeyOptionsJson.h"
#include "config/hotkeys/KeySequenceText.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace zarno::config;

namespace {

// Text that does not parse gives an empty object without an error, so a typo in a test's JSON
// shows up as missing settings.
QJsonObject hotkeyJson(const char* Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

TEST(HotkeyOptionsJson, EmptyObjectAndCurrentSetFallback)
{
    const THotkeyOptions Empty = hotkeyOptionsFromJson(QJsonObject());
    EXPECT_TRUE(Empty.hotkeySets.empty());
    EXPECT_TRUE(Empty.currentHotkeySetName.isEmpty());
    EXPECT_FALSE(Empty.autoSwitchHotkeyPreset);
    EXPECT_TRUE(Empty.showStaticHotkeysFirst);

    // "Druid" holds a number instead of an object and still becomes a set, with both lists empty.
    // "Knight" names no set in the file, so the first name in sorted order becomes the current
    // one.
    const THotkeyOptions Options = hotkeyOptionsFromJson(
        hotkeyJson(R"({"currentHotkeySetName": "Knight", "hotkeySets": {"Paladin": {}, "Druid": 5}})"));
    EXPECT_EQ(Options.hotkeySetNameList(), (QStringList { "Druid", "Paladin" }));
    EXPECT_EQ(Options.currentHotkeySetName, "Druid");
    EXPECT_EQ(Options.hotkeySet("Druid").bindings.size(), 2u);
}

TEST(HotkeyOptionsJson, MalformedBindingsAreSkippedAndLaterBindingsWin)
{
    // Only three of the six entries count. F1 is bound to First, F2 to Second, and the last entry
    // takes F1 over and moves it to the end: Second, Third. The number as key sequence, the plain
    // text and the F2 without a setting are skipped.
    const THotkeyOptions Options = hotkeyOptionsFromJson(hotkeyJson(R"({"hotkeySets": {"S": {"chatOn": [
        {"keysequence": "F1", "actionsetting": {"action": "First"}},
        {"keysequence": 5, "actionsetting": {}},
        "plain text",
        {"keysequence": "F2"},
        {"keysequence": "F2", "actionsetting": {"action": "Second"}},
        {"keysequence": "F1", "actionsetting": {"action": "Third"}}]}}})"));
    const auto Bindings = Options.hotkeySetBindings("S");
    const THotkeyBindingList& List = Bindings.at(true);
    std::vector<QString> Actions;
    for (const THotkeyBinding& Binding : List) {
        Actions.push_back(Binding.actionSetting.action);
    }
    EXPECT_EQ(Actions, (std::vector<QString> { "Second", "Third" }));
    // The file has no "chatOff" array, yet the list for that mode exists and is empty.
    EXPECT_TRUE(Bindings.at(false).empty());
}

// Empty settings are not written, so they are not read either: otherwise the first start after saving would
// bind the key to nothing (hiding its default shortcut) and the second would not.
TEST(HotkeyOptionsJson, BindingsWithEmptySettingsAreNotReadAndTheFileReadsBackTheSame)
{
    // The second F1 entry is the delicate one: later bindings normally win, but an empty one must
    // not displace Logout.
    const QJsonObject File = hotkeyJson(R"({"currentHotkeySetName": "S", "hotkeySets": {"S": {"chatOff": [
        {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
        {"keysequence": "F1", "actionsetting": {"action": ""}},
        {"keysequence": "F2", "actionsetting": {}},
        {"keysequence": "F3", "actionsetting": {"chatText": ""}}]}}})");
    const THotkeyOptions First = hotkeyOptionsFromJson(File);
    const auto Bindings = First.hotkeySetBindings("S");
    const THotkeyBindingList& List = Bindings.at(false);
    ASSERT_EQ(List.size(), 1u);
    EXPECT_EQ(List.find(QKeySequence("F1"))->actionSetting.action, "Logout");
    EXPECT_EQ(List.find(QKeySequence("F2")), nullptr);

    const QJsonObject Saved = hotkeyOptionsToJson(First);
    const THotkeyOptions Second = hotkeyOptionsFromJson(Saved);
    // Compares both ways round, options after a second reading and JSON after a second writing, so
    // a loss in either direction shows.
    EXPECT_EQ(Second, First);
    EXPECT_EQ(hotkeyOptionsToJson(Second), Saved);
}

// One row of the table below: Json is read as a single setting and handed to Check, and Name
// appears in the output of a failing check.
struct TSettingCase
{
    const char* Name;
    const char* Json;
    std::function<void(const TZarnoHotkeyActionSetting&)> Check;
};

TEST(HotkeyOptionsJson, ActionSettingsAreReadByTheFirstPresentKind)
{
    // The presence of a key picks the kind, not its value: with "chatText": 5 the setting stays
    // empty and the action beside it is ignored. Numbers keep their low bits, so passive ability
    // 258 becomes 258 - 256 = 2, but 1e12 does not fit an int and reads as 0. An unknown use type
    // falls back to Use.
    const std::vector<TSettingCase> Cases = {
        { "chat text shadows the action", R"({"chatText": 5, "action": "Logout"})",
            [](const auto& S) { EXPECT_TRUE(S.isEmpty()); } },
        { "chat text", R"({"chatText": "hi", "sendAutomatically": true})",
            [](const auto& S) {
                EXPECT_EQ(S.chatText, "hi");
                EXPECT_TRUE(S.sendAutomatically);
            } },
        { "object beyond 16 bits", R"({"useObject": 70000, "useType": "Equip", "useEquipSmartMode": true})",
            [](const auto& S) {
                // Object ids keep 16 bits: 70000 - 65536 = 4464.
                EXPECT_EQ(S.useObject, 4464);
                EXPECT_EQ(S.useType, EHotkeyUseObjectType::Equip);
                EXPECT_TRUE(S.useEquipSmartMode);
            } },
        { "object beyond 32 bits", R"({"useObject": 1e12})", [](const auto& S) { EXPECT_EQ(S.useObject, 0); } },
        { "unknown use type", R"({"useObject": 268, "useType": "Throw"})",
            [](const auto& S) { EXPECT_EQ(S.useType, EHotkeyUseObjectType::Use); } },
        { "liquid before tier", R"({"useObject": 7876, "liquidType": 2, "upgradeTier": 1})",
            [](const auto& S) {
                // A setting holds either a liquid type or an upgrade tier; with both in the file
                // the tier is dropped.
                EXPECT_EQ(S.liquidType, std::optional<uint8_t>(2));
                EXPECT_FALSE(S.upgradeTier.has_value());
            } },
        { "smart mode only with equip", R"({"useObject": 268, "useEquipSmartMode": true})",
            [](const auto& S) { EXPECT_FALSE(S.useEquipSmartMode); } },
        { "passive ability", R"({"passiveAbility": 258})", [](const auto& S) { EXPECT_EQ(S.passiveAbility, 2); } },
        { "nothing", R"({"other": 1})", [](const auto& S) { EXPECT_TRUE(S.isEmpty()); } },
    };
    for (const TSettingCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Case.Check(hotkeyActionSettingFromJson(hotkeyJson(Case.Json)));
    }
}

TEST(HotkeyOptionsJson, ChatTextLengthLimit)
{
    // 255 characters is the longest text accepted; one more makes the reader throw.
    const QString Limit(255, QLatin1Char('a'));
    EXPECT_EQ(hotkeyActionSettingFromJson(QJsonObject { { "chatText", Limit } }).chatText, Limit);
    try {
        hotkeyActionSettingFromJson(QJsonObject { { "chatText", Limit + "a" } });
        // Reached only if nothing was thrown, since an exception leaves the block at the call
        // above.
        ADD_FAILURE() << "a chat text of 256 characters was accepted";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Hotkey chat text is too long.");
    }
}

TEST(HotkeyOptionsJson, MappingsKeepTheLowBitsAndSkipOverlongTexts)
{
    // Has to exist before the reading starts, or the warnings given during it would be missed.
    configtest::TWarningCollector Warnings;
    // Only the first entry survives, and on bar 1, because 257 keeps its low 8 bits. The second
    // has 300 characters of chat text and is dropped with a warning that names its bar and button.
    // The third gives its bar as a string, not a number, and is skipped.
    const TActionBarHotkeyMappings Mappings = actionBarMappingsFromJson(QJsonArray {
        QJsonObject {
            { "actionBar", 257 }, { "actionButton", 3 }, { "actionsetting", QJsonObject { { "action", "A" } } } },
        QJsonObject { { "actionBar", 2 }, { "actionButton", 4 },
            { "actionsetting", QJsonObject { { "chatText", QString(300, 'x') } } } },
        QJsonObject {
            { "actionBar", "2" }, { "actionButton", 5 }, { "actionsetting", QJsonObject { { "action", "B" } } } },
    });
    ASSERT_EQ(Mappings.mappings().size(), 1u);
    EXPECT_EQ(Mappings.mappings().at(1).at(3).action, "A");
    EXPECT_TRUE(Warnings.warnings().join('\n').contains("actionbar 2 button 4: Hotkey chat text is too long."))
        << Warnings.warnings().join('\n').toStdString();
}

// Distinct two-key chords, as many as a damaged file may hold.
QJsonArray manyBindings(int Count, const char* ChatTextOrAction)
{
    const QString Keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QJsonArray Array;
    for (int Index = 0; Index < Count; ++Index) {
        // The 36 keys give 36 * 36 = 1296 chords per modifier, so Ctrl covers indexes 0 to 1295
        // and Alt the next 1296. Index 37 becomes "Ctrl+B, B". Above 2592 entries the chords
        // repeat, and a repeated chord would replace a binding instead of adding one.
        const QString Modifier = Index < Keys.size() * Keys.size() ? QStringLiteral("Ctrl+") : QStringLiteral("Alt+");
        const int Chord = Index % (Keys.size() * Keys.size());
        const QString Sequence
            = Modifier + Keys.at(Chord / Keys.size()) + QStringLiteral(", ") + Keys.at(Chord % Keys.size());
        Array.append(QJsonObject {
            { "keysequence", Sequence }, { "actionsetting", QJsonObject { { "action", ChatTextOrAction } } } });
    }
    return Array;
}

TEST(HotkeyOptionsJson, ListsAndMappingsAreReadUpToTheirBound)
{
    configtest::TWarningCollector Warnings;
    QJsonArray Mappings;
    for (int Index = 0; Index < MaximumHotkeyBindingsPerList + 200; ++Index) {
        // Splits the index into a distinct pair whose parts both fit 8 bits: 300 gives bar 1,
        // button 44. Larger numbers would be cut to their low bits and fall onto buttons already
        // used.
        Mappings.append(QJsonObject { { "actionBar", Index / 256 }, { "actionButton", Index % 256 },
            { "actionsetting", QJsonObject { { "action", "A" } } } });
    }
    // "chatOff" and the mappings exceed the bound, while "chatOn" meets it exactly.
    const QJsonObject Set { { "chatOff", manyBindings(MaximumHotkeyBindingsPerList + 500, "Off") },
        { "chatOn", manyBindings(MaximumHotkeyBindingsPerList, "On") },
        { "actionBarOptions", QJsonObject { { "mappings", Mappings } } } };

    const THotkeyOptions Options
        = hotkeyOptionsFromJson(QJsonObject { { "hotkeySets", QJsonObject { { "Big", Set } } } });
    const THotkeySet& Big = Options.hotkeySets.at("Big");
    EXPECT_EQ(Big.bindings.at(false).size(), size_t(MaximumHotkeyBindingsPerList));
    EXPECT_EQ(Big.bindings.at(true).size(), size_t(MaximumHotkeyBindingsPerList)) << "a full list is no warning";
    size_t MappingCount = 0;
    // Mappings are grouped by bar, so the bound on their total can only be checked by adding up
    // the buttons of each bar.
    for (const auto& Bar : Big.actionBarOptions.mappings()) {
        MappingCount += Bar.second.size();
    }
    EXPECT_EQ(MappingCount, size_t(MaximumHotkeyBindingsPerList));
    // One warning for the "chatOff" list and one for the mappings, not one for each entry left
    // out.
    EXPECT_EQ(Warnings.warnings().size(), 2) << Warnings.warnings().join('\n').toStdString();
}

TEST(HotkeyOptionsJson, SetsAreReadUpToTheirBoundKeepingTheCurrentOne)
{
    configtest::TWarningCollector Warnings;
    QJsonObject Sets;
    for (int Index = 0; Index < MaximumHotkeySets + 50; ++Index) {
        // Padding to four digits makes the sorted order of the JSON keys equal the numeric order.
        Sets.insert(QStringLiteral("Set%1").arg(Index, 4, 10, QLatin1Char('0')), QJsonObject());
    }
    // The last set in the file, well past the bound: reading simply the first sets would lose it.
    const QString Current = QStringLiteral("Set%1").arg(MaximumHotkeySets + 49, 4, 10, QLatin1Char('0'));

    const THotkeyOptions Options
        = hotkeyOptionsFromJson(QJsonObject { { "currentHotkeySetName", Current }, { "hotkeySets", Sets } });
    // The current set takes one of the allowed places and does not come on top of them.
    EXPECT_EQ(Options.hotkeySets.size(), size_t(MaximumHotkeySets));
    EXPECT_EQ(Options.currentHotkeySetName, Current);
    EXPECT_EQ(Options.hotkeySets.count(QStringLiteral("Set0000")), 1u) << "then the others in the file's order";
    EXPECT_TRUE(Warnings.warnings().join('\n').contains(QStringLiteral("hold %1 sets").arg(MaximumHotkeySets + 50)));
}

TEST(HotkeyOptionsJson, WritingAndReadingBackGiveTheSameOptions)
{
    THotkeyOptions Options;
    Options.autoSwitchHotkeyPreset = false;
    Options.showStaticHotkeysFirst = false;
    TZarnoHotkeyActionSetting Potion;
    Potion.setUseObjectWithUpgradeTier(268, 2);
    Potion.useType = EHotkeyUseObjectType::Equip;
    Potion.useEquipSmartMode = true;
    TZarnoHotkeyActionSetting Text;
    Text.setChatText(QStringLiteral("exura"), true);
    Options.setKeyBinding("Mine", false, keySequenceFromStoredText("Shift+Backtab"), Potion);
    Options.setKeyBinding("Mine", false, QKeySequence("F5"), Text);
    Options.setKeyBinding("Mine", true, QKeySequence("F6"), TZarnoHotkeyActionSetting()); // empty: not written
    // Works on the set that the bindings above have already created.
    Options.hotkeySets["Mine"].actionBarOptions.setPassiveAbility(9, 50, 7);
    Options.setCurrentHotkeySetName("Mine");

    const QJsonObject Json = hotkeyOptionsToJson(Options);
    const QJsonObject Set = Json.value("hotkeySets").toObject().value("Mine").toObject();
    EXPECT_EQ(Set.value("chatOff").toArray().at(0).toObject().value("keysequence").toString(), "Shift+Backtab");
    // The whole object is compared, so a field written without need, such as an absent liquid
    // type, would fail here.
    EXPECT_EQ(Set.value("chatOff").toArray().at(0).toObject().value("actionsetting").toObject(),
        (QJsonObject {
            { "useObject", 268 }, { "useType", "Equip" }, { "upgradeTier", 2 }, { "useEquipSmartMode", true } }));
    EXPECT_TRUE(Set.value("chatOn").toArray().isEmpty());

    THotkeyOptions Expected = Options;
    // The empty setting on F6 is not written, so the options read back lack it. Its list stays in
    // place, only empty.
    Expected.removeKeyBinding("Mine", true, QKeySequence("F6"));
    EXPECT_EQ(hotkeyOptionsFromJson(Json), Expected);

    // Clearing erases the list from the set, yet the JSON must still hold an array for that mode.
    Options.clearBindings("Mine", true);
    EXPECT_TRUE(hotkeySetToJson(Options.hotkeySet("Mine")).value("chatOn").isArray());
}

} // namespace
