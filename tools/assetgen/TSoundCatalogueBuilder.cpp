/*
 * Collects sounds, effects, ambience streams and music templates in one protobuf message and
 * serialises it on request. Each adding method appends a record to that shared message and returns
 * the builder, so calls chain and records of one kind keep the order of the calls. Records refer
 * to one another by number; the numbers are stored as given, so the caller keeps them unique and
 * matching. bytes leaves the message as it is, so more records can follow it.
 */
#include "assetgen/TSoundCatalogueBuilder.h"

#include "protobuf/sounds.pb.h"

namespace assetgen {

namespace proto = zarno::protobuf::sound;

TSoundCatalogueBuilder::TSoundCatalogueBuilder()
    : m_pSounds(std::make_unique<proto::Sounds>())
{
}

// Defined here because the header only forward-declares Sounds, and the unique_ptr needs the
// complete type to delete it.
TSoundCatalogueBuilder::~TSoundCatalogueBuilder() = default;

TSoundCatalogueBuilder& TSoundCatalogueBuilder::sound(
    quint32 Id, const QString& FileName, const QString& OriginalFileName)
{
    proto::Sound* pSound = m_pSounds->add_sound();
    pSound->set_id(Id);
    pSound->set_filename(FileName.toStdString());
    // Without an original name the field stays unset instead of holding an empty string.
    if (!OriginalFileName.isEmpty()) {
        pSound->set_original_filename(OriginalFileName.toStdString());
    }
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::simpleEffect(
    quint32 Id, int NumericSoundType, quint32 SoundId, std::optional<TRange> Pitch, std::optional<TRange> Volume)
{
    proto::NumericSoundEffect* pEffect = m_pSounds->add_numeric_sound_effect();
    pEffect->set_id(Id);
    // The cast accepts any int, so the caller has to pass a value the enum defines.
    pEffect->set_numeric_sound_type(proto::ENumericSoundType(NumericSoundType));
    // The mutable_ accessor creates the sub-message on first use; this call is what makes the
    // record a single-sound effect.
    pEffect->mutable_simple_sound_effect()->set_sound_id(SoundId);
    // A missing range creates no sub-message at all. The pair is read as minimum, then maximum.
    if (Pitch) {
        pEffect->mutable_random_pitch()->set_min(Pitch->first);
        pEffect->mutable_random_pitch()->set_max(Pitch->second);
    }
    if (Volume) {
        pEffect->mutable_random_volume()->set_min(Volume->first);
        pEffect->mutable_random_volume()->set_max(Volume->second);
    }
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::randomEffect(
    quint32 Id, int NumericSoundType, std::initializer_list<quint32> SoundIds)
{
    proto::NumericSoundEffect* pEffect = m_pSounds->add_numeric_sound_effect();
    pEffect->set_id(Id);
    pEffect->set_numeric_sound_type(proto::ENumericSoundType(NumericSoundType));
    // With an empty list the sub-message is never created, and the record equals one from
    // effectWithoutSound.
    for (const quint32 SoundId : SoundIds) {
        pEffect->mutable_random_sound_effect()->add_random_sound_id(SoundId);
    }
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::effectWithoutSound(quint32 Id, int NumericSoundType)
{
    proto::NumericSoundEffect* pEffect = m_pSounds->add_numeric_sound_effect();
    pEffect->set_id(Id);
    pEffect->set_numeric_sound_type(proto::ENumericSoundType(NumericSoundType));
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::ambienceStream(
    quint32 Id, quint32 LoopingSoundId, std::initializer_list<std::pair<quint32, quint32>> EffectsAndSeconds)
{
    proto::AmbienceStream* pStream = m_pSounds->add_ambience_stream();
    pStream->set_id(Id);
    pStream->set_looping_sound_id(LoopingSoundId);
    // Each pair is an effect id and its delay: { { 3, 4 } } adds one entry for effect 3 with 4
    // seconds. The id is that of a numeric sound effect, not of a sound.
    for (const auto& [EffectId, Seconds] : EffectsAndSeconds) {
        proto::DelayedSoundEffect* pDelayed = pStream->add_delayed_effects();
        pDelayed->set_numeric_sound_effect_id(EffectId);
        pDelayed->set_delay_seconds(Seconds);
    }
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::objectStream(quint32 Id, std::initializer_list<quint32> AppearanceTypes,
    std::initializer_list<std::pair<quint32, quint32>> CountsAndSounds, std::optional<quint32> MaxSoundDistance)
{
    proto::AmbienceObjectStream* pStream = m_pSounds->add_ambience_object_stream();
    pStream->set_id(Id);
    for (const quint32 AppearanceType : AppearanceTypes) {
        pStream->add_counted_appearance_types(AppearanceType);
    }
    for (const auto& [Count, SoundId] : CountsAndSounds) {
        proto::AppearanceTypesCountSoundEffect* pEntry = pStream->add_sound_effects();
        pEntry->set_count(Count);
        pEntry->set_looping_sound_id(SoundId);
    }
    // Tests whether a distance was given, not its value, so an explicit 0 is stored.
    if (MaxSoundDistance) {
        pStream->set_max_sound_distance(*MaxSoundDistance);
    }
    return *this;
}

TSoundCatalogueBuilder& TSoundCatalogueBuilder::music(quint32 Id, quint32 SoundId, int MusicType)
{
    proto::MusicTemplate* pTemplate = m_pSounds->add_music_template();
    pTemplate->set_id(Id);
    pTemplate->set_sound_id(SoundId);
    pTemplate->set_music_type(proto::EMusicType(MusicType));
    return *this;
}

QByteArray TSoundCatalogueBuilder::bytes() const
{
    const std::string Serialized = m_pSounds->SerializeAsString();
    // The size is passed along because the serialised bytes may contain zeros, at which a plain C
    // string would end. QByteArray copies them, so the local string may go.
    return QByteArray(Serialized.data(), int(Serialized.size()));
}

} // namespace assetgen
