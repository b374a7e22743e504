/*
 * Translates the older client's text configuration into this client's options objects. Each line
 * of the form "key = value" is offered to a fixed list of handlers until one takes it, and the
 * handlers store the result in the client, chat, name list and hotkey options. Plain yes/no
 * settings share one table lookup, and both hotkey forms end in the same six-field parser. Some
 * known keys are only kept as raw text in a separate map. Lines nobody takes are dropped and
 * unreadable numbers fall back to defaults, so a bad line does not stop the rest.
 */
#include "config/TStandAloneClientConfigConverter.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/TClientOptions.h"

#include <QFile>
#include <QKeySequence>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace zarno::config {

namespace {

// The options file reads hotkey chat texts of at most this many characters.
constexpr int ConverterMaximumChatTextLength = 255;

// Ignores case but compares the whole key: "classiccontrol" matches "ClassicControl", "Classic"
// does not.
bool isOldKey(const TPreprocessedLine& Line, const char* Key)
{
    return Line.key.compare(QLatin1String(Key), Qt::CaseInsensitive) == 0;
}

// Only "yes", in any case, is true; "no", "1" and an empty value all count as false.
bool oldBoolean(const QString& Value)
{
    return Value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// Empty, non-numeric and overflowing values all give Default. Callers choose it so that a bad
// value lands in the branch they want, often one that refuses the line.
int oldInteger(const QString& Value, int Default)
{
    bool Ok = false;
    const int Number = Value.toInt(&Ok, 10);
    return Ok ? Number : Default;
}

// The first and the last character are the quotation marks.
QString oldQuotedEntry(const QString& Value)
{
    // QString::mid takes a negative length as "up to the end", so the length is held at 0 or more;
    // a value shorter than two characters gives an empty text.
    return Value.mid(1, std::max(0, Value.size() - 2));
}

// A quoted text; a trailing "\n" in the old file marks a text that is sent at once.
QString oldQuotedText(const QString& Value, bool* pSendAutomatically)
{
    QString Text = oldQuotedEntry(Value);
    // The escapes are two characters each in the file. The text exura\n between its quotation
    // marks becomes "exura" and a real line break, which is then cut off and reported as sending
    // at once. Only one trailing break is removed; earlier ones stay in the text.
    Text.replace(QLatin1String("\\\""), QLatin1String("\""));
    Text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    const bool Send = Text.endsWith(QLatin1Char('\n'));
    if (Send) {
        Text.chop(1);
    }
    if (pSendAutomatically != nullptr) {
        *pSendAutomatically = Send;
    }
    return Text;
}

// A value without its enclosing brackets gives an empty list. Empty parts are kept so that the
// fields of a hotkey stay at their positions: "(1,,3)" gives three fields with an empty second
// one.
QStringList oldList(const QString& Value, QChar Open, QChar Close)
{
    if (Value.size() < 2 || !Value.startsWith(Open) || !Value.endsWith(Close)) {
        return {};
    }
    return Value.mid(1, Value.size() - 2).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// Old hotkey numbers 0 to 35 are F1 to F12, then with Shift, then with Ctrl.
QKeySequence oldHotkeyKeySequence(int Number)
{
    // Any other number is no key of the old client (and near the integer's end, adding one would overflow).
    if (Number < 0 || Number > 35) {
        return QKeySequence();
    }
    // From here on counted from 1, like the function keys: number 0 is button 1 and gives F1, 12
    // is button 13 and gives Shift+F1, 35 is button 36 and gives Ctrl+F12.
    const int Button = Number + 1;
    QString Text;
    if (Button >= 1 && Button <= 12) {
        Text = QStringLiteral("F%1").arg(Button);
    } else if (Button >= 13 && Button <= 24) {
        Text = QStringLiteral("Shift+F%1").arg(Button - 12);
    } else if (Button >= 25 && Button <= 36) {
        Text = QStringLiteral("Ctrl+F%1").arg(Button - 24);
    }
    return Text.isEmpty() ? QKeySequence() : QKeySequence(Text, QKeySequence::NativeText);
}

} // namespace

TStandAloneClientConfigConverter::TStandAloneClientConfigConverter(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::make_unique<TClientOptions>())
{
    // None of the handlers sets this option, so the value given here stays through the conversion.
    m_pClientOptions->setBoolOption(dragAndDropDefaultActionIsMoveAll, false);
    using C = TStandAloneClientConfigConverter;
    // This is the order in which a line is offered. A handler that returns true hides the line
    // from those after it, so a new one must not claim a key that belongs to a later one.
    for (bool (C::*Handler)(const TPreprocessedLine&) : { &C::parseGeneralOptions, &C::parseMessageOptions,
             &C::parseCreatureInfoOptions, &C::parseGraphicOptions, &C::parseChannelOptions,
             &C::parseWhiteAndIgnoreListOptions, &C::parseHotkeyOptions, &C::parseUncarriedOptions }) {
        // The lambda holds this object's address, so a moved or copied converter would still call
        // into the old one.
        m_Handlers.emplace_back([this, Handler](const TPreprocessedLine& Line) { return (this->*Handler)(Line); });
    }
}

TStandAloneClientConfigConverter::~TStandAloneClientConfigConverter() = default;

QString TStandAloneClientConfigConverter::decodeFileContent(const QByteArray& Content)
{
    QTextCodec::ConverterState State;
    const QString Utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(Content.constData(), Content.size(), &State);
    // A single invalid byte sequence makes the whole content be read as Windows-1252. A lone byte
    // 0xE9 between ASCII letters is not valid UTF-8 but is "é" there; pure ASCII reads the same
    // either way.
    if (State.invalidChars == 0) {
        return Utf8;
    }
    return QTextCodec::codecForName("Windows-1252")->toUnicode(Content);
}

// False means only that the file could not be opened. An empty file, or one without a single known
// key, still returns true.
bool TStandAloneClientConfigConverter::convertFile(const QString& FilePath)
{
    QFile File(FilePath);
    if (!File.open(QIODevice::ReadOnly)) {
        return false;
    }
    QString Content = decodeFileContent(File.readAll());
    // The stream reads from Content through a pointer, so Content has to outlive it.
    QTextStream Stream(&Content, QIODevice::ReadOnly);
    convert(Stream);
    return true;
}

void TStandAloneClientConfigConverter::convert(QTextStream& Stream)
{
    static const QString Separator = QStringLiteral(" = ");
    while (!Stream.atEnd()) {
        const QString Line = Stream.readLine().trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList Parts = Line.split(Separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        // Exactly one separator is required. "a = b = c" gives three parts and is skipped; so is
        // "a = " without a value, because trimming has removed the space the separator needs.
        if (Parts.size() != 2) {
            continue;
        }
        const TPreprocessedLine Preprocessed { Parts.at(0), Parts.at(1) };
        for (const THandler& Handler : m_Handlers) {
            // False can also mean that a handler knew the key but refused the value, as with a
            // channel number out of range. The line then runs through the remaining handlers.
            if (Handler(Preprocessed)) {
                break;
            }
        }
    }
}

bool TStandAloneClientConfigConverter::parseBooleanTable(
    const TPreprocessedLine& Line, const std::vector<std::tuple<const char*, std::vector<int>, bool>>& Table)
{
    for (const auto& [Key, Options, Inverted] : Table) {
        if (isOldKey(Line, Key)) {
            // The inequality works as an exclusive or: "AutoChaseOff = yes" is true against an
            // inverted row and gives false for autoChaseEnabled. Rows that are not inverted pass
            // the value through.
            const bool Value = oldBoolean(Line.value) != Inverted;
            // One old key can drive several options, which all get the same value. The table holds
            // them as int, hence the cast back.
            for (const int Option : Options) {
                m_pClientOptions->setBoolOption(static_cast<EClientOption>(Option), Value);
            }
            return true;
        }
    }
    return false;
}

bool TStandAloneClientConfigConverter::parseGeneralOptions(const TPreprocessedLine& Line)
{
    if (isOldKey(Line, "ClassicControl")) {
        m_pClientOptions->setControlScheme(oldBoolean(Line.value) ? EControlScheme::Classic : EControlScheme::Legacy);
        return true;
    }
    return parseBooleanTable(Line,
        { { "AutoChaseOff", { autoChaseEnabled }, true },
            { "QuickLootAllCorpsesOnCoordinate", { quickLootAllCorpsesOnCoordinateEnabled }, false },
            { "CooldownBar", { cooldownBarEnabled }, false },
            { "AskBeforeBuy", { storeAskBeforeBuyingProducts }, false },
            { "StayLoggedDefault", { sessionRemainLoggedIn }, false } });
}

bool TStandAloneClientConfigConverter::parseMessageOptions(const TPreprocessedLine& Line)
{
    return parseBooleanTable(Line,
        { { "InfoMessages", { consoleShowInfoMessages }, false },
            { "EventMessages", { consoleShowEventMessages }, false },
            { "StatusMessages", { consoleShowStatusMessagesOwn }, false },
            { "StatusMsgOfOthers", { consoleShowStatusMessagesOfOthers }, false },
            { "TimeStamps", { consoleShowTimestamps }, false }, { "Levels", { consoleShowLevels }, false },
            { "TextualEffects", { gameWindowShowTextualEffects }, false },
            { "PrivateMessages", { gameWindowShowPrivateMessages }, false } });
}

bool TStandAloneClientConfigConverter::parseCreatureInfoOptions(const TPreprocessedLine& Line)
{
    if (isOldKey(Line, "CreatureInfo")) {
        // One old number controls two groups: 0 hides names and bars, 1 shows only the bars, 2
        // shows both. An unreadable number counts as 0, and a value above 2 shows the bars without
        // the names.
        const int Info = oldInteger(Line.value, 0);
        for (const EClientOption Option : { playerShowName, creatureShowName }) {
            m_pClientOptions->setBoolOption(Option, Info == 2);
        }
        for (const EClientOption Option : { playerShowHealth, playerShowMana, creatureShowHealth }) {
            m_pClientOptions->setBoolOption(Option, Info > 0);
        }
        return true;
    }
    return parseBooleanTable(Line,
        { { "CreatureMarks", { playerShowMarks, creatureShowMarks }, false },
            { "CreaturePvPFrames", { combatShowFrames, combatShowPvpFrames }, false },
            { "CreatureIcons", { creatueShowNpcIcon }, false } });
}

bool TStandAloneClientConfigConverter::parseGraphicOptions(const TPreprocessedLine& Line)
{
    if (isOldKey(Line, "BasicBrightness")) {
        bool Ok = false;
        const double Brightness = Line.value.toDouble(&Ok);
        // The factor is 1/128, so a brightness of 50 becomes 0.390625. An unreadable value gives
        // 0; the result is not clamped here.
        m_pClientOptions->setFloatOption(lightAmbientLevel, static_cast<float>(Ok ? Brightness : 0.0) * 0.0078125f);
        return true;
    }
    if (isOldKey(Line, "ConfineFramerate")) {
        // Only the low byte counts, and an unreadable value is taken as 60. A rate of 255 switches
        // the limit off and stores 200, while 5 leaves it on and is raised to 10.
        const int Framerate = oldInteger(Line.value, 60) & 0xFF;
        m_pClientOptions->setBoolOption(frameRateLimitEnabled, Framerate <= 200);
        m_pClientOptions->setIntOption(frameRateLimit, std::clamp(Framerate, 10, 200));
        return true;
    }
    if (isOldKey(Line, "Antialiasing")) {
        m_pClientOptions->setIntOption(antialiasingMode, oldBoolean(Line.value) ? 1 : 0);
        return true;
    }
    return parseBooleanTable(Line,
        { { "LightEffects", { lightEffectsEnabled }, false },
            { "NoStretching", { gameWindowScaleOnlyByEvenMultiples }, false } });
}

bool TStandAloneClientConfigConverter::parseChannelOptions(const TPreprocessedLine& Line)
{
    if (!isOldKey(Line, "OpenChannel")) {
        return false;
    }
    // The default 10 sends unreadable numbers into the same refusal as channels that are too high.
    // Through the mask, -1 becomes 65535 and is refused as well.
    const auto Channel = static_cast<uint16_t>(oldInteger(Line.value, 10) & 0xFFFF);
    if (Channel > 9) {
        return false;
    }
    // Each accepted line adds one channel in file order; repeated channels are not filtered out.
    m_ChatOptions.openChannels.push_back(Channel);
    return true;
}

bool TStandAloneClientConfigConverter::parseWhiteAndIgnoreListOptions(const TPreprocessedLine& Line)
{
    std::vector<QString>* pNames = nullptr;
    if (isOldKey(Line, "White")) {
        pNames = &m_WhiteBlacklistOptions.whitelistedNames;
    } else if (isOldKey(Line, "Ignore")) {
        pNames = &m_WhiteBlacklistOptions.blacklistedNames;
    } else {
        return false;
    }
    // Names are appended, so several lines with the same key add up. A value without braces adds
    // nothing, but the line still counts as handled.
    for (const QString& Entry : oldList(Line.value, QLatin1Char('{'), QLatin1Char('}'))) {
        pNames->push_back(oldQuotedEntry(Entry));
    }
    return true;
}

bool TStandAloneClientConfigConverter::parseHotkeyOptions(const TPreprocessedLine& Line)
{
    if (isOldKey(Line, "HotkeyPreset")) {
        return parseHotkey(oldList(Line.value, QLatin1Char('('), QLatin1Char(')')));
    }
    if (isOldKey(Line, "Hotkey")) {
        QStringList Fields = oldList(Line.value, QLatin1Char('('), QLatin1Char(')'));
        if (Fields.size() != 5) {
            return false;
        }
        // This form has no preset field, so one is put in front. It needs its own quotation marks
        // because parseHotkey strips the first and last character of that field.
        Fields.prepend(QStringLiteral("\"Default\""));
        return parseHotkey(Fields);
    }
    if (isOldKey(Line, "HotkeyActivePreset")) {
        m_HotkeyOptions.setCurrentHotkeySetName(oldQuotedText(Line.value, nullptr));
        return true;
    }
    if (isOldKey(Line, "AutoSwitchPreset")) {
        m_HotkeyOptions.autoSwitchHotkeyPreset = oldBoolean(Line.value);
        return true;
    }
    return false;
}

// The fields are preset, key number, chat text, object id, extra byte and use mode. For example
// ("A",12,"",100,0,2) binds Shift+F1 in preset A to using object 100 on yourself. The hotkey
// options stay untouched whenever this returns false.
bool TStandAloneClientConfigConverter::parseHotkey(const QStringList& Fields)
{
    if (Fields.size() != 6) {
        return false;
    }
    const QString Preset = oldQuotedEntry(Fields.at(0));
    // The default 99 lies outside 0 to 35, so an unreadable number gives an empty key sequence and
    // the line is refused further down.
    const QKeySequence KeySequence = oldHotkeyKeySequence(oldInteger(Fields.at(1), 99));
    bool SendAutomatically = false;
    const QString Text = oldQuotedText(Fields.at(2), &SendAutomatically);
    const auto ObjectId = static_cast<uint16_t>(oldInteger(Fields.at(3), 0) & 0xFFFF);
    const auto Extra = static_cast<uint8_t>(oldInteger(Fields.at(4), 0) & 0xFF);
    const int UseMode = oldInteger(Fields.at(5), 99);

    const zarno::appearances::TAppearanceType* pType = nullptr;
    // Without a factory or an object id the type stays null, and an object is then bound plainly,
    // without liquid type or tier.
    if (ObjectId != 0 && m_pAppearanceInstanceFactory) {
        pType = &m_pAppearanceInstanceFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, ObjectId);
    }
    EHotkeyUseObjectType UseType = EHotkeyUseObjectType::Use;
    switch (UseMode) {
    case 1:
        UseType = EHotkeyUseObjectType::UseOnTarget;
        break;
    case 2:
        UseType = EHotkeyUseObjectType::UseOnYourself;
        break;
    case 3:
        UseType = EHotkeyUseObjectType::Equip;
        break;
    // Any mode other than 1 to 3, an unreadable one included, leaves the choice to the object: a
    // multi-use one asks for its target, others are used directly.
    default:
        UseType
            = pType != nullptr && pType->multiUse ? EHotkeyUseObjectType::SelectUseTarget : EHotkeyUseObjectType::Use;
        break;
    }

    TZarnoHotkeyActionSetting Setting;
    // A chat text takes precedence: if a line carries both a text and an object, the object is
    // ignored.
    if (!Text.isEmpty()) {
        // A longer text would make the options file drop the binding when it is read next time.
        Setting.setChatText(Text.left(ConverterMaximumChatTextLength), SendAutomatically);
    } else if (ObjectId != 0) {
        Setting.useType = UseType;
        // The meaning of Extra depends on the object's type: a liquid type for containers and
        // pools, which are tested first, or an upgrade tier for classified objects. For other
        // objects it is dropped.
        if (pType != nullptr && (pType->liquidContainer || pType->liquidPool)) {
            Setting.setUseObjectWithLiquidType(ObjectId, Extra);
        } else if (pType != nullptr && pType->hasUpgradeClassification) {
            Setting.setUseObjectWithUpgradeTier(ObjectId, Extra);
        } else {
            Setting.setUseObject(ObjectId);
        }
    }
    // Tested before the preset is created below, so a line without a usable key or action does not
    // leave a new preset behind.
    if (KeySequence.isEmpty() || Setting.isEmpty()) {
        return false;
    }
    // Runs only for the first accepted line of a preset, and before its binding is set, so
    // converted keys are applied on top of the global shortcuts.
    if (m_HotkeyOptions.hotkeySetNames().count(Preset) == 0) {
        m_HotkeyOptions.setHotkeySetBindings(Preset, globalShortcutsBindings(QStringLiteral("GlobalShortcuts")));
    }
    // The old line has no field for the second argument, so the same action is stored under both
    // of its values.
    m_HotkeyOptions.setKeyBinding(Preset, false, KeySequence, Setting);
    m_HotkeyOptions.setKeyBinding(Preset, true, KeySequence, Setting);
    return true;
}

bool TStandAloneClientConfigConverter::parseUncarriedOptions(const TPreprocessedLine& Line)
{
    static const char* const Keys[]
        = { "SortOrderBuy", "SortOrderSell", "SellEquipped", "IgnoreCapacity", "BuyWithBackpacks", "ExperienceBar",
              "LevelBar", "StaminaBar", "MagLevelBar", "OfflineTrainingBar", "SkillBars", "BuddySortmethods",
              "BuddyHideOffline", "buddy", "OpenDialogs", "AutomapZoom", "ChaseMode", "AttackMode", "SecureMode" };
    for (const char* Key : Keys) {
        if (isOldKey(Line, Key)) {
            // Stored under the spelling of the table, not that of the file, so a later lookup does
            // not depend on how the old file wrote the key.
            m_UncarriedValues.insert(QString::fromLatin1(Key), Line.value);
            return true;
        }
    }
    return false;
}

} // namespace zarno::config
