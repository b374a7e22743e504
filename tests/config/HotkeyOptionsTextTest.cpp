/*
 * Feeds the same JSON bytes to the direct hotkey text reader and to Qt's parser followed by
 * hotkeyOptionsFromJson, and compares the resulting options, so Qt's path supplies the expected
 * values. Text that the direct reader declines has to raise TJsonTextReaderError and must not
 * yield a result. The last test covers the function that splits a whole options text into hotkeys
 * and a remaining JSON object; there an empty optional, not an exception, reports declined text.
 */
#include "config/ClientOptionsFileText.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "config/hotkeys/HotkeyOptionsText.h"
#include "shared/json/TJsonTextReader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace zarno::config;

namespace {

// The reader gets a begin and an end pointer, so the length comes from the byte array and not from
// a terminator. Exceptions pass through, which the test of doubtful texts relies on.
THotkeyOptions fromText(const QByteArray& Text)
{
    return readHotkeyOptionsText(Text.constData(), Text.constData() + Text.size());
}

THotkeyOptions fromQtJson(const QByteArray& Text)
{
    // On a parse error Qt returns a null document whose object is empty. Without the check on the
    // error, a mistyped case would be compared with plain default options.
    QJsonParseError Error {};
    const QJsonDocument Document = QJsonDocument::fromJson(Text, &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << Text.left(200).constData();
    return hotkeyOptionsFromJson(Document.object());
}

// The text reader must give what Qt's tree gives, member for member, for everything it accepts.
TEST(HotkeyOptionsText, ReadsAsTheJsonReaderDoes)
{
    const char* const Cases[] = {
        R"({})",
        R"({"autoSwitchHotkeyPreset": true, "showStaticHotkeysFirst": false, "currentHotkeySetName": "Two",
            "hotkeySets": {"One": {}, "Two": {"chatOff": [], "chatOn": []}}})",
        // Wrong types: defaults, skipped bindings, a set that is not an object still counts.
        R"({"autoSwitchHotkeyPreset": 1, "showStaticHotkeysFirst": "no", "currentHotkeySetName": 7,
            "hotkeySets": {"S": 5, "T": {"chatOff": {"a": 1}, "chatOn": [
              {"keysequence": "F1", "actionsetting": {"action": "First"}},
              {"keysequence": 5, "actionsetting": {}}, "plain text", null, [1, 2],
              {"keysequence": "F2", "actionsetting": "x"},
              {"keysequence": "F3", "actionsetting": {"chatText": 12, "sendAutomatically": "yes"}},
              {"keysequence": "F1", "actionsetting": {"action": "Later"}},
              {"keysequence": "F4", "actionsetting": {}, "extra": {"deep": [true, false, null, -1.5e3]}}]}}})",
        // Every kind of setting, with the members' precedence and their odd values.
        R"({"hotkeySets": {"Kinds": {"chatOff": [
              {"keysequence": "Ctrl+A", "actionsetting": {"chatText": "hi \"there\"\n\u00e9\u4e2d", "sendAutomatically": true,
                                                           "action": "Ignored"}},
              {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleMounted", "useObject": 100}},
              {"keysequence": "Ctrl+C", "actionsetting": {"useObject": 3031, "useType": "UseOnTarget", "liquidType": 258}},
              {"keysequence": "Ctrl+D", "actionsetting": {"useObject": 70000, "useType": "Equip", "useEquipSmartMode": true,
                                                           "upgradeTier": 2}},
              {"keysequence": "Ctrl+E", "actionsetting": {"useObject": -5, "useType": "Nonsense", "upgradeTier": 1.5}},
              {"keysequence": "Ctrl+F", "actionsetting": {"useObject": 1e2, "useType": "Equip", "useEquipSmartMode": 0}},
              {"keysequence": "Ctrl+G", "actionsetting": {"passiveAbility": 3000000000}},
              {"keysequence": "Ctrl+H", "actionsetting": {"passiveAbility": -0}},
              {"keysequence": "Shift+F\u0031", "actionsetting": {"passiveAbility": 4}}],
            "actionBarOptions": {"mappings": [
              {"actionBar": 1, "actionButton": 2, "actionsetting": {"action": "A"}},
              {"actionBar": 257, "actionButton": 3.5, "actionsetting": {"chatText": "x"}},
              {"actionBar": "1", "actionButton": 2, "actionsetting": {"action": "B"}},
              {"actionBar": 2, "actionButton": 2, "actionsetting": {}}]}},
            "Other": {"actionBarOptions": 3}, "Third": {"actionBarOptions": {}}}})",
        // Names out of UTF-8 and escapes, a current set not present.
        R"({"currentHotkeySetName": "Nope", "hotkeySets": {"Zw\u00f6lf": {}, "\u00c4rger": {}, "a\/b": {}, "B": {}}})",
    };
    for (const char* Case : Cases) {
        EXPECT_EQ(fromText(Case), fromQtJson(Case)) << Case;
    }
}

TEST(HotkeyOptionsText, BoundsAndTooLongTextsAsTheJsonReader)
{
    // More sets than kept, the current one beyond the bound, lists over their bound, a chat text too long.
    QByteArray Text = R"({"currentHotkeySetName": "Set 7", "hotkeySets": {)";
    // Writes five sets more than are kept. The index is part of the name, so no set name repeats;
    // a repeated name would make the reader throw.
    for (int Set = 0; Set < MaximumHotkeySets + 5; ++Set) {
        Text += QStringLiteral("\"Set %1\": {\"chatOff\": [").arg(Set).toUtf8();
        // Set 3 alone gets two bindings more than a list may hold; the other sets get two each.
        const int Bindings = Set == 3 ? MaximumHotkeyBindingsPerList + 2 : 2;
        for (int Binding = 0; Binding < Bindings; ++Binding) {
            // The binding number goes into key text and action alike: binding 13 gives "F2+13"
            // with "Act13", since 13 % 12 + 1 is 2. An entry dropped at the wrong end of the list
            // would therefore show in the comparison.
            Text += QStringLiteral(R"(%1{"keysequence": "F%2+%3", "actionsetting": {"action": "Act%3"}})")
                        .arg(Binding == 0 ? "" : ",")
                        .arg(Binding % 12 + 1)
                        .arg(Binding)
                        .toUtf8();
        }
        // Set 5 carries a chat text one character over the limit, the others carry "xxx".
        Text += QStringLiteral(R"(], "chatOn": [{"keysequence": "F1", "actionsetting": {"chatText": "%1"}}]})")
                    .arg(QString(Set == 5 ? MaximumHotkeyChatTextLength + 1 : 3, QLatin1Char('x')))
                    .toUtf8();
        // The last set gets no comma, because a trailing comma makes the reader throw.
        Text += Set + 1 < MaximumHotkeySets + 5 ? "," : "";
    }
    Text += "}}";
    const THotkeyOptions Read = fromText(Text);
    EXPECT_EQ(Read, fromQtJson(Text));
    // Equality with Qt's path would also hold if both missed the bound, so the number of sets and
    // the current name are checked on their own.
    EXPECT_EQ(Read.hotkeySets.size(), static_cast<size_t>(MaximumHotkeySets));
    EXPECT_EQ(Read.currentHotkeySetName, "Set 7");
}

// What the reader is unsure of goes to Qt: repeated keys, surrogate escapes, non-characters, bad UTF-8, trailing
// commas, numbers out of range, anything after the document.
TEST(HotkeyOptionsText, LeavesDoubtfulTextToQt)
{
    // Bytes that a raw literal cannot express are joined in from ordinary literals, where \x
    // escapes work. The last case nests 300 arrays, which tests depth and not spelling.
    const QByteArray Cases[] = {
        R"({"currentHotkeySetName": "a", "currentHotkeySetName": "b"})",
        R"({"hotkeySets": {"S": {}, "S": {}}})",
        R"({"hotkeySets": {"S": {"chatOn": [{"keysequence": "F1", "keysequence": "F2", "actionsetting": {}}]}}})",
        R"({"hotkeySets": {"S": {"chatOn": [{"keysequence": "F1", "actionsetting": {"action": "a", "action": "b"}}]}}})",
        R"({"hotkeySets": {"\ud83d\ude00": {}}})",
        R"({"hotkeySets": {"\uffff": {}}})",
        QByteArray(R"({"hotkeySets": {"a)") + "\xC0\xAF" + R"(": {}}})",
        QByteArray(R"({"hotkeySets": {"a)") + "\xED\xA0\x80" + R"(": {}}})",
        QByteArray(R"({"hotkeySets": {"a)") + "\xEF\xBF\xBE" + R"(": {}}})",
        R"({"hotkeySets": {"S": {},}})",
        R"({"hotkeySets": {"S": {"chatOn": [1e400]}}})",
        R"({"hotkeySets": {"S": {"chatOn": [01]}}})",
        R"({"hotkeySets": {}} x)",
        R"({"hotkeySets": {"S": {"chatOn": ["a	b"]}}})",
        QByteArray("\xEF\xBB\xBF{}"),
        QByteArray(R"({"hotkeySets": )") + QByteArray(300, '[') + QByteArray(300, ']') + "}",
    };
    for (const QByteArray& Case : Cases) {
        // The exception type is part of the check: returning options fails the case, and so does
        // throwing some other type.
        EXPECT_THROW(fromText(Case), ::shared::TJsonTextReaderError) << Case.constData();
    }
}

TEST(ClientOptionsFileText, SplitsTheHotkeysFromTheRest)
{
    // The hotkeys stand between two other members, so the split has to keep what comes before them
    // and what comes after them.
    const QByteArray Text = R"({"options": {"a": 1}, "hotkeyOptions": {"currentHotkeySetName": "S",
        "hotkeySets": {"S": {"chatOn": [{"keysequence": "F1", "actionsetting": {"action": "Go"}}]}}},
        "clientOptionsVersion": 7})";
    const auto Split = readClientOptionsFileText(Text);
    // Fatal on purpose, since the lines below dereference the optional.
    ASSERT_TRUE(Split.has_value());
    EXPECT_FALSE(Split->rest.contains("hotkeyOptions"));
    EXPECT_EQ(Split->rest.value("clientOptionsVersion").toInt(), 7);
    EXPECT_EQ(Split->rest.value("options").toObject().value("a").toInt(), 1);
    EXPECT_EQ(Split->hotkeyOptions,
        hotkeyOptionsFromJson(QJsonDocument::fromJson(Text).object().value("hotkeyOptions").toObject()));

    // No hotkeys, hotkeys twice or not an object, a broken rest, not an object at all: Qt reads those.
    const QByteArray Others[] = {
        R"({"options": {}})",
        R"({"hotkeyOptions": {}, "hotkeyOptions": {}})",
        R"({"hotkeyOptions": []})",
        R"({"hotkeyOptions": {}, "options": {"a": })",
        R"([{"hotkeyOptions": {}}])",
        "",
    };
    for (const QByteArray& Other : Others) {
        // A declined text must come back as an empty optional. An exception escaping from the
        // split would end the test, so the remaining texts would go unchecked.
        EXPECT_FALSE(readClientOptionsFileText(Other).has_value()) << Other.constData();
    }
}

} // namespace
