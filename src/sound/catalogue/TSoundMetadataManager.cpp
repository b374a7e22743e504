/*
 * Parses the protobuf sound catalogue into hash tables keyed by 16-bit identifiers and answers
 * lookups from them. While the tables fill, each use of a sound marks its record with a memory
 * priority, and the priorities then decide in which form the data is stored and played. The order
 * inside load matters: sounds come first because priorities are written into their records, and
 * numeric effects come before the ambience streams that refer to them. Once all tables are
 * complete, load announces the change and then asks for the sound files. Lookups by identifier
 * hand out copies, so results stay valid when a new catalogue replaces the tables.
 */
#include "sound/catalogue/TSoundMetadataManager.h"

#include "protobuf/sounds.pb.h"
#include "shared/SoundLogCategories.h"
#include "sound/SoundLogging.h"

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <utility>

namespace zarno::sound {

namespace {

namespace proto = zarno::protobuf::sound;

// These are labels, not ranks: the last one given to a sound wins, so the order of the sections in
// load decides. A sound used by both a music template and an object stream ends with
// PriorityObjectLoop, because object streams are read later. The value 0 stands for no priority.
constexpr qint32 PriorityMusic = 1;
constexpr qint32 PriorityAmbienceLoop = 2;
constexpr qint32 PriorityAmbienceSingleSound = 3;
constexpr qint32 PriorityObjectLoop = 4;
constexpr qint32 PriorityCreatureNoise = 5;
constexpr qint32 PriorityOtherEffect = 6;
constexpr quint32 DefaultMaxSoundDistance = 10;

// Catalogue identifiers are uint32; the client keeps the low 16 bits.
quint16 soundCatalogueLowBits(quint32 Identifier)
{
    // For example, 65541 (0x10005) becomes 5. References between entries are cut the same way, so
    // they still meet.
    return quint16(Identifier & 0xFFFFU);
}

// The random generator needs the minimum first; a catalogue may give a range the other way round.
std::pair<float, float> soundCatalogueRange(bool Present, const proto::MinMaxFloat& Range)
{
    // An absent range always draws 1.0, which means unchanged pitch and a volume of 100 percent.
    if (!Present) {
        return { 1.0F, 1.0F };
    }
    // A minimum of 1.2 with a maximum of 0.8 comes back as 0.8 and 1.2. The call yields references
    // to temporaries, and the conversion to the return type copies them in time; keeping the
    // result in an auto variable first would leave them dangling.
    return std::minmax(Range.min(), Range.max());
}

TNumericSoundEffect numericEffectFromRecord(const proto::NumericSoundEffect& Record)
{
    TNumericSoundEffect Effect;
    Effect.id = soundCatalogueLowBits(Record.id());
    std::tie(Effect.pitchMinimum, Effect.pitchMaximum)
        = soundCatalogueRange(Record.has_random_pitch(), Record.random_pitch());
    std::tie(Effect.volumeMinimum, Effect.volumeMaximum)
        = soundCatalogueRange(Record.has_random_volume(), Record.random_volume());
    // A record with neither kind leaves the variant at its first alternative, TNoSound. A random
    // effect with an empty list still becomes a vector, only without entries.
    if (Record.has_simple_sound_effect()) {
        Effect.sounds = TSoundEffectID(soundCatalogueLowBits(Record.simple_sound_effect().sound_id()));
    } else if (Record.has_random_sound_effect()) {
        std::vector<TSoundEffectID> Sounds;
        for (const quint32 SoundId : Record.random_sound_effect().random_sound_id()) {
            Sounds.push_back(soundCatalogueLowBits(SoundId));
        }
        Effect.sounds = std::move(Sounds);
    }
    Effect.numericSoundType = Record.numeric_sound_type();
    return Effect;
}

} // namespace

// The multiplier is applied while the catalogue is read, so the stored delays already contain it.
TSoundMetadataManager::TSoundMetadataManager(float DelayMultiplier, QObject* pParent)
    : QObject(pParent)
    , m_DelayMultiplier(DelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::load(const QByteArray& MetadataFile, const zarno::assets::TAsset& Asset)
{
    Q_UNUSED(Asset)
    proto::Sounds Catalogue;
    // A broken file keeps what was read up to the fault: the sounds before it still play.
    if (!Catalogue.ParseFromArray(MetadataFile.constData(), MetadataFile.size())) {
        qCWarning(lcSound) << "The sound catalogue of" << MetadataFile.size() << "bytes did not parse to its end";
    }

    // Clearing the records also drops the priorities of the previous catalogue, so each load
    // assigns them from nothing. Here and in the tables below, a repeated identifier keeps the
    // later entry.
    m_Sounds.clear();
    for (const proto::Sound& Sound : Catalogue.sound()) {
        TSoundRecord Record;
        Record.id = soundCatalogueLowBits(Sound.id());
        Record.filename = QString::fromStdString(Sound.filename());
        Record.originalFilename = QString::fromStdString(Sound.original_filename());
        m_Sounds.insert(Record.id, Record);
    }

    m_NumericSoundEffects.clear();
    for (const proto::NumericSoundEffect& Record : Catalogue.numeric_sound_effect()) {
        const TNumericSoundEffect Effect = numericEffectFromRecord(Record);
        // Effects give their priority first, so any more specific use found further down replaces
        // it.
        givePriorityToEffectSounds(Effect,
            Effect.numericSoundType == proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE ? PriorityCreatureNoise
                                                                                : PriorityOtherEffect);
        m_NumericSoundEffects.insert(Effect.id, Effect);
    }

    m_AmbienceStreams.clear();
    for (const proto::AmbienceStream& Record : Catalogue.ambience_stream()) {
        TAmbienceStream Stream;
        Stream.id = soundCatalogueLowBits(Record.id());
        Stream.loopingSoundId = soundCatalogueLowBits(Record.looping_sound_id());
        givePriority(Stream.loopingSoundId, PriorityAmbienceLoop);
        for (const proto::DelayedSoundEffect& Delayed : Record.delayed_effects()) {
            const quint16 EffectId = soundCatalogueLowBits(Delayed.numeric_sound_effect_id());
            const auto Effect = m_NumericSoundEffects.constFind(EffectId);
            // A delayed effect the catalogue does not define is still added to the stream; it
            // merely has no sounds to give a priority to.
            if (Effect != m_NumericSoundEffects.constEnd()) {
                givePriorityToEffectSounds(*Effect, PriorityAmbienceSingleSound);
            }
            // A delay of 3 seconds with a multiplier of 0.5 is stored as 1500 ms. The conversion
            // to qint64 drops any fraction of a millisecond.
            const float Milliseconds = float(Delayed.delay_seconds()) * 1000.0F;
            Stream.delayedEffects.push_back({ EffectId, qint64(Milliseconds * m_DelayMultiplier) });
        }
        m_AmbienceStreams.insert(Stream.id, Stream);
    }

    m_MusicTemplates.clear();
    for (const proto::MusicTemplate& Record : Catalogue.music_template()) {
        const TMusicTemplate Template { soundCatalogueLowBits(Record.id()), soundCatalogueLowBits(Record.sound_id()),
            Record.music_type() };
        givePriority(Template.soundId, PriorityMusic);
        m_MusicTemplates.insert(Template.id, Template);
    }

    m_AmbienceObjectStreams.clear();
    for (const proto::AmbienceObjectStream& Record : Catalogue.ambience_object_stream()) {
        TAmbienceObjectStream Stream;
        Stream.id = soundCatalogueLowBits(Record.id());
        for (const quint32 AppearanceType : Record.counted_appearance_types()) {
            Stream.countedAppearanceTypes.push_back(soundCatalogueLowBits(AppearanceType));
        }
        for (const proto::AppearanceTypesCountSoundEffect& Entry : Record.sound_effects()) {
            const TSoundEffectID SoundId = soundCatalogueLowBits(Entry.looping_sound_id());
            givePriority(SoundId, PriorityObjectLoop);
            // When two entries name the same count, the later one replaces the sound.
            Stream.loopingSoundsByCount[Entry.count()] = SoundId;
        }
        // The default applies only when the field is absent; a distance of 0 given in the
        // catalogue is kept.
        Stream.maxSoundDistance
            = Record.has_max_sound_distance() ? Record.max_sound_distance() : DefaultMaxSoundDistance;
        m_AmbienceObjectStreams.insert(Stream.id, Stream);
    }

    // Has to wait until every section has given its priorities, since it derives the data types
    // from the final value.
    assignDataTypes();
    // Sent before the file requests, so that directly connected listeners already see the new
    // tables when the first request goes out.
    Q_EMIT metadataChanged();
    // qAsConst keeps the loop from detaching the hash. A directly connected slot must not call
    // load from here, as that would clear the table being walked.
    for (const TSoundRecord& Record : qAsConst(m_Sounds)) {
        if (Record.storedDataType == SOUND_DATA_BYTES || Record.storedDataType == SOUND_DATA_RAW_SAMPLES) {
            Q_EMIT newAssetDataToLoad(
                zarno::assets::TAsset(zarno::assets::SOUND_FILE, Record.filename, true, true), false);
        }
    }
}

// An effect holding TNoSound matches neither alternative and changes nothing.
void TSoundMetadataManager::givePriorityToEffectSounds(const TNumericSoundEffect& Effect, qint32 Priority)
{
    if (const auto* pSound = std::get_if<TSoundEffectID>(&Effect.sounds)) {
        givePriority(*pSound, Priority);
    } else if (const auto* pSounds = std::get_if<std::vector<TSoundEffectID>>(&Effect.sounds)) {
        for (const TSoundEffectID SoundId : *pSounds) {
            givePriority(SoundId, Priority);
        }
    }
}

void TSoundMetadataManager::givePriority(TSoundEffectID SoundId, qint32 Priority)
{
    const auto Sound = m_Sounds.find(SoundId);
    // The catalogue may refer to a sound it does not list; such a reference is ignored.
    if (Sound == m_Sounds.end()) {
        return;
    }
    const qint32 Old = Sound->memoryPriority;
    // Only decides whether the change is logged; the new priority is written either way. Replacing
    // PriorityOtherEffect stays quiet, because effects are read first and are expected to be
    // refined. Going from creature noise (5) to a single ambience sound (3) is logged.
    if (Old != 0 && Old != PriorityOtherEffect && Old != Priority) {
        qCDebug(logCategorySound) << "Sound" << SoundId << "has already sound memory priority of" << Old
                                  << ". It will be reset to" << Priority;
    }
    Sound->memoryPriority = Priority;
}

void TSoundMetadataManager::assignDataTypes()
{
    for (TSoundRecord& Record : m_Sounds) {
        switch (Record.memoryPriority) {
        // No section of the catalogue uses this sound, so its data types stay as the record was
        // created with.
        case 0:
            qCDebug(logCategorySound) << "sound" << soundDescription(Record.id) << "has no memory priority";
            break;
        case PriorityMusic:
        case PriorityAmbienceLoop:
            // Music and ambience loops are played from the bytes themselves, while the other
            // priorities turn their data into a playable buffer.
            Record.storedDataType = SOUND_DATA_BYTES;
            Record.playableDataType = SOUND_DATA_BYTES;
            break;
        case PriorityAmbienceSingleSound:
        case PriorityObjectLoop:
        case PriorityCreatureNoise:
            Record.storedDataType = SOUND_DATA_BYTES;
            Record.playableDataType = SOUND_DATA_PLAYABLE_BUFFER;
            break;
        case PriorityOtherEffect:
            // The remaining effects are stored as raw samples, unlike the cases above, which store
            // bytes and share the same playable type.
            Record.storedDataType = SOUND_DATA_RAW_SAMPLES;
            Record.playableDataType = SOUND_DATA_PLAYABLE_BUFFER;
            break;
        default:
            break;
        }
        if (Record.playableDataType == SOUND_DATA_PLAYABLE_BUFFER && Record.storedDataType != SOUND_DATA_RAW_SAMPLES) {
            Record.keepForCachingTime
                = (Record.memoryPriority == PriorityMusic || Record.memoryPriority == PriorityAmbienceLoop) ? 0 : 1;
        } else if (Record.playableDataType == SOUND_DATA_FILE && Record.storedDataType != SOUND_DATA_FILE) {
            // Left as it is.
        } else {
            Record.keepForCachingTime = 1;
        }
    }
}

// Searches the whole table, as it is keyed by identifier. The pointer leads into that table and
// holds only until the next load, which is why the public methods copy what they need from it. If
// several records share a name, the hash order decides which is found.
const TSoundRecord* TSoundMetadataManager::findByFileName(const QString& FileName) const
{
    for (const TSoundRecord& Record : m_Sounds) {
        if (Record.filename == FileName) {
            return &Record;
        }
    }
    return nullptr;
}

TSoundEffectID TSoundMetadataManager::soundIdByFileName(const QString& FileName) const
{
    const TSoundRecord* pRecord = findByFileName(FileName);
    // 0 reports that no record has this file name.
    return pRecord ? pRecord->id : 0;
}

QString TSoundMetadataManager::originalFileNameByFileName(const QString& FileName) const
{
    const TSoundRecord* pRecord = findByFileName(FileName);
    return pRecord ? pRecord->originalFilename : QString();
}

std::optional<TSoundRecord> TSoundMetadataManager::soundByFileName(const QString& FileName) const
{
    const TSoundRecord* pRecord = findByFileName(FileName);
    return pRecord ? std::optional<TSoundRecord>(*pRecord) : std::nullopt;
}

namespace {

// Shared by the lookups by identifier. It searches without inserting and copies the value out; an
// unknown identifier gives an empty optional.
template <typename TValue> std::optional<TValue> soundMetadataLookup(const QHash<quint16, TValue>& Table, quint16 Id)
{
    const auto Found = Table.constFind(Id);
    return Found == Table.constEnd() ? std::nullopt : std::optional<TValue>(*Found);
}

} // namespace

std::optional<TSoundRecord> TSoundMetadataManager::soundById(TSoundEffectID SoundId) const
{
    return soundMetadataLookup(m_Sounds, SoundId);
}

std::optional<TNumericSoundEffect> TSoundMetadataManager::numericSoundEffectById(quint16 EffectId) const
{
    return soundMetadataLookup(m_NumericSoundEffects, EffectId);
}

std::optional<TAmbienceStream> TSoundMetadataManager::ambienceStreamById(quint16 StreamId) const
{
    return soundMetadataLookup(m_AmbienceStreams, StreamId);
}

std::optional<TMusicTemplate> TSoundMetadataManager::musicTemplateById(quint16 TemplateId) const
{
    return soundMetadataLookup(m_MusicTemplates, TemplateId);
}

std::optional<TMusicTemplate> TSoundMetadataManager::titleMusic() const
{
    // Scans in hash order, so with several title templates in the catalogue it is not determined
    // which one is returned.
    for (const TMusicTemplate& Template : m_MusicTemplates) {
        if (Template.musicType == proto::MUSIC_TYPE_MUSIC_TITLE) {
            return Template;
        }
    }
    return std::nullopt;
}

std::optional<TAmbienceObjectStream> TSoundMetadataManager::ambienceObjectStreamById(quint16 StreamId) const
{
    return soundMetadataLookup(m_AmbienceObjectStreams, StreamId);
}

QString TSoundMetadataManager::soundDescription(TSoundEffectID SoundId) const
{
    const auto Found = m_Sounds.constFind(SoundId);
    return Found == m_Sounds.constEnd() ? QStringLiteral("Unknown") : describeSound(*Found);
}

// Prefers the original file name, then the stored one, and falls back to the bare identifier. A
// sound 12 without either name reads "12".
QString TSoundMetadataManager::describeSound(const TSoundRecord& Record)
{
    if (!Record.originalFilename.isEmpty()) {
        return QStringLiteral("%1 (%2)").arg(Record.originalFilename).arg(Record.id);
    }
    if (!Record.filename.isEmpty()) {
        return QStringLiteral("%1 (%2)").arg(Record.filename).arg(Record.id);
    }
    return QStringLiteral("%1").arg(Record.id);
}

QString TSoundMetadataManager::numericSoundEffectDescription(quint16 EffectId) const
{
    const auto Found = m_NumericSoundEffects.constFind(EffectId);
    // Stays for an effect that is not in the table, so an absent effect 7 reads "Numeric sound
    // effect (7, Unknown)". The lower-case "unknown" below marks an effect that exists but holds
    // no sound.
    QString Detail = QStringLiteral("Unknown");
    if (Found != m_NumericSoundEffects.constEnd()) {
        if (const auto* pSound = std::get_if<TSoundEffectID>(&Found->sounds)) {
            Detail = QStringLiteral("Single sound effect(%1)").arg(soundDescription(*pSound));
        } else if (const auto* pSounds = std::get_if<std::vector<TSoundEffectID>>(&Found->sounds)) {
            QStringList Descriptions;
            for (const TSoundEffectID SoundId : *pSounds) {
                Descriptions.append(soundDescription(SoundId));
            }
            Detail = QStringLiteral("Random Sound Effect(%1)").arg(Descriptions.join(QLatin1Char(',')));
        } else {
            Detail = QStringLiteral("unknown");
        }
    }
    return QStringLiteral("Numeric sound effect (%1, %2)").arg(EffectId).arg(Detail);
}

} // namespace zarno::sound
