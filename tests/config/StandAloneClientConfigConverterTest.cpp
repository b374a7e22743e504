/*
 * Feeds settings text of the old client to a converter and checks the client, chat, name list and
 * hotkey options that come out. Most tests pass the text through convertOldText, which reads it
 * from memory; the last one writes real files, because there the bytes and their encoding matter.
 * A new converter is made for each text, so no setting carries over to the next conversion.
 * Hotkeys are looked up by preset, chat mode and key through bindingOf. Their object ids belong to
 * the fake factory, whose types decide whether the number after the id means a liquid or an
 * upgrade tier.
 */
#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/TClientOptions.h"
#include "config/TStandAloneClientConfigConverter.h"

#include "TFakeObjectTypeFactory.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace zarno::config;
using configtest::TFakeObjectTypeFactory;

namespace {

// Hands back the converter itself, because the results are read through its accessors. QTextStream
// needs a pointer to a modifiable string, hence the local copy, which has to live until convert
// returns.
std::unique_ptr<TStandAloneClientConfigConverter> convertOldText(const QString& Text)
{
    auto pConverter = std::make_unique<TStandAloneClientConfigConverter>(std::make_shared<TFakeObjectTypeFactory>());
    QString Content = Text;
    QTextStream Stream(&Content, QIODevice::ReadOnly);
    pConverter->convert(Stream);
    return pConverter;
}

// Parses the name as native text, so a key must be spelled the way the platform displays it. The
// lookup then compares key sequences, not strings.
QKeySequence nativeKey(const char* Text)
{
    return QKeySequence(QString::fromLatin1(Text), QKeySequence::NativeText);
}

// Null stands for an unknown preset, a chat mode without bindings or an unbound key, so a test can
// assert on it before reading. The pointer leads into the converter's own options and is valid
// only while the converter lives.
const TZarnoHotkeyActionSetting* bindingOf(
    const TStandAloneClientConfigConverter& Converter, const QString& Preset, bool ChatModeOn, const char* Key)
{
    const auto Set = Converter.hotkeyOptions().hotkeySets.find(Preset);
    // The chat mode is checked before at() is called below, which would throw for a mode that has
    // no entry.
    if (Set == Converter.hotkeyOptions().hotkeySets.end() || Set->second.bindings.count(ChatModeOn) == 0) {
        return nullptr;
    }
    const THotkeyBinding* pBinding = Set->second.bindings.at(ChatModeOn).find(nativeKey(Key));
    return pBinding ? &pBinding->actionSetting : nullptr;
}

} // namespace

TEST(StandAloneClientConfigConverter, ControlSchemeAndFrameRateLines)
{
    struct TCase
    {
        const char* name;
        const char* text;
        EControlScheme scheme;
        bool limitEnabled;
        int limit;
    };
    // Each text first sets the scheme to no, so a second line that counts shows as Classic and an
    // ignored one leaves Legacy. The frame rate is cut to 8 bits before its range is checked: 300
    // becomes 300 - 256 = 44, which lies within 10 to 200 and keeps the limit on, while 250 is
    // unchanged by the cut and switches it off with 200 stored.
    const TCase Cases[] = {
        { "yes is classic", "ClassicControl = no\r\nClassicControl = yes\r\n", EControlScheme::Classic, true, 60 },
        { "YES is classic too", "ClassicControl = no\nClassicControl = YES\n", EControlScheme::Classic, true, 60 },
        { "no blanks around = is no setting", "ClassicControl = no\nClassicControl=yes\n", EControlScheme::Legacy, true,
            60 },
        { "above 200 switches the limit off", "ClassicControl = no\nConfineFramerate = 250\n", EControlScheme::Legacy,
            false, 200 },
        { "below 10 is raised to 10", "ClassicControl = no\nConfineFramerate = 5\n", EControlScheme::Legacy, true, 10 },
        { "only the low 8 bits count", "ClassicControl = no\nConfineFramerate = 300\n", EControlScheme::Legacy, true,
            44 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TClientOptions Defaults;
        Defaults.setBoolOption(frameRateLimitEnabled, true);
        Defaults.setIntOption(frameRateLimit, 60);
        QString Text = QString::fromLatin1(Case.text);
        // A text that says nothing about the frame rate gets a line of 60, so the expected limit
        // comes from the text and not from a default of the converter.
        if (!Text.contains(QLatin1String("Confine"))) {
            Text += QStringLiteral("ConfineFramerate = 60\n");
        }
        const auto pConverter = convertOldText(Text);
        EXPECT_EQ(pConverter->clientOptions().getControlScheme(), Case.scheme);
        EXPECT_EQ(pConverter->clientOptions().getBoolOption(frameRateLimitEnabled), Case.limitEnabled);
        EXPECT_EQ(pConverter->clientOptions().getIntOption(frameRateLimit), Case.limit);
        // None of the texts mentions this option, yet it has to be off after each conversion.
        EXPECT_FALSE(pConverter->clientOptions().getBoolOption(dragAndDropDefaultActionIsMoveAll));
    }
}

TEST(StandAloneClientConfigConverter, ChannelsNameListsAndPlainOptions)
{
    const auto pConverter = convertOldText(QStringLiteral("# a comment = yes\n"
                                                          "OpenChannel = 12\n"
                                                          "OpenChannel = 3\n"
                                                          "OpenChannel = 3\n"
                                                          "White = {}\n"
                                                          "Ignore = {\"Brannoc\",\"Ulrika Fenn\"}\n"
                                                          "Ignore = \"Wrong\"\n"
                                                          "AutoChaseOff = yes\n"
                                                          "CreatureInfo = 1\n"
                                                          "BasicBrightness = 64\n"
                                                          "Antialiasing = yes\n"
                                                          "SortOrderBuy = 2\n"));
    // Channel 12 is dropped, while the repeated 3 stays twice: the list is not made unique.
    EXPECT_EQ(pConverter->chatOptions().openChannels, (std::vector<uint16_t> { 3, 3 }));
    // Empty braces give a list with one empty name, not an empty list.
    EXPECT_EQ(pConverter->whiteBlacklistOptions().whitelistedNames, (std::vector<QString> { QString() }));
    // The later line without braces neither replaces the two names nor adds a third.
    EXPECT_EQ(pConverter->whiteBlacklistOptions().blacklistedNames,
        (std::vector<QString> { QStringLiteral("Brannoc"), QStringLiteral("Ulrika Fenn") }));
    const TClientOptions& Options = pConverter->clientOptions();
    // The old setting says "off" and the new one "enabled", so yes has to turn into false.
    EXPECT_FALSE(Options.getBoolOption(autoChaseEnabled));
    EXPECT_TRUE(Options.getBoolOption(playerShowHealth));
    EXPECT_FALSE(Options.getBoolOption(playerShowName));
    // The brightness is rescaled on the way: 64 arrives as 0.5.
    EXPECT_FLOAT_EQ(Options.getFloatOption(lightAmbientLevel), 0.5f);
    EXPECT_EQ(Options.getIntOption(antialiasingMode), 1);
    // This setting has no counterpart checked among the options; its text is kept under the old
    // key.
    EXPECT_EQ(pConverter->uncarriedValues().value(QStringLiteral("SortOrderBuy")), "2");
    EXPECT_TRUE(pConverter->hotkeyOptions().hotkeySets.empty()) << "no hotkey lines, no presets";
}

TEST(StandAloneClientConfigConverter, HotkeyLines)
{
    // Key numbers run in groups of twelve: 0 is F1, 12 is Shift+F1 and 25 = 2 * 12 + 1 is Ctrl+F2.
    // In a HotkeyPreset line the preset's name comes first, and after the text follow the object
    // id, its liquid or tier and the way of use. So 25 with 3002, 7, 2 is the liquid container
    // with liquid 7, used on yourself.
    const auto pConverter = convertOldText(QStringLiteral("Hotkey = (0,\"Hello there\\n\",0,0,0)\r\n"
                                                          "Hotkey = (1,\"one, two\",0,0,0)\r\n"
                                                          "Hotkey = (40,\"no key\",0,0,0)\r\n"
                                                          "Hotkey = (2,\"\",0,0,0)\r\n"
                                                          // No key of the old client, at the integer's ends too.
                                                          "Hotkey = (2147483647,\"far\",0,0,0)\r\n"
                                                          "Hotkey = (-2147483648,\"far\",0,0,0)\r\n"
                                                          "HotkeyActivePreset = \"Caves\"\r\n"
                                                          "HotkeyPreset = (\"Caves\",12,\"\",3001,0,99)\r\n"
                                                          "HotkeyPreset = (\"Caves\",25,\"\",3002,7,2)\r\n"
                                                          "HotkeyPreset = (\"Caves\",26,\"\",3003,2,3)\r\n"
                                                          "HotkeyPreset = (\"Caves\",27,\"say \\\"hi\\\"\",0,0,0)\r\n"
                                                          "AutoSwitchPreset = no\r\n"));
    // A Hotkey line names no chat mode, so its binding is expected both with chat mode on and with
    // it off.
    for (const bool ChatModeOn : { false, true }) {
        const TZarnoHotkeyActionSetting* pF1 = bindingOf(*pConverter, "Default", ChatModeOn, "F1");
        ASSERT_NE(pF1, nullptr);
        // The text in the line ends in a backslash and an n. That ending is removed from the chat
        // text and becomes the flag to send at once.
        EXPECT_EQ(pF1->chatText, "Hello there");
        EXPECT_TRUE(pF1->sendAutomatically);
    }
    // The preset starts from the global shortcuts, which bind the function keys too; F1 was replaced.
    const auto Global = globalShortcutsBindings(QStringLiteral("GlobalShortcuts"));
    const auto& Default = pConverter->hotkeyOptions().hotkeySets.at("Default").bindings;
    // An equal size shows that F1 took the place of the existing binding and that the lines with
    // unusable key numbers added nothing.
    EXPECT_EQ(Default.at(false).size(), Global.at(false).size());
    EXPECT_EQ(*bindingOf(*pConverter, "Default", true, "F2"), Global.at(true).find(nativeKey("F2"))->actionSetting)
        << "a comma splits the line";
    EXPECT_EQ(*bindingOf(*pConverter, "Default", true, "F3"), Global.at(true).find(nativeKey("F3"))->actionSetting)
        << "no content";

    // The named preset existed before its hotkeys, so it holds them alone.
    EXPECT_EQ(pConverter->hotkeyOptions().currentHotkeySetName, "Caves");
    // The four are the keys 12, 25, 26 and 27; no global shortcut is mixed in.
    EXPECT_EQ(pConverter->hotkeyOptions().hotkeySets.at("Caves").bindings.at(true).size(), 4u);
    const TZarnoHotkeyActionSetting* pMultiUse = bindingOf(*pConverter, "Caves", true, "Shift+F1");
    ASSERT_NE(pMultiUse, nullptr);
    EXPECT_EQ(pMultiUse->useObject, TFakeObjectTypeFactory::MultiUseId);
    // The line gives 99 as the way of use, which has to end up as selecting a target.
    EXPECT_EQ(pMultiUse->useType, EHotkeyUseObjectType::SelectUseTarget);
    const TZarnoHotkeyActionSetting* pLiquid = bindingOf(*pConverter, "Caves", true, "Ctrl+F2");
    ASSERT_NE(pLiquid, nullptr);
    EXPECT_EQ(pLiquid->liquidType, std::optional<uint8_t>(7));
    EXPECT_EQ(pLiquid->useType, EHotkeyUseObjectType::UseOnYourself);
    const TZarnoHotkeyActionSetting* pUpgradeable = bindingOf(*pConverter, "Caves", true, "Ctrl+F3");
    ASSERT_NE(pUpgradeable, nullptr);
    // The 2 stands in the same place as the liquid 7 above. It becomes a tier because type 3003
    // has an upgrade classification.
    EXPECT_EQ(pUpgradeable->upgradeTier, std::optional<uint8_t>(2));
    EXPECT_EQ(pUpgradeable->useType, EHotkeyUseObjectType::Equip);
    const TZarnoHotkeyActionSetting* pQuoted = bindingOf(*pConverter, "Caves", false, "Ctrl+F4");
    ASSERT_NE(pQuoted, nullptr);
    // The escaped quotes lose their backslashes. Without the line break at the end, the text is
    // not sent automatically.
    EXPECT_EQ(pQuoted->chatText, "say \"hi\"");
    EXPECT_FALSE(pQuoted->sendAutomatically);
    EXPECT_FALSE(pConverter->hotkeyOptions().autoSwitchHotkeyPreset);
}

TEST(StandAloneClientConfigConverter, FilesAreUtf8WhenValidElseWindows1252)
{
    QTemporaryDir Directory;
    // Writes the bytes unchanged to one path that both calls reuse; Truncate removes the earlier
    // content. The checks inside are EXPECT because ASSERT returns without a value and would not
    // compile in a lambda that returns one.
    const auto convertBytes = [&Directory](const QByteArray& Bytes) {
        const QString Path = Directory.filePath(QStringLiteral("old.cfg"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
        // Closing flushes the buffered bytes before the converter opens the same path.
        File.close();
        auto pConverter
            = std::make_unique<TStandAloneClientConfigConverter>(std::make_shared<TFakeObjectTypeFactory>());
        EXPECT_TRUE(pConverter->convertFile(Path));
        // The names are returned as a copy, which they must be, since the converter is destroyed
        // when the lambda ends.
        return pConverter->whiteBlacklistOptions().whitelistedNames;
    };
    const QString Name = QStringLiteral("M\u00e9lisande");
    // The byte E9 followed by a plain letter is not valid UTF-8, so it is read as Windows-1252,
    // where it is é. The pair C3 A9 below is valid UTF-8 for the same letter. The hex escapes end
    // at the l because it is no hex digit; a letter from a to f there would become part of the
    // escape.
    EXPECT_EQ(convertBytes("White = {\"M\xe9lisande\"}\r\n"), std::vector<QString> { Name });
    EXPECT_EQ(convertBytes("White = {\"M\xc3\xa9lisande\"}\r\n"), std::vector<QString> { Name });

    // No factory is given, as this converter is only asked for a path that does not exist and has
    // to answer false.
    TStandAloneClientConfigConverter Converter(nullptr);
    EXPECT_FALSE(Converter.convertFile(Directory.filePath(QStringLiteral("missing.cfg"))));
}
