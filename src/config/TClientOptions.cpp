/*
 * Keeps the client's options in memory, reads them from and writes them to a JSON file, and
 * reports changes. Plain options live in one table per value type, filled with defaults first, so
 * that later reads and writes find existing entries; larger structures have their own members. A
 * load builds a scratch object from current values, defaults and the migrated file, then adopts it
 * and announces each plain option. Single changes emit optionChanged at once, and zero-interval
 * timers merge them into one signal per group. Saving first copies the old file and then writes
 * the new text.
 */
#include "config/TClientOptions.h"

#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/ClientOptionGroupsJson.h"
#include "config/ClientOptionsFileText.h"
#include "config/ClientOptionsMigration.h"
#include "config/ConfigLogging.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "shared/json/JsonValueReaders.h"
#include "shared/json/TJsonTextWriter.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoFileNames.h"
#include "shared/io/DamagedFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <zlib.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zarno::config {

namespace {

// The layout version the writer stores; every load passes the file through the chain's last step again.
constexpr int WrittenClientOptionsVersion = 6;
constexpr int IntMaximum = std::numeric_limits<int>::max();
constexpr double FloatMaximum = 3.4028234663852886e+38;

using TGroupSignal = void (TClientOptions::*)();

// The position is the link: the signal at index N is sent for group N of clientOptionGroupTable(),
// so both lists must keep the same order. A list that is too short would still compile and leave
// null pointers at its end.
const std::array<TGroupSignal, ClientOptionGroupCount> GroupSignals = {
    &TClientOptions::actionBarsOptionsChanged,
    &TClientOptions::chatProtocolMessageHandlerOptionsChanged,
    &TClientOptions::chatChannelControllerOptionsChanged,
    &TClientOptions::mapWindowControllerOptionsChanged,
    &TClientOptions::creatureHUDRenderProviderOptionsChanged,
    &TClientOptions::creatureMarksOptionsChanged,
    &TClientOptions::controlOrLootSchemeOptionsChanged,
    &TClientOptions::rotateKeyOptionsChanged,
    &TClientOptions::screenshotMangerOptionsChanged,
    &TClientOptions::statusBarEnabledChanged,
    &TClientOptions::statusPanelEnabledChanged,
    &TClientOptions::gameWindowControllerOptionsChanged,
    &TClientOptions::itemTrackingStorageOptionsChanged,
    &TClientOptions::containerStorageControllerOptionsChanged,
    &TClientOptions::characterSelectionControllerOptionsChanged,
    &TClientOptions::appearanceTypeListModelOptionsChanged,
    &TClientOptions::marketOtpionsChanged,
    &TClientOptions::mouseCursorControllerOptionsChanged,
    &TClientOptions::soundOptionsChanged,
    &TClientOptions::fpsLagIndicatorOptionsChanged,
};

// Tables are separated by value type, so asking for an option through the getter of another type
// finds no entry and throws. find is used instead of operator[], which would insert a missing
// entry and is not available on a const table.
template <typename TValue>
const TValue& lookUp(const std::unordered_map<EClientOption, TValue>& Table, EClientOption Option)
{
    const auto Found = Table.find(Option);
    if (Found == Table.end()) {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return Found->second;
}

// Stores Value and reports whether it differed; no clamping here, limits apply only when a file is read.
template <typename TValue>
bool store(std::unordered_map<EClientOption, TValue>& Table, EClientOption Option, const TValue& Value)
{
    const auto Found = Table.find(Option);
    if (Found == Table.end()) {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    if (Found->second == Value) {
        return false;
    }
    Found->second = Value;
    return true;
}

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& Options)
{
    return QJsonObject { { QStringLiteral("clientWindowScreenName"), Options.screenName },
        { QStringLiteral("clientWindowPositionX"), Options.geometry.left() },
        { QStringLiteral("clientWindowPositionY"), Options.geometry.top() },
        { QStringLiteral("clientWindowWidth"), Options.geometry.width() },
        { QStringLiteral("clientWindowHeight"), Options.geometry.height() },
        { QStringLiteral("clientWindowIsMaximized"), Options.isMaximized },
        { QStringLiteral("clientWindowIsBorderless"), Options.isBorderless } };
}

// No screen lies beyond Qt's largest widget size; within it QRect's right and bottom edges (x + w - 1) cannot
// overflow, whatever a damaged or hand-edited file holds.
constexpr int WindowCoordinateLimit = 16777215;

// The numbers are given 0 as their fallback, the two flags the values already held. The size
// cannot go below 0, but the position may be negative, as it is on a screen to the left of or
// above the main one.
void readClientWindowOptions(const QJsonObject& Object, TClientWindowOptions& Options)
{
    const int Limit = WindowCoordinateLimit;
    Options.screenName = ::shared::jsonGetString(Object, QStringLiteral("clientWindowScreenName"));
    const int X = ::shared::jsonGetIntClamped(Object, QStringLiteral("clientWindowPositionX"), -Limit, Limit, 0);
    const int Y = ::shared::jsonGetIntClamped(Object, QStringLiteral("clientWindowPositionY"), -Limit, Limit, 0);
    const int Width = ::shared::jsonGetIntClamped(Object, QStringLiteral("clientWindowWidth"), 0, Limit, 0);
    const int Height = ::shared::jsonGetIntClamped(Object, QStringLiteral("clientWindowHeight"), 0, Limit, 0);
    Options.geometry = QRect(X, Y, Width, Height);
    Options.isMaximized = ::shared::jsonGetBool(Object, QStringLiteral("clientWindowIsMaximized"), Options.isMaximized);
    Options.isBorderless
        = ::shared::jsonGetBool(Object, QStringLiteral("clientWindowIsBorderless"), Options.isBorderless);
}

// The identifiers are raw bytes, which JSON text cannot hold as they are, so each is written as
// lower-case hex: the bytes 0x01 0xAB become "01ab". std::set is sorted, so an unchanged selection
// is written in the same order each time.
QJsonArray pinnedCharactersToJson(const std::set<QByteArray>& PinnedCharacters)
{
    QJsonArray Array;
    for (const QByteArray& Identifier : PinnedCharacters) {
        Array.append(QString::fromLatin1(Identifier.toHex()));
    }
    return Array;
}

std::set<QByteArray> pinnedCharactersFromJson(const QJsonArray& Array)
{
    std::set<QByteArray> PinnedCharacters;
    for (const QJsonValue& Element : Array) {
        PinnedCharacters.insert(QByteArray::fromHex(Element.toString().toLocal8Bit()));
    }
    return PinnedCharacters;
}

// The argument order decides what happens to NaN: Minimum < NaN is false, so std::max returns its
// first argument and NaN becomes Minimum. With the arguments of max swapped it would end as
// Maximum.
float clampFloat(float Value, float Minimum, float Maximum)
{
    return std::min(Maximum, std::max(Minimum, Value));
}

} // namespace

TClientOptions::TClientOptions()
{
    // Consumers in other threads or in QML receive the option identifier through queued connections.
    qRegisterMetaType<EClientOption>("zarno::config::EClientOption");
    // Must come before any access: lookUp and store throw for an option that has no entry, and
    // this call creates the entries.
    applyDefaults(false);
    connectGroupTimers();
}

// The delegated constructor has finished by the time the body runs, so the file is laid over
// complete defaults. Signals emitted by the load reach no outside listener yet, but the group
// timers it starts fire later from the event loop, when the creator may have connected. With a
// null helper no file is read.
TClientOptions::TClientOptions(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper)
    : TClientOptions()
{
    m_pZarnoFileSystemHelper = std::move(pZarnoFileSystemHelper);
    loadFromJsonFile();
}

TClientOptions::~TClientOptions() = default;

// An interval of 0 makes a timer fire once control is back in the event loop, and single shot
// keeps it from firing again. Without a running event loop in this object's thread the group
// signals are not sent, although optionChanged still is.
void TClientOptions::connectGroupTimers()
{
    for (size_t Group = 0; Group < m_GroupTimers.size(); ++Group) {
        m_GroupTimers[Group].setSingleShot(true);
        m_GroupTimers[Group].setInterval(0);
        connect(&m_GroupTimers[Group], &QTimer::timeout, this, GroupSignals[Group]);
    }
    connect(this, &TClientOptions::optionChanged, this,
        &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit);
}

// Starting a timer that already runs restarts it, so ten changes to one group within a single
// event still end in one group signal. An option that belongs to two groups starts both timers,
// which is why the loop does not stop at the first match.
void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID)
{
    const auto& Groups = clientOptionGroupTable();
    for (size_t Group = 0; Group < Groups.size(); ++Group) {
        if (Groups[Group].count(OptionID) != 0) {
            m_GroupTimers[Group].start();
        }
    }
}

// Resets the plain options and the button bar; window, hotkey, chat, list, survey and pinned
// character settings stay as they are. No signal is emitted, so a caller has to announce the
// change itself. With KeepSoundOptions everything from FirstSoundOption to LastSoundOption is
// skipped, which relies on the sound options standing together in the enumeration.
void TClientOptions::applyDefaults(bool KeepSoundOptions)
{
    for (const TClientOptionDefinition& Definition : clientOptionDefinitions()) {
        if (KeepSoundOptions && Definition.option >= FirstSoundOption && Definition.option <= LastSoundOption) {
            continue;
        }
        switch (Definition.type) {
        case EClientOptionType::Bool:
            m_BoolOptions[Definition.option] = Definition.defaultValue != 0;
            break;
        case EClientOptionType::Int:
            m_IntOptions[Definition.option] = static_cast<int>(Definition.defaultValue);
            break;
        case EClientOptionType::Float:
            m_FloatOptions[Definition.option] = static_cast<float>(Definition.defaultValue);
            break;
        case EClientOptionType::String:
            m_StringOptions[Definition.option] = QString();
            break;
        case EClientOptionType::DateTime:
            m_DateTimeOptions[Definition.option] = QDateTime();
            break;
        }
    }
    // The stored value is a position in the translated list, so the default is looked up the same way.
    m_IntOptions[controlSchemeIndex]
        = static_cast<int>(FindControlSchemeListModelIndex(EControlScheme::LeftSmartClick));

    // Together the two lists hold each number from 0 to 23 exactly once, nine enabled and fifteen
    // disabled. To change a default, move a number from one list to the other so that it does not
    // stand in both.
    m_ButtonBarOptions.enabledButtons = { 0, 1, 4, 3, 22, 6, 13, 14, 23 };
    m_ButtonBarOptions.disabledButtons = { 2, 5, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21 };
    m_ButtonBarOptions.complete();
}

// Announces every stored option, changed or not, in the unspecified order of the hash tables. A
// directly connected listener may set an option meanwhile: that replaces a value in place and
// inserts nothing, so the iterators stay valid.
void TClientOptions::emitAllOptionsChanged()
{
    for (const auto& Entry : m_BoolOptions) {
        Q_EMIT optionChanged(Entry.first);
    }
    for (const auto& Entry : m_IntOptions) {
        Q_EMIT optionChanged(Entry.first);
    }
    for (const auto& Entry : m_FloatOptions) {
        Q_EMIT optionChanged(Entry.first);
    }
    for (const auto& Entry : m_StringOptions) {
        Q_EMIT optionChanged(Entry.first);
    }
    for (const auto& Entry : m_DateTimeOptions) {
        Q_EMIT optionChanged(Entry.first);
    }
}

bool TClientOptions::getBoolOption(EClientOption Option) const
{
    return lookUp(m_BoolOptions, Option);
}

// Emits only on a real change, which also ends a loop between two parts that set the same option
// in answer to its signal. The value is already stored when optionChanged is sent, so a listener
// that reads it back gets the new one. The other typed setters work the same way.
void TClientOptions::setBoolOption(EClientOption Option, bool Value)
{
    if (store(m_BoolOptions, Option, Value)) {
        Q_EMIT optionChanged(Option);
    }
}

int TClientOptions::getIntOption(EClientOption Option) const
{
    return lookUp(m_IntOptions, Option);
}

void TClientOptions::setIntOption(EClientOption Option, int Value)
{
    if (store(m_IntOptions, Option, Value)) {
        Q_EMIT optionChanged(Option);
    }
}

float TClientOptions::getFloatOption(EClientOption Option) const
{
    return lookUp(m_FloatOptions, Option);
}

void TClientOptions::setFloatOption(EClientOption Option, float Value)
{
    if (store(m_FloatOptions, Option, Value)) {
        Q_EMIT optionChanged(Option);
    }
}

QString TClientOptions::getStringOption(EClientOption Option) const
{
    return lookUp(m_StringOptions, Option);
}

void TClientOptions::setStringOption(EClientOption Option, const QString& Value)
{
    if (store(m_StringOptions, Option, Value)) {
        Q_EMIT optionChanged(Option);
    }
}

QDateTime TClientOptions::getDateTimeOption(EClientOption Option) const
{
    return lookUp(m_DateTimeOptions, Option);
}

void TClientOptions::setDateTimeOption(EClientOption Option, const QDateTime& Value)
{
    if (store(m_DateTimeOptions, Option, Value)) {
        Q_EMIT optionChanged(Option);
    }
}

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_RendererChangeConfirmationRequired;
}

void TClientOptions::setRendererChangeConfirmationRequired(bool Required)
{
    m_RendererChangeConfirmationRequired = Required;
}

int TClientOptions::getRendererIndex() const
{
    return getIntOption(rendererIndex);
}

void TClientOptions::setRendererIndex(int RendererIndex)
{
    setIntOption(rendererIndex, RendererIndex);
}

int TClientOptions::getAntialiasingMode() const
{
    return getIntOption(antialiasingMode);
}

void TClientOptions::setAntialiasingMode(int Mode)
{
    setIntOption(antialiasingMode, Mode);
}

// The stored number is a position in the list model, not the enumeration value, so it is checked
// against the list size before it is converted. With three entries, 0 to 2 would pass, while 3 or
// -1 falls through to the default.
EControlScheme TClientOptions::getControlScheme() const
{
    const int Index = getIntOption(controlSchemeIndex);
    if (Index >= 0 && Index < controlSchemeListModel().size()) {
        return FindControlSchemeForListModelIndex(static_cast<unsigned>(Index));
    }
    // A file can hold any number here; start-up must not fail over it.
    qCWarning(lcConfig) << "Unknown stored control scheme index" << Index << "- using the default scheme";
    return EControlScheme::LeftSmartClick;
}

void TClientOptions::setControlScheme(EControlScheme Scheme)
{
    setIntOption(controlSchemeIndex, static_cast<int>(FindControlSchemeListModelIndex(Scheme)));
}

void TClientOptions::setDefaultControlScheme()
{
    setControlScheme(EControlScheme::LeftSmartClick);
}

// Checks the index as getControlScheme does, but the fallback is whatever stands first in the loot
// list, so reordering that list changes the default.
ELootScheme TClientOptions::getLootScheme() const
{
    const int Index = getIntOption(lootSchemeIndex);
    if (Index >= 0 && Index < lootSchemeListModel().size()) {
        return FindLootSchemeForListModelIndex(static_cast<unsigned>(Index));
    }
    qCWarning(lcConfig) << "Unknown stored loot scheme index" << Index << "- using the default scheme";
    return FindLootSchemeForListModelIndex(0);
}

void TClientOptions::setLootScheme(ELootScheme Scheme)
{
    setIntOption(lootSchemeIndex, static_cast<int>(FindLootSchemeListModelIndex(Scheme)));
}

const TClientWindowOptions& TClientOptions::getClientWindowOptions() const
{
    return m_ClientWindowOptions;
}

// The setters for whole structures compare first and then send their own signal at once, without
// the group timers. The signal carries no data, so listeners read the new state back through the
// getter.
void TClientOptions::setClientWindowOptions(const TClientWindowOptions& Options)
{
    if (Options != m_ClientWindowOptions) {
        m_ClientWindowOptions = Options;
        Q_EMIT clientWindowOptionsChanged();
    }
}

const TButtonBarOptions& TClientOptions::getButtonBarOptions() const
{
    return m_ButtonBarOptions;
}

void TClientOptions::setButtonBarOptions(const TButtonBarOptions& Options)
{
    if (Options != m_ButtonBarOptions) {
        m_ButtonBarOptions = Options;
        Q_EMIT buttonBarOptionsChanged();
    }
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions& Options)
{
    if (Options != m_HotkeyOptions) {
        m_HotkeyOptions = Options;
        Q_EMIT hotkeyOptionsChanged();
    }
}

// Spares the load a second copy of a large hotkey store. When both are equal nothing is moved and
// the argument keeps its contents.
void TClientOptions::replaceHotkeyOptions(THotkeyOptions&& Options)
{
    if (Options != m_HotkeyOptions) {
        m_HotkeyOptions = std::move(Options);
        Q_EMIT hotkeyOptionsChanged();
    }
}

const THotkeyOptions& TClientOptions::getHotkeyOptions() const
{
    return m_HotkeyOptions;
}

// Changes the current preset alone. The comparison comes first because operator[] creates a preset
// under the current name if there is none, and the early return keeps a call without effect from
// doing so.
void TClientOptions::setCurrentActionBarOptions(const TActionBarHotkeyMappings& Mappings)
{
    if (Mappings == getCurrentActionBarOptions()) {
        return;
    }
    m_HotkeyOptions.hotkeySets[m_HotkeyOptions.currentHotkeySetName].actionBarOptions = Mappings;
    Q_EMIT hotkeyOptionsChanged();
}

TActionBarHotkeyMappings TClientOptions::getCurrentActionBarOptions() const
{
    return m_HotkeyOptions.hotkeySetActionBarOptions(m_HotkeyOptions.currentHotkeySetName);
}

void TClientOptions::setChatOptions(const TChatOptions& Options)
{
    if (Options != m_ChatOptions) {
        m_ChatOptions = Options;
        Q_EMIT chatOptionsChanged();
    }
}

const TChatOptions& TClientOptions::getChatOptions() const
{
    return m_ChatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions& Options)
{
    if (Options != m_WhiteBlacklistOptions) {
        m_WhiteBlacklistOptions = Options;
        Q_EMIT whiteBlacklistOptionsChanged();
    }
}

const TWhiteBlacklistOptions& TClientOptions::getWhiteBlacklistOptions() const
{
    return m_WhiteBlacklistOptions;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions& Options)
{
    if (Options != m_SurveyInvitationOptions) {
        m_SurveyInvitationOptions = Options;
        Q_EMIT surveyInvitationOptionsChanged();
    }
}

const TSurveyInvitationOptions& TClientOptions::getSurveyInvitationOptions() const
{
    return m_SurveyInvitationOptions;
}

void TClientOptions::setPinnedCharacters(const std::set<QByteArray>& PinnedCharacters)
{
    if (PinnedCharacters != m_PinnedCharacters) {
        m_PinnedCharacters = PinnedCharacters;
        Q_EMIT characterSelectionControllerOptionsChanged();
    }
}

const std::set<QByteArray>& TClientOptions::getPinnedCharacters() const
{
    return m_PinnedCharacters;
}

// Takes over the five plain tables and the renderer confirmation flag, and nothing of the larger
// structures. It sends no signal; a load follows it with emitAllOptionsChanged. Whole tables are
// replaced, so the source must hold an entry for each option, which every constructed object does.
void TClientOptions::copyOptionValuesFrom(const TClientOptions& Other)
{
    if (&Other == this) {
        return;
    }
    m_BoolOptions = Other.m_BoolOptions;
    m_IntOptions = Other.m_IntOptions;
    m_FloatOptions = Other.m_FloatOptions;
    m_StringOptions = Other.m_StringOptions;
    m_DateTimeOptions = Other.m_DateTimeOptions;
    m_RendererChangeConfirmationRequired = Other.m_RendererChangeConfirmationRequired;
}

bool TClientOptions::hasEqualOptionValues(const TClientOptions& Other) const
{
    return m_BoolOptions == Other.m_BoolOptions && m_IntOptions == Other.m_IntOptions
        && m_FloatOptions == Other.m_FloatOptions && m_StringOptions == Other.m_StringOptions;
}

QString TClientOptions::clientOptionsFilePath() const
{
    return m_pZarnoFileSystemHelper->getConfigurationFilePath(zarno::shared::CLIENT_OPTIONS_FILE_NAME);
}

// Two ways lead to loadFromObject. The fast one takes hotkeys already read from the text; the
// other parses the whole document with Qt and leaves the hotkeys to the migration and fromJson.
// The second is used when the text could not be split or its version is below 1, which includes -1
// for no usable version. The result is false only when a std::runtime_error was caught, so a
// document without an object still gives true.
bool TClientOptions::loadFromJsonFile()
{
    bool Taken = true;
    if (m_pZarnoFileSystemHelper) {
        try {
            const QByteArray Text = m_pZarnoFileSystemHelper->readClientOptionsText();
            std::optional<TClientOptionsFileText> FileText = readClientOptionsFileText(Text);
            // The oldest layout migrates its hotkey options as JSON; later ones skip Qt's tree for them.
            if (FileText && clientOptionsVersion(FileText->rest) >= FirstVersionWithCurrentHotkeyOptions) {
                noteNewerFileVersion(FileText->rest);
                loadFromObject(migrateClientOptions(FileText->rest), false, &FileText->hotkeyOptions);
            } else {
                const QJsonDocument Document = m_pZarnoFileSystemHelper->parseClientOptions(Text);
                // JSON that holds no object loads as the defaults, which the next save writes over it: a copy of it
                // is kept aside first. A missing file has nothing to keep.
                if (!Document.isObject() && !Text.isEmpty()) {
                    zarno::shared::keepCopyOfDamagedFile(clientOptionsFilePath());
                }
                const QJsonObject Object = Document.object();
                noteNewerFileVersion(Object);
                loadFromObject(migrateClientOptions(Object), false);
            }
        } catch (const std::runtime_error& Error) {
            // loadFromObject fills a scratch object first, so an exception while reading leaves
            // the options held so far in place. The handler takes std::runtime_error; the
            // std::out_of_range of lookUp is a logic error and passes through it.
            Taken = false;
            m_LoadFailed = true;
            m_LoadErrorText = QString::fromUtf8(Error.what());
            qCWarning(lcConfig).noquote() << "Failed to load the client options:" << m_LoadErrorText;
            keepCorruptFileAside();
            fromJson(QJsonDocument());
        }
    }
    // Runs after a good and a failed load alike, and also without a helper. It has to follow the
    // load because it reads the three rotateWith options and supplies presets when the file
    // brought none.
    completeHotkeySets();
    return Taken;
}

// A file of version 8 sets the mark to 8, since 8 is above 7; version 7, an older one or -1 leaves
// it alone. The mark is acted on at the next write, so noting it touches no file.
void TClientOptions::noteNewerFileVersion(const QJsonObject& Object)
{
    const int Version = clientOptionsVersion(Object);
    if (Version > LatestClientOptionsVersion) {
        m_NewerFileVersion = Version;
    }
}

// Lays the tutorial's options over the defaults but keeps the sound options, so the player's sound
// values stay unless the tutorial document names them itself. Unlike the normal load it does not
// complete the hotkey sets. It does not set the options mode either, and that mode is what keeps
// saveToJsonFile from writing.
void TClientOptions::loadTutorialOptions()
{
    if (!m_pZarnoFileSystemHelper) {
        return;
    }
    try {
        const QJsonDocument Document = m_pZarnoFileSystemHelper->readTutorialClientOptions();
        loadFromObject(migrateClientOptions(Document.object()), true);
    } catch (const std::runtime_error& Error) {
        m_LoadFailed = true;
        qCWarning(lcConfig).noquote() << "Failed to load the tutorial options:" << QString::fromUtf8(Error.what());
        fromJson(QJsonDocument());
    }
}

// The order matters. Current values go into the scratch object first, so that structures absent
// from the file survive. applyDefaults then resets the plain options and the button bar, so that a
// number or flag missing from the file ends at its default and not at an earlier value. The file's
// values come last. Hotkeys passed by pointer are moved from, so the caller must not read them
// afterwards.
void TClientOptions::loadFromObject(const QJsonObject& Object, bool KeepSoundOptions, THotkeyOptions* pHotkeyOptions)
{
    // Signals of the scratch object reach no outside listener, and it is destroyed before the
    // event loop could fire its timers.
    TClientOptions Loaded;
    Loaded.copyOptionValuesFrom(*this);
    Loaded.m_ClientWindowOptions = m_ClientWindowOptions;
    Loaded.m_ButtonBarOptions = m_ButtonBarOptions;
    // A store of hundreds of bindings is copied only when the file leaves it untouched.
    if (pHotkeyOptions == nullptr && !Object.value(QStringLiteral("hotkeyOptions")).isObject()) {
        Loaded.m_HotkeyOptions = m_HotkeyOptions;
    }
    Loaded.m_ChatOptions = m_ChatOptions;
    Loaded.m_WhiteBlacklistOptions = m_WhiteBlacklistOptions;
    Loaded.m_SurveyInvitationOptions = m_SurveyInvitationOptions;
    Loaded.m_PinnedCharacters = m_PinnedCharacters;
    Loaded.applyDefaults(KeepSoundOptions);
    Loaded.fromJson(QJsonDocument(Object));
    if (pHotkeyOptions != nullptr) {
        Loaded.m_HotkeyOptions = std::move(*pHotkeyOptions);
    }
    adoptLoadedOptions(Loaded);
    emitAllOptionsChanged();
}

// The setters compare with the live values and signal the parts that differ, while the window
// options are assigned without a signal. The plain options are copied last, so a listener called
// directly by one of these signals still reads the old ones. Loaded may lose its hotkeys to the
// move.
void TClientOptions::adoptLoadedOptions(TClientOptions& Loaded)
{
    m_ClientWindowOptions = Loaded.m_ClientWindowOptions;
    setButtonBarOptions(Loaded.m_ButtonBarOptions);
    replaceHotkeyOptions(std::move(Loaded.m_HotkeyOptions));
    setChatOptions(Loaded.m_ChatOptions);
    setWhiteBlacklistOptions(Loaded.m_WhiteBlacklistOptions);
    setSurveyInvitationOptions(Loaded.m_SurveyInvitationOptions);
    setPinnedCharacters(Loaded.m_PinnedCharacters);
    copyOptionValuesFrom(Loaded);
}

// Renaming rather than copying clears the path. The next save then finds no file there, so
// keepLastGoodFile returns early and an older .bak copy is not replaced by the damaged file. A
// failed rename is logged and the load goes on.
void TClientOptions::keepCorruptFileAside() const
{
    const QString Path = clientOptionsFilePath();
    if (!QFile::exists(Path)) {
        return;
    }
    const QString KeptPath = zarno::shared::damagedFileKeepingPath(Path);
    if (QFile::rename(Path, KeptPath)) {
        qCWarning(lcConfig).noquote() << "The unreadable client options were kept as" << KeptPath;
    } else {
        qCWarning(lcConfig).noquote() << "Could not keep the unreadable client options" << Path << "as" << KeptPath;
    }
}

void TClientOptions::keepNewerVersionFileBeforeOverwrite()
{
    if (m_NewerFileVersion == 0) {
        return;
    }
    const QString Path = clientOptionsFilePath();
    const QString KeptPath = Path + QStringLiteral(".v%1.bak").arg(m_NewerFileVersion);
    if (QFile::exists(Path)) {
        // QFile::copy does not overwrite an existing target, so an earlier copy has to go first.
        QFile::remove(KeptPath);
        if (!QFile::copy(Path, KeptPath)) {
            // Rather not save than overwrite options that a newer client may still need.
            throw std::runtime_error(QStringLiteral("I/O error on file '%1': %2")
                                         .arg(KeptPath, QStringLiteral("Could not open file."))
                                         .toStdString());
        }
        qCInfo(lcConfig).noquote() << "Client options of the newer version" << m_NewerFileVersion << "were kept as"
                                   << KeptPath;
    }
    m_NewerFileVersion = 0;
}

// A failure here gives a warning and the save continues, unlike the copy of a newer version's
// file, which stops it. There is one .bak, and each save replaces it with the options file as it
// stood before.
void TClientOptions::keepLastGoodFile() const
{
    const QString Path = clientOptionsFilePath();
    if (!QFile::exists(Path)) {
        return;
    }
    const QString BackupPath = Path + QStringLiteral(".bak");
    QFile::remove(BackupPath);
    if (!QFile::copy(Path, BackupPath)) {
        qCWarning(lcConfig).noquote() << "Could not keep a backup of the client options as" << BackupPath;
    }
}

// The copy for a newer version runs first because it can throw, and at that point neither .bak nor
// the options file has been touched. Both copies must come before the write, which replaces their
// source. Exceptions go to the caller; saveToJsonFile turns a std::runtime_error into a signal.
void TClientOptions::writeToJsonFile()
{
    if (!m_pZarnoFileSystemHelper) {
        throw std::runtime_error("no file system to write the client options to");
    }
    keepNewerVersionFileBeforeOverwrite();
    keepLastGoodFile();
    m_pZarnoFileSystemHelper->writeClientOptions(toJsonText());
}

// Returns silently without a file helper or while a temporary mode is set, so that temporary
// options do not reach the player's file.
void TClientOptions::saveToJsonFile()
{
    if (!m_pZarnoFileSystemHelper || isTemporaryOptionsMode()) {
        return;
    }
    try {
        writeToJsonFile();
    } catch (const std::runtime_error& Error) {
        Q_EMIT failedToSaveClientOptions(
            QStringLiteral("Zarno could not save your configuration:\n%1").arg(QString::fromUtf8(Error.what())));
    }
}

// Overlays the members that are present and have the expected type; the others leave the current
// state untouched, so an empty document changes nothing. The button bar, hotkey, chat, list,
// survey and pinned character parts go through their setters and signal a difference. Window
// options and plain options are written directly, without a signal, so the caller has to announce
// them.
void TClientOptions::fromJson(const QJsonDocument& Document)
{
    const QJsonObject Object = Document.object();
    const auto objectMember = [&Object](const char* Key, const std::function<void(const QJsonObject&)>& Read) {
        const QJsonValue Value = Object.value(QLatin1String(Key));
        if (Value.isObject()) {
            Read(Value.toObject());
        }
    };
    objectMember("clientWindowOptions",
        [this](const QJsonObject& Member) { readClientWindowOptions(Member, m_ClientWindowOptions); });
    objectMember("controlButtonsOptions",
        [this](const QJsonObject& Member) { setButtonBarOptions(buttonBarOptionsFromJson(Member)); });
    objectMember(
        "hotkeyOptions", [this](const QJsonObject& Member) { replaceHotkeyOptions(hotkeyOptionsFromJson(Member)); });
    objectMember("chatOptions", [this](const QJsonObject& Member) { setChatOptions(chatOptionsFromJson(Member)); });
    objectMember("whiteBlacklistOptions",
        [this](const QJsonObject& Member) { setWhiteBlacklistOptions(whiteBlacklistOptionsFromJson(Member)); });
    objectMember("survey",
        [this](const QJsonObject& Member) { setSurveyInvitationOptions(surveyInvitationOptionsFromJson(Member)); });
    const QJsonValue Pinned = Object.value(QStringLiteral("pinnedCharacters"));
    if (Pinned.isArray()) {
        setPinnedCharacters(pinnedCharactersFromJson(Pinned.toArray()));
    }
    objectMember("options", [this](const QJsonObject& Member) {
        readBoolOptions(Member);
        readIntOptions(Member);
        readFloatOptions(Member);
        readStringOptions(Member);
        readDateTimeOptions(Member);
    });
    const QJsonValue ConfirmRenderer = Object.value(QStringLiteral("rendererChangeConfirmationRequired"));
    if (ConfirmRenderer.isBool()) {
        m_RendererChangeConfirmationRequired = ConfirmRenderer.toBool();
    }
}

QJsonObject TClientOptions::toJsonObjectWithoutHotkeys() const
{
    QJsonObject Options;
    writeBoolOptions(Options);
    writeIntOptions(Options);
    writeFloatOptions(Options);
    writeStringOptions(Options);
    writeDateTimeOptions(Options);
    return QJsonObject { { QStringLiteral("clientWindowOptions"), clientWindowOptionsToJson(m_ClientWindowOptions) },
        { QStringLiteral("controlButtonsOptions"), buttonBarOptionsToJson(m_ButtonBarOptions) },
        { QStringLiteral("chatOptions"), chatOptionsToJson(m_ChatOptions) },
        { QStringLiteral("whiteBlacklistOptions"), whiteBlacklistOptionsToJson(m_WhiteBlacklistOptions) },
        { QStringLiteral("survey"), surveyInvitationOptionsToJson(m_SurveyInvitationOptions) },
        { QStringLiteral("pinnedCharacters"), pinnedCharactersToJson(m_PinnedCharacters) },
        { QStringLiteral("options"), Options },
        { QStringLiteral("rendererChangeConfirmationRequired"), m_RendererChangeConfirmationRequired },
        { QStringLiteral("clientOptionsVersion"), WrittenClientOptionsVersion } };
}

QJsonDocument TClientOptions::toJson() const
{
    QJsonObject Document = toJsonObjectWithoutHotkeys();
    Document.insert(QStringLiteral("hotkeyOptions"), hotkeyOptionsToJson(m_HotkeyOptions));
    return QJsonDocument(Document);
}

// QJsonObject iterates by sorted key, so the loop reaches hotkeyOptions after
// controlButtonsOptions and before options. At that point the hotkeys are streamed from the live
// store, and no JSON tree is built for them as in toJson. A new member belongs in
// toJsonObjectWithoutHotkeys, which feeds both ways of writing.
QByteArray TClientOptions::toJsonText() const
{
    const QString HotkeyOptionsKey = QStringLiteral("hotkeyOptions");
    // A placeholder takes the hotkeys' place among the sorted keys; the presets are written there directly.
    QJsonObject Document = toJsonObjectWithoutHotkeys();
    Document.insert(HotkeyOptionsKey, QJsonValue());
    ::shared::TJsonTextWriter Writer;
    Writer.beginObject();
    for (auto Member = Document.constBegin(); Member != Document.constEnd(); ++Member) {
        Writer.key(Member.key());
        if (Member.key() == HotkeyOptionsKey) {
            writeHotkeyOptionsJson(Writer, m_HotkeyOptions);
        } else {
            Writer.value(Member.value());
        }
    }
    Writer.endObject();
    return Writer.takeText();
}

QByteArray TClientOptions::toCompressedBase64() const
{
    const QByteArray Json = toJson().toJson(QJsonDocument::Compact);
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 reads
    // CompressedSize as the room available and overwrites it with the bytes used, which is why the
    // array is cut to it below; otherwise the base64 text would include uninitialised bytes.
    uLongf CompressedSize = compressBound(static_cast<uLong>(Json.size()));
    QByteArray Compressed(static_cast<int>(CompressedSize), Qt::Uninitialized);
    const int Result = compress2(reinterpret_cast<Bytef*>(Compressed.data()), &CompressedSize,
        reinterpret_cast<const Bytef*>(Json.constData()), static_cast<uLong>(Json.size()), 6);
    if (Result != Z_OK) {
        throw std::runtime_error("Failed to compress the client options");
    }
    Compressed.resize(static_cast<int>(CompressedSize));
    return Compressed.toBase64();
}

void TClientOptions::writeBoolOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_BoolOptions) {
        Options.insert(clientOptionName(Option), Value);
    }
}

// Walks the table and not the file, so names in the file that match no option are ignored and no
// entry is added. The held value serves as the fallback, which in a normal load is the default set
// just before.
void TClientOptions::readBoolOptions(const QJsonObject& Options)
{
    for (auto& [Option, Value] : m_BoolOptions) {
        Value = ::shared::jsonGetBool(Options, clientOptionName(Option), Value);
    }
}

void TClientOptions::writeIntOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_IntOptions) {
        Options.insert(clientOptionName(Option), Value);
    }
}

void TClientOptions::readIntOptions(const QJsonObject& Options)
{
    for (auto& [Option, Value] : m_IntOptions) {
        Value = ::shared::jsonGetIntClamped(Options, clientOptionName(Option), 0, IntMaximum, Value);
    }
    // The frame rate limit gets a narrower range of 10 to 200, applied to a fallback value too: 5
    // becomes 10 and 500 becomes 200.
    int& FrameRateLimit = m_IntOptions.at(frameRateLimit);
    FrameRateLimit = std::min(200, std::max(10, FrameRateLimit));
}

void TClientOptions::writeFloatOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_FloatOptions) {
        Options.insert(clientOptionName(Option), static_cast<double>(Value));
    }
}

void TClientOptions::readFloatOptions(const QJsonObject& Options)
{
    for (auto& [Option, Value] : m_FloatOptions) {
        Value = static_cast<float>(
            ::shared::jsonGetDoubleClamped(Options, clientOptionName(Option), 0.0, FloatMaximum, Value));
    }
    // For these six the limits in the definition are applied after the general read, and so to
    // defaults as well. Limits given in another float option's definition have no effect here
    // until that option joins this list.
    for (EClientOption Option : { lightAmbientLevel, lightLevelSeparatorLevel, lightAttenuationCloudsIndoor,
             playerHudArcOpacity, playerHudArcDistance, playerHudArcHeight }) {
        const TClientOptionDefinition& Definition = clientOptionDefinition(Option);
        float& Value = m_FloatOptions.at(Option);
        Value
            = clampFloat(Value, static_cast<float>(Definition.readMinimum), static_cast<float>(Definition.readMaximum));
    }
}

void TClientOptions::writeStringOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_StringOptions) {
        Options.insert(clientOptionName(Option), Value);
    }
}

void TClientOptions::readStringOptions(const QJsonObject& Options)
{
    for (auto& [Option, Value] : m_StringOptions) {
        Value = ::shared::jsonGetString(Options, clientOptionName(Option));
    }
}

void TClientOptions::readDateTimeOptions(const QJsonObject& Options)
{
    for (auto& [Option, Value] : m_DateTimeOptions) {
        const int Seconds = std::max(0, ::shared::jsonValueToInt(Options.value(clientOptionName(Option))));
        Value = QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC);
    }
}

void TClientOptions::writeDateTimeOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_DateTimeOptions) {
        // An invalid date is written as 0, which readDateTimeOptions turns into the Unix epoch and
        // not into an invalid date. Later times are cut at 2147483647, the largest int, so the
        // cast cannot overflow.
        const qint64 Seconds = Value.isValid() ? Value.toSecsSinceEpoch() : 0;
        Options.insert(
            clientOptionName(Option), static_cast<int>(std::min<qint64>(IntMaximum, std::max<qint64>(0, Seconds))));
    }
}

// Adds the global shortcuts a preset lacks, separately for chat mode off and on. A shortcut is
// left out when the preset already binds its action to some key, when its key is a rotation key,
// or when another binding uses its key, so bindings already in the preset win. If one action has
// two global shortcuts and the preset binds neither, both can be added.
void TClientOptions::completeHotkeySets()
{
    const auto GlobalShortcuts = globalShortcutsBindings(QStringLiteral("GlobalShortcuts"));
    const bool RotateWithCtrl = getBoolOption(rotateWithCtrl);
    const bool RotateWithShift = getBoolOption(rotateWithShift);
    const bool RotateWithAlt = getBoolOption(rotateWithAlt);

    for (const QString& SetName : m_HotkeyOptions.hotkeySetNames()) {
        for (bool ChatModeOn : { false, true }) {
            const auto GlobalList = GlobalShortcuts.find(ChatModeOn);
            if (GlobalList == GlobalShortcuts.end()) {
                continue;
            }
            // Decided before any is added: the shortcuts added do not block each other. The bound keys are looked up
            // in the list's own index; a set of them all would cost more than the whole walk.
            const THotkeyBindingList* pList = m_HotkeyOptions.bindingList(SetName, ChatModeOn);
            const QSet<QKeySequence> RotationKeys = THotkeyOptions::rotationKeySequences(
                pList, RotateWithCtrl, RotateWithShift, RotateWithAlt);
            QSet<QString> BoundActions;
            if (pList != nullptr) {
                for (const THotkeyBinding& Binding : *pList) {
                    if (!Binding.actionSetting.action.isEmpty()) {
                        BoundActions.insert(Binding.actionSetting.action);
                    }
                }
            }
            // The pointers lead into GlobalShortcuts, which stays unchanged. Collecting them first
            // also ends the use of pList before setKeyBinding alters the set it belongs to.
            std::vector<const THotkeyBinding*> Missing;
            for (const THotkeyBinding& Global : GlobalList->second) {
                const QString& Action = Global.actionSetting.action;
                if (!Action.isEmpty() && !BoundActions.contains(Action) && !RotationKeys.contains(Global.keySequence)
                    && (pList == nullptr || pList->find(Global.keySequence) == nullptr)) {
                    Missing.push_back(&Global);
                }
            }
            for (const THotkeyBinding* pGlobal : Missing) {
                m_HotkeyOptions.setKeyBinding(SetName, ChatModeOn, pGlobal->keySequence, pGlobal->actionSetting);
            }
        }
    }

    // The built-in presets are created after the loop, so this call adds no global shortcuts to
    // them. A file with at least one set keeps its own presets and its current choice.
    if (m_HotkeyOptions.hotkeySets.empty()) {
        for (const char* Preset : { "Knight", "Paladin", "Sorcerer", "Druid" }) {
            const QString SetName = QString::fromLatin1(Preset);
            m_HotkeyOptions.hotkeySets[SetName] = builtInHotkeyOptions(SetName);
        }
        m_HotkeyOptions.setCurrentHotkeySetName(QStringLiteral("Knight"));
        m_HotkeyOptions.autoSwitchHotkeyPreset = true;
    }
}

bool TClientOptions::hasLoadFailed() const
{
    return m_LoadFailed;
}

QString TClientOptions::getLoadErrorText() const
{
    return m_LoadErrorText;
}

// Any mode other than 0 counts as temporary and keeps saveToJsonFile from writing.
bool TClientOptions::isTemporaryOptionsMode() const
{
    return m_OptionsMode != 0;
}

void TClientOptions::setOptionsMode(int Mode)
{
    m_OptionsMode = Mode;
}

int TClientOptions::getOptionsMode() const
{
    return m_OptionsMode;
}

int TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(colorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(int Style)
{
    setIntOption(colorizeLootStyle, Style);
}

// Created on first use and without a file helper, so it starts with the defaults and
// saveToJsonFile does nothing on it. It has no built-in hotkey presets either, since
// completeHotkeySets runs as part of a file load. The reference is not const and the object is
// shared, so a caller that changes an option changes it for everyone.
TClientOptions& defaultClientOptions()
{
    static TClientOptions Options;
    return Options;
}

} // namespace zarno::config
