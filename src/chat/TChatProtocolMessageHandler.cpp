/*
 * Turns chat messages of the server into chat entries, on-screen texts and numerical effects. Each
 * handle method runs its work inside guardedChatMessage; talk and message first translate the mode
 * number, then switch on it to choose the targets. Channel storage receives the written record and
 * text storage what appears over the game window, each subject to its own options. The options are
 * read from a local copy, m_Options, refreshed by a signal, and the player's name is kept in lower
 * case for comparisons. An optional white/blacklist drops speakers before anything of theirs is
 * stored or shown.
 */
#include "chat/TChatProtocolMessageHandler.h"

#include "chat/ChatLogging.h"
#include "chat/EChannelEvent.h"
#include "chat/ILootValueColorCoding.h"
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TChatChannelTalkEntry.h"
#include "chat/channels/TChatEntry.h"
#include "chat/THtmlFormattingHelper.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/net/TZarnoUrlTools.h"
#include "shared/platform/IClockService.h"
#include "shared/text/ColorCodes.h"
#include "shared/text/RichTextMarkup.h"

#include <QStringList>

#include <exception>

namespace zarno::chat {

namespace {

using zarno::config::EClientOption;

const QColor ChatInformationColor(240, 240, 240);
const QColor ColouredLootColor(240, 240, 240);
// These three pieces are matched literally against the server's text in channelManagementName. If
// the wording differs, no name is found there.
const QString InvitesYouTo = QStringLiteral(" invites you to ");
const QString ExcludedFrom = QStringLiteral("You have been excluded from the channel ");
const QString ChannelOf = QStringLiteral("'s Channel.");
// Marks the entry in the channel list that offers to open an own private channel. It is no
// ordinary channel id, so channels() tests for it before building an identifier.
constexpr quint32 OwnPrivateChannelOfferId = 65535;

zarno::worldmap::TWorldMapCoordinate chatMessagePosition(const zarno::protobuf::protocol::Coordinate& Record)
{
    return zarno::worldmap::TWorldMapCoordinate(qint32(Record.x()), qint32(Record.y()), qint32(Record.z()));
}

QStringList chatParticipantNames(const google::protobuf::RepeatedPtrField<std::string>& Names)
{
    QStringList List;
    for (const auto& Name : Names)
        List.append(QString::fromStdString(Name));
    return List;
}

// Catches what a message's handling throws: the message is dropped, and only the handler's word (which names a
// number, never a text of the server) is logged.
template <typename TFunction> void guardedChatMessage(const char* pMessage, TFunction&& Function)
{
    try {
        // What the function did before it threw is not undone. If the text part of a message
        // fails, numerical effects already added stay.
        Function();
    } catch (const std::exception& Exception) {
        qCWarning(lcChat) << pMessage << "dropped:" << Exception.what();
    } catch (...) {
        qCWarning(lcChat) << pMessage << "dropped: unknown exception";
    }
}

} // namespace

// The text and channel storages must be set, since they are used without a check. Clock, options,
// URL tools, effect storage and item prices may be null, and each use has a fallback or is
// skipped.
TChatProtocolMessageHandler::TChatProtocolMessageHandler(
    std::shared_ptr<ILootValueColorCoding> pItemPriceStorage,
    std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
    std::shared_ptr<TChatChannelStorage> pChannelStorage, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
    std::weak_ptr<zarno::creatures::TCreature> pPlayerCreature)
    : m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChannelStorage(std::move(pChannelStorage))
    , m_pClock(std::move(pClock))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
    // Called directly once, because the signal reports only later changes and the first message
    // already needs the options.
    onChatProtocolMessageHandlerOptionsChanged();
    if (m_pClientOptions) {
        // With this object as the receiver, Qt cuts the connection when either side is destroyed.
        QObject::connect(m_pClientOptions.get(), &zarno::config::TClientOptions::chatProtocolMessageHandlerOptionsChanged,
            this, &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    }
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayerCreature));
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

// Until a list is set, and again after null is passed, no speaker is filtered: each filter test
// checks the pointer first.
void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

QDateTime TChatProtocolMessageHandler::now() const
{
    // Entries are stamped with the local clock service, or with the system time if there is none;
    // the stamp does not come from the message.
    return m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime();
}

// m_PlayerName is stored in lower case, so only the speaker is converted here. While no player is
// known the name is empty and nobody counts as the player, not even an empty speaker.
bool TChatProtocolMessageHandler::isPlayersOwn(const QString& Speaker) const
{
    return !m_PlayerName.isEmpty() && Speaker.toLower() == m_PlayerName;
}

// The mode is asked first: an exempt mode gets through even if the name is on the filter. The
// separate yell and private message filters in talk() come on top of this one.
bool TChatProtocolMessageHandler::isDroppedSpeaker(EChatmessageMode Mode, const QString& Speaker) const
{
    return m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeExemptFromFiltering(Mode)
        && m_pWhiteBlacklist->isNameFiltered(Speaker);
}

void TChatProtocolMessageHandler::handleTalkMessage(zarno::protobuf::protocol::GameserverMessageTalk TalkMessage)
{
    // The lambda may capture by reference because guardedChatMessage runs it before returning.
    guardedChatMessage("Talk message", [&] { talk(TalkMessage); });
}

void TChatProtocolMessageHandler::talk(const zarno::protobuf::protocol::GameserverMessageTalk& Message)
{
    // The mode is passed on as a number instead of being trusted to be a known enum value.
    // Whatever has no case in the switch below ends in the default branch and has no effect.
    const EChatmessageMode Mode = toChatmessageMode(static_cast<quint32>(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_mode(), Message.mode(), Message.kModeFieldNumber)));
    const QString Speaker = QString::fromStdString(Message.speaker_name());
    const QString Text = m_pUrlTools ? m_pUrlTools->sanitize(QString::fromStdString(Message.text()))
                                     : QString::fromStdString(Message.text());
    // Has to stay ahead of the switch, whose branches write to the storages at once.
    if (isDroppedSpeaker(Mode, Speaker))
        return;
    // The cast keeps the low 16 bits, as it does for the channel id below: 65535 stays 65535,
    // while 65536 would become 0.
    const auto Level = static_cast<quint16>(Message.speaker_level());
    const bool Traded = Message.statement_flag();
    const quint32 StatementId = Message.statement_id();
    const auto ChannelId = static_cast<quint16>(Message.channel_id());
    const auto Position = chatMessagePosition(Message.position());
    // The main switch for texts over the game window. It does not affect chat entries, so with it
    // off a message is still recorded in its channel.
    const bool OnMap = m_Options.gameWindowShowMessages;
    // Shared by the branches that put speech at a map position; volume and colour both follow from
    // the mode.
    const auto speech = [&] {
        m_pTextStorage->addSpeech(
            Speaker, static_cast<int>(speechVolumeOfMode(Mode)), Text, textOverlayColorOfMode(Mode), Position);
    };

    switch (Mode) {
    case EChatmessageMode::YELL:
        // Yells have a filter of their own. One that passes is handled like ordinary speech, hence
        // the fallthrough.
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isYellFiltered(Speaker))
            return;
        [[fallthrough]];
    case EChatmessageMode::SAY:
    case EChatmessageMode::WHISPER:
    case EChatmessageMode::SPELL: {
        // Only the chat entry is put in capitals: a yelled "help" is logged as "HELP", while the
        // map speech gets "help" together with the yell volume.
        const bool Yelled = speechVolumeOfMode(Mode) == ESpeechVolume::YELL;
        m_pChannelStorage->addLocalChatEntry(now(), chatMessageModeColor(Mode), Yelled ? Text.toUpper() : Text,
            Speaker, Level, Traded, StatementId);
        // The chat entry is already written at this point, so this return and the one for spells
        // suppress only the text on the map.
        if (!OnMap)
            return;
        if (Mode == EChatmessageMode::SPELL) {
            const bool Own = isPlayersOwn(Speaker);
            // Two separate options: hiding the spells of others leaves the player's own visible,
            // and the other way round.
            if ((Own && !m_Options.gameWindowShowOwnSpells) || (!Own && !m_Options.gameWindowShowOthersSpells))
                return;
        }
        speech();
        return;
    }
    case EChatmessageMode::BARK_LOW:
    // These barks exist only on the map and leave no chat entry, unlike BARK_LOGGED below.
    case EChatmessageMode::BARK_LOUD:
        if (OnMap)
            speech();
        return;
    case EChatmessageMode::POTION:
        if (OnMap && m_Options.gameWindowShowPotionMessages)
            speech();
        return;
    case EChatmessageMode::BARK_LOGGED:
        if (OnMap)
            speech();
        // Stored as a plain entry without speaker, level or statement id, and skipped if there is
        // no local chat channel.
        if (const auto pLocal = m_pChannelStorage->localChatChannel())
            pLocal->addEntry(TChatEntry::plain(now(), chatMessageModeColor(Mode), Text));
        return;
    case EChatmessageMode::PRIVATE_FROM:
        // Checked before privateMessage, because that may open a new tab for the speaker.
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isPrivateMessageFiltered(Speaker))
            return;
        // The chat entry is written whatever the window options say; they decide only about the
        // copy on the screen.
        privateMessage(Message, Text, isPlayersOwn(Speaker));
        if (OnMap && m_Options.gameWindowShowPrivateMessages)
            m_pTextStorage->addPrivateMessage(Speaker, Text, textOverlayColorOfMode(Mode));
        return;
    case EChatmessageMode::CHANNEL:
    case EChatmessageMode::CHANNEL_HIGHLIGHT:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
        // Channel talk goes to the chat alone; the window options play no part.
        m_pChannelStorage->addChannelTalkEntry(
            TChatChannelTalkEntry { now(), chatMessageModeColor(Mode), ChannelId, Text, Speaker, Level, Traded,
                StatementId });
        return;
    case EChatmessageMode::NPC_FROM_START_BLOCK:
        if (OnMap) {
            // The bubble is opened before the first text is added. Later NPC_FROM lines call
            // addNpcSpeech by name alone, without a position.
            m_pTextStorage->openNpcSpeechBubble(Speaker, textOverlayColorOfMode(Mode), Position);
            m_pTextStorage->addNpcSpeech(Speaker, Text);
        }
        m_pChannelStorage->addNpcEntry(now(), chatMessageModeColor(Mode), Text, Speaker);
        return;
    case EChatmessageMode::NPC_FROM:
        if (OnMap)
            m_pTextStorage->addNpcSpeech(Speaker, Text);
        m_pChannelStorage->addNpcEntry(now(), chatMessageModeColor(Mode), Text, Speaker);
        return;
    // Gamemaster texts go to the server log with speaker, level and statement id, whereas GAME
    // below is logged as a line without a speaker.
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
        m_pChannelStorage->addServerLogTalkEntry(
            now(), chatMessageModeColor(Mode), Text, Speaker, Level, Traded, StatementId);
        if (OnMap)
            m_pTextStorage->addGameMessageFromSpeaker(Speaker, Text, textOverlayColorOfMode(Mode));
        return;
    case EChatmessageMode::GAME:
        if (OnMap)
            m_pTextStorage->addGameMessage(Text, textOverlayColorOfMode(Mode));
        m_pChannelStorage->addServerLogEntry(now(), chatMessageModeColor(Mode), Text);
        return;
    default:
        return;
    }
}

// Sees to the tab first and stores the entry second, so that a newly opened channel is there when
// its first message arrives.
void TChatProtocolMessageHandler::privateMessage(
    const zarno::protobuf::protocol::GameserverMessageTalk& Message, const QString& Text, bool PlayersOwn)
{
    const QString Speaker = QString::fromStdString(Message.speaker_name());
    // A tab is opened only if the option is on, the message is not the player's own and no channel
    // with this partner exists. A second message from the same partner therefore finds the channel
    // and publishes no further action.
    if (m_Options.openNewPrivateMessagesInNewTab && !PlayersOwn
        && !m_pChannelStorage->channelByIdentifier(std::make_shared<TMessageToChatChannelIdentifier>(Speaker))) {
        // The channel must be in the storage before the action goes out, as a directly connected
        // receiver may look it up at once.
        m_pChannelStorage->openPrivateChannel(Speaker, false);
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenMessageToChatChannel>(Speaker));
    }
    m_pChannelStorage->addPrivateEntry(now(), chatMessageModeColor(EChatmessageMode::PRIVATE_FROM), Speaker, Text,
        Speaker, static_cast<quint16>(Message.speaker_level()), Message.statement_flag(), Message.statement_id());
}

void TChatProtocolMessageHandler::handleMessageMessage(
    zarno::protobuf::protocol::GameserverMessageMessage MessageMessage)
{
    guardedChatMessage("Message message", [&] { message(MessageMessage); });
}

// Handles messages that carry no speaker field of interest here: the mode alone decides between
// channel, server log and the various screen texts.
void TChatProtocolMessageHandler::message(const zarno::protobuf::protocol::GameserverMessageMessage& Message)
{
    const EChatmessageMode Mode = toChatmessageMode(static_cast<quint32>(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_mode(), Message.mode(), Message.kModeFieldNumber)));
    const QString Text = m_pUrlTools ? m_pUrlTools->sanitize(QString::fromStdString(Message.text()))
                                     : QString::fromStdString(Message.text());
    // Done before the switch and apart from it, so the numbers appear even when serverLogLine
    // hides the matching text.
    numericalEffects(Message, Mode);
    const bool OnMap = m_Options.gameWindowShowMessages;
    const auto ChannelId = static_cast<quint16>(Message.channel_id());
    switch (Mode) {
    case EChatmessageMode::CHANNEL_MANAGEMENT:
        channelManagement(Message, Text);
        return;
    case EChatmessageMode::GUILD:
    case EChatmessageMode::PARTY:
        m_pChannelStorage->addChannelEntry(now(), chatMessageModeColor(Mode), ChannelId, Text);
        return;
    // Like the party text above, but also shown as a game message over the window.
    case EChatmessageMode::PARTY_MANAGEMENT:
        m_pChannelStorage->addChannelEntry(now(), chatMessageModeColor(Mode), ChannelId, Text);
        if (OnMap)
            m_pTextStorage->addGameMessage(Text, textOverlayColorOfMode(Mode));
        return;
    case EChatmessageMode::LOOT:
        handleLootMessageForChannelAndStatusMessage(Text);
        return;
    case EChatmessageMode::LOGIN:
    case EChatmessageMode::STATUS:
        if (OnMap)
            m_pTextStorage->setStatusText(Text, textOverlayColorOfMode(Mode), false);
        serverLogLine(Mode, Text);
        return;
    // Shown on the screen only. LOGIN and STATUS use the same status text but are logged as well.
    case EChatmessageMode::FAILURE:
    case EChatmessageMode::MESSAGE_TO_CONFIRMED:
        if (OnMap)
            m_pTextStorage->setStatusText(Text, textOverlayColorOfMode(Mode), false);
        return;
    case EChatmessageMode::ADMIN:
    case EChatmessageMode::GAME:
    case EChatmessageMode::GAME_HIGHLIGHT:
    case EChatmessageMode::REPORT:
    case EChatmessageMode::BOOSTED_CREATURE:
    case EChatmessageMode::OFFLINE_TRAINING_PROGRESS:
    case EChatmessageMode::STORE: {
        // Three of these modes have an option of their own, the others always pass. With
        // gameWindowShowStoreMessages off, a STORE text is missing from the window but still
        // reaches serverLogLine, which has no option for it.
        const bool Shown = (Mode != EChatmessageMode::BOOSTED_CREATURE || m_Options.gameWindowShowBoostedCreatureMessages)
            && (Mode != EChatmessageMode::OFFLINE_TRAINING_PROGRESS || m_Options.gameWindowShowOfflineTrainingMessages)
            && (Mode != EChatmessageMode::STORE || m_Options.gameWindowShowStoreMessages);
        if (OnMap && Shown)
            m_pTextStorage->addGameMessage(Text, textOverlayColorOfMode(Mode));
        serverLogLine(Mode, Text);
        return;
    }
    case EChatmessageMode::LOOK:
    case EChatmessageMode::TRADE_NPC:
    case EChatmessageMode::ACHIEVEMENT:
    case EChatmessageMode::HOTKEY_USE:
        // Only HOTKEY_USE has an extra option here; the other three modes depend on the main
        // switch alone.
        if (OnMap && (Mode != EChatmessageMode::HOTKEY_USE || m_Options.gameWindowShowHotkeyUsageMessages))
            m_pTextStorage->setInformationText(Text, textOverlayColorOfMode(Mode), false);
        serverLogLine(Mode, Text);
        return;
    // For the damage, heal, experience and mana modes, the screen part was already handled by
    // numericalEffects, so only the log line is left.
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::DAMAGE_OTHERS:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
    case EChatmessageMode::MANA:
    case EChatmessageMode::GAME_SERVERLOG:
        serverLogLine(Mode, Text);
        return;
    default:
        return;
    }
}

// Count is how many value and colour pairs of the message are used: two for damage, one for
// healing, experience and mana. A mode outside these groups returns before the options are looked
// at.
void TChatProtocolMessageHandler::numericalEffects(
    const zarno::protobuf::protocol::GameserverMessageMessage& Message, EChatmessageMode Mode)
{
    int Count = 0;
    switch (Mode) {
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::DAMAGE_OTHERS:
        Count = 2;
        break;
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
    case EChatmessageMode::MANA:
        Count = 1;
        break;
    default:
        return;
    }
    if (!m_Options.gameWindowShowTextualEffects || !m_pEffectStorage)
        return;
    const auto Position = chatMessagePosition(Message.position());
    // Read once, so both numbers of one message start at the same moment. Without a clock the
    // start is 0.
    const qint64 Start = m_pClock ? m_pClock->currentMilliseconds() : 0;
    const auto add = [&](qint64 Value, quint32 Color) {
        // A zero draws nothing. Damage with value 120 and secondary value 0 gives a single effect,
        // although Count is 2.
        if (Value == 0)
            return;
        m_pEffectStorage->addNumericalEffect(std::make_shared<zarno::effects::TNumericalEffect>(
            Position, Value, zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Color)), Start));
    };
    add(Message.value(), Message.color());
    // For modes with one number the secondary fields are ignored, whatever they contain.
    if (Count == 2)
        add(Message.secondary_value(), Message.secondary_color());
}

// Extracts the person a management text is about, so that the name filter can be applied. An
// invitation gives the part before the phrase, an exclusion the part between the phrase and the
// owner suffix; any other text gives an empty string.
QString TChatProtocolMessageHandler::channelManagementName(const QString& Text)
{
    const int Invites = Text.indexOf(InvitesYouTo);
    if (Invites >= 0)
        return Text.left(Invites);
    const int Excluded = Text.indexOf(ExcludedFrom);
    if (Excluded < 0)
        return QString();
    // The phrase is 40 characters long. If it starts the text and "Bob's Channel." follows, the
    // name starts at 40, the suffix is found at 43, and mid(40, 3) gives "Bob".
    const int NameStart = Excluded + ExcludedFrom.length();
    // The search starts behind the phrase, so the suffix cannot be matched ahead of the name.
    const int Owner = Text.indexOf(ChannelOf, NameStart);
    return Owner < 0 ? QString() : Text.mid(NameStart, Owner - NameStart);
}

void TChatProtocolMessageHandler::channelManagement(
    const zarno::protobuf::protocol::GameserverMessageMessage& Message, const QString& Text)
{
    // The name comes from the sanitized text. If none was found, the filter is asked about an
    // empty name.
    if (isDroppedSpeaker(EChatmessageMode::CHANNEL_MANAGEMENT, channelManagementName(Text)))
        return;
    m_pChannelStorage->addChannelEntry(now(), chatMessageModeColor(EChatmessageMode::CHANNEL_MANAGEMENT),
        static_cast<quint16>(Message.channel_id()), Text);
}

// Maps the mode to one of four console options and writes the line if that option is on. It is
// independent of the window options, which the caller has applied to its own screen text.
void TChatProtocolMessageHandler::serverLogLine(EChatmessageMode Mode, const QString& Text)
{
    bool Shown = true;
    switch (Mode) {
    case EChatmessageMode::LOGIN:
    case EChatmessageMode::GAME:
        Shown = m_Options.consoleShowEventMessages;
        break;
    case EChatmessageMode::LOOK:
    case EChatmessageMode::LOOT:
    case EChatmessageMode::TRADE_NPC:
    case EChatmessageMode::HOTKEY_USE:
        Shown = m_Options.consoleShowInfoMessages;
        break;
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::STATUS:
    case EChatmessageMode::MANA:
        Shown = m_Options.consoleShowStatusMessagesOwn;
        break;
    case EChatmessageMode::DAMAGE_OTHERS:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
        Shown = m_Options.consoleShowStatusMessagesOfOthers;
        break;
    // Modes without a group, such as ADMIN, REPORT or ACHIEVEMENT, keep Shown at true and are
    // logged whatever the options say. A new mode that should be optional needs a case above.
    default:
        break;
    }
    if (Shown)
        m_pChannelStorage->addServerLogEntry(now(), chatMessageModeColor(Mode), Text);
}

// Makes two versions of the same text: one for the chat, which keeps its colour codings, and one
// for the screen, in which they become HTML.
void TChatProtocolMessageHandler::handleLootMessageForChannelAndStatusMessage(const QString& Text)
{
    // Any style other than 0 switches colouring on; the styles are not told apart here.
    const bool Colourise = m_Options.colorizeLootStyle != 0;
    // The object codings become names, coloured by their worth when asked to; the rest of the text is the server's.
    const auto lootNames = [&](QString Coded) {
        zarno::shared::replaceNumberCodings(Coded, [&](quint16 TypeId, const QString& Name) {
            // With colouring off or no price storage, the plain name replaces the coding, so the
            // raw coding does not remain in either case.
            return Colourise && m_pItemPriceStorage ? m_pItemPriceStorage->colorCodeByLootValue(Name, TypeId) : Name;
        });
        return Coded;
    };
    const QString ChannelText = lootNames(Text);
    // The screen copy is rich text: the server's text is escaped first, so that only the colour codings are markup.
    QString ScreenText = lootNames(Text.toHtmlEscaped());
    // Must come after the escaping. The other way round, the new tags would be escaped too and
    // appear as text.
    THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(ScreenText);
    // Serves both the screen text and the chat entry. With colouring on it is a neutral base,
    // against which the coloured names stand out.
    const QColor Color = Colourise ? ColouredLootColor : textOverlayColorOfMode(EChatmessageMode::LOOT);
    // Loot has its own option, but the main switch for window messages can still turn it off.
    // Neither touches the chat entry below.
    if (m_Options.gameWindowShowLootMessages && m_Options.gameWindowShowMessages)
        m_pTextStorage->setInformationText(ScreenText, Color, true);
    // An existing loot channel is reason enough to store the entry, even with info messages turned
    // off. With neither, the loot text is not recorded in the chat.
    if (m_pChannelStorage->lootChannel() || m_Options.consoleShowInfoMessages)
        m_pChannelStorage->addLootEntry(now(), Color, ChannelText);
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(
    zarno::protobuf::protocol::GameserverMessageOpenChannel OpenChannelMessage)
{
    guardedChatMessage("Open channel message", [&] {
        // The message carries two name lists, and both are handed over separately. The false
        // before them marks a channel that is not the player's own; handleOpenOwnChannelMessage
        // differs only in passing true.
        const auto& Participants = OpenChannelMessage.participants();
        m_pChannelStorage->openChannelById(static_cast<quint16>(OpenChannelMessage.channel_id()),
            QString::fromStdString(OpenChannelMessage.channel_name()), false,
            chatParticipantNames(Participants.participants()), chatParticipantNames(Participants.other_names()), now());
    });
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(
    zarno::protobuf::protocol::GameserverMessageOpenOwnChannel OpenOwnChannelMessage)
{
    guardedChatMessage("Open own channel message", [&] {
        const auto& Participants = OpenOwnChannelMessage.participants();
        m_pChannelStorage->openChannelById(static_cast<quint16>(OpenOwnChannelMessage.channel_id()),
            QString::fromStdString(OpenOwnChannelMessage.channel_name()), true,
            chatParticipantNames(Participants.participants()), chatParticipantNames(Participants.other_names()), now());
    });
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    zarno::protobuf::protocol::GameserverMessageCloseChannel CloseChannelMessage)
{
    guardedChatMessage("Close channel message",
        [&] { m_pChannelStorage->closeChannelById(static_cast<quint16>(CloseChannelMessage.channel_id())); });
}

void TChatProtocolMessageHandler::handleChannelsMessage(
    zarno::protobuf::protocol::GameserverMessageChannels ChannelsMessage)
{
    guardedChatMessage("Channels message", [&] { channels(ChannelsMessage); });
}

// Translates the server's offer into identifiers and emits them as one list. Nothing is opened or
// stored here.
void TChatProtocolMessageHandler::channels(const zarno::protobuf::protocol::GameserverMessageChannels& Message)
{
    TChatChannelIdentifierList List;
    for (const auto& Channel : Message.channels()) {
        const QString Name = QString::fromStdString(Channel.name());
        // Compared before the id is narrowed to 16 bits, so only an exact 65535 is taken for the
        // offer and not a larger number with the same low bits.
        if (Channel.channel_id() == OwnPrivateChannelOfferId)
            List.push_back(std::make_shared<TOwnPrivateChannelToOpenIdentifier>(Name));
        else
            List.push_back(
                std::make_shared<TChannelIDChatChannelIdentifier>(static_cast<quint16>(Channel.channel_id()), Name));
    }
    // The NPC and loot channels do not come from the message. They are added at the end each time,
    // so the emitted list has at least two entries even if the server offers none.
    List.push_back(std::make_shared<TNpcChatChannelIdentifier>());
    List.push_back(std::make_shared<TLootChannelIdentifier>());
    Q_EMIT currentlyAvailableChannels(List);
}

void TChatProtocolMessageHandler::handlePrivateChannelMessage(
    zarno::protobuf::protocol::GameserverMessagePrivateChannel PrivateChannelMessage)
{
    guardedChatMessage("Private channel message", [&] {
        m_pChannelStorage->openPrivateChannel(QString::fromStdString(PrivateChannelMessage.partner_name()), true);
    });
}

void TChatProtocolMessageHandler::handleChannelEventMessage(
    zarno::protobuf::protocol::GameserverMessageChannelEvent ChannelEventMessage)
{
    guardedChatMessage("Channel event message", [&] { channelEvent(ChannelEventMessage); });
}

// Writes a line when someone enters or leaves a channel. Other events are ignored before the
// option is even read.
void TChatProtocolMessageHandler::channelEvent(const zarno::protobuf::protocol::GameserverMessageChannelEvent& Message)
{
    const EChannelEvent Event = toChannelEvent(static_cast<quint32>(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_event(), Message.event(), Message.kEventFieldNumber)));
    if (Event != EChannelEvent::CHANNEL_EVENT_JOIN && Event != EChannelEvent::CHANNEL_EVENT_LEAVE)
        return;
    if (!m_Options.consoleShowJoinLeaveMessages)
        return;
    // The name is put directly in front of the translated text, so a space between them has to
    // come from the translation.
    const QString Text = QString::fromStdString(Message.name())
        + (Event == EChannelEvent::CHANNEL_EVENT_JOIN ? qtTrId("chat_user_entered_channel")
                                                      : qtTrId("chat_user_left_channel"));
    m_pChannelStorage->addChannelEntryIfOpen(
        now(), ChatInformationColor, static_cast<quint16>(Message.channel_id()), Text);
}

// Copies the options that the message methods read; they do not ask TClientOptions themselves. An
// option newly used there must also be copied here, and the signal has to fire when it changes.
// Without options the current values of m_Options stay.
void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const auto& Options = *m_pClientOptions;
    const auto option = [&Options](EClientOption Option) { return Options.getBoolOption(Option); };
    m_Options.consoleShowJoinLeaveMessages = option(EClientOption::consoleShowJoinLeaveMessages);
    m_Options.consoleShowEventMessages = option(EClientOption::consoleShowEventMessages);
    m_Options.consoleShowInfoMessages = option(EClientOption::consoleShowInfoMessages);
    m_Options.consoleShowStatusMessagesOwn = option(EClientOption::consoleShowStatusMessagesOwn);
    m_Options.consoleShowStatusMessagesOfOthers = option(EClientOption::consoleShowStatusMessagesOfOthers);
    m_Options.openNewPrivateMessagesInNewTab = option(EClientOption::openNewPrivateMessagesInNewTab);
    m_Options.gameWindowShowTextualEffects = option(EClientOption::gameWindowShowTextualEffects);
    m_Options.gameWindowShowMessages = option(EClientOption::gameWindowShowMessages);
    m_Options.gameWindowShowPrivateMessages = option(EClientOption::gameWindowShowPrivateMessages);
    m_Options.gameWindowShowBoostedCreatureMessages = option(EClientOption::gameWindowShowBoostedCreatureMessages);
    m_Options.gameWindowShowOfflineTrainingMessages = option(EClientOption::gameWindowShowOfflineTrainingMessages);
    m_Options.gameWindowShowStoreMessages = option(EClientOption::gameWindowShowStoreMessages);
    m_Options.gameWindowShowPotionMessages = option(EClientOption::gameWindowShowPotionMessages);
    m_Options.gameWindowShowHotkeyUsageMessages = option(EClientOption::gameWindowShowHotkeyUsageMessages);
    m_Options.gameWindowShowLootMessages = option(EClientOption::gameWindowShowLootMessages);
    m_Options.gameWindowShowOwnSpells = option(EClientOption::gameWindowShowOwnSpells);
    m_Options.gameWindowShowOthersSpells = option(EClientOption::gameWindowShowOthersSpells);
    m_Options.colorizeLootStyle = Options.getIntOption(EClientOption::colorizeLootStyle);
}

// Stores the name and not the creature, so later comparisons do not depend on how long the
// creature lives. If it is already gone, the previous name stays. The lower case is what
// isPlayersOwn relies on.
void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    if (const auto pCreature = pPlayer.lock())
        m_PlayerName = pCreature->getName().toLower();
}

} // namespace zarno::chat

#include "moc_TChatProtocolMessageHandler.cpp"
