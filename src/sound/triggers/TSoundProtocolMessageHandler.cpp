/*
 * Turns one server sound trigger into calls on the sound controller, chosen by the kind of the
 * message. Ambience streams and numeric sounds go through a helper each, while a music template is
 * set directly. Errors from all three paths end in the log, so a sound that fails does not disturb
 * the code that delivered the message.
 */
#include "sound/triggers/TSoundProtocolMessageHandler.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "sound/SoundLogging.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "gameactions/sound/TNumericSound.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/playback/TSoundPlayer.h"

#include <exception>

namespace zarno::sound {

using zarno::protobuf::protocol::GameserverMessageSoundTrigger;

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController)
    : m_pSoundController(std::move(pSoundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(GameserverMessageSoundTrigger SoundTriggerMessage)
{
    // Without a controller triggers are dropped silently; the helpers below rely on this check and
    // use the pointer untested.
    if (!m_pSoundController) {
        return;
    }
    // A field that does not match the kind counts as identifier 0. A kind the record lacks plays and stops nothing,
    // instead of reading as the ambience stream's kind.
    const int Kind = zarno::protobuf::protocol::rawEnumValue(SoundTriggerMessage, SoundTriggerMessage.has_type(),
        SoundTriggerMessage.type(), SoundTriggerMessage.kTypeFieldNumber);
    // Covers the helpers too, since Qt does not support exceptions that leave a slot called
    // through a signal.
    try {
        switch (Kind) {
        case zarno::protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM:
            handleAmbienceStream(
                SoundTriggerMessage.has_ambience_stream_id() ? quint16(SoundTriggerMessage.ambience_stream_id()) : 0);
            break;
        case zarno::protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE:
            m_pSoundController->music().setCurrentMusicTemplate(
                SoundTriggerMessage.has_music_template_id() ? quint16(SoundTriggerMessage.music_template_id()) : 0);
            break;
        case zarno::protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND:
            handleNumericSound(
                SoundTriggerMessage.has_numeric_sound_id() ? quint16(SoundTriggerMessage.numeric_sound_id()) : 0);
            break;
        default:
            break;
        }
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "A sound trigger of kind" << Kind << "could not be played:" << Exception.what();
    }
}

void TSoundProtocolMessageHandler::handleAmbienceStream(quint16 StreamId)
{
    TSoundControllerAmbienceStream& Stream = m_pSoundController->ambienceStream();
    const TActiveSoundPlayer* pVoice = Stream.loopingVoice();
    // A missing voice or a voice without a player counts as not playing.
    const bool Playing = pVoice && pVoice->currentPlayer() && pVoice->currentPlayer()->token->isPlaying();
    // A repeated trigger for the stream that is already sounding must not restart it. If stream 7
    // is current but silent, a trigger for 7 goes on and starts it again.
    if (StreamId == Stream.currentStream().id && Playing) {
        return;
    }
    // The request is set before the start or stop, and id 0 is recorded as well before it stops
    // the stream.
    Stream.setRequestedStream(StreamId);
    if (StreamId != 0) {
        Stream.startAmbienceStream(true);
    } else {
        Stream.stopAmbienceStream(false);
    }
}

void TSoundProtocolMessageHandler::handleNumericSound(quint16 NumericSoundEffectId)
{
    const TEffectRequest Request
        = m_pSoundController->resolveNumericSound(TNumericSound { NumericSoundEffectId, nullptr, 0 });
    // Sound id 0 means the numeric sound resolved to nothing playable.
    if (Request.soundId == 0) {
        return;
    }
    // The token has to be kept: if it were destroyed here, its player would be reset at once and
    // the effect cut off. When no token comes back, the effect is skipped without a retry.
    if (auto Token = m_pSoundController->playSingleShotEffect(Request.soundId, Request.modifiers, Request.pitch)) {
        m_pSoundController->singleShotPlayers().push_back(std::move(*Token));
    }
}

} // namespace zarno::sound

// The generated meta-object code passes the record by value, so it is compiled here, where it is complete.
#include "moc_TSoundProtocolMessageHandler.cpp"
