/*
 * Sends effect, missile and sound entries to a TEffectProtocolMessageHandler and looks at what
 * reaches the effect storage and the sound storage. A message entry gets its meaning from protobuf
 * extensions, so one entry can be an effect or missile and carry a sound as well. Time comes from
 * a manual clock, which makes delays exact. World map fields supply the elevation that decides
 * where an effect is placed and later found. The last test drives TEffectGameActionHandler, which
 * puts tutorial markers into the same kind of effect storage.
 */
#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectGameActionHandler.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "effects/TEffectStorage.h"
#include "enumconversion/TEnumConversionTable.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/map.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "protocol/types/MapAreas.h"
#include "effects/TSoundStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using zarno::appearances::EAppearanceKind;
using zarno::appearances::TAppearanceType;
using zarno::protobuf::protocol::GameserverMessageGraphicalEffects;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Effect 7, missile 9 and the two tutorial markers 56 and 57; everything else is unknown.
class TEffectAppearances : public zarno::appearances::TAppearancesManager
{
public:
    TEffectAppearances()
    {
        // The map stores pointers to types owned by m_Types, so the two members have to live
        // equally long.
        for (const quint16 Id : { 7, 56, 57 })
            m_Known[{ EAppearanceKind::EFFECT, Id }]
                = &m_Types.type(Id, [](TAppearanceType& Type) { Type.kind = EAppearanceKind::EFFECT; });
        m_Known[{ EAppearanceKind::MISSILE, 9 }]
            = &m_Types.type(9, [](TAppearanceType& Type) { Type.kind = EAppearanceKind::MISSILE; });
    }
    // Falls back to the base class for ids that are not registered, so unknown appearances behave
    // as in a manager without any types.
    const TAppearanceType& appearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        const auto Found = m_Known.find({ Kind, Id });
        return Found == m_Known.end() ? TAppearancesManager::appearanceType(Kind, Id) : *Found->second;
    }
    bool hasAppearanceType(EAppearanceKind Kind, const quint16& Id) const override
    {
        return m_Known.count({ Kind, Id }) != 0;
    }

private:
    testsupport::TTestAppearanceTypes m_Types;
    std::map<std::pair<EAppearanceKind, quint16>, const TAppearanceType*> m_Known;
};

// The record's fields are unsigned, hence the casts; the tests use non-negative coordinates
// throughout.
void setCoordinate(zarno::protobuf::protocol::Coordinate& Record, const TWorldMapCoordinate& Field)
{
    Record.set_x(quint32(Field.x));
    Record.set_y(quint32(Field.y));
    Record.set_z(quint32(Field.z));
}

// Builders of the three kinds of entry; each returns the entry so that a test can add a second extension.
zarno::protobuf::protocol::AppearanceInstance& graphicalEffect(
    GameserverMessageGraphicalEffects& Message, quint32 Id, const TWorldMapCoordinate& Field, quint32 Delay = 0)
{
    // Appends the entry itself, unlike missile and sound, which fill an entry handed to them.
    auto& Entry = *Message.add_effects();
    Entry.set_id(Id);
    // MutableExtension creates the payload and marks it as present. Calling another builder on the
    // same entry adds a further payload beside this one.
    auto& Graphical = *Entry.MutableExtension(zarno::protobuf::protocol::GraphicalEffectAppearanceInstance::payload);
    setCoordinate(*Graphical.mutable_coordinate(), Field);
    Graphical.set_delay(Delay);
    return Entry;
}

// Overwrites the id of the entry, so when it is applied to an entry that already has an effect,
// the id given here is the one that counts for both.
zarno::protobuf::protocol::AppearanceInstance& missile(zarno::protobuf::protocol::AppearanceInstance& Entry, quint32 Id,
    const TWorldMapCoordinate& From, const TWorldMapCoordinate& To)
{
    Entry.set_id(Id);
    auto& Missile = *Entry.MutableExtension(zarno::protobuf::protocol::MissileEffectAppearanceInstance::payload);
    setCoordinate(*Missile.mutable_source(), From);
    setCoordinate(*Missile.mutable_target(), To);
    return Entry;
}

// The relation decides when the sound is heard: in these tests NONE plays at once, while
// MISSILE_HIT and ADDITIONAL_MISSILE_EFFECT wait in the list of delayed sounds.
zarno::protobuf::protocol::AppearanceInstance& sound(zarno::protobuf::protocol::AppearanceInstance& Entry,
    quint32 SoundId, const TWorldMapCoordinate& Field, zarno::protobuf::protocol::EMissileSoundKind Kind,
    zarno::protobuf::protocol::ESoundSource Source = zarno::protobuf::protocol::OWN)
{
    auto& Sound = *Entry.MutableExtension(zarno::protobuf::protocol::SoundEffectAppearanceInstance::payload);
    setCoordinate(*Sound.mutable_coordinate(), Field);
    Sound.set_sound_effect_id(SoundId);
    Sound.set_missile_relation(Kind);
    Sound.set_source(Source);
    return Entry;
}

// Holds one set of storages and a handler wired to them. Tests that need an empty effect storage
// per case build their own storage and handler but share the map, factory and clock.
class EffectMessages : public ::testing::Test
{
protected:
    EffectMessages()
    {
        // The body runs after all members are initialised. The world map and the handler already
        // share this clock, so setting it here reaches both.
        pClock->setMilliseconds(Now);
        // Centres the stored part of the map on Field. The tests stay within three fields of it on
        // the same floor, so their coordinates lie close to this centre.
        pWorldMap->setStoredVolume(zarno::worldmap::mapAreaAround(Field));
        // Counts announcements apart from the list itself, so a test can tell a list that was
        // filled from one that was also announced.
        QObject::connect(pSounds.get(), &zarno::sound::TSoundStorage::soundsToPlayChanged, [this] { ++SoundSignals; });
    }

    // Puts one more object on the field and leaves those already there, so repeated calls make the
    // stack higher.
    void raiseField(const TWorldMapCoordinate& At, quint8 Elevation)
    {
        // NextType goes up with each call, so every object gets a type of its own, from 300 on,
        // and keeps its own elevation.
        pWorldMap->getOrCreateField(At)->addAppearanceInstance(
            Types.object(NextType++, [Elevation](auto& Type) { Type.elevation = Elevation; }));
    }

    const qint64 Now = 10000;
    const TWorldMapCoordinate Field { 1000, 1000, 7 };
    quint16 NextType = 300;
    // Owns the object types that raiseField places on the map. It is separate from the types
    // inside TEffectAppearances, which the factory uses.
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(std::make_shared<TEffectAppearances>());
    // Takes pClock, so the clock has to be declared earlier.
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
    // Sounds of a missile's hit wait 100 ms.
    std::shared_ptr<zarno::sound::TSoundStorage> pSounds = std::make_shared<zarno::sound::TSoundStorage>(100);
    // Declared after everything its initialiser uses; moving it up would hand over pointers that
    // are not yet constructed.
    zarno::effects::TEffectProtocolMessageHandler Handler { pEffects, pWorldMap, pSounds, pFactory, pClock };
    int SoundSignals = 0;
};

// A delayed effect is in the storage from the start, wrapped in an instance that reports another
// appearance until its time has come.
TEST_F(EffectMessages, ADelayedEffectShowsNothingUntilItsDelayHasPassed)
{
    const struct
    {
        quint32 delay;
        bool delayed;
    } Cases[] = { { 0, false }, { 500, true } };
    for (const auto& Case : Cases) {
        // A storage for each case keeps the count at 1 and the effect at index 0.
        const auto pOwnEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
        const auto& Effects = *pOwnEffects;
        zarno::effects::TEffectProtocolMessageHandler Tested(pOwnEffects, pWorldMap, nullptr, pFactory, pClock);
        GameserverMessageGraphicalEffects Message;
        graphicalEffect(Message, 7, Field, Case.delay);
        Tested.handleGraphicalEffectsMessage(Message);

        ASSERT_EQ(Effects.getEffectCount(), 1U) << Case.delay;
        const auto pEffect = Effects.getEffect(0);
        const auto* pDelayed = dynamic_cast<const zarno::appearances::TDelayedEffectInstance*>(pEffect.get());
        ASSERT_EQ(pDelayed != nullptr, Case.delayed) << Case.delay;
        // At exactly Now + delay the waiting effect is still hidden: with a delay of 500 it is not
        // yet effect 7 at 10500, but it is at 10501. Without a delay it shows at 10000 already.
        pEffect->update(Now + Case.delay);
        EXPECT_EQ(pEffect->appearanceType().id == 7, !Case.delayed) << Case.delay;
        pEffect->update(Now + Case.delay + 1);
        EXPECT_EQ(pEffect->appearanceType().id, 7U) << Case.delay;
    }
}

// Two entries in one message, each with a sound: the first is to be played now, the second has to
// wait until the missile lands.
TEST_F(EffectMessages, SoundsOfTheMessagePlayAtOnceOrWaitForTheImpact)
{
    GameserverMessageGraphicalEffects Message;
    sound(graphicalEffect(Message, 7, Field), 0x12345, Field, zarno::protobuf::protocol::NONE);
    // The missile flies three fields east and its sound is placed at the target, which is the
    // position checked on the waiting sound below.
    sound(missile(*Message.add_effects(), 9, Field, { 1003, 1000, 7 }), 21, { 1003, 1000, 7 },
        zarno::protobuf::protocol::MISSILE_HIT, zarno::protobuf::protocol::OTHER_CREATURE);
    Handler.handleGraphicalEffectsMessage(Message);

    ASSERT_EQ(pEffects->getEffectCount(), 2U);
    EXPECT_NE(dynamic_cast<const zarno::appearances::TMissileEffectInstance*>(pEffects->getEffect(1).get()), nullptr);
    ASSERT_EQ(pSounds->soundsToPlay().size(), 1U);
    // Only the low 16 bits name the sound.
    EXPECT_EQ(pSounds->soundsToPlay().front().soundEffectId, 0x2345);
    // OWN arrives as 1 here and OTHER_CREATURE as 3 on the waiting sound, which shows that each
    // entry keeps its own source.
    EXPECT_EQ(pSounds->soundsToPlay().front().source, 1);
    // The waiting sound raises no signal of its own; the single one belongs to the sound that can
    // be played.
    EXPECT_EQ(SoundSignals, 1);
    ASSERT_EQ(pSounds->delayedSounds().size(), 1U);
    const auto& Waiting = pSounds->delayedSounds().front();
    // The wait of 100 ms is counted from the clock's time at handling: 10000 + 100 = 10100.
    EXPECT_EQ(Waiting.dueTime, Now + 100);
    EXPECT_EQ(Waiting.delayKind, 1);
    EXPECT_EQ(Waiting.source, 3);
    EXPECT_EQ(Waiting.position, TWorldMapCoordinate(1003, 1000, 7));
    EXPECT_FALSE(Waiting.played);
    EXPECT_EQ(pSounds->timestamp(), Now);
}

TEST_F(EffectMessages, AFurtherMissileEffectsSoundOnlyWaits)
{
    // A sound is in the list beforehand. The count of 1 afterwards, together with the missing
    // signal, shows that the message neither cleared the list nor added to it.
    pSounds->soundsToPlay().push_back({});
    GameserverMessageGraphicalEffects Message;
    // The entry has a sound and nothing else, not even an id, so no effect may come of it.
    sound(*Message.add_effects(), 5, Field, zarno::protobuf::protocol::ADDITIONAL_MISSILE_EFFECT);
    Handler.handleGraphicalEffectsMessage(Message);
    EXPECT_EQ(pSounds->soundsToPlay().size(), 1U);
    EXPECT_EQ(SoundSignals, 0);
    EXPECT_EQ(pSounds->delayedSounds().size(), 1U);
    EXPECT_EQ(pEffects->getEffectCount(), 0U);
}

TEST_F(EffectMessages, AnEntryWithGraphicalEffectAndMissileIsOnlyTheEffect)
{
    GameserverMessageGraphicalEffects Message;
    // Passes 7 again because missile sets the id anew; with 9 the entry would no longer name a
    // known graphical effect. The graphical payload wins and the missile payload is ignored.
    missile(graphicalEffect(Message, 7, Field), 7, Field, { 1002, 1000, 7 });
    Handler.handleGraphicalEffectsMessage(Message);
    ASSERT_EQ(pEffects->getEffectCount(), 1U);
    EXPECT_EQ(dynamic_cast<const zarno::appearances::TMissileEffectInstance*>(pEffects->getEffect(0).get()), nullptr);
}

TEST_F(EffectMessages, SoundKindsAndSourcesOutsideTheirTablesAreRefused)
{
    // The records' enumerations cannot carry such values; the tables the handler converts through refuse them.
    const struct
    {
        const char* name;
        const zarno::protocol::TEnumConversionTable& table;
        qint32 value;
        bool known;
    } Cases[] = {
        { "source 3", zarno::protocol::soundSourceTable(), 3, true },
        { "source 4", zarno::protocol::soundSourceTable(), 4, false },
        { "delay kind 2", zarno::protocol::missileSoundKindTable(), 2, true },
        { "delay kind 3", zarno::protocol::missileSoundKindTable(), 3, false },
    };
    for (const auto& Case : Cases) {
        if (Case.known) {
            // The accepted values are mapped to themselves, so the input serves as the expected
            // result.
            EXPECT_EQ(Case.table.toInternal(Case.value), Case.value) << Case.name;
            continue;
        }
        try {
            Case.table.toInternal(Case.value);
            // ADD_FAILURE records the failure and goes on, so the remaining rows are still tried;
            // FAIL would leave the test here.
            ADD_FAILURE() << Case.name << " was converted";
        } catch (const std::runtime_error& Error) {
            // The text is compared so that a runtime_error thrown for some other reason does not
            // pass.
            EXPECT_STREQ(Error.what(), "unhandled enum value") << Case.name;
        }
    }
}

TEST_F(EffectMessages, WithoutASoundStorageTheEffectsStillAppear)
{
    // The sound storage is optional: with a null pointer the sounds of a message are dropped and
    // its effects are still created.
    zarno::effects::TEffectProtocolMessageHandler Silent(pEffects, pWorldMap, nullptr, pFactory, pClock);
    GameserverMessageGraphicalEffects Message;
    sound(graphicalEffect(Message, 7, Field), 3, Field, zarno::protobuf::protocol::MISSILE_HIT);
    Silent.handleGraphicalEffectsMessage(Message);
    EXPECT_EQ(pEffects->getEffectCount(), 1U);
    // The fixture's storage was not given to this handler, so it must stay empty even though a hit
    // sound would otherwise wait there.
    EXPECT_TRUE(pSounds->delayedSounds().empty());
}

// A removal names an effect by id and coordinate. The height of the stack enters the match too,
// and it is taken at the time of the removal.
TEST_F(EffectMessages, ARemovalFindsTheEffectOnlyAtTheHeightItWasPlacedAt)
{
    const struct
    {
        const char* name;
        bool raisedMeanwhile;
        quint32 remaining;
    } Cases[] = { { "same height", false, 0 }, { "stack grew meanwhile", true, 1 } };
    // Each case moves to its own field, 1001 and then 1002, so the objects stacked by one do not
    // raise the other.
    qint32 Column = 1001;
    for (const auto& Case : Cases) {
        const TWorldMapCoordinate At(Column++, 1000, 7);
        // Gives the field some elevation before the effect is placed, so the unchanged case also
        // has to find an effect above ground level.
        raiseField(At, 8);
        const auto pOwnEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
        const auto& Effects = *pOwnEffects;
        zarno::effects::TEffectProtocolMessageHandler Tested(pOwnEffects, pWorldMap, nullptr, pFactory, pClock);
        GameserverMessageGraphicalEffects Message;
        graphicalEffect(Message, 7, At);
        Tested.handleGraphicalEffectsMessage(Message);
        // A second object goes onto the stack after the effect was placed. The removal then looks
        // at the new height, does not find the effect at the old one and leaves it, hence 1
        // remaining.
        if (Case.raisedMeanwhile)
            raiseField(At, 8);

        zarno::protobuf::protocol::GameserverMessageRemoveGraphicalEffect Removal;
        Removal.mutable_effect()->set_id(7);
        // The removal record uses the same extension as the message that created the effect, but
        // needs just the coordinate; the delay stays unset.
        setCoordinate(*Removal.mutable_effect()
                           ->MutableExtension(zarno::protobuf::protocol::GraphicalEffectAppearanceInstance::payload)
                           ->mutable_coordinate(),
            At);
        Tested.handleRemoveGraphicalEffectMessage(Removal);
        EXPECT_EQ(Effects.getEffectCount(), Case.remaining) << Case.name;
    }
}

// A marker action carries its place as a context, and only contexts that name a world map field
// lead to an effect.
TEST_F(EffectMessages, TutorialMarkersGoOnMapFieldsOnly)
{
    zarno::effects::TEffectGameActionHandler Markers(pEffects, pFactory);
    const auto mark = [](std::shared_ptr<zarno::input::IGameActionContext> pContext) {
        return std::make_shared<zarno::input::TGameActionAddGUITutorialMarker>(std::move(pContext));
    };
    // An inventory slot has no map coordinate, so the action is passed over without creating
    // anything.
    Markers.handleGameAction(mark(std::make_shared<zarno::input::TLocationInventoryGameActionContext>(3)));
    EXPECT_EQ(pEffects->getEffectCount(), 0U);

    Markers.handleGameAction(mark(std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Field)));
    // A context with a stack position is accepted as well. It names the same field, and its
    // markers are added beside the earlier ones instead of replacing them.
    Markers.handleGameAction(
        mark(std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2)));
    std::vector<quint16> Ids;
    for (const auto& pEffect : pEffects->getEffects())
        Ids.push_back(static_cast<quint16>(pEffect->appearanceType().id));
    // Each accepted action adds two effects, 57 first and then 56, so two actions make four in
    // this order.
    EXPECT_EQ(Ids, (std::vector<quint16> { 57, 56, 57, 56 }));

    Markers.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveAllTutorialMarkers>());
    // The count is read after this sweep, so the test asks that the markers are gone by then, not
    // right after the action.
    pEffects->removeFinished();
    EXPECT_EQ(pEffects->getEffectCount(), 0U);
}

} // namespace
