/*
 * Turns the server's effect messages into effect instances in the effect storage and sound records
 * in the sound storage. Each entry of an incoming message is an appearance with an id and optional
 * payloads: a graphical or missile payload makes an effect, and a sound payload, tested
 * separately, makes a sound record. Effects are stored entry by entry while the loop runs, but
 * sounds are gathered in two local lists and handed over after it. Removal keeps no handle to an
 * effect: it works out the place from the field and its present elevation and names the effect by
 * type and place.
 */
#include "worldmap/TEffectProtocolMessageHandler.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "effects/TEffectSoundEntry.h"
#include "effects/TEffectStorage.h"
#include "effects/TSoundStorage.h"
#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/map.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <vector>

namespace zarno::effects {

namespace {

using zarno::protobuf::protocol::Coordinate;

// The converted missile relation that sends a sound to the immediate list; any other value sends
// it to the delayed one.
constexpr qint32 SoundPlaysAtOnce = 0;

// A coordinate the record leaves out reads as (0, 0, 0).
zarno::worldmap::TWorldMapCoordinate effectHandlerCoordinate(const Coordinate& Record)
{
    return zarno::worldmap::TWorldMapCoordinate(
        static_cast<qint32>(Record.x()), static_cast<qint32>(Record.y()), static_cast<qint32>(Record.z()));
}

// Sets the start time alone; the other members keep what TAnimationInfo gives them by default.
zarno::appearances::TAnimationInfo effectHandlerAnimationFrom(qint64 Start)
{
    zarno::appearances::TAnimationInfo Info;
    Info.startTimestamp = Start;
    return Info;
}

} // namespace

// The sound storage and the appearance factory may be null, as they are tested before use. The
// effect storage, the world map storage and the clock are used without a test and must be present.
TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<zarno::sound::TSoundStorage> pSoundStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
{
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    zarno::protobuf::protocol::GameserverMessageRemoveGraphicalEffect GraphicalEffectMessage)
{
    using zarno::protobuf::protocol::GraphicalEffectAppearanceInstance;
    const auto& Effect = GraphicalEffectMessage.effect();
    // Type ids are 16 bits wide here; higher bits of the message's id are dropped.
    const auto TypeId = static_cast<quint16>(Effect.id());
    // Without the payload, GetExtension() gives the default record, so the field reads as (0, 0,
    // 0) instead of failing.
    const auto Field
        = effectHandlerCoordinate(Effect.GetExtension(GraphicalEffectAppearanceInstance::payload).coordinate());
    // The elevation is subtracted on both axes, which moves the place towards the top left. Field
    // (100, 50, 7) with elevation 8 gives (3192, 1592, 7).
    const qint32 Elevation = m_pWorldMapStorage->elevation(Field);
    // Where a graphical effect on that field was placed; one placed before the stack's height changed stays.
    m_pEffectStorage->removeGraphicalEffect(
        TypeId, zarno::worldmap::TWorldMapCoordinate(Field.x * 32 - Elevation, Field.y * 32 - Elevation, Field.z));
}

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    zarno::protobuf::protocol::GameserverMessageGraphicalEffects GraphicalEffectsMessage)
{
    using namespace zarno::protobuf::protocol;
    // One moment for the whole message: its effects and sounds start together.
    const qint64 Now = m_pClock->currentMilliseconds();
    // Two lists, because the storage takes the two kinds through different calls, and the delayed
    // kind needs a due time first.
    std::vector<zarno::sound::TEffectSoundEntry> SoundsNow;
    std::vector<zarno::sound::TEffectSoundEntry> DelayedSounds;

    for (const AppearanceInstance& Entry : GraphicalEffectsMessage.effects()) {
        const auto TypeId = static_cast<quint16>(Entry.id());
        if (!m_pAppearanceInstanceFactory) {
            // A session without appearances draws nothing; its sounds still count.
        } else if (Entry.HasExtension(GraphicalEffectAppearanceInstance::payload)) {
            const auto& Graphical = Entry.GetExtension(GraphicalEffectAppearanceInstance::payload);
            const auto Field = effectHandlerCoordinate(Graphical.coordinate());
            // Declared as the common base type, so that the same variable can later hold the
            // delayed wrapper instead.
            std::shared_ptr<zarno::appearances::TEffectInstance> pEffect
                = m_pAppearanceInstanceFactory->createFieldEffect(
                    TypeId, Field, m_pWorldMapStorage->elevation(Field), effectHandlerAnimationFrom(Now));
            // The wrapper goes into the storage in place of the effect and holds it inside. It is
            // given the message's moment, so the delays of all entries count from the same Now. A
            // delay of 0 stores the effect itself.
            if (pEffect && Graphical.delay() != 0)
                pEffect = std::make_shared<zarno::appearances::TDelayedEffectInstance>(
                    pEffect, Now, static_cast<qint64>(Graphical.delay()));
            if (pEffect)
                m_pEffectStorage->addEffect(pEffect);
        } else if (Entry.HasExtension(MissileEffectAppearanceInstance::payload)) {
            const auto& Missile = Entry.GetExtension(MissileEffectAppearanceInstance::payload);
            const auto From = effectHandlerCoordinate(Missile.source());
            const auto To = effectHandlerCoordinate(Missile.target());
            // Each end gets the elevation of its own field, so a missile can leave a raised stack
            // and land on a flat one.
            const auto pMissile
                = m_pAppearanceInstanceFactory->createMissile(TypeId, From, m_pWorldMapStorage->elevation(From), To,
                    m_pWorldMapStorage->elevation(To), effectHandlerAnimationFrom(Now));
            if (pMissile)
                m_pEffectStorage->addEffect(pMissile);
        }

        // A test of its own and not a further else branch: an entry can bring an effect together
        // with its sound, or a sound alone.
        if (Entry.HasExtension(SoundEffectAppearanceInstance::payload)) {
            const auto& Sound = Entry.GetExtension(SoundEffectAppearanceInstance::payload);
            zarno::sound::TEffectSoundEntry Record;
            // Both conversions run before the record is pushed, so if one throws, no half-filled
            // record reaches a list.
            Record.delayKind
                = zarno::protocol::missileSoundKindTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                    Sound, Sound.has_missile_relation(), Sound.missile_relation(), Sound.kMissileRelationFieldNumber));
            Record.source = zarno::protocol::soundSourceTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                Sound, Sound.has_source(), Sound.source(), Sound.kSourceFieldNumber));
            // The sound keeps the plain field coordinate, without elevation.
            Record.position = effectHandlerCoordinate(Sound.coordinate());
            Record.soundEffectId = static_cast<quint16>(Sound.sound_effect_id());
            (Record.delayKind == SoundPlaysAtOnce ? SoundsNow : DelayedSounds).push_back(Record);
        }
    }

    if (!m_pSoundStorage)
        return;
    // With an empty list the call is left out, so a message without immediate sounds does not
    // touch those handed over earlier.
    if (!SoundsNow.empty())
        m_pSoundStorage->setSoundsToPlay(std::move(SoundsNow), Now);
    if (!DelayedSounds.empty()) {
        // A sound that belongs to a missile's hit waits for the missile to arrive.
        for (auto& Record : DelayedSounds)
            Record.dueTime = Now + m_pSoundStorage->delay();
        m_pSoundStorage->addDelayedSounds(DelayedSounds, Now);
    }
}

} // namespace zarno::effects

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TEffectProtocolMessageHandler.cpp"
