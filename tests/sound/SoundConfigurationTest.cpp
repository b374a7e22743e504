/*
 * Checks which sounds the client options let through and at what volume. SetUp turns every volume
 * and switch up in an options object shared with the configuration, and each test then lowers just
 * what it examines, relying on the configuration to read the options anew at each decision.
 * playbackDecision returns whether a sound may play together with its volume, and the two are
 * independent: an allowed sound can have volume 0 and a refused one can keep its volume. The flag
 * for the audio device is shared by the whole program, so the tests save and restore it.
 */
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "chat/channels/THelpChannelIdentifier.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "protobuf/sounds_common.pb.h"
#include "sound/playback/AudioDevice.h"
#include "sound/TSoundConfiguration.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zarno::config;
using zarno::sound::TSoundConfiguration;
namespace proto = zarno::protobuf::sound;

namespace {

class TChatSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::chat::TChatChannelStorage> getChatChannelStorage() const override { return pChannels; }
    // Stays null until a test fills it in.
    std::shared_ptr<zarno::chat::TChatChannelStorage> pChannels;
};

class SoundConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old value has to be read before the next line overwrites it, as TearDown puts it
        // back. The configuration member already exists at this point, so it must notice later
        // changes of the flag and the options.
        m_SavedDevice = zarno::sound::isAudioDeviceAvailable();
        zarno::sound::setAudioDeviceAvailable(true);
        // Every switch on and every volume full, so that only the rule under test silences a sound.
        for (const EClientOption Volume : { soundAmbienceVolume, soundBattleCreaturesVolume, soundBattleOthersVolume,
                 soundBattleOwnVolume, soundEventsVolume, soundItemsVolume, soundMasterVolume, soundMusicVolume,
                 soundUiVolume }) {
            m_pOptions->setIntOption(Volume, 100);
        }
        // The loop relies on the sound options lying between these two enumerators. A switch added
        // inside that range is turned on without a change here.
        for (int Option = soundAmbienceVolume; Option <= soundVipEnabled; ++Option) {
            try {
                // Serves as a type test: the option is a switch if reading it as an integer throws
                // std::out_of_range. Volumes do not throw and keep the 100 set above.
                m_pOptions->getIntOption(EClientOption(Option));
            } catch (const std::out_of_range&) {
                m_pOptions->setBoolOption(EClientOption(Option), true);
            }
        }
    }
    void TearDown() override { zarno::sound::setAudioDeviceAvailable(m_SavedDevice); }

    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    // Built from m_pOptions, so it has to be declared after it.
    TSoundConfiguration m_Configuration { TSoundSettings(), m_pOptions };
    bool m_SavedDevice = false;
};

std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> serverChannel(quint16 Id)
{
    // Each channel gets the same name, so decisions can differ by id alone.
    return std::make_shared<zarno::chat::TChannelIDChatChannelIdentifier>(Id, QStringLiteral("Channel"));
}

} // namespace

TEST(SoundConfigurationVolumes, TheCategoryVolumeIsComputedInSinglePrecision)
{
    // Results are cut off, not rounded: 33 percent of 33 is 10.89 and gives 10. Single precision
    // shows where the exact product is whole, since a value just below it loses a full step: 100
    // and 53 give 52, 70 and 70 give 48, 90 and 90 give 80. Integer arithmetic would give 53, 49
    // and 81 and fail these rows.
    const std::vector<std::tuple<quint8, quint32, int>> Rows = { { 50, 80, 40 }, { 33, 33, 10 }, { 100, 53, 52 },
        { 100, 59, 58 }, { 70, 70, 48 }, { 90, 90, 80 }, { 100, 100, 100 }, { 0, 100, 0 }, { 100, 0, 0 } };
    for (const auto& [Master, Category, Expected] : Rows) {
        EXPECT_EQ(TSoundConfiguration::categoryVolume(Master, Category), Expected) << int(Master) << " " << Category;
    }
}

TEST_F(SoundConfigurationTest, MasterZeroSilencesEveryCategoryAndDisablesEventsAndInterface)
{
    m_pOptions->setIntOption(soundMasterVolume, 0);
    // The categories themselves are still at 100 from SetUp, so each zero comes from the master
    // volume.
    for (int Volume : { m_Configuration.ambienceVolume(), m_Configuration.musicVolume(), m_Configuration.itemsVolume(),
             m_Configuration.eventsVolume(), m_Configuration.interfaceVolume(), m_Configuration.ownBattleVolume(),
             m_Configuration.othersBattleVolume(), m_Configuration.creaturesBattleVolume() }) {
        EXPECT_EQ(Volume, 0);
    }
    EXPECT_EQ(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_EVENT, 0), std::make_pair(false, 0));
    EXPECT_EQ(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_UI, 0), std::make_pair(false, 0));
    // The fallback stays on, at volume 0.
    EXPECT_EQ(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_UNKNOWN, 0), std::make_pair(true, 0));
    // The switch for the anthem is still on, so the master volume alone forbids it.
    EXPECT_FALSE(m_Configuration.anthemAllowed());
}

TEST_F(SoundConfigurationTest, ADecisionFollowsTheTypeTheSourceAndTheSwitches)
{
    // Three different volumes show which battle category a row was given: 60 for source 1, 50 for
    // source 2 and 40 for source 3.
    m_pOptions->setIntOption(soundBattleOwnVolume, 60);
    m_pOptions->setIntOption(soundBattleOthersVolume, 50);
    m_pOptions->setIntOption(soundBattleCreaturesVolume, 40);
    m_pOptions->setIntOption(soundItemsVolume, 0);
    // This switch covers attack spells, so healing from source 1 still plays. The one for source 2
    // covers spells of every kind listed here, yet leaves its weapon attack alone.
    m_pOptions->setBoolOption(soundBattleOwnAttackSpellsEnabled, false);
    m_pOptions->setBoolOption(soundBattleOthersSpellsEnabled, false);
    m_pOptions->setBoolOption(soundEatingEnabled, false);
    using P = std::pair<bool, int>;
    // The columns are type, source and expected decision. With source 0 the battle options do not
    // apply, so an attack spell plays at 100 although the switch for source 1 is off. A creature
    // noise takes the creature volume of 40 even from source 1. The unknown type 250 falls back to
    // allowed at 100.
    const std::vector<std::tuple<int, int, P>> Rows = {
        { proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK, 1, P { false, 60 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_HEALING, 1, P { true, 60 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_HEALING, 2, P { false, 50 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_SUPPORT, 3, P { true, 40 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK, 0, P { true, 100 } },
        { proto::NUMERIC_SOUND_TYPE_WEAPON_ATTACK, 2, P { true, 50 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_GENERIC, 1, P { true, 60 } },
        { proto::NUMERIC_SOUND_TYPE_SPELL_GENERIC, 2, P { false, 50 } },
        { proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE, 1, P { true, 40 } },
        { proto::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, 0, P { true, 100 } },
        // A category at 0 is silent but not switched off.
        { proto::NUMERIC_SOUND_TYPE_ITEM_MOVEMENT, 0, P { true, 0 } },
        { proto::NUMERIC_SOUND_TYPE_FOOD_AND_DRINK, 0, P { false, 0 } },
        { 250, 1, P { true, 100 } },
    };
    for (const auto& [Type, Source, Expected] : Rows) {
        EXPECT_EQ(m_Configuration.playbackDecision(Type, Source), Expected) << Type << " from " << Source;
    }
    // Events keep their volume while the engine is off.
    zarno::sound::setAudioDeviceAvailable(false);
    // Unlike a master volume of 0, a missing device refuses the sound without changing its volume.
    EXPECT_EQ(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_EVENT, 0), P(false, 100));
}

TEST_F(SoundConfigurationTest, ChatSoundsFollowTheChannelKindAndIdRanges)
{
    const auto Decide = [this](const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) {
        return m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE, 2, pChannel).first;
    };
    // Without a channel there is nothing to decide by, and the sound is refused.
    EXPECT_FALSE(Decide(nullptr));
    // Each boundary pair falls on different sides: the option of the lower one is switched off.
    const std::vector<std::tuple<quint16, quint16, EClientOption>> Boundaries = { { 9, 10, GlobalMessagesEnabled },
        { 9999, 10000, PrivateMessagesEnabled }, { 19999, 20000, GuildMessagesEnabled },
        { 29999, 30000, TeamFinderMessagesEnabled }, { 65533, 65534, PartyMessagesEnabled } };
    // Taken together the pairs cut the ids into ranges with one option each: up to 9 global, 10 to
    // 9999 private, 10000 to 19999 guild, 20000 to 29999 team finder and 30000 to 65533 party.
    for (const auto& [Lower, Upper, Option] : Boundaries) {
        m_pOptions->setBoolOption(Option, false);
        EXPECT_FALSE(Decide(serverChannel(Lower))) << Lower;
        // The upper id must still play because it depends on the next option, which is on. 65534
        // is the exception: it lies beyond the last range and is refused.
        EXPECT_EQ(Decide(serverChannel(Upper)), Upper != 65534) << Upper;
        // Turned on again so that the next pair is tested with just its own option off.
        m_pOptions->setBoolOption(Option, true);
        EXPECT_TRUE(Decide(serverChannel(Lower))) << Lower;
    }
    EXPECT_FALSE(Decide(serverChannel(65535)));
    EXPECT_TRUE(Decide(std::make_shared<zarno::chat::THelpChannelIdentifier>()));
    EXPECT_TRUE(Decide(std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>("Wenna Tallow")));
    // The server log and loot channels are refused although every switch is on at this point.
    EXPECT_FALSE(Decide(std::make_shared<zarno::chat::TServerLogChannelIdentifier>()));
    EXPECT_FALSE(Decide(std::make_shared<zarno::chat::TLootChannelIdentifier>()));
    // Switches turned off from here on stay off, so the order matters. ChatEnabled comes last
    // because it overrides the others: it refuses the same message channel that was allowed above.
    m_pOptions->setBoolOption(NpcMessageseEnabled, false);
    EXPECT_FALSE(Decide(std::make_shared<zarno::chat::TNpcChatChannelIdentifier>()));
    m_pOptions->setBoolOption(PrivateMessagesWithoutTabEnabled, false);
    EXPECT_FALSE(Decide(std::make_shared<zarno::chat::TLocalChatChannelIdentifier>()));
    m_pOptions->setBoolOption(ChatEnabled, false);
    EXPECT_FALSE(Decide(std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>("Wenna Tallow")));
}

TEST_F(SoundConfigurationTest, AMutedChannelOfThePrimarySessionMakesNoChatSound)
{
    auto pSession = std::make_shared<TChatSession>();
    // The storage needs a clock for its entry factory; a manual one keeps it independent of real
    // time.
    pSession->pChannels = std::make_shared<zarno::chat::TChatChannelStorage>(
        100, std::make_shared<zarno::chat::TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    const auto pChannel = pSession->pChannels->openChannel(serverChannel(20), false);
    ASSERT_NE(pChannel, nullptr);
    m_Configuration.setGameSession(pSession);
    // A new identifier object with the same id, so the muted channel has to be found by comparing
    // identifiers and not by pointer.
    const auto Identifier = serverChannel(20);
    EXPECT_TRUE(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE, 2, Identifier).first);
    // Muting must take effect at the next decision, without setting the session again.
    pChannel->setMuted(true);
    EXPECT_FALSE(m_Configuration.playbackDecision(proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE, 2, Identifier).first);
}

TEST(SoundConfigurationStart, OptionChangesAreAnnouncedAndAFailedStartClearsTheEngineFlag)
{
    // This test runs without the fixture, so it saves the flag itself and restores it on the last
    // line.
    const bool Saved = zarno::sound::isAudioDeviceAvailable();
    const auto pOptions = std::make_shared<TClientOptions>();
    zarno::sound::setAudioDeviceAvailable(true);
    TSoundSettings Defaults;
    Defaults.distanceModifierForZ = 4;
    TSoundConfiguration Configuration(Defaults, pOptions);
    EXPECT_TRUE(zarno::sound::isAudioDeviceAvailable());
    // Called on the class and not on an object: the modifier passed to the constructor becomes a
    // value shared by all configurations.
    EXPECT_EQ(TSoundConfiguration::floorWeight(), 4);
    QSignalSpy Changed(&Configuration, &TSoundConfiguration::soundConfigurationChanged);
    // Emitted by hand, so the test covers the forwarding of the signal without changing an option.
    Q_EMIT pOptions->soundOptionsChanged();
    EXPECT_EQ(Changed.count(), 1);

    Defaults.failInitialization = true;
    TSoundConfiguration Failed(Defaults, pOptions);
    // The failed start clears the shared flag even though the first configuration, which started
    // properly, still exists.
    EXPECT_FALSE(zarno::sound::isAudioDeviceAvailable());
    zarno::sound::setAudioDeviceAvailable(Saved);
}
