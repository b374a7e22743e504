/*
 * Works out volumes and on/off decisions from the client options on each call, without caching
 * them. The main path is playbackDecision: it selects by numeric sound type, branches again on the
 * source for battle sounds and on the channel for chat messages, and pairs the flag with a volume
 * already scaled by the master volume. The game session serves only to find muted channels. An
 * options change is passed on as soundConfigurationChanged, after which listeners have to ask
 * again. Device availability and floor weight are kept outside the object, so all instances share
 * them.
 */
#include "sound/TSoundConfiguration.h"

#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "protobuf/sounds_common.pb.h"
#include "sessioninterface/IGameSession.h"
#include "sound/playback/AudioDevice.h"
#include "worldmap/ObjectSoundFloorWeight.h"

namespace zarno::sound {

namespace {

using zarno::config::EClientOption;
namespace proto = zarno::protobuf::sound;

} // namespace

// The settings are copied, so later changes to the caller's object have no effect here; the client
// options are shared and stay alive with this object.
TSoundConfiguration::TSoundConfiguration(const zarno::config::TSoundSettings& Settings,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Settings(Settings)
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::soundOptionsChanged, this,
            &TSoundConfiguration::onSoundOptionsChanged);
    }
    Q_EMIT soundConfigurationChanged();
    zarno::worldmap::setObjectSoundFloorWeight(qint32(m_Settings.distanceModifierForZ));
    // Turns off the anthem and the event and UI sound types, which ask for the device; the other
    // types still answer from their options alone.
    if (m_Settings.failInitialization) {
        setAudioDeviceAvailable(false);
    }
}

TSoundConfiguration::~TSoundConfiguration() = default;

qint32 TSoundConfiguration::floorWeight()
{
    return zarno::worldmap::objectSoundFloorWeight();
}

// Holds the session until it is replaced, so an ended one is released only by setting another or
// an empty pointer. No signal is emitted, since muting is looked up anew for each chat decision.
void TSoundConfiguration::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

void TSoundConfiguration::onSoundOptionsChanged()
{
    Q_EMIT soundConfigurationChanged();
}

// Option must be an EClientOption value that holds a boolean; the header knows it only as an int,
// so the cast happens here.
bool TSoundConfiguration::option(int Option) const
{
    return m_pClientOptions->getBoolOption(EClientOption(Option));
}

int TSoundConfiguration::volumeOption(int Option) const
{
    return categoryVolume(quint8(masterVolume()), quint32(m_pClientOptions->getIntOption(EClientOption(Option))));
}

int TSoundConfiguration::categoryVolume(quint8 Master, quint32 Category)
{
    // Single precision in this order on purpose: the options page shows the results it gives (100 with 53 is 52).
    const float Product = (float(Master) / 100.0F) * (float(Category) / 100.0F);
    // The cast cuts off and does not round: 75 with 50 gives 37.5 and so 37, and 5 with 5 gives
    // 0.25 and so 0. Two nonzero options can therefore still end in silence.
    return int(Product * 100.0F);
}

int TSoundConfiguration::masterVolume() const
{
    return m_pClientOptions->getIntOption(zarno::config::soundMasterVolume);
}

int TSoundConfiguration::ambienceVolume() const
{
    return volumeOption(zarno::config::soundAmbienceVolume);
}

int TSoundConfiguration::musicVolume() const
{
    return volumeOption(zarno::config::soundMusicVolume);
}

int TSoundConfiguration::itemsVolume() const
{
    return volumeOption(zarno::config::soundItemsVolume);
}

int TSoundConfiguration::eventsVolume() const
{
    return volumeOption(zarno::config::soundEventsVolume);
}

int TSoundConfiguration::interfaceVolume() const
{
    return volumeOption(zarno::config::soundUiVolume);
}

int TSoundConfiguration::ownBattleVolume() const
{
    return volumeOption(zarno::config::soundBattleOwnVolume);
}

int TSoundConfiguration::othersBattleVolume() const
{
    return volumeOption(zarno::config::soundBattleOthersVolume);
}

int TSoundConfiguration::creaturesBattleVolume() const
{
    return volumeOption(zarno::config::soundBattleCreaturesVolume);
}

// The switch for all own spells overrules the finer ones: with it off, this is false whatever the
// attack option says. The next five methods follow the same pattern, those for others under their
// own group switch.
bool TSoundConfiguration::ownAttackSpellsEnabled() const
{
    return option(zarno::config::soundBattleOwnSpellsEnabled)
        && option(zarno::config::soundBattleOwnAttackSpellsEnabled);
}

bool TSoundConfiguration::ownHealingSpellsEnabled() const
{
    return option(zarno::config::soundBattleOwnSpellsEnabled)
        && option(zarno::config::soundBattleOwnHealingSpellsEnabled);
}

bool TSoundConfiguration::ownSupportSpellsEnabled() const
{
    return option(zarno::config::soundBattleOwnSpellsEnabled)
        && option(zarno::config::soundBattleOwnSupportSpellsEnabled);
}

bool TSoundConfiguration::othersAttackSpellsEnabled() const
{
    return option(zarno::config::soundBattleOthersSpellsEnabled)
        && option(zarno::config::soundBattleOthersAttackSpellsEnabled);
}

bool TSoundConfiguration::othersHealingSpellsEnabled() const
{
    return option(zarno::config::soundBattleOthersSpellsEnabled)
        && option(zarno::config::soundBattleOthersHealingSpellsEnabled);
}

bool TSoundConfiguration::othersSupportSpellsEnabled() const
{
    return option(zarno::config::soundBattleOthersSpellsEnabled)
        && option(zarno::config::soundBattleOthersSupportSpellsEnabled);
}

bool TSoundConfiguration::creatureAttacksEnabled() const
{
    return option(zarno::config::soundBattleCreaturesAttacksEnabled);
}

// Also decides for messages in the local chat channel, through chatMessageEnabled.
bool TSoundConfiguration::whisperWithoutOpenChatEnabled() const
{
    return option(zarno::config::ChatEnabled) && option(zarno::config::PrivateMessagesWithoutTabEnabled);
}

bool TSoundConfiguration::privateMessagesEnabled() const
{
    return option(zarno::config::PrivateMessagesEnabled);
}

// The music volume already contains the master volume and may be cut to 0 for a low pair such as 5
// and 5; the anthem then stays off although neither option is 0.
bool TSoundConfiguration::anthemAllowed() const
{
    return isAudioDeviceAvailable() && masterVolume() != 0 && musicVolume() != 0
        && option(zarno::config::soundAnthemEnabled);
}

// The caller works out Own and Others for the sound type at hand, and the source picks which of
// them counts. Creatures ignore both and follow the creature attack option, even for a spell or
// weapon type. Any other source, such as SourceNone, plays at the plain master volume.
TSoundPlaybackDecision TSoundConfiguration::battleDecision(int Source, bool Own, bool Others) const
{
    switch (Source) {
    case SourceOwn:
        return { Own, ownBattleVolume() };
    case SourceOthers:
        return { Others, othersBattleVolume() };
    case SourceCreatures:
        return { creatureAttacksEnabled(), creaturesBattleVolume() };
    default:
        return { true, masterVolume() };
    }
}

// Callers have to read both halves of the result. Apart from the event and UI types, the flag does
// not consider the device or the master volume: with the master at 0 and eating sounds enabled,
// food still answers true, paired with volume 0.
TSoundPlaybackDecision TSoundConfiguration::playbackDecision(
    int NumericSoundType, int Source, const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) const
{
    using namespace zarno::config;
    const bool EngineAndMaster = isAudioDeviceAvailable() && masterVolume() != 0;
    switch (NumericSoundType) {
    case proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK:
        return battleDecision(Source, ownAttackSpellsEnabled(), othersAttackSpellsEnabled());
    case proto::NUMERIC_SOUND_TYPE_SPELL_HEALING:
        return battleDecision(Source, ownHealingSpellsEnabled(), othersHealingSpellsEnabled());
    case proto::NUMERIC_SOUND_TYPE_SPELL_SUPPORT:
        return battleDecision(Source, ownSupportSpellsEnabled(), othersSupportSpellsEnabled());
    case proto::NUMERIC_SOUND_TYPE_WEAPON_ATTACK:
        return battleDecision(Source, option(soundBattleOwnWeaponsEnabled), option(soundBattleOthersWeaponsEnabled));
    case proto::NUMERIC_SOUND_TYPE_SPELL_GENERIC:
        // One enabled spell group is enough here: with healing on and attack and support off, a
        // generic spell still plays. If the switch above the groups is off, all three are false
        // and it stays silent.
        return battleDecision(Source,
            ownHealingSpellsEnabled() || ownAttackSpellsEnabled() || ownSupportSpellsEnabled(),
            othersSupportSpellsEnabled() || othersHealingSpellsEnabled() || othersAttackSpellsEnabled());
    case proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE:
        return { option(soundBattleCreaturesNoisesEnabled), creaturesBattleVolume() };
    case proto::NUMERIC_SOUND_TYPE_CREATURE_DEATH:
        return { option(soundBattleCreaturesDeathEnabled), creaturesBattleVolume() };
    case proto::NUMERIC_SOUND_TYPE_CREATURE_ATTACK:
        return { creatureAttacksEnabled(), creaturesBattleVolume() };
    case proto::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM:
        return { true, ambienceVolume() };
    case proto::NUMERIC_SOUND_TYPE_FOOD_AND_DRINK:
        return { option(soundEatingEnabled), itemsVolume() };
    case proto::NUMERIC_SOUND_TYPE_ITEM_MOVEMENT:
        return { option(soundMoveItemEnabled), itemsVolume() };
    case proto::NUMERIC_SOUND_TYPE_EVENT:
        return { EngineAndMaster, eventsVolume() };
    case proto::NUMERIC_SOUND_TYPE_UI:
        return { EngineAndMaster && option(soundUiInteractionsEnabled), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT:
        return { whisperWithoutOpenChatEnabled(), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE:
        // ChatEnabled overrules the options per channel. A call without a channel gets false, so
        // callers have to pass one for this type.
        return { option(ChatEnabled) && chatMessageEnabled(pChannel), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_PARTY:
        return { option(soundPartyEnabled), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_VIP_LIST:
        return { option(soundVipEnabled), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT:
        return { option(RaidMessagesEnabled), interfaceVolume() };
    case proto::NUMERIC_SOUND_TYPE_SERVER_MESSAGE:
        return { option(SystemMessagesEnabled), interfaceVolume() };
    // An unknown type is played and not dropped, at the master volume with no category applied.
    default:
        return { true, masterVolume() };
    }
}

// Answers false when there is no session, no storage or no matching channel, so a message is held
// back only by a channel that is found and muted.
bool TSoundConfiguration::channelMuted(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) const
{
    if (!m_pGameSession) {
        return false;
    }
    const auto pStorage = m_pGameSession->getChatChannelStorage();
    const auto pChatChannel = pStorage ? pStorage->channelByIdentifier(pChannel) : nullptr;
    return pChatChannel && pChatChannel->isMuted();
}

bool TSoundConfiguration::chatMessageEnabled(
    const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) const
{
    using namespace zarno::config;
    // Tested before the kind, so muting wins over the message options below.
    if (!pChannel || channelMuted(pChannel)) {
        return false;
    }
    switch (pChannel->kind()) {
    case zarno::chat::TLocalChatChannelIdentifier::Kind:
        return whisperWithoutOpenChatEnabled();
    case zarno::chat::TNpcChatChannelIdentifier::Kind:
        return option(NpcMessageseEnabled);
    case zarno::chat::TChannelIDChatChannelIdentifier::Kind: {
        const auto* pById = dynamic_cast<const zarno::chat::TChannelIDChatChannelIdentifier*>(pChannel.get());
        // A failed cast leaves id 0, which falls into the global range below.
        const quint16 ChannelId = pById ? pById->channelId() : 0;
        // The ranges are tested in ascending order and each relies on the tests before it: 9 is
        // global, 10 private, 10000 guild, 20000 team finder and 30000 party. The ids 65534 and
        // 65535 are left over and answer false.
        if (ChannelId <= 9) {
            return option(GlobalMessagesEnabled);
        }
        if (ChannelId <= 9999) {
            return option(PrivateMessagesEnabled);
        }
        if (ChannelId <= 19999) {
            return option(GuildMessagesEnabled);
        }
        if (ChannelId <= 29999) {
            return option(TeamFinderMessagesEnabled);
        }
        if (ChannelId <= 65533) {
            return option(PartyMessagesEnabled);
        }
        return false;
    }
    case zarno::chat::TMessageToChatChannelIdentifier::Kind:
        return option(PrivateMessagesEnabled);
    default: // server log, loot, the own private channel still to open
        return false;
    }
}

} // namespace zarno::sound
