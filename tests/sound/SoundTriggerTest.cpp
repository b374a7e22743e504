/*
 * Sends trigger messages to the protocol handler and looks at what the controller then does: a
 * numeric sound takes a single-shot player, a music template becomes the current template. The
 * fixture delivers both sound files and builds the handler before a test starts. Messages are put
 * together from a kind and a separately chosen identifier field, so that the two can disagree.
 */
#include "SoundControllerFixture.h"

#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/sounds_common.pb.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/playback/TSoundPlayer.h"
#include "sound/triggers/TSoundProtocolMessageHandler.h"
#include "support/sound/TSoundCatalogueBuilder.h"

using zarno::protobuf::protocol::GameserverMessageSoundTrigger;
namespace protocol = zarno::protobuf::protocol;
namespace proto = zarno::protobuf::sound;

namespace {

// Numeric effect 7 plays sound 1; music template 5 plays sound 2.
QByteArray triggerCatalogue()
{
    testsupport::TSoundCatalogueBuilder Builder;
    Builder.sound(1, "gong.wav").sound(2, "march.wav");
    Builder.simpleEffect(7, proto::NUMERIC_SOUND_TYPE_EVENT, 1);
    Builder.music(5, 2, zarno::sound::TSoundControllerMusic::MUSIC_TYPE_MUSIC);
    return Builder.bytes();
}

// Field selects which identifier is set: 2 ambience stream, 3 music template, 4 numeric sound. Any
// other value sets none. It is not checked against Kind, which is how the mismatched rows are
// made.
GameserverMessageSoundTrigger trigger(int Kind, int Field, quint32 Id)
{
    GameserverMessageSoundTrigger Message;
    Message.set_type(protocol::ESoundTriggerType(Kind));
    if (Field == 2) {
        Message.set_ambience_stream_id(Id);
    } else if (Field == 3) {
        Message.set_music_template_id(Id);
    } else if (Field == 4) {
        Message.set_numeric_sound_id(Id);
    }
    return Message;
}

class SoundTriggerTest : public soundtest::SoundControllerFixture
{
protected:
    SoundTriggerTest()
        : SoundControllerFixture(triggerCatalogue())
    {
        arrive(QStringLiteral("gong.wav"));
        arrive(QStringLiteral("march.wav"));
        // Comes before m_pController is handed to the handler; its result is not used, so keep the
        // order.
        controller();
        m_pHandler = std::make_unique<zarno::sound::TSoundProtocolMessageHandler>(m_pController);
        waitForStoredSounds();
    }

    // Being a member of the derived class, it is destroyed before the fixture's own members,
    // including the controller pointer.
    std::unique_ptr<zarno::sound::TSoundProtocolMessageHandler> m_pHandler;
};

} // namespace

TEST_F(SoundTriggerTest, ANumericSoundTriggerPlaysOnceOnAPlayerOfItsOwn)
{
    m_pHandler->handleSoundTriggerMessage(trigger(protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 4, 7));
    ASSERT_EQ(controller().singleShotPlayers().size(), 1u);
    const auto& Player = controller().singleShotPlayers().front().player();
    // Both states count, as the player may still be waiting for its sound data.
    EXPECT_TRUE(Player.isWaitingToPlay() || Player.isPlaying());
    // This is the sound's identifier 1, reached through effect 7 of the message.
    EXPECT_EQ(Player.currentSound()->record().id, 1);
    // One player is lent and 63 are left.
    EXPECT_EQ(m_pPool->countFreePlayers(), 63);
}

// A field that does not belong to the kind counts as identifier 0.
TEST_F(SoundTriggerTest, ATriggerWhoseFieldDoesNotMatchItsKindActsAsNone)
{
    const struct
    {
        const char* name;
        GameserverMessageSoundTrigger message;
        bool plays;
        bool template5;
    } Rows[] = {
        { "music template", trigger(protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 3, 5), false, true },
        { "music kind with a numeric id", trigger(protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 4, 5), false, false },
        { "numeric kind with a template id", trigger(protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 3, 7), false, false },
        { "numeric sound unknown to the catalogue", trigger(protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 4, 8), false,
            false },
    };
    for (const auto& Row : Rows) {
        // The first row leaves a template set, which would spoil the later rows that expect none.
        // The single-shot list is not cleared, which works because no row plays a sound; a row
        // that does would affect those after it.
        controller().music().setCurrentMusicTemplate(0);
        m_pHandler->handleSoundTriggerMessage(Row.message);
        EXPECT_EQ(!controller().singleShotPlayers().empty(), Row.plays) << Row.name;
        EXPECT_EQ(controller().music().currentTemplate().has_value(), Row.template5) << Row.name;
    }
}
